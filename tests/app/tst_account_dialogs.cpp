// SPDX-License-Identifier: GPL-3.0-or-later
// The account dialogs, notices and information messages against the
// loopback server: registration, password change, unregistering, and
// answering other users' authorisation requests.

#include "MainFormFixture.h"
#include "app/AccountForms.h"
#include "app/AddUserForm.h"
#include "app/InfoMsgsForm.h"
#include "app/OptionsForm.h"
#include "app/ReplyDeadline.h"
#include "app/UserInfoForm.h"
#include "app/UserRegForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace apptest;
using namespace velmo;
using oscartest::Bytes;
using oscartest::FrameMatch;
using oscartest::ServerAction;
using oscartest::ServerRole;

namespace {

// Returns the only open window of the type, or null when there is none or more than one, so a
// QVERIFY on the result also fails if an action opened the window twice.
template <class TWindow>
TWindow* TheWindow() {
  const QList<TWindow*> windows = OpenWindows<TWindow>();
  return windows.size() == 1 ? windows.first() : nullptr;
}

// Collects the text of every open TUserRegForm; tests expect this list to be empty to show that a
// result appeared inside the dialog and not as a separate notice window.
QStringList NoticeTexts() {
  QStringList texts;
  for (TUserRegForm* notice : OpenWindows<TUserRegForm>()) texts << notice->Text();
  return texts;
}

// SNAC data of CLI_AUTHORIZE.
Bytes AuthorizeData(const std::string& uin, bool granted, const std::string& reason) {
  // Layout: one length byte and the UIN bytes, a grant byte of 1 or 0, a zero byte, one length
  // byte and the reason bytes, then two zero bytes. For example, "2222" granted with no reason
  // gives {4,'2','2','2','2',1,0,0,0,0}. Each length takes one byte.
  Bytes b{static_cast<std::uint8_t>(uin.size())};
  b.insert(b.end(), uin.begin(), uin.end());
  b.push_back(granted ? 1 : 0);
  b.push_back(0);
  b.push_back(static_cast<std::uint8_t>(reason.size()));
  b.insert(b.end(), reason.begin(), reason.end());
  b.insert(b.end(), {0, 0});
  return b;
}

// Reads the settings back from the fixture's directory as the program wrote them. A nonzero result
// from LoadSettings counts as failure, and qFatal then ends the whole test run rather than only
// this test.
TSettingsRec Stored(TMainFormFixture& f) {
  TSettingsRec rec;
  if (LoadSettings(f.Dir.path(), rec)) qFatal("settings.dat unreadable");
  return rec;
}

}  // namespace

// Each slot builds its own TMainFormFixture, so no window, server or settings file carries over
// from one test to the next.
class TestAccountDialogs : public QObject {
  Q_OBJECT

 private slots:
  // In both rows the account's old password is "secret". Only a confirmed answer replaces it with
  // "newpw"; a refusal leaves "secret" in place.
  void passwordChangeIsStoredOnceConfirmed_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QByteArray>("storedAfter");
    QTest::newRow("confirmed") << true << "Parolunuz Dayishildi!" << QByteArray("newpw");
    QTest::newRow("refused") << false << "Server parolu deyishe bilmir..." << QByteArray("secret");
  }

  void passwordChangeIsStoredOnceConfirmed() {
    QFETCH(bool, confirmed);
    QFETCH(QString, notice);
    QFETCH(QByteArray, storedAfter);
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Login();
    f.Trigger("ChangeMyPassword1");
    auto* form = TheWindow<TPasswdForm>();
    QVERIFY(form);
    auto* ok = Widget<QPushButton>(form, "btnOK");
    // OK stays disabled until PasswordEdit1 matches the current password exactly: "secrets", with
    // one letter too many, does not enable it, while "secret" does.
    QVERIFY(!ok->isEnabled());
    Type(form, "PasswordEdit1", "secrets");
    QVERIFY(!ok->isEnabled());
    Type(form, "PasswordEdit1", "secret");
    QVERIFY(ok->isEnabled());
    Type(form, "PasswordEdit2", "newpw");
    Type(form, "PasswordEdit3", "newpx");
    // The confirmation "newpx" differs from the new password "newpw", so an error box appears and
    // the dialog stays open for correction.
    Click(form, "btnOK");
    QCOMPARE(f.Boxes.Seen, QStringList("Error!|Parollar Uygunlashmir!"));
    QVERIFY(form->isVisible());
    Type(form, "PasswordEdit3", "newpw");
    Click(form, "btnOK");
    // The dialog waits for the answer and then shows it.
    QVERIFY(form->isVisible());
    // While the answer is pending, the dialog shows a waiting text and keeps OK disabled, so a
    // second request cannot be sent.
    QCOMPARE(form->Progress(), QString("Serverin cavabı gözlənilir..."));
    QVERIFY(!ok->isEnabled());

    // The request's sequence number is read here and echoed in the reply, so that the client can
    // tie the answer to this request.
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1070));
    QVERIFY(request);
    // Nothing is written to the settings before the server answers.
    QCOMPARE(Stored(f).Account.Password, std::string("secret"));  // not before the answer
    // Only the third byte differs between the rows: 0x0A in the confirmed row and 0x32 in the
    // refused row.
    const Bytes meta{0xAA, 0x00, static_cast<std::uint8_t>(confirmed ? 0x0A : 0x32)};
    QVERIFY(f.Server->push(
        ServerRole::Messaging,
        {ServerAction::snac(snac::SRV_FROMICQSRV,
                            oscartest::serverReplyData(1000, 2010, request->requestSeq(), meta))}));
    // Polls for up to 10 s until the answer's text replaces the waiting text.
    QTRY_COMPARE_WITH_TIMEOUT(form->Progress(), notice, 10000);
    QVERIFY(NoticeTexts().isEmpty());
    // After a refusal the new-password field stays enabled for another try; after a confirmation
    // it is disabled.
    QCOMPARE(Widget<QLineEdit>(form, "PasswordEdit2")->isEnabled(), !confirmed);
    QCOMPARE(Stored(f).Account.Password, storedAfter.toStdString());
    // The settings file and the running session's client must both hold the same password
    // afterwards.
    QCOMPARE(f.Session->Client().Password, storedAfter.toStdString());
  }

  // Login is never called here, so the client stays offline for the whole test.
  void accountChangesAreRefusedWhileOffline() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Trigger("UnregisterUIN1");
    auto* unreg = TheWindow<TUserUnRegForm>();
    QVERIFY(unreg);
    Type(unreg, "PasswordEdit", "secret");
    Click(unreg, "btnContinue");
    // Unregistering while offline is refused with an error box, and the dialog stays open.
    QCOMPARE(f.Boxes.Seen, QStringList("Error|Offline statusda bu emeliyyat alinmir."));
    QVERIFY(unreg->isVisible());

    f.Trigger("ChangeMyPassword1");
    auto* passwd = TheWindow<TPasswdForm>();
    QVERIFY(passwd);
    Type(passwd, "PasswordEdit1", "secret");
    // Even with the right old password, OK stays disabled while offline.
    QVERIFY(!Widget<QPushButton>(passwd, "btnOK")->isEnabled());
    // Passwords past nine characters cannot be typed here.
    Type(passwd, "PasswordEdit2", "0123456789abc");
    // The field keeps only the first nine characters, so "0123456789abc" becomes "012345678".
    QCOMPARE(Widget<QLineEdit>(passwd, "PasswordEdit2")->text(), QString("012345678"));
    QTest::qWait(200);
    // After a short wait, a zero-timeout check confirms that nothing above opened a login
    // connection.
    QVERIFY(!f.Server->waitForConnection(ServerRole::Login, std::chrono::milliseconds(0)));
  }

  void registrationReachesTheServerAndNamesTheNewUin() {
    TMainFormFixture f;
    f.WriteAccount(0);
    f.Start();
    f.Trigger("RegisterNewUIN2");
    auto* form = TheWindow<TUserRegNewForm>();
    QVERIFY(form);
    // Centred over the list it was asked from (a few pixels of frame either way).
    const QPoint off = form->frameGeometry().center() - f.Form->frameGeometry().center();
    QVERIFY(off.manhattanLength() < 16);
    Type(form, "Edit1", "abc123");
    Type(form, "Edit2", "abc124");
    Click(form, "Button1");
    // The passwords "abc123" and "abc124" differ, so an error box appears and no request is sent.
    QCOMPARE(f.Boxes.Seen, QStringList("Error!|Parollari Yoxlayin!"));
    QVERIFY(form->isVisible());
    Type(form, "Edit2", "abc123");
    Click(form, "Button1");
    QCOMPARE(form->Progress(), QString("Qeydiyyat..."));
    // The registration goes out on the login connection, not the messaging one.
    QVERIFY(f.AwaitFrame(ServerRole::Login, FrameMatch::snac(snac::CLI_REGISTERUSER)));
    // The loopback server answers with 123456789 as the new UIN. Button1 is then disabled so that
    // no second registration is sent.
    QTRY_COMPARE_WITH_TIMEOUT(form->Progress(), QString("Tebrik Edirik! Yeni UIN : \r\n123456789"),
                              10000);
    QVERIFY(!Widget<QPushButton>(form, "Button1")->isEnabled());
  }

  // A server that never answers the registration: the dialog says so and
  // the next try goes out.
  void registrationWithoutAnAnswerEnds() {
    TMainFormFixture f;
    f.WriteAccount(0);
    // An empty action list makes the login server accept the connection but never reply.
    f.Server->onConnect(ServerRole::Login, {});
    f.Start();
    f.Trigger("RegisterNewUIN2");
    auto* form = TheWindow<TUserRegNewForm>();
    QVERIFY(form);
    // Cuts the reply deadline to 300 ms so the test does not wait out the dialog's normal timeout.
    form->findChild<TReplyDeadline*>("ReplyDeadline")->SetTimeoutMs(300);
    Type(form, "Edit1", "abc123");
    Type(form, "Edit2", "abc123");
    Click(form, "Button1");
    QTRY_COMPARE_WITH_TIMEOUT(form->Progress(), QString("Server cavab vermədi. Yenidən cəhd edin."),
                              5000);
    // After the deadline the dialog stays open, Button1 is enabled again, and no separate notice
    // window opens.
    QVERIFY(form->isVisible());
    QVERIFY(Widget<QPushButton>(form, "Button1")->isEnabled());
    QVERIFY(NoticeTexts().isEmpty());
  }

  // No account is written, so Start leaves the options window open, and the test points it at the
  // loopback server's login port.
  void newcomerRegistersFromTheSettingsWindowAndSignsOn() {
    TMainFormFixture f;
    f.Start();
    TOptionsForm* options = TheWindow<TOptionsForm>();
    QVERIFY(options);
    Type(options, "edICQServer", "127.0.0.1");
    Type(options, "edICQPort", QString::number(f.Server->loginPort()));
    Click(options, "btnRegister");
    auto* form = TheWindow<TUserRegNewForm>();
    QVERIFY(form);
    Type(form, "Edit1", "abc123");
    Type(form, "Edit2", "abc123");
    Click(form, "Button1");
    // A successful registration copies the new UIN and the password into the options fields. OK
    // then signs on and saves the UIN.
    QTRY_COMPARE_WITH_TIMEOUT(Widget<QLineEdit>(options, "edUIN")->text(), QString("123456789"),
                              10000);
    QCOMPARE(Widget<QLineEdit>(options, "edPasswd")->text(), QString("abc123"));
    Click(options, "btnOK");
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QCOMPARE(Stored(f).Account.UIN, 123456789u);
  }

  // The accept row carries an empty reason, so it is also sent with a zero length byte.
  void authorisationRequestIsAnswered_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("reason");
    QTest::newRow("accept") << true << QString();
    QTest::newRow("deny with a reason") << false << "Tanimiram";
    QTest::newRow("deny without one") << false << QString();
  }

  void authorisationRequestIsAnswered() {
    QFETCH(bool, accept);
    QFETCH(QString, reason);
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Login();
    // The request is raised straight through the client's event, with no frame from the server.
    f.Session->Client().OnAuthRequest("2222", "Meni elave et");
    auto* info = TheWindow<TInfoMsgsForm>();
    QVERIFY(info);
    QCOMPARE(info->windowTitle(), QString("2222: Autorizasiyaya icaze..."));
    QCOMPARE(info->Message(), QString("Autorizasiyaya icaze verildi 2222.\r\n\r\nMeni elave et"));
    // While the request waits for an answer, the Close button is hidden and Accept is offered in
    // its place.
    QVERIFY(!Widget<QPushButton>(info, "btnClose")->isVisible());
    QCOMPARE(Widget<QPushButton>(info, "btnAccept")->text(), QString("&Qəbul Et"));
    if (accept) {
      Click(info, "btnAccept");
    } else {
      Click(info, "btnDeny");
      // Deny opens a reason window, and the information window is disabled until that window
      // closes.
      auto* why = TheWindow<TReasonForm>();
      QVERIFY(why);
      QVERIFY(!info->isEnabled());
      QTest::keyClicks(Widget<QPlainTextEdit>(why, "memoReason"), reason);
      Click(why, "btnReasonOK");
    }
    // Both windows must close once the answer is given, whichever path was taken.
    QTRY_VERIFY(!TheWindow<TInfoMsgsForm>() && !TheWindow<TReasonForm>());
    const auto answer = f.AwaitFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_AUTHORIZE));
    QVERIFY(answer);
    // Compares the whole SNAC data, byte for byte, with the layout built by AuthorizeData.
    QVERIFY(answer->snacData() == AuthorizeData("2222", accept, reason.toStdString()));
  }

  void addButtonOfAnInformationMessageAddsTheContact() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Login();
    f.Session->Client().OnAddedYou("3333");
    auto* info = TheWindow<TInfoMsgsForm>();
    QVERIFY(info);
    QCOMPARE(info->Message(), QString("Siz liste elave olundunuz 3333."));
    // A notice that someone added you has nothing to accept, so the Accept button is hidden.
    QVERIFY(!Widget<QPushButton>(info, "btnAccept")->isVisible());
    Click(info, "sbAddUser");
    auto* add = TheWindow<TAddUserForm>();
    QVERIFY(add);
    QCOMPARE(add->windowTitle(), QString("3333) Elave Et"));
    // The information window is disabled while the add form is open and enabled again once that
    // form closes.
    QVERIFY(!info->isEnabled());
    QTest::keyClicks(Widget<QLineEdit>(add, "mNick"), "Leyla");
    // With this box clicked, the test later expects a CLI_REQAUTH frame to be sent.
    Widget<QCheckBox>(add, "cbAuhtorize")->click();
    Click(add, "btnAdd");
    QTRY_VERIFY(!TheWindow<TAddUserForm>());
    QVERIFY(info->isEnabled());
    QVERIFY(f.Row("3333"));
    QCOMPARE(SubItem(*f.Row("3333"), SI_NICK), QString("Leyla"));
    std::vector<TContactRec> stored;
    // LoadContacts, like LoadSettings, returns a false value on success. The file must hold
    // exactly the one new contact with its nickname.
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].Nick, std::string("Leyla"));
    // Waits up to 10 s for the client to send a CLI_REQAUTH frame.
    QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(FrameMatch::snac(snac::CLI_REQAUTH)), 10000);
  }

  // The sender can be looked up before the request is answered.
  void informationButtonOpensTheSendersDetails() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Login();
    f.Session->Client().OnAuthRequest("2222", "Meni elave et");
    auto* info = TheWindow<TInfoMsgsForm>();
    QVERIFY(info);
    QVERIFY(Widget<QToolButton>(info, "sbUserInfo")->isEnabled());
    Click(info, "sbUserInfo");
    auto* details = TheWindow<TUserInfoForm>();
    QVERIFY(details);
    QCOMPARE(details->Uin(), QString("2222"));
    // Opening the sender's details leaves the information window open, because the request still
    // has no answer.
    QVERIFY(TheWindow<TInfoMsgsForm>());  // still waiting for its answer
  }

  void authorisationSettingNoticeFollowsTheLastChoice() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Login();
    // The notice's text follows the last choice made from the menu (unsetting it here), not the
    // server's acknowledgement alone.
    f.Trigger("UnsetMyAuthorization2");
    f.Session->Client().OnAuthorizationChangedOk();
    auto* info = TheWindow<TInfoMsgsForm>();
    QVERIFY(info);
    QCOMPARE(info->Message(), QString("\r\nAutorizasiyaya duzeldilmedi!\r\n"));
    // A settings notice names no other user, so the add button is hidden.
    QVERIFY(!Widget<QToolButton>(info, "sbAddUser")->isVisible());
  }
};

QTEST_MAIN(TestAccountDialogs)
#include "tst_account_dialogs.moc"
