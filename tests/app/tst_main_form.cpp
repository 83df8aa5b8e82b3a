// SPDX-License-Identifier: GPL-3.0-or-later
// The main window against the loopback server: start-up, status choice,
// login and log-off, failures, contact rows, renaming and removing.

#include "MainFormFixture.h"
#include "app/FailureNotice.h"
#include "app/HistoryForm.h"
#include "app/OptionsForm.h"
#include "app/PktDumpForm.h"
#include "app/ProjectLinks.h"
#include "app/SendMsgForm.h"
#include "app/SideSettings.h"
#include "app/SmsForms.h"
#include "app/StatusPanel.h"
#include "icq/core/CodePage.h"
#include "icq/core/MessageKinds.h"
#include "icq/core/Presence.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

using namespace apptest;
using namespace velmo;
using oscartest::Bytes;
using oscartest::ServerRole;

namespace {

// Length-prefixed UIN: the leading blank is only a placeholder overwritten by the length, so
// "1111" gives the byte 4 followed by the four digits. The length must fit in one byte.
Bytes Uin(const std::string& uin) {
  Bytes b = oscartest::textBytes(" " + uin);
  b[0] = static_cast<std::uint8_t>(uin.size());
  return b;
}

// Body of a user-online notice: the prefixed UIN, two zero bytes of warning level, a TLV count of
// 1, then TLV 6 holding the 32-bit status.
Bytes UserOnline(const std::string& uin, std::uint32_t status) {
  Bytes body = Uin(uin);
  const Bytes rest = oscartest::tlvU32(6, status);
  body.insert(body.end(), {0, 0, 0, 1});  // warning level, one TLV
  body.insert(body.end(), rest.begin(), rest.end());
  return body;
}

// The pixels of the status icon drawn at the start of a row.
QImage RowIconPixels(TContactListView& list, QListWidgetItem* row) {
  // Crops 16×16 from the grabbed viewport, 3 pixels in from the row's left and centred in the row
  // height: top offset (kRowHeight − 16) / 2.
  const QRect r = list.visualItemRect(row);
  const QImage shot = list.viewport()->grab().toImage();
  // Converted to RGB32 so the comparison with IconPixels, also RGB32, compares pixels rather than
  // formats.
  return shot.copy(r.left() + 3, r.top() + (TContactListView::kRowHeight - 16) / 2, 16, 16)
      .convertToFormat(QImage::Format_RGB32);
}

// The expected pixels: the icon drawn over a solid background, to match the list's white rows.
QImage IconPixels(const QList<QIcon>& icons, int index, QColor background) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  painter.drawPixmap(0, 0, icons[index].pixmap(16, 16));
  return image;
}

}  // namespace

// Each test builds its own TMainFormFixture: files are written before Start, Login signs on
// against the fixture's server, and Boxes records each message box as "title|text" and answers
// with Boxes.Answer. Trigger fires an action by object name.
class TestMainForm : public QObject {
  Q_OBJECT

 private slots:
  void firstStartCreatesEmptyFilesAndStaysOffline() {
    TMainFormFixture f;
    f.Start();
    // Both data files exist and are empty after a first start.
    QCOMPARE(QFileInfo(f.Dir.path() + "/settings.dat").size(), 0);
    QCOMPARE(QFileInfo(f.Dir.path() + "/contacts.dat").size(), 0);
    QCOMPARE(f.ContactCount(), 0);
    QCOMPARE(f.Form->PanelText(), QString("Offline"));
    QCOMPARE(f.Form->PanelIcon(), int(ICON_OFFLINE));
    QCOMPARE(f.Form->TrayTip(), QString("Velmo - Offline "));
    // -1 stands for no remembered status.
    QCOMPARE(f.Session->RememberedStatus(), -1);
    QCOMPARE(f.Form->windowTitle(), QString("Velmo"));
    QTest::qWait(300);  // time a login would have to begin
    // A zero wait after the pause shows no login connection was opened.
    QVERIFY(!f.Server->waitForConnection(ServerRole::Login, std::chrono::milliseconds(0)));
    QVERIFY(f.Boxes.Seen.isEmpty());
    // A newcomer is asked for an account without asking for it, in a
    // window the list (opaque, kept above others) cannot cover.
    QCOMPARE(OpenWindows<TOptionsForm>().size(), 1);
    TOptionsForm* options = OpenWindows<TOptionsForm>().first();
    // Both the list and the settings window carry the stay-on-top hint, so the settings window is
    // not left under the list.
    QVERIFY(f.Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(options->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.Form->windowOpacity(), 1.0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // (a few pixels of frame either way)
    QVERIFY(qAbs(options->frameGeometry().center().x() - screen.center().x()) <= 8);
    QVERIFY(qAbs(options->frameGeometry().center().y() - screen.center().y()) <= 8);
  }

  // A remembered status without an account starts offline with the
  // settings window, and no error box before anything else.
  void rememberedStatusWithoutAccountAsksForOne() {
    TMainFormFixture f;
    // The second argument is the remembered status (0 is Online, as stored at 760), while the zero
    // first argument stands for no account.
    f.WriteAccount(0, 0);
    f.Start();
    QVERIFY(f.Boxes.Seen.isEmpty());
    QCOMPARE(f.Form->PanelText(), QString("Offline"));
    const QList<TOptionsForm*> options = OpenWindows<TOptionsForm>();
    QCOMPARE(options.size(), 1);
    // The settings window opens on its "ICQ" page.
    QVERIFY(Widget<QWidget>(options.first(), "ICQ")->isVisible());
  }

  // Stay on top turns off and on again with the list in sight.
  void stayOnTopTogglesWithTheListShown() {
    TMainFormFixture f;
    f.WriteAccount(0);
    f.Start();
    // False comes first so the hint really changes from its starting value.
    for (const bool onTop : {false, true}) {
      TSettingsRec rec = f.Session->Settings();
      rec.Window.StayOnTop = onTop;
      f.Session->ApplySettings(rec);
      QCOMPARE(f.Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
      // Qt hides a widget whose window flags change, so this shows the list is shown again after
      // each change.
      QVERIFY(f.Form->isVisible());
    }
  }

  void laterStartsOpenNoSettingsWindow() {
    TMainFormFixture f;
    f.WriteAccount(0);
    f.Start();
    QTest::qWait(100);
    QVERIFY(OpenWindows<TOptionsForm>().isEmpty());
  }

  void statusWithoutAccountShowsMessageBox() {
    TMainFormFixture f;
    f.WriteAccount(0);
    f.Start();
    // With no account, choosing a status shows the box and makes no connection.
    f.Trigger("Online2");
    QCOMPARE(f.Boxes.Seen,
             QStringList("Error!|Zahmat Olmasa Oz UIN ve Parolunuzu Xususiyyetler bolmesinde "
                         "Qeyd Edesiz!"));
    QVERIFY(!f.Session->Client().LoggedIn());
    QTest::qWait(300);  // time a login would have to begin
    QVERIFY(!f.Server->waitForConnection(ServerRole::Login, std::chrono::milliseconds(0)));
    // ... and then the place to enter one.
    const QList<TOptionsForm*> options = OpenWindows<TOptionsForm>();
    QCOMPARE(options.size(), 1);
    QVERIFY(Widget<QWidget>(options.first(), "ICQ")->isVisible());
    // Focus is put on the UIN field, ready for typing.
    QCOMPARE(options.first()->focusWidget(), Widget<QWidget>(options.first(), "edUIN"));
  }

  void loginShowsConnectingThenStatus() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Trigger("Online2");
    // Right after the trigger, before any event loop runs, the panel already shows the connecting
    // state.
    QCOMPARE(f.Form->PanelText(), QString("Qoshulur..."));
    QCOMPARE(f.Form->PanelIcon(), int(ICON_CONNECTING));
    QCOMPARE(f.Form->TrayTip(), QString("ICQ - Qoshulur... "));
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->PanelText(), QString("Online"), 10000);
    QCOMPARE(f.Form->PanelIcon(), int(ICON_ONLINE));
    QCOMPARE(f.Form->TrayTip(), QString("ICQ - Online "));
    // The contacts file fed the engine's list, and stored messages are asked for.
    QCOMPARE(f.Session->Client().ContactList, std::vector<std::string>{"1111"});
    QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(oscartest::FrameMatch::serverRequest(60)), 10000);
    // The auto-away timer runs only while signed on; 839 shows it stopped again after going
    // offline.
    QVERIFY(f.Form->findChild<QTimer*>("AutoAwayTimer")->isActive());
    // The choice is remembered for the next start.
    TSettingsRec stored;
    // LoadSettings returns an empty status on success.
    QVERIFY(!LoadSettings(f.Dir.path(), stored));
    QCOMPARE(stored.Account.LastStatus, 0);
    // Every frame of the login went to the packet dump, made only now.
    QVERIFY(!std::ranges::any_of(QApplication::topLevelWidgets(),
                                 [](QWidget* w) { return qobject_cast<TPktDumpForm*>(w); }));
    QVERIFY(f.Form->PktDump().RowCount() >= 10);
    // Column 5 of the first row names the first frame the server sent.
    QCOMPARE(f.Form->PktDump().List()->topLevelItem(0)->text(5), QString("SRV_HELLO"));
    // A cut notice is counted as malformed where the dump shows it.
    QCOMPARE(f.Form->PktDump().MalformedText(), QString("Malformed frames: 0"));
    // A length byte of 5 with only two bytes after it is a cut notice, which raises the malformed
    // count from 0 to 1.
    f.Server->push(
        oscartest::ServerRole::Messaging,
        oscartest::snacFrame(200, snac::SRV_USEROFFLINE, oscartest::hexBytes("05 31 32")));
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->PktDump().MalformedText(), QString("Malformed frames: 1"),
                              10000);
  }

  void rememberedStatusLogsInAtStart() {
    TMainFormFixture f;
    // The remembered status written here shows as Occupied and signs on without a trigger.
    f.WriteAccount(1000, 0x11);
    f.Start();
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->PanelText(), QString("Occupied"), 10000);
    // Signing on with that status sets its away text from the default messages.
    QCOMPARE(f.Session->Client().AutoAwayMessage, std::string("Bosh Deyilem!"));
  }

  // Away asks for its message, offering the last one; the answer is kept
  // for next time, and closing the question keeps the status.
  void statusChoiceWhileOnlineChangesStatusAndAwayText() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    f.Login();
    f.Trigger("DND2");
    // DND asks for its message, offering the stored one.
    QVERIFY(f.Form->StatusMessageQuestion());
    QCOMPARE(f.Form->StatusMessageQuestion()->Message(), QString("Narahat Etmayin!"));
    f.Form->StatusMessageQuestion()->close();
    // Polled, because the closed question goes away only after events are handled.
    QTRY_VERIFY(!f.Form->StatusMessageQuestion());
    QCOMPARE(f.Form->PanelText(), QString("Online"));
    QVERIFY(f.Form->findChild<QAction*>("Online2")->isChecked());

    f.Trigger("Away2");
    TStatusMessageForm* question = f.Form->StatusMessageQuestion();
    QVERIFY(question);
    // The stored away text keeps its `%time%` placeholder.
    QVERIFY(question->Message().startsWith("Man %time%"));
    QCOMPARE(f.Form->PanelText(), QString("Online"));  // nothing sent before the answer
    auto* memo = Widget<QPlainTextEdit>(question, "Memo");
    // Non-ASCII text must be kept whole in the settings.
    memo->setPlainText("Çay içirəm, %time% qayıdıram");
    Click(question, "btnOK");
    QCOMPARE(QString::fromStdString(f.Session->Settings().Messages.Away),
             QString("Çay içirəm, %time% qayıdıram"));
    // The question stays on, as "do not ask again" was left unticked.
    QVERIFY(f.Session->Side().AskStatusMessage());
    QCOMPARE(f.Form->PanelText(), QString("Away"));
    QCOMPARE(f.Form->PanelIcon(), int(ICON_AWAY));
    QCOMPARE(f.Form->TrayTip(), QString("ICQ - Away "));
    const QString away = QString::fromStdString(f.Session->Client().AutoAwayMessage);
    // The sent text has `%time%` expanded while the stored one keeps it.
    QVERIFY2(!away.contains("%time%") && away.endsWith(" qayıdıram"), qPrintable(away));
    // The count 2 waits for a second status-setting frame, since one such frame was already sent
    // before this change.
    QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(oscartest::FrameMatch::snac(snac::CLI_SETSTATUS), 2),
                             10000);
  }

  void offlineLogsOffAndMarksRowsOffline() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    f.Start();
    f.Login();
    // Called on the engine directly, with no server frame.
    f.Session->Client().OnStatusChange("1111", icq::S_DND);
    QCOMPARE(f.Form->ContactList().RowIcon(*f.Row("1111")), ICON_DND);
    // The messaging connection is kept so its close can be awaited.
    const auto messaging = f.Server->waitForConnection(ServerRole::Messaging);
    QVERIFY(messaging);

    f.Trigger("Offline2");
    QVERIFY(!f.Session->Client().LoggedIn());
    QCOMPARE(f.Form->PanelText(), QString("Offline"));
    QCOMPARE(f.Form->TrayTip(), QString("Velmo - Offline "));
    for (const char* uin : {"1111", "2222"}) {
      // The status column holds 4294967295, the all-ones 32-bit value, for offline.
      QCOMPARE(SubItem(*f.Row(uin), SI_STATUS), QString("4294967295"));
      QCOMPARE(f.Form->ContactList().RowIcon(*f.Row(uin)), ICON_OFFLINE);
    }
    // A zero-wait check polled by QTRY until the server sees the connection closed.
    QTRY_VERIFY_WITH_TIMEOUT(f.Server->waitForClose(messaging->id, std::chrono::milliseconds(0)),
                             10000);
    QVERIFY(!f.Form->findChild<QTimer*>("AutoAwayTimer")->isActive());
    TSettingsRec stored;
    QVERIFY(!LoadSettings(f.Dir.path(), stored));
    // Going offline by choice stores -1, so the next start stays offline.
    QCOMPARE(stored.Account.LastStatus, -1);
  }

  // Every failure says why, in the panel and the tray tip; one the user can
  // mend also offers the settings and a new try; one that retrying can mend
  // plans a try and says when it comes; choosing "Offline" cancels it.
  void failedConnectionShowsItsReason_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("retried");
    QTest::newRow("bad password") << "bad password"
                                  << "Bad password" << false;
    QTest::newRow("refused") << "refused"
                             << "Could not connect" << true;
    QTest::newRow("silent") << "silent"
                            << "Connection timed out" << true;
    // The engine names the server's close itself.
    QTest::newRow("closed by the server") << "closed"
                                          << "Connection closed by the server" << true;
  }
  void failedConnectionShowsItsReason() {
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    QFETCH(bool, retried);
    TMainFormFixture f;
    f.WriteAccount();
    // Bad password is the server's answer; "silent" accepts the connection and does nothing; the
    // others close at once. "refused" also gets the closing script, but its port change keeps the
    // server from being reached.
    if (failure == "bad password")
      f.Server->setLoginAnswer(oscartest::LoginAnswer::BadPassword);
    else if (failure == "silent")
      f.Server->onConnect(ServerRole::Login, {});
    else
      f.Server->onConnect(ServerRole::Login, {oscartest::ServerAction::close()});
    f.Start();
    // Set after Start and before the trigger, low enough that the silent row times out within the
    // wait below.
    f.Session->Client().ConnectionTimeout = 1;
    // Nobody listens on port 1; a closed port of the ephemeral range could
    // now and then connect the socket to itself.
    if (failure == "refused") f.Session->Client().ICQPort = 1;
    f.Trigger("Online2");
    // Clock times are masked so the text compares whenever the test runs.
    const auto withoutTime = [](QString text) {
      return text.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "HH:MM:SS");
    };
    const QString retry = retried ? " Yeniden qoshulma: HH:MM:SS" : "";
    QTRY_COMPARE_WITH_TIMEOUT(withoutTime(f.Form->PanelText()),
                              "Qoshulma Alinmadi! " + reason + retry, 10000);
    QCOMPARE(f.Form->PanelIcon(), int(ICON_OFFLINE));
    QCOMPARE(withoutTime(f.Form->TrayTip()), "ICQ - Qoshulma Alinmadi: " + reason +
                                                 (retried ? ", Yeniden qoshulma: HH:MM:SS " : " "));
    QVERIFY(f.Boxes.Seen.isEmpty());  // the reason goes to the panel, not to a box
    // Every failure has its notice, time-outs and drops included.
    TFailureNotice& notice = f.Form->FailureNotice();
    QVERIFY(notice.isVisible());
    QCOMPARE(notice.Reason(), reason);

    // The reconnect timer is a child of the session, not of the form.
    auto* timer = f.Session->findChild<QTimer*>("ReconnectTimer");
    QVERIFY(timer);
    QCOMPARE(timer->isActive(), retried);
    if (retried) {
      // The first planned wait is ten seconds; over 7 s left shows it was only just started.
      QVERIFY2(timer->remainingTime() > 7000 && timer->remainingTime() <= 10000,
               qPrintable(QString::number(timer->remainingTime())));
      // Choosing Offline stops the planned try and hides the notice.
      f.Trigger("Offline2");
      QVERIFY(!timer->isActive());
      QCOMPARE(f.Form->PanelText(), QString("Offline"));
      QVERIFY(!notice.isVisible());
    }
  }

  // The notice's two ways out: the settings window, and a new try that
  // signs on once the server is reachable.
  void failureNoticeOpensSettingsAndTriesAgain() {
    TMainFormFixture f;
    f.WriteAccount();
    // With the login server not listening, the first try fails.
    f.Server->setListening(ServerRole::Login, false);
    f.Start();
    f.Trigger("Online2");
    TFailureNotice& notice = f.Form->FailureNotice();
    QTRY_VERIFY_WITH_TIMEOUT(notice.isVisible(), 10000);
    Click(&notice, "btnSettings");
    // Opening the settings leaves the notice up.
    QVERIFY(notice.isVisible());  // until the session is up or it is closed
    QTRY_COMPARE(OpenWindows<TOptionsForm>().size(), 1);
    OpenWindows<TOptionsForm>().first()->close();
    Click(&notice, "btnDismiss");
    QVERIFY(!notice.isVisible());

    f.Trigger("Online2");
    QTRY_VERIFY_WITH_TIMEOUT(notice.isVisible(), 10000);
    // The server listens again before Retry is pressed.
    f.Server->setListening(ServerRole::Login, true);
    Click(&notice, "btnRetry");
    // Retry starts connecting at once, without waiting for the timer.
    QCOMPARE(f.Form->PanelIcon(), int(ICON_CONNECTING));
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QVERIFY(!notice.isVisible());
    QCOMPARE(f.Form->PanelIcon(), int(ICON_ONLINE));
  }

  // Mending the settings from the notice and pressing OK signs on again.
  void settingsFromTheNoticeSignOnAgain() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Server->setLoginAnswer(oscartest::LoginAnswer::BadPassword);
    f.Start();
    f.Trigger("Online2");
    TFailureNotice& notice = f.Form->FailureNotice();
    QTRY_VERIFY_WITH_TIMEOUT(notice.isVisible(), 10000);
    // From now on the server answers a login with a redirect, so the next try succeeds.
    f.Server->setLoginAnswer(oscartest::LoginAnswer::Redirect);
    Click(&notice, "btnSettings");
    QTRY_COMPARE(OpenWindows<TOptionsForm>().size(), 1);
    // OK in the settings window opened from the notice signs on again.
    Click(OpenWindows<TOptionsForm>().first(), "btnOK");
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QVERIFY(!notice.isVisible());
  }

  // The planned try signs on by itself once the server is back (waits the
  // real first wait, about ten seconds).
  void droppedConnectionIsRetriedBySelf() {
    TMainFormFixture f;
    f.WriteAccount();
    // Every connection to the login server is closed, so every try fails.
    f.Server->onConnect(ServerRole::Login, {oscartest::ServerAction::close()});
    f.Start();
    f.Trigger("Online2");
    auto* retry = f.Session->findChild<QTimer*>("ReconnectTimer");
    QVERIFY(retry);
    QTRY_VERIFY_WITH_TIMEOUT(retry->isActive(), 10000);
    // With the normal script back, the planned try succeeds; 20 s covers the ten-second wait.
    f.Server->resetScript(ServerRole::Login);
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 20000);
    QVERIFY(!retry->isActive());
    QCOMPARE(f.Form->PanelText(), QString("Online"));
  }

  // Each failed try doubles the wait; a sign-on starts it over, so a
  // session dropped later waits the first wait again.
  void signOnResetsTheReconnectWait() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Server->onConnect(ServerRole::Login, {oscartest::ServerAction::close()});
    f.Start();
    auto* retry = f.Session->findChild<QTimer*>("ReconnectTimer");
    QVERIFY(retry);
    f.Trigger("Online2");
    QTRY_VERIFY_WITH_TIMEOUT(retry->isActive(), 10000);
    // The first wait is at most 10 s.
    QVERIFY(retry->remainingTime() <= 10000);
    f.Trigger("Online2");  // fails as well
    QTRY_VERIFY_WITH_TIMEOUT(retry->isActive(), 10000);
    // Over 15 s left after a second failure shows the wait doubled to about 20 s.
    QVERIFY2(retry->remainingTime() > 15000, qPrintable(QString::number(retry->remainingTime())));

    f.Server->resetScript(ServerRole::Login);
    f.Login();
    QVERIFY(!retry->isActive());
    // Dropping a signed-on session plans a new try.
    QVERIFY(f.Server->closeConnection(ServerRole::Messaging));
    QTRY_VERIFY_WITH_TIMEOUT(retry->isActive(), 10000);
    // Back to the first wait of ten seconds.
    QVERIFY2(retry->remainingTime() > 7000 && retry->remainingTime() <= 10000,
             qPrintable(QString::number(retry->remainingTime())));
  }

  // Errors that keep the user offline reach the panel; the rest only the log.
  void engineErrorsTheUserMustKnowReachThePanel_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::newRow("socket") << int(icq::ERR_SOCKET) << true;
    QTest::newRow("proxy") << int(icq::ERR_PROXY) << true;
    QTest::newRow("timeout") << int(icq::ERR_CONNTIMEOUT) << true;
    QTest::newRow("login") << int(icq::ERR_LOGIN) << true;
    QTest::newRow("warning") << int(icq::ERR_WARNING) << false;
    QTest::newRow("protocol") << int(icq::ERR_PROTOCOL) << false;
    QTest::newRow("internal") << int(icq::ERR_INTERNAL) << false;
  }
  void engineErrorsTheUserMustKnowReachThePanel() {
    QFETCH(int, type);
    QFETCH(bool, shown);
    TMainFormFixture f;
    f.Start();
    // Each error is logged as a warning, which the test must declare; the escape matches the ü in
    // the text.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ICQ error ERR_.*: Ung\u00fcltig"));
    f.Session->Client().OnError(static_cast<icq::TErrorType>(type), "Ungültig");
    // Shown types put the engine's text in the panel; the rest leave it at "Offline".
    QCOMPARE(f.Form->PanelText(), shown ? QString::fromUtf8("Ungültig") : QString("Offline"));
    // Neither kind opens a box.
    QVERIFY(f.Boxes.Seen.isEmpty());
  }

  // Rows show the icon of their status while online, the offline icon
  // otherwise, and an unknown UIN changes nothing.
  void statusChangeRepaintsRowWithItsIcon() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    f.Start();
    TContactListView& list = f.Form->ContactList();
    f.Session->Client().OnStatusChange("1111", icq::S_AWAY);
    // Before signing on, a status change still leaves the offline icon.
    QCOMPARE(list.RowIcon(*f.Row("1111")), ICON_OFFLINE);  // not logged in
    f.Login();
    const struct {
      std::uint32_t status;
      TStatusIcon icon;
    } cases[] = {{icq::S_AWAY, ICON_AWAY},
                 {icq::S_OCCUPIED, ICON_OCCUPIED},
                 {icq::S_FFC | 0x00080000, ICON_FFC},
                 {icq::S_INVISIBLE, ICON_INVISIBLE},
                 {icq::S_ONLINE, ICON_ONLINE}};
    for (const auto& c : cases) {
      f.Session->Client().OnStatusChange("1111", c.status);
      QCOMPARE(list.RowIcon(*f.Row("1111")), c.icon);
      // Checked both by the icon index and by the pixels actually painted.
      QCOMPARE(RowIconPixels(list, f.Row("1111")),
               IconPixels(list.StatusIcons(), c.icon, Qt::white));
    }
    // An unknown UIN adds no row and leaves the others unchanged.
    f.Session->Client().OnStatusChange("9999", icq::S_AWAY);
    QCOMPARE(SubItem(*f.Row("2222"), SI_STATUS), QString("4294967295"));
    QCOMPARE(f.ContactCount(), 2);
  }

  // Among several rows a notice lands on its own row, also after an earlier
  // row was removed, and the rows around it keep their icons.
  void statusLandsOnItsRowAmongMany() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "A"}, {2222, "B"}, {3333, "C"}, {4444, "D"}});
    f.Start();
    f.Login();
    TContactListView& list = f.Form->ContactList();
    f.Select("2222");
    // Yes is set before the trigger because the question box answers from it.
    f.Boxes.Answer = QMessageBox::Yes;
    f.Trigger("RemoveContact1");
    QVERIFY(!f.Row("2222"));
    // Clearing current item and selection keeps highlight colours out of the pixel comparison.
    list.setCurrentItem(nullptr);
    list.clearSelection();
    f.Session->Client().OnStatusChange("3333", icq::S_AWAY);
    const struct {
      const char* uin;
      TStatusIcon icon;
    } rows[] = {{"1111", ICON_OFFLINE}, {"3333", ICON_AWAY}, {"4444", ICON_OFFLINE}};
    for (const auto& r : rows)
      QCOMPARE(RowIconPixels(list, f.Row(r.uin)),
               IconPixels(list.StatusIcons(), r.icon, Qt::white));
  }

  void presenceFromTheServerReachesTheRows() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    QVERIFY(f.Server->push(
        ServerRole::Messaging,
        {oscartest::ServerAction::snac(snac::SRV_USERONLINE, UserOnline("1111", icq::S_NA))}));
    // The notice arrives through the socket, so the row is polled.
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->ContactList().RowIcon(*f.Row("1111")), ICON_NA, 10000);
    QCOMPARE(RowIconPixels(f.Form->ContactList(), f.Row("1111")),
             IconPixels(f.Form->ContactList().StatusIcons(), ICON_NA, Qt::white));
    QVERIFY(f.Server->push(ServerRole::Messaging,
                           {oscartest::ServerAction::snac(snac::SRV_USEROFFLINE, Uin("1111"))}));
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->ContactList().RowIcon(*f.Row("1111")), ICON_OFFLINE, 10000);
  }

  // The item shows only for a status with an away message, and asks for
  // the kind of that status.
  void readAwayMessageFollowsTheContactsStatus() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    f.Select("1111");
    auto* menu = f.Form->findChild<QMenu*>("popupListMenu");
    auto* item = f.Form->findChild<QAction*>("ReadAwayMessage1");
    QVERIFY(menu && item);
    const auto shows = [&] {
      // Emitting aboutToShow lets the menu update the item without opening.
      emit menu->aboutToShow();
      return item->isVisible() && item->isEnabled();
    };
    QVERIFY(!shows());  // offline
    const struct {
      std::uint32_t Status;
      bool Asks;
    } cases[] = {{icq::S_ONLINE, false}, {icq::S_OCCUPIED, true}, {icq::S_NA, true}};
    // Counts the requests sent, so each wait looks for the next one.
    std::size_t sent = 0;
    for (const auto& c : cases) {
      QVERIFY(f.Server->push(
          ServerRole::Messaging,
          {oscartest::ServerAction::snac(snac::SRV_USERONLINE, UserOnline("1111", c.Status))}));
      // RowStatus holds the raw status from the notice.
      QTRY_COMPARE_WITH_TIMEOUT(RowStatus(*f.Row("1111")), c.Status, 10000);
      QCOMPARE(shows(), c.Asks);
      if (!c.Asks) continue;
      item->trigger();
      ++sent;
      QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(oscartest::FrameMatch::snac(snac::CLI_SENDMSG), sent),
                               10000);
      const auto frame = f.Server->waitForFrame(ServerRole::Messaging,
                                                oscartest::FrameMatch::snac(snac::CLI_SENDMSG),
                                                std::chrono::milliseconds(0), sent);
      // The kind, then the flags of an away-message request.
      const Bytes data = frame->snacData();
      // The kind byte for that status followed by the auto-request flags must appear in the
      // frame's data.
      const Bytes kind = {icq::AutoMessageKind(c.Status), icq::kMsgFlagsAutoRequest};
      QVERIFY(std::search(data.begin(), data.end(), kind.begin(), kind.end()) != data.end());
    }
  }

  void userOfflineFromTheServerMarksTheRow() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    // Marked online first, so the offline notice makes a visible change.
    f.Session->Client().OnStatusChange("1111", icq::S_ONLINE);
    QVERIFY(f.Server->push(ServerRole::Messaging,
                           {oscartest::ServerAction::snac(snac::SRV_USEROFFLINE, Uin("1111"))}));
    QTRY_COMPARE_WITH_TIMEOUT(SubItem(*f.Row("1111"), SI_STATUS), QString("4294967295"), 10000);
  }

  void onlineInfoFillsTheRow() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    // Online info fills a row even without signing on.
    f.Session->Client().OnOnlineInfo({.UIN = "1111",
                                      .Port = 4000,
                                      .InternalIP = "0.0.0.0",
                                      .ExternalIP = "10.1.2.3",
                                      .OnlineTime = 25569.5,
                                      .Idle = 7,
                                      .ICQVersion = 9,
                                      .MirandaVersion = 11,
                                      .ProtoVer = 8,
                                      .UserCaps = 3});
    QListWidgetItem* row = f.Row("1111");
    QCOMPARE(SubItem(*row, SI_INTERNAL_IP), QString());
    QCOMPARE(SubItem(*row, SI_EXTERNAL_IP), QString("10.1.2.3"));
    QCOMPARE(SubItem(*row, SI_PORT), QString("4000"));
    QCOMPARE(SubItem(*row, SI_IDLE), QString("7"));
    // The client column shows ICQVersion, not MirandaVersion.
    QCOMPARE(SubItem(*row, SI_CLIENT), QString("9"));
    QCOMPARE(SubItem(*row, SI_NICK), QString("Aysel"));
  }

  void renameStoresTheNick_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<QString>("inRecord");
    // The record holds the Windows-1251 form: letters outside it become '?', and the field keeps
    // 20 characters, so the long nick ends at "H?se".
    QTest::newRow("letters Windows-1251 lacks")
        << QString::fromUtf8("Ləman") << QString::fromUtf8("Ləman") << QString::fromUtf8("L?man");
    QTest::newRow("longer than the record's field")
        << QString::fromUtf8("Aysel Məmmədova-Hüseynova")
        << QString::fromUtf8("Aysel Məmmədova-Hüseynova")
        << QString::fromUtf8("Aysel M?mm?dova-H?se");
    QTest::newRow("Cyrillic") << QString::fromUtf8("Лейла") << QString::fromUtf8("Лейла")
                              << QString::fromUtf8("Лейла");
    // An empty name gives the UIN as the nick.
    QTest::newRow("empty gives the UIN") << QString() << QString("1111") << QString("1111");
  }
  void renameStoresTheNick() {
    QFETCH(QString, typed);
    QFETCH(QString, nick);
    QFETCH(QString, inRecord);
    TMainFormFixture f;
    // Another contact comes first so the renamed one is the second record.
    f.WriteContacts({{5555, "Other"}, {1111, "Aysel"}});
    f.Start();
    f.Select("1111");
    f.Trigger("Rename1");
    auto* editor = f.Form->ContactList().findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Aysel"));
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!f.Form->ContactList().Renaming());
    // The row's own text is the UIN; the nick is in SI_NICK.
    QCOMPARE(f.Row("1111")->text(), QString("1111"));
    std::vector<TContactRec> stored;
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    QCOMPARE(stored.size(), size_t(2));
    QCOMPARE(stored[1].UIN, 1111u);
    QCOMPARE(QString::fromStdString(stored[1].Nick), nick);
    // Renaming leaves the stored status at offline.
    QCOMPARE(stored[1].Status, TContactRec::kOffline);
    // The record keeps its Windows-1251 form; the side file the whole nick.
    const QByteArray file = ReadFile(f.Dir.path() + "/contacts.dat");
    // The file is two fixed-size records.
    QCOMPARE(file.size(), 2 * TContactRec::kSize);
    // Parses the second record at offset kSize.
    QCOMPARE(
        QString::fromStdString(ContactRecFromBytes(file.constData() + TContactRec::kSize).Nick),
        inRecord);
    // The side file holds the whole nick only when the record's form differs from it, and nothing
    // otherwise.
    QCOMPARE(TSideSettings(f.Dir.path()).Nick(1111), nick == inRecord ? QString() : nick);

    // After a restart the full nick is shown even where the record holds only its cut form.
    f.Stop();  // a restart
    f.Start();
    QCOMPARE(SubItem(*f.Row("1111"), SI_NICK), nick);
  }

  void staleSideNickGivesWayToTheRecord() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Ləman"}});
    // This nick has a letter Windows-1251 lacks, so the side file holds it.
    QCOMPARE(TSideSettings(f.Dir.path()).Nick(1111), QString::fromUtf8("Ləman"));
    // Another program renames the contact in the record alone.
    TContactRec renamed;
    renamed.Nick = "Aysel";
    QByteArray bytes = ContactRecToBytes(renamed);
    QFile file(f.Dir.path() + "/contacts.dat");
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Only the bytes after UIN and status are overwritten, so the record still belongs to the same
    // contact.
    QVERIFY(file.seek(8));  // past UIN and status
    QVERIFY(file.write(bytes.mid(8)) == bytes.size() - 8);
    file.close();
    f.Start();
    // The start shows the record's new nick, not the side file's old one.
    QCOMPARE(SubItem(*f.Row("1111"), SI_NICK), QString("Aysel"));
  }

  void wireCodePageFromTheSideFileAppliesAtSignOn() {
    TMainFormFixture f;
    f.WriteAccount();
    {
      TSideSettings side(f.Dir.path());
      // The code page stored in the side file is applied at Start.
      side.SetWireCodePage("CP1254");
      QVERIFY(!side.Save());
    }
    f.Start();
    QCOMPARE(icq::AnsiCodePage(), std::string("CP1254"));
    f.Stop();
    {
      TSideSettings side(f.Dir.path());
      side.SetWireCodePage("no such code page");
      QVERIFY(!side.Save());
    }
    // An unknown name logs this warning and CP1251 is used.
    QTest::ignoreMessage(QtWarningMsg, "Unknown code page no such code page");
    f.Start();
    QCOMPARE(icq::AnsiCodePage(), std::string("CP1251"));  // the default
  }

  void cancelledRenameWritesNothing() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    const QByteArray before = ReadFile(f.Dir.path() + "/contacts.dat");
    f.Select("1111");
    f.Trigger("Rename1");
    auto* editor = f.Form->ContactList().findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("Zzz");
    // Escape cancels: the row keeps its nick and the file stays byte for byte the same.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!f.Form->ContactList().Renaming());
    QCOMPARE(f.Row("1111")->text(), QString("1111"));
    QCOMPARE(SubItem(*f.Row("1111"), SI_NICK), QString("Aysel"));
    QCOMPARE(ReadFile(f.Dir.path() + "/contacts.dat"), before);
  }

  // Removing asks first; "No" changes nothing, "Yes" clears the slot, the
  // engine's list and the row.
  void removeAsksThenTakesTheRow_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }
  void removeAsksThenTakesTheRow() {
    QFETCH(bool, confirmed);
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    f.Start();
    f.Select("1111");
    f.Boxes.Answer = confirmed ? QMessageBox::Yes : QMessageBox::No;
    f.Trigger("RemoveContact1");
    // The question names nick and UIN.
    QCOMPARE(f.Boxes.Seen, QStringList("Sil|Aysel (1111) elaqe listinden silinsin?"));
    std::vector<TContactRec> stored;
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    // The file keeps two record slots either way: a removed contact's slot is cleared, not
    // dropped.
    QCOMPARE(QFileInfo(f.Dir.path() + "/contacts.dat").size(), 2 * TContactRec::kSize);
    if (!confirmed) {
      QCOMPARE(stored.size(), size_t(2));
      QCOMPARE(f.Session->Client().ContactList.size(), size_t(2));
      QVERIFY(f.Row("1111"));
      return;
    }
    // Loading skips the cleared slot.
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(f.Session->Client().ContactList, std::vector<std::string>{"2222"});
    QVERIFY(!f.Row("1111"));
    QCOMPARE(f.ContactCount(), 1);
  }

  // "Arxiv" reads the history inside the program: one window per contact,
  // newest at the bottom, searchable, following new entries.
  void historyWindowShowsAndFollowsTheContactsHistory() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    // Received messages are written to the history without signing on.
    f.Session->Client().OnMessageRecv("birinci mesaj", "1111");
    f.Session->Client().OnMessageRecv("ikinci mesaj", "1111");
    f.Select("1111");
    f.Trigger("ViewHistory1");
    QList<THistoryForm*> open = OpenWindows<THistoryForm>();
    QCOMPARE(open.size(), 1);
    THistoryForm* history = open.first();
    QCOMPARE(history->windowTitle(), QString("Arxiv: Aysel (1111)"));
    const QString text = history->Text()->toPlainText();
    QVERIFY(text.indexOf("birinci") < text.indexOf("ikinci"));
    // Received entries get a date, so no empty brackets appear.
    QVERIFY(text.startsWith("Kimden: Aysel (1111) [") && !text.contains("[]"));
    // The cursor is at the end, so the newest entry is in view.
    QVERIFY(history->Text()->textCursor().atEnd());

    f.Trigger("ViewHistory1");
    QCOMPARE(OpenWindows<THistoryForm>().size(), 1);  // the same window

    QVERIFY(history->FindNext("mesaj"));
    QCOMPARE(history->Text()->textCursor().selectedText(), QString("mesaj"));
    // The first match is the newest occurrence, since the search runs upward from the end.
    const int newest = history->Text()->textCursor().position();
    QVERIFY(history->FindNext("mesaj"));
    QVERIFY(history->Text()->textCursor().position() < newest);  // upwards
    QVERIFY(history->FindNext("mesaj"));
    // The third search wraps back to the newest match.
    QCOMPARE(history->Text()->textCursor().position(), newest);  // wrapped
    QVERIFY(!history->FindNext("yoxdur"));

    f.Session->Client().OnMessageRecv("ucuncu mesaj", "1111");
    // An open window appends new entries as they arrive.
    QVERIFY(history->Text()->toPlainText().contains("ucuncu mesaj"));
    QVERIFY(f.Boxes.Seen.isEmpty());
  }

  void historyOfContactWithoutEntriesSaysSo() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Select("1111");
    f.Trigger("ViewHistory1");
    // With no entries an information box opens instead of a window.
    QCOMPARE(f.Boxes.Seen, QStringList("Information|Arxiv Boshdur!"));
  }

  void authorisationWhileOfflineIsRefused() {
    TMainFormFixture f;
    f.Start();
    f.Trigger("SetMyAuthorization2");
    QCOMPARE(f.Boxes.Seen, QStringList("Error|Offline statusda bu emeliyyat alinmir."));
  }

  void idleMinutesAgeEveryMinute() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    f.Start();
    icq::TOnlineInfo idleOnly;
    idleOnly.UIN = "1111";
    idleOnly.Idle = 5;
    f.Session->Client().OnOnlineInfo(idleOnly);
    // Emits the timer's signal at once, standing for one minute passing without the wait.
    QMetaObject::invokeMethod(f.Form->findChild<QTimer*>("IdleTimer"), "timeout");
    QCOMPARE(SubItem(*f.Row("1111"), SI_IDLE), QString("6"));
    // A row without online info stays at 0.
    QCOMPARE(SubItem(*f.Row("2222"), SI_IDLE), QString("0"));
  }

  // The status menu marks where the user is, also after signing on by
  // itself at start, and offline after a failure.
  void statusMenuMarksTheCurrentStatus() {
    TMainFormFixture f;
    f.WriteAccount(1000, 0x11);
    f.Start();
    // Gives the checked action's name, with "*" when it is also the menu's default.
    const auto marked = [&f] {
      auto* menu = f.Form->findChild<QMenu*>("popupStatus");
      for (QAction* a : menu->actions())
        if (a->isChecked()) return a->objectName() + (menu->defaultAction() == a ? "*" : "");
      return QString();
    };
    // Marked before signing on has finished.
    QCOMPARE(marked(), QString("Occupied2*"));
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QCOMPARE(marked(), QString("Occupied2*"));
    // The question is turned off so Away applies at once.
    f.Session->Side().SetAskStatusMessage(false);
    f.Trigger("Away2");
    QCOMPARE(marked(), QString("Away2*"));
    f.Server->closeConnection(ServerRole::Messaging);
    // A dropped connection marks Offline.
    QTRY_COMPARE_WITH_TIMEOUT(marked(), QString("Offline2*"), 10000);
  }

  // A first start opens wide enough for the caption and a 20-character
  // nick, inside the primary screen; a saved place off every screen comes
  // back onto the primary one.
  void windowOpensUsableAndOnAScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
      TMainFormFixture f;
      f.Start();
      const QFontMetrics nick(f.Form->ContactList().font());
      // Room for 20 'W's plus 23 pixels, and for the caption plus 100.
      QVERIFY(f.Form->width() >= nick.horizontalAdvance(QString(20, 'W')) + 23);
      QVERIFY(f.Form->width() >= f.Form->fontMetrics().horizontalAdvance("Velmo") + 100);
      QVERIFY(screen.contains(f.Form->geometry()));
      QVERIFY(f.Form->height() >= 300);
    }
    TMainFormFixture f;
    TSettingsRec rec;
    // 4000 pixels past the right edge: the size is kept and the place is moved onto the primary
    // screen.
    rec.Window.Left = screen.right() + 4000;
    rec.Window.Top = 20;
    rec.Window.Width = 220;
    rec.Window.Height = 400;
    QVERIFY(!SaveSettings(f.Dir.path(), rec));
    f.Start();
    QCOMPARE(f.Form->size(), QSize(220, 400));
    QVERIFY(screen.contains(f.Form->geometry()));
  }

  // Every action from the keyboard: Enter on a contact writes to it, F10
  // and F9 open the main and status menus, the menu key the contact's.
  void keyboardReachesTheActions() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    // Key events reach the list only while its window is active.
    f.Form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), f.Form.get());
    f.Select("1111");
    f.Form->ContactList().setFocus();
    // Enter on the selected contact opens a message window for its UIN.
    QTest::keyClick(&f.Form->ContactList(), Qt::Key_Return);
    QCOMPARE(OpenWindows<TSendMsgForm>().size(), 1);
    QCOMPARE(OpenWindows<TSendMsgForm>().first()->Uin(), QString("1111"));
    OpenWindows<TSendMsgForm>().first()->close();

    const struct {
      Qt::Key Key;
      Qt::KeyboardModifiers Modifiers;
      const char* Menu;
    } keys[] = {{Qt::Key_F10, Qt::NoModifier, "popupMenu"},
                {Qt::Key_F9, Qt::NoModifier, "popupStatus"},
                {Qt::Key_Menu, Qt::NoModifier, "popupListMenu"},
                {Qt::Key_F10, Qt::ShiftModifier, "popupListMenu"}};
    for (const auto& k : keys) {
      f.Form->activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), f.Form.get());
      auto* menu = f.Form->findChild<QMenu*>(k.Menu);
      QTest::keyClick(&f.Form->ContactList(), k.Key, k.Modifiers);
      QTRY_VERIFY2(menu->isVisible(), k.Menu);
      // Closed so the next key reaches the list again.
      menu->close();
    }
  }

  // No menu entry sits there dead: the project's links appear only where
  // the build names them.
  void menusHoldNoDeadEntries() {
    TMainFormFixture f;
    f.Start();
    QStringList disabled;
    // Collects disabled leaf actions of every menu; only the server contact-list load may be
    // disabled.
    for (const QMenu* menu : f.Form->findChildren<QMenu*>())
      for (const QAction* action : menu->actions())
        if (!action->isSeparator() && !action->menu() && !action->isEnabled())
          disabled << action->objectName();
    QCOMPARE(disabled, QStringList{"LoadContactListfromServer1"});
    // Website and forum actions exist only when the build names those links.
    for (const char* name : {"VelmoWebsite1", "VelmoWebsite2"})
      QCOMPARE(f.Form->findChild<QAction*>(name) != nullptr, !ProjectWebsite().isEmpty());
    for (const char* name : {"Forum1", "Forum2"})
      QCOMPARE(f.Form->findChild<QAction*>(name) != nullptr, !ProjectForum().isEmpty());
  }

  // The tray's menu offers the statuses with the current one marked; its
  // click shows and hides the window when nothing waits unread.
  void trayOffersStatusesAndTogglesTheWindow() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    auto* tray = f.Form->findChild<QMenu*>("popupTray");
    QStringList names;
    // The checkable actions, in menu order.
    for (const QAction* a : tray->actions())
      if (a->isCheckable()) names << a->objectName();
    QCOMPARE(names, (QStringList{"Online2", "Away2", "DND2", "NA2", "Invisible2", "Offline2",
                                 "Occupied2", "Freeforchat1"}));
    f.Login();
    f.Session->Side().SetAskStatusMessage(false);
    auto* away = f.Form->findChild<QAction*>("Away2");
    away->trigger();
    // The tray menu holds the same Away2 action, so its check follows the status.
    QVERIFY(tray->actions().contains(away) && away->isChecked());

    QVERIFY(f.Form->isVisible());
    // With nothing unread, each click toggles the window.
    f.Form->TrayClicked();
    QVERIFY(!f.Form->isVisible());
    f.Form->TrayClicked();
    QVERIFY(f.Form->isVisible());
  }

  // "Do not ask again" goes straight to the status from then on.
  void statusQuestionCanBeTurnedOff() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    f.Login();
    f.Trigger("NA2");
    // Ticking "do not ask" and pressing OK still applies this status.
    Widget<QCheckBox>(f.Form->StatusMessageQuestion(), "cbDontAsk")->setChecked(true);
    Click(f.Form->StatusMessageQuestion(), "btnOK");
    QCOMPARE(f.Form->PanelText(), QString("N/A"));
    QVERIFY(!f.Session->Side().AskStatusMessage());
    f.Trigger("Occupied2");
    QVERIFY(!f.Form->StatusMessageQuestion());
    QCOMPARE(f.Form->PanelText(), QString("Occupied"));
  }

  void menuButtonOpensTheMainMenu() {
    TMainFormFixture f;
    f.Start();
    auto* button = f.Form->findChild<QToolButton*>("MenuButton");
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->menu(), f.Form->findChild<QMenu*>("popupMenu"));
  }

  // Escape closes every secondary window, not only the message windows.
  void escapeClosesSecondaryWindows() {
    TMainFormFixture f;
    f.Start();
    f.Trigger("PktDump1");
    f.Trigger("sendsms");
    // value(0) gives null if no SMS window opened, which the next check catches.
    QList<QWidget*> windows{&f.Form->PktDump(), OpenWindows<TSendSMSForm>().value(0)};
    QVERIFY(windows[1]);
    for (QWidget* window : windows) {
      window->activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), window);
      // The key goes to the focused child, or to the window itself when none has focus.
      QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
      QTest::keyClick(focus, Qt::Key_Escape);
      QTRY_VERIFY(!window->isVisible());
    }
    // The main window stays.
    QTest::keyClick(&f.Form->ContactList(), Qt::Key_Escape);
    QVERIFY(f.Form->isVisible());
  }

  void packetDumpOpensFromMenuAndShortcut() {
    TMainFormFixture f;
    f.Start();
    QVERIFY(!f.Form->PktDump().isVisible());
    f.Trigger("PktDump1");
    QVERIFY(f.Form->PktDump().isVisible());
    f.Form->PktDump().close();  // only hides
    QVERIFY(!f.Form->PktDump().isVisible());
    auto* action = f.Form->findChild<QAction*>("PktDump1");
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // The action sits on the form itself, so Ctrl+D works without opening the menu.
    QVERIFY(f.Form->actions().contains(action));
  }

  // Exit ends the program even while hiding on close would keep it: the
  // event loop ends without waiting for another Exit. Kept last: once the
  // program is told to exit, no later event loop of the process would run.
  void exitEndsTheProgramFromAnyState() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    QVERIFY(f.Form->isVisible());
    auto* exit = f.Form->findChild<QAction*>("Exit2");
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QEventLoop loop;
    // Exit is triggered from inside the running loop; if the loop is not ended by it, the second
    // timer ends it with 1 after 5 s.
    QTimer::singleShot(0, f.Form.get(), [&f] { f.Trigger("Exit2"); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
  }

 private:
  // Gives an empty array when the file cannot be opened.
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

// A full QApplication, as these tests show and grab windows.
QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"
