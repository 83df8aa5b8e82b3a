// SPDX-License-Identifier: GPL-3.0-or-later
// Incoming messages never take the keyboard: their windows open without
// activation, the tray icon carries an unread mark until they are read, and
// a click on the tray opens the oldest first. Runs under Xvfb: the
// offscreen platform activates every window it shows.

#include "MainFormFixture.h"
#include "app/ConversationForm.h"
#include "app/RecvMsgForm.h"
#include "app/SideSettings.h"
#include "app/UnreadMessages.h"

using namespace apptest;
using namespace velmo;

namespace {

QString ActiveMessage() {
  auto* window = qobject_cast<TRecvMsgForm*>(QApplication::activeWindow());
  return window ? window->Message() : QString();
}

bool SameImage(const QIcon& a, const QIcon& b) {
  return a.pixmap(32, 32).toImage() == b.pixmap(32, 32).toImage();
}

}  // namespace

class TestUnreadMessages : public QObject {
  Q_OBJECT

 private slots:
  void incomingWindowLeavesTheKeyboardWhereItIs() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    QWidget typing;  // a window the user is typing in
    typing.show();
    typing.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &typing);
    const QIcon status = f.Form->TrayIconImage();

    f.Session->Client().OnMessageRecv("Salam", "1111");
    const QList<TRecvMsgForm*> windows = OpenWindows<TRecvMsgForm>();
    QCOMPARE(windows.size(), 1);
    QTest::qWait(50);  // give a stray activation its chance
    QCOMPARE(QApplication::activeWindow(), &typing);
    QCOMPARE(f.Form->Unread().Count(), 1);
    QVERIFY(!SameImage(f.Form->TrayIconImage(), status));

    // Escape typed where the user is does not reach the unread message.
    QTest::keyClick(&typing, Qt::Key_Escape);
    QVERIFY(windows.first()->isVisible());

    windows.first()->activateWindow();
    QTRY_COMPARE(f.Form->Unread().Count(), 0);
    QVERIFY(SameImage(f.Form->TrayIconImage(), status));
  }

  // So does a contact's conversation window: each message to it waits
  // unread until the user looks; in the window the user is in, a message
  // is read as it arrives.
  void conversationWindowLeavesTheKeyboardWhereItIs() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    TSideSettings side(f.Dir.path());
    side.SetConversationWindows(true);
    QVERIFY(!side.Save());
    f.Start();
    QWidget typing;
    typing.show();
    typing.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &typing);

    f.Session->Client().OnMessageRecv("Salam", "1111");
    f.Session->Client().OnMessageRecv("Burdasan?", "1111");
    const QList<TConversationForm*> windows = OpenWindows<TConversationForm>();
    QCOMPARE(windows.size(), 1);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &typing);
    QCOMPARE(f.Form->Unread().Count(), 2);

    QVERIFY(f.Form->Unread().OpenOldest());
    QTRY_COMPARE(QApplication::activeWindow(), windows.first());
    QCOMPARE(f.Form->Unread().Count(), 0);
    f.Session->Client().OnMessageRecv("Bura bax", "1111");
    QCOMPARE(f.Form->Unread().Count(), 0);
  }

  // A message closed unread, or one read by the tray click, leaves the mark
  // with the rest; the tray opens them oldest first.
  void trayClickOpensTheOldestUnread() {
    TMainFormFixture f;
    f.Start();
    f.Session->Client().OnMessageRecv("first", "1111");
    f.Session->Client().OnMessageRecv("second", "2222");
    f.Session->Client().OnMessageRecv("third", "3333");
    QCOMPARE(f.Form->Unread().Count(), 3);
    QList<TRecvMsgForm*> windows = OpenWindows<TRecvMsgForm>();
    QCOMPARE(windows.size(), 3);
    TRecvMsgForm* second = nullptr;
    for (TRecvMsgForm* w : windows)
      if (w->Message() == "second") second = w;
    QVERIFY(second);
    second->close();
    QCOMPARE(f.Form->Unread().Count(), 2);

    for (const char* expected : {"first", "third"}) {
      QVERIFY(f.Form->Unread().OpenOldest());
      QTRY_COMPARE(ActiveMessage(), QString(expected));
    }
    QCOMPARE(f.Form->Unread().Count(), 0);
    QVERIFY(!f.Form->Unread().OpenOldest());
  }

  // A window waiting hidden is shown by the tray click.
  void waitingWindowIsShownByTheClick() {
    TUnreadMessages unread;
    QSignalSpy counts(&unread, &TUnreadMessages::CountChanged);
    auto* waiting = new QWidget;
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    unread.Add(waiting);
    QVERIFY(!waiting->isVisible());
    QVERIFY(unread.OpenOldest());
    QVERIFY(waiting->isVisible());
    QCOMPARE(unread.Count(), 0);
    QCOMPARE(counts.size(), 2);
    waiting->close();
  }
};

QTEST_MAIN(TestUnreadMessages)
#include "tst_unread_messages.moc"
