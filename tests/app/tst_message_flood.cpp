// SPDX-License-Identifier: GPL-3.0-or-later
// A flood of messages, which anyone who knows the UIN can send, opens at
// most one window per contact and no more windows in all than the user
// allows; the rest waits unread in the tray, every message is in the
// history, and the user hears of each sender once until reading it. Runs
// under Xvfb: the offscreen platform activates every window it shows,
// which would read every message at once.

#include "MainFormFixture.h"
#include "app/ConversationForm.h"
#include "app/RecvMsgForm.h"
#include "app/SideSettings.h"
#include "app/UnreadMessages.h"

#include <QSignalSpy>

using namespace apptest;
using namespace velmo;

namespace {

QString Text(int sender, int n) { return QStringLiteral("msg %1 from %2").arg(n).arg(sender); }

// `perSender` messages from each of `senders` UINs 1001.., interleaved.
void Flood(TMainFormFixture& f, int senders, int perSender) {
  for (int n = 0; n < perSender; ++n)
    for (int s = 0; s < senders; ++s)
      f.Session->Client().OnMessageRecv(Text(s, n).toStdString(), std::to_string(1001 + s));
}

void WriteSide(TMainFormFixture& f, bool conversations, int windowLimit, bool onlyListed = false) {
  TSideSettings side(f.Dir.path());
  side.SetConversationWindows(conversations);
  side.SetMessageWindowLimit(windowLimit);
  side.SetOnlyListedSenders(onlyListed);
  QVERIFY(!side.Save());
}

TRecvMsgForm* ReceivedFrom(const QString& uin) {
  for (TRecvMsgForm* w : OpenWindows<TRecvMsgForm>())
    if (w->Uin() == uin) return w;
  return nullptr;
}

// The messages a received window walks through with "next", the shown one
// first; the window is left on its last.
QStringList WalkThrough(TRecvMsgForm* window) {
  QStringList seen{window->Message()};
  auto* next = window->findChild<QPushButton*>(QStringLiteral("btnNext"));
  while (next->isVisible()) {
    next->click();
    seen << window->Message();
  }
  return seen;
}

QStringList HistoryTexts(TMainFormFixture& f, const QString& uin) {
  QStringList texts;
  for (const THistoryEntry& e : ReadRecentHistory(f.Dir.path(), uin, 100000)) texts << e.Text;
  return texts;
}

QWidget* TypingWindow() {
  auto* typing = new QWidget;
  typing->show();
  typing->activateWindow();
  return typing;
}

}  // namespace

class TestMessageFlood : public QObject {
  Q_OBJECT

 private slots:
  // 2,000 messages from 5 UINs: 5 windows, each counting what waits in it
  // and walking through it in order; the tray counts all 2,000 unread; the
  // history has each; the user hears of each sender once.
  void floodOpensOneWindowPerSender() {
    TMainFormFixture f;
    f.WriteContacts({{1001, "Aysel"}});
    f.Start();
    std::unique_ptr<QWidget> typing(TypingWindow());
    QTRY_COMPARE(QApplication::activeWindow(), typing.get());
    QSignalSpy announced(f.Windows.get(), &TWindowDirector::MessageAnnounced);

    Flood(f, 5, 400);
    QCOMPARE(OpenWindows<TRecvMsgForm>().size(), 5);
    QCOMPARE(f.Form->Unread().Count(), 2000);
    QCOMPARE(announced.size(), 5);
    QStringList expected;
    for (int n = 0; n < 400; ++n) expected << Text(2, n);
    TRecvMsgForm* third = ReceivedFrom("1003");
    QVERIFY(third);
    QCOMPARE(third->WaitingCount(), 399);
    auto* waiting = third->findChild<QLabel*>(QStringLiteral("lblWaiting"));
    QVERIFY(waiting->isVisible());
    QVERIFY(waiting->text().contains("399"));
    QCOMPARE(WalkThrough(third), expected);
    QVERIFY(!waiting->isVisible());
    QCOMPARE(HistoryTexts(f, "1003"), expected);
    for (const char* uin : {"1001", "1002", "1004", "1005"})
      QCOMPARE(HistoryTexts(f, uin).size(), 400);

    // Read: the sender's next message is announced again.
    third->activateWindow();
    QTRY_COMPARE(f.Form->Unread().Count(), 1600);
    typing->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), typing.get());
    f.Session->Client().OnMessageRecv("again", "1003");
    f.Session->Client().OnMessageRecv("again", "1004");
    QCOMPARE(announced.size(), 6);
    QCOMPARE(announced.last().at(0).toString(), QString("1003"));
  }

  // Closed with messages waiting: they stay unread, without a window, and
  // the tray or the contact's row opens them in order.
  void closingKeepsWaitingMessagesUnread() {
    TMainFormFixture f;
    f.WriteContacts({{1001, "Aysel"}});
    f.Start();
    Flood(f, 1, 3);
    TRecvMsgForm* window = ReceivedFrom("1001");
    QVERIFY(window);
    window->close();
    QTRY_VERIFY(OpenWindows<TRecvMsgForm>().isEmpty());
    QCOMPARE(f.Form->Unread().Count(), 2);
    // More from the contact joins them rather than opening a window.
    f.Session->Client().OnMessageRecv("msg 3 from 0", "1001");
    QVERIFY(OpenWindows<TRecvMsgForm>().isEmpty());
    QCOMPARE(f.Form->Unread().Count(), 3);

    f.Select("1001");
    f.Trigger("Message1");
    window = ReceivedFrom("1001");
    QVERIFY(window);
    QCOMPARE(WalkThrough(window), QStringList({Text(0, 1), Text(0, 2), "msg 3 from 0"}));
    QCOMPARE(f.Form->Unread().Count(), 0);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // Nothing waits now: the row writes to the contact again.
    f.Trigger("Message1");
    QCOMPARE(OpenWindows<TRecvMsgForm>().size(), 1);
  }

  // More senders than windows allowed: that many windows, the rest waits
  // unread in the tray, which opens them oldest first.
  void windowLimitLeavesTheRestInTheTray_data() {
    QTest::addColumn<bool>("conversations");
    QTest::newRow("received windows") << false;
    QTest::newRow("conversation windows") << true;
  }
  void windowLimitLeavesTheRestInTheTray() {
    QFETCH(bool, conversations);
    TMainFormFixture f;
    WriteSide(f, conversations, 3);
    f.Start();
    std::unique_ptr<QWidget> typing(TypingWindow());
    QTRY_COMPARE(QApplication::activeWindow(), typing.get());
    QSignalSpy announced(f.Windows.get(), &TWindowDirector::MessageAnnounced);
    Flood(f, 5, 2);
    const auto windows = [conversations] {
      return conversations ? OpenWindows<TConversationForm>().size()
                           : OpenWindows<TRecvMsgForm>().size();
    };
    QCOMPARE(windows(), 3);
    QCOMPARE(f.Form->Unread().Count(), 10);
    QCOMPARE(announced.size(), 5);
    for (int s = 0; s < 5; ++s) QCOMPARE(HistoryTexts(f, QString::number(1001 + s)).size(), 2);

    // The three windows first, then the two senders without one; the user
    // may open those beyond the limit.
    for (int opened = 0; opened < 5; ++opened) QVERIFY(f.Form->Unread().OpenOldest());
    QTRY_COMPARE(f.Form->Unread().Count(), 0);
    QVERIFY(!f.Form->Unread().OpenOldest());
    QCOMPARE(windows(), 5);
    if (conversations) {
      for (TConversationForm* w : OpenWindows<TConversationForm>()) {
        const QString shown = w->Transcript()->toPlainText();
        const int s = w->Uin().toInt() - 1001;
        QVERIFY2(shown.contains(Text(s, 0)) && shown.contains(Text(s, 1)), qPrintable(shown));
      }
    } else {
      for (int s = 3; s < 5; ++s)
        QCOMPARE(WalkThrough(ReceivedFrom(QString::number(1001 + s))),
                 QStringList({Text(s, 0), Text(s, 1)}));
    }
  }

  // Accepting messages from contacts only: the others are kept in the
  // history and counted in the tray's tip, never shown nor announced.
  void onlyContactsKeepsOthersInTheHistory() {
    TMainFormFixture f;
    f.WriteContacts({{1001, "Aysel"}});
    WriteSide(f, false, TSideSettings::kDefaultMessageWindows, true);
    f.Start();
    QSignalSpy announced(f.Windows.get(), &TWindowDirector::MessageAnnounced);
    Flood(f, 3, 2);
    QCOMPARE(OpenWindows<TRecvMsgForm>().size(), 1);
    QVERIFY(ReceivedFrom("1001"));
    QCOMPARE(f.Form->Unread().Count(), 2);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(f.Windows->UnlistedCount(), 4);
    QVERIFY2(f.Form->TrayToolTip().contains(QStringLiteral("olmayanlardan 4 mesaj")),
             qPrintable(f.Form->TrayToolTip()));
    QCOMPARE(HistoryTexts(f, "1002"), QStringList({Text(1, 0), Text(1, 1)}));
    QCOMPARE(HistoryTexts(f, "1003").size(), 2);
  }
};

QTEST_MAIN(TestMessageFlood)
#include "tst_message_flood.moc"
