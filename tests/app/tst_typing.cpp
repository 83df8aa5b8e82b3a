// SPDX-License-Identifier: GPL-3.0-or-later
// Typing notices against the loopback server: what the message and
// conversation windows send while the user types, the setting that turns
// them off, the mark on a typing contact's row, and the add-by-UIN window
// asking the directory for the nick.

#include "InfoReplies.h"
#include "MainFormFixture.h"
#include "app/AddByUinForm.h"
#include "app/AddUserForm.h"
#include "app/ConversationForm.h"
#include "app/OptionsForm.h"
#include "app/ReplyDeadline.h"
#include "app/SendMsgForm.h"
#include "app/SideSettings.h"
#include "app/TypingMarks.h"
#include "app/TypingSender.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using namespace apptest;
using namespace oscartest;
using namespace velmo;

namespace {

// The typing notices and messages the client sent, in order: "begun 1001",
// "message".
QStringList Sent(const TMainFormFixture& f) {
  QStringList sent;
  for (const ConnectionLog& log : f.Server->connections()) {
    if (log.role != ServerRole::Messaging) continue;
    for (const ClientFrame& frame : log.frames) {
      if (frame.snacId() == icq::snac::CLI_SENDMSG) sent << "message";
      if (frame.snacId() != icq::snac::CLI_TYPING) continue;
      const Bytes d = frame.snacData();
      // cookie(8) channel(2) UIN as byte-length text, state(2)
      const std::size_t len = d.at(10);
      const QString uin = QString::fromLatin1(reinterpret_cast<const char*>(&d.at(11)), len);
      const int state = d.at(11 + len) << 8 | d.at(12 + len);
      const char* names[] = {"finished", "paused", "begun"};
      sent << QString::fromLatin1(state < 3 ? names[state] : "?") + ' ' + uin;
    }
  }
  return sent;
}

class TTypingFixture : public TMainFormFixture {
 public:
  void Prepare(bool signOn = true) {
    WriteAccount(1000);
    WriteContacts({{1001, "Ann"}, {1002, "Bob"}});
    Start();
    if (signOn) Login();
  }

  // The window to Ann and its editor.
  std::pair<QWidget*, QPlainTextEdit*> OpenWindow(bool conversation) {
    if (conversation) {
      Windows->OpenConversation("1001");
      if (OpenWindows<TConversationForm>().size() != 1) return {};
      QWidget* w = OpenWindows<TConversationForm>().first();
      return {w, Widget<QPlainTextEdit>(w, "memoInput")};
    }
    Windows->OpenSendMessage("1001", "Ann", false);
    if (OpenWindows<TSendMsgForm>().size() != 1) return {};
    QWidget* w = OpenWindows<TSendMsgForm>().first();
    return {w, Widget<QPlainTextEdit>(w, "RichEdit1")};
  }

  QString Caption(const char* uin) { return Form->ContactList().RowCaption(*Row(uin)); }

  // Windows a failed check left open go before the session they use.
  ~TTypingFixture() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TMessageWindow*>(w) || qobject_cast<TAddUserForm*>(w) ||
          qobject_cast<TAddByUinForm*>(w))
        w->close();
  }
};

}  // namespace

class TestTyping : public QObject {
  Q_OBJECT

 private slots:
  // Both windows tell the same story: begun once for a burst, paused when
  // the keys stop, finished on a clear, after the message, and on closing.
  void windowsSendNotices_data() {
    QTest::addColumn<bool>("conversation");
    QTest::newRow("message window") << false;
    QTest::newRow("conversation window") << true;
  }
  void windowsSendNotices() {
    QFETCH(bool, conversation);
    TTypingFixture f;
    f.Prepare();
    auto [window, editor] = f.OpenWindow(conversation);
    QVERIFY(window);
    auto* sender = window->findChild<TTypingSender*>("TypingSender");
    QVERIFY(sender);
    sender->Notifier().SetPauseMs(300);
    QStringList expected;

    QTest::keyClicks(editor, "Sal");
    expected << "begun 1001";
    QTRY_COMPARE(Sent(f), expected);
    expected << "paused 1001";
    QTRY_COMPARE(Sent(f), expected);
    QTest::keyClicks(editor, "am");
    expected << "begun 1001";
    QTRY_COMPARE(Sent(f), expected);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    expected << "finished 1001";
    QTRY_COMPARE(Sent(f), expected);

    QTest::keyClicks(editor, "Salam");
    if (conversation)
      QTest::keyClick(editor, Qt::Key_Return);
    else
      Click(window, "btnSend");
    expected << "begun 1001"
             << "message"
             << "finished 1001";
    QTRY_COMPARE(Sent(f), expected);

    std::tie(window, editor) = f.OpenWindow(conversation);
    QVERIFY(window);
    QTest::keyClicks(editor, "Ne");
    expected << "begun 1001";
    QTRY_COMPARE(Sent(f), expected);
    Click(window, "btnClose");
    expected << "finished 1001";
    QTRY_COMPARE(Sent(f), expected);
    // Nothing more comes: no pause after the window is gone.
    QTest::qWait(500);
    QCOMPARE(Sent(f), expected);
  }

  // Turned off in the settings window: the message goes, no notice.
  void settingOffSendsNothing() {
    TTypingFixture f;
    f.Prepare();
    TOptionsForm& options = f.Windows->ShowOptions();
    auto* box = Widget<QCheckBox>(&options, "cbSendTyping");
    QVERIFY(box->isChecked());
    box->setChecked(false);
    Click(&options, "btnOK");
    QVERIFY(!TSideSettings(f.Dir.path()).SendTypingNotices());
    auto [window, editor] = f.OpenWindow(true);
    QVERIFY(window);
    window->findChild<TTypingSender*>("TypingSender")->Notifier().SetPauseMs(100);
    QTest::keyClicks(editor, "Salam");
    QTest::qWait(300);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(Sent(f), QStringList{"message"});
    QTest::keyClicks(editor, "Yene");
    window->close();
    QTest::qWait(300);
    QCOMPARE(Sent(f), QStringList{"message"});
  }

  // Signed off, nothing is told, and typing does not count as told.
  void signedOffSendsNothing() {
    TTypingFixture f;
    f.Prepare(false);
    auto [window, editor] = f.OpenWindow(true);
    QVERIFY(window);
    auto* sender = window->findChild<TTypingSender*>("TypingSender");
    QTest::keyClicks(editor, "Sal");
    QCOMPARE(sender->Notifier().Told(), icq::TYPING_FINISHED);
    f.Login();
    QTest::keyClicks(editor, "am");
    QTRY_COMPARE(Sent(f), QStringList{"begun 1001"});
  }

  // The mark beside the nick, and each way it goes.
  void rowMarkSetAndCleared_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("finished") << "finished";
    QTest::newRow("message") << "message";
    QTest::newRow("time-out") << "time-out";
    QTest::newRow("signed off") << "signed off";
    QTest::newRow("connection dropped") << "dropped";
  }
  void rowMarkSetAndCleared() {
    QFETCH(QString, end);
    TTypingFixture f;
    f.Prepare();
    auto* marks = f.Form->findChild<TTypingMarks*>("TypingMarks");
    QVERIFY(marks);
    icq::TICQClient& c = f.Session->Client();
    if (end == "time-out") marks->SetHoldMs(300);
    c.OnTyping("1001", icq::TYPING_BEGUN);
    QTRY_COMPARE(f.Caption("1001"), QString("Ann yazır..."));
    QCOMPARE(f.Caption("1002"), QString("Bob"));
    // A pause is still typing, and holds the mark anew.
    QTest::qWait(150);
    c.OnTyping("1001", icq::TYPING_PAUSED);
    QTest::qWait(200);
    QCOMPARE(f.Caption("1001"), QString("Ann yazır..."));
    if (end == "finished")
      c.OnTyping("1001", icq::TYPING_FINISHED);
    else if (end == "message")
      c.OnMessageRecv("Salam", "1001");
    else if (end == "signed off")
      f.Trigger("Offline2");
    else if (end == "dropped")
      QVERIFY(f.Server->closeConnection(ServerRole::Messaging));
    QTRY_COMPARE(f.Caption("1001"), QString("Ann"));
  }

  // The nick field takes the directory's nick unless the user typed one;
  // no answer, or no sign-on, leaves it to the user.
  void addByUinAsksTheDirectory_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("signedOn");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("nick");
    QTest::newRow("filled") << "" << true << true << "Aysel";
    QTest::newRow("typed nick kept") << "Kamran" << true << true << "Kamran";
    QTest::newRow("no answer") << "" << true << false << "";
    QTest::newRow("signed off") << "" << false << false << "";
  }
  void addByUinAsksTheDirectory() {
    QFETCH(QString, typed);
    QFETCH(bool, signedOn);
    QFETCH(bool, answered);
    QFETCH(QString, nick);
    TTypingFixture f;
    if (answered)
      f.Server->answer(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202),
                       [](const ClientFrame& request) {
                         return Actions{GeneralReply(request.requestSeq(), 0, "", false)};
                       });
    f.Prepare(signedOn);
    f.Trigger("AddByUin1");
    QTRY_COMPARE(OpenWindows<TAddByUinForm>().size(), 1);
    TAddByUinForm* ask = OpenWindows<TAddByUinForm>().first();
    if (signedOn) ask->findChild<TReplyDeadline*>("ReplyDeadline")->SetTimeoutMs(300);
    auto* lookup = Widget<QLabel>(ask, "lblLookup");
    if (!typed.isEmpty()) Type(ask, "NickEdit", typed);
    Type(ask, "UinEdit", "2222");
    if (signedOn) {
      const auto request =
          f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
      QVERIFY(request);
      QCOMPARE(request->requestData(), ByteWriter().le16(1202).le32(2222).take());
    } else {
      QTest::qWait(TAddByUinForm::kLookupDelayMs + 300);
      QCOMPARE(lookup->text(), QString());
    }
    QTRY_COMPARE(lookup->text(), QString());
    QCOMPARE(Widget<QLineEdit>(ask, "NickEdit")->text(), nick);
    Click(ask, "btnContinue");
    QTRY_COMPARE(OpenWindows<TAddUserForm>().size(), 1);
    TAddUserForm* add = OpenWindows<TAddUserForm>().first();
    QCOMPARE(Widget<QLineEdit>(add, "mNick")->text(), nick);
    add->close();
  }
};

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
