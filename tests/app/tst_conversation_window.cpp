// SPDX-License-Identifier: GPL-3.0-or-later
// The conversation window, a setting away from the classic windows: one
// window per contact with its recent history, new messages appended with
// their time, Enter to send and Shift+Enter for a new line.

#include "MainFormFixture.h"
#include "app/ConversationForm.h"
#include "app/DateTimeText.h"
#include "app/OptionsForm.h"
#include "app/RecvMsgForm.h"
#include "app/SendMsgForm.h"
#include "app/SideSettings.h"
#include "app/UnreadMessages.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace apptest;
using namespace velmo;

namespace {

const QString kRule(41, u'-');

void ChooseConversations(TMainFormFixture& f) {
  TSideSettings side(f.Dir.path());
  side.SetConversationWindows(true);
  QVERIFY(!side.Save());
}

TConversationForm* OnlyConversation() {
  const QList<TConversationForm*> windows = OpenWindows<TConversationForm>();
  return windows.size() == 1 ? windows.first() : nullptr;
}

QString Transcript(TConversationForm* window) { return window->Transcript()->toPlainText(); }

// Times of the running clock, which tests cannot fix.
QString WithoutTimes(QString text) {
  // A date and time in the windows' locale, between brackets.
  return text.replace(QRegularExpression("(?<=\\[)[^\\]\\n]*\\d:\\d\\d:\\d\\d[^\\]\\n]*(?=\\])"),
                      "now");
}

}  // namespace

class TestConversationWindow : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
  }

  void settingOffKeepsTheClassicWindows() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Select("1111");
    f.Trigger("Message1");
    f.Session->Client().OnMessageRecv("Salam", "1111");
    QCOMPARE(OpenWindows<TSendMsgForm>().size(), 1);
    QCOMPARE(OpenWindows<TRecvMsgForm>().size(), 1);
    QVERIFY(OpenWindows<TConversationForm>().isEmpty());
  }

  // Chosen in the settings window; then Enter on a contact opens its one
  // conversation window, with the last entries of its history.
  void optionOpensOneWindowWithTheRecentHistory() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    for (int i = 0; i < TConversationForm::kRecentEntries; ++i)
      QVERIFY(!AppendHistory(f.Dir.path(), "1111", "old", THistoryDirection::Incoming, "Aysel",
                             "Mon Mar 08 10:00:00 2004"));
    QVERIFY(!AppendHistory(f.Dir.path(), "1111", "Salam!\r\nNecesen?", THistoryDirection::Incoming,
                           "Aysel", "Tue Mar 09 08:32:06 2004"));
    QVERIFY(!AppendHistory(f.Dir.path(), "1111", "Yaxshi", THistoryDirection::Outgoing, "Aysel",
                           "Tue Mar 09 08:33:10 2004"));
    f.Start();
    TOptionsForm& options = f.Windows->ShowOptions();
    Widget<QCheckBox>(&options, "cbConversation")->setChecked(true);
    Click(&options, "btnOK");
    QVERIFY(TSideSettings(f.Dir.path()).ConversationWindows());

    f.Select("1111");
    for (int twice = 0; twice < 2; ++twice) {
      f.Form->activateWindow();
      f.Form->ContactList().setFocus();
      QTest::keyClick(&f.Form->ContactList(), Qt::Key_Return);
    }
    QVERIFY(OpenWindows<TSendMsgForm>().isEmpty());
    TConversationForm* window = OnlyConversation();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Sohbet: Aysel (1111)"));
    const QStringList shown = Transcript(window).split('\n');
    QCOMPARE(shown.size(), 2 * (TConversationForm::kRecentEntries - 2) + 3 + 2);
    QCOMPARE(shown.mid(shown.size() - 5),
             QStringList({"Aysel [Tue Mar 09 08:32:06 2004]", "Salam!", "Necesen?",
                          "Men [Tue Mar 09 08:33:10 2004]", "Yaxshi"}));
  }

  // A message goes to its contact's window: one opens, without taking the
  // keyboard and marked unread, or the open one gets it appended; either
  // way it is kept in the history with its time.
  void incomingMessagesGoToTheContactsWindow() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    ChooseConversations(f);
    f.Start();
    f.Session->Client().OnMessageRecv("Salam", "1111");
    TConversationForm* window = OnlyConversation();
    QVERIFY(window);
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(f.Form->Unread().Count(), 1);
    QCOMPARE(WithoutTimes(Transcript(window)), QString("Aysel [now]\nSalam"));

    const double sent = 38000.5;  // UTC
    f.Session->Client().OnOfflineMsgRecv(sent, "Gorushek?", "1111");
    QCOMPARE(OnlyConversation(), window);
    QVERIFY(OpenWindows<TRecvMsgForm>().isEmpty());
    const QString stored = FormatOnlineTime(UtcToLocal(sent));
    QVERIFY2(Transcript(window).endsWith("Aysel [" + stored + "]\nGorushek?"),
             qPrintable(Transcript(window)));
    QCOMPARE(WithoutTimes(f.HistoryText("1111")),
             "Kimden: Aysel (1111) [now]\r\n" + kRule + "\r\nSalam\r\n\r\n" +
                 WithoutTimes("Kimden: Aysel (1111) [" + stored + "]\r\n") + kRule +
                 "\r\nGorushek?\r\n\r\n");

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(OpenWindows<TConversationForm>().isEmpty());
  }

  // Enter sends through the engine and the history, Shift+Enter only
  // breaks the line; offline the text stays for a later try.
  void enterSendsAndShiftEnterBreaksTheLine() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    ChooseConversations(f);
    f.Start();
    TConversationForm& window = f.Windows->OpenConversation("1111");
    auto* input = Widget<QPlainTextEdit>(&window, "memoInput");
    QTest::keyClick(input, Qt::Key_Return);  // empty: nothing
    QTest::keyClicks(input, "Salam");
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(input, "necesen?");
    QCOMPARE(input->toPlainText(), QString("Salam\nnecesen?"));
    QVERIFY(f.Boxes.Seen.isEmpty());

    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(f.Boxes.Seen, QStringList("Error!|Offline statusda bu emeliyyat alinmir."));
    QCOMPARE(input->toPlainText(), QString("Salam\nnecesen?"));
    QCOMPARE(f.HistoryText("1111"), QString());

    f.Login();
    QTest::keyClick(input, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(oscartest::FrameMatch::snac(snac::CLI_SENDMSG)), 10000);
    QCOMPARE(input->toPlainText(), QString());
    QCOMPARE(WithoutTimes(f.HistoryText("1111")),
             "Kime: Aysel (1111) [now]\r\n" + kRule + "\r\nSalam\nnecesen?\r\n\r\n");
    QCOMPARE(WithoutTimes(Transcript(&window)), QString("Men [now]\nSalam\nnecesen?"));
    QCOMPARE(OnlyConversation(), &window);
  }
};

QTEST_MAIN(TestConversationWindow)
#include "tst_conversation_window.moc"
