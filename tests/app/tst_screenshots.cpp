// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for the documentation, taken when
// VELMO_SCREENSHOT_DIR names a directory (run under Xvfb); skipped otherwise.
// VELMO_SCREENSHOT_LANGUAGE picks the windows' language (az by default).

#include "InfoReplies.h"
#include "MainFormFixture.h"
#include "app/AddByUinForm.h"
#include "app/ConversationForm.h"
#include "app/DateTimeText.h"
#include "app/FailureNotice.h"
#include "app/HistoryForm.h"
#include "app/InfoMsgsForm.h"
#include "app/OptionsForm.h"
#include "app/PktDumpForm.h"
#include "app/RecvMsgForm.h"
#include "app/SideSettings.h"
#include "app/UiLanguage.h"
#include "app/UnreadMessages.h"
#include "app/UserInfoForm.h"
#include "app/UserSearchForm.h"
#include "icq/core/Presence.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

using namespace apptest;
using namespace velmo;

class TestScreenshots : public QObject {
  Q_OBJECT

 private slots:
  // initTestCase runs before every slot, so the language is set before any fixture builds a window
  // and every picture shows the same language; on failure QVERIFY2 prints the language that was
  // asked for.
  void initTestCase() {
    const QString language = qEnvironmentVariable("VELMO_SCREENSHOT_LANGUAGE", "az");
    QVERIFY2(ApplyUiLanguage(language), qPrintable(language));
  }

  void windows() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    // Each slot builds its own TMainFormFixture, so contacts, settings and windows from one
    // picture run do not carry over into the next.
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"},
                     {2222, "Bob"},
                     {3333, "Kamran"},
                     {4444, "Nigar"},
                     {5555, "Elvin"},
                     {6666, "Orxan"}});
    f.Start();
    // The size is set before Login so the narrow list is already laid out when the statuses
    // arrive.
    f.Form->resize(180, 420);
    f.Login();
    // One contact per status, including an offline one, so the picture shows six different
    // statuses side by side.
    const std::pair<const char*, std::uint32_t> statuses[] = {
        {"1111", icq::S_ONLINE}, {"2222", icq::S_AWAY},     {"3333", icq::S_DND},
        {"4444", icq::S_FFC},    {"5555", icq::S_OCCUPIED}, {"6666", icq::S_OFFLINE}};
    // Status changes go straight into the client's handler rather than coming from the test
    // server.
    for (const auto& [uin, status] : statuses) f.Session->Client().OnStatusChange(uin, status);
    f.Select("4444");
    // The short wait lets queued repaints and posted work run, so grab() renders the widget in its
    // settled state; every picture below waits the same way.
    QTest::qWait(200);
    QVERIFY(f.Form->grab().save(out + "/main-window.png"));

    f.Session->Client().OnMessageRecv("Salam! Bu gun gorushek? Unvan: www.example.org", "1111");
    // The incoming message opens a separate message window; exactly one must be open, or first()
    // would pick an arbitrary one.
    auto windows = OpenWindows<TRecvMsgForm>();
    QCOMPARE(windows.size(), 1);
    QTest::qWait(200);
    QVERIFY(windows.first()->grab().save(out + "/received-message.png"));

    TPktDumpForm& dump = f.Form->PktDump();
    f.Form->ShowPktDump();
    // Index 6 selects the seventh packet in the dump list, so the picture shows a selected row
    // other than the first.
    dump.List()->setCurrentItem(dump.List()->topLevelItem(6));
    QTest::qWait(200);
    QVERIFY(dump.grab().save(out + "/packet-dump.png"));

    f.Trigger("options");
    const QList<TOptionsForm*> options = OpenWindows<TOptionsForm>();
    QCOMPARE(options.size(), 1);
    auto* tree = Widget<QTreeWidget>(options.first(), "TreeView");
    QTest::qWait(200);
    QVERIFY(options.first()->grab().save(out + "/settings-icq.png"));
    // Top-level item 1 of the settings tree switches to the second page; the proxy fields are
    // filled so that page shows a configured SOCKS5 proxy instead of empty fields.
    tree->setCurrentItem(tree->topLevelItem(1));
    Widget<QComboBox>(options.first(), "cbProxyType")->setCurrentText("SOCKS5");
    Widget<QLineEdit>(options.first(), "edProxyHost")->setText("proxy.example.org");
    QTest::qWait(200);
    QVERIFY(options.first()->grab().save(out + "/settings-network.png"));
    // The settings window is closed before the authorisation request, so it is not left open for
    // the rest of the slot.
    options.first()->close();

    // The authorisation request opens its own info window, which is the one grabbed.
    f.Session->Client().OnAuthRequest("2222", "Salam! Meni de listine elave et.");
    const QList<TInfoMsgsForm*> requests = OpenWindows<TInfoMsgsForm>();
    QCOMPARE(requests.size(), 1);
    QTest::qWait(200);
    QVERIFY(requests.first()->grab().save(out + "/authorization-request.png"));
  }

  // A newcomer's first window, a failure with its reason and the notice,
  // and the tray icon with messages waiting unread.
  void dailyUse() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    {
      TMainFormFixture f;
      f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}, {3333, "Kamran Quliyev (ish)"}});
      f.Start();
      // Any settings window opened at start is closed, so the grab shows only the main window.
      for (TOptionsForm* options : OpenWindows<TOptionsForm>()) options->close();
      QTest::qWait(200);
      QVERIFY(f.Form->grab().save(out + "/first-start.png"));
    }
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    f.Start();
    f.Form->resize(240, 420);
    f.Server->onConnect(oscartest::ServerRole::Login, {});  // a server that never answers
    // A timeout of 1 makes the attempt against the silent server fail quickly; the 10000 ms
    // ceiling below is only the wait for the notice to appear.
    f.Session->Client().ConnectionTimeout = 1;
    f.Trigger("Online2");
    QTRY_VERIFY_WITH_TIMEOUT(f.Form->FailureNotice().isVisible(), 10000);
    QTest::qWait(200);
    QVERIFY(f.Form->grab().save(out + "/failure-reason.png"));

    // The tray menu is popped up at the origin so it is visible for grab(), then closed before the
    // messages arrive.
    auto* trayMenu = f.Form->findChild<QMenu*>("popupTray");
    trayMenu->popup(QPoint(0, 0));
    QTest::qWait(200);
    QVERIFY(trayMenu->grab().save(out + "/tray-menu.png"));
    trayMenu->close();

    f.Session->Client().OnMessageRecv("Salam!", "1111");
    f.Session->Client().OnMessageRecv("Axshama gelirsen?", "2222");
    // Two messages from two senders give an unread count of 2; the tray icon is rendered only
    // after the count is reached, at 64x64 pixels.
    QTRY_COMPARE(f.Form->Unread().Count(), 2);
    QVERIFY(f.Form->TrayIconImage().pixmap(64, 64).save(out + "/unread-tray.png"));

    f.Session->Client().OnMessageRecv("Bu gun 7-de, kafede. Gecikme!", "1111");
    // ShowHistory returns the window or null; QVERIFY ends the slot on null before grab() is
    // called.
    THistoryForm* history = f.Windows->ShowHistory("1111");
    QVERIFY(history);
    QTest::qWait(200);
    QVERIFY(history->grab().save(out + "/history-window.png"));
  }

  // Away asks for its message, offering the last one.
  void awayMessageQuestion() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    f.Login();
    f.Trigger("Away2");
    // Triggering Away leaves the question window reachable through the form; a null here fails the
    // slot instead of crashing on grab().
    TStatusMessageForm* question = f.Form->StatusMessageQuestion();
    QVERIFY(question);
    QTest::qWait(200);
    QVERIFY(question->grab().save(out + "/away-question.png"));
  }

  // A contact's conversation window: its history, a message just in and
  // an answer being written.
  void conversationWindow() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    // The side settings are saved before Start so the app starts in conversation-window mode; Save
    // and AppendHistory return a false value on success.
    TSideSettings side(f.Dir.path());
    side.SetConversationWindows(true);
    QVERIFY(!side.Save());
    // A minute as a fraction of a day: 1/1440, about 0.000694. The two history lines are dated 5
    // and 3 minutes before now, so they sort before the message that arrives after Start.
    const double minute = 1.0 / (24 * 60);
    QVERIFY(!AppendHistory(f.Dir.path(), "1111", "Salam! Bu gun gorushek?",
                           THistoryDirection::Incoming, "Aysel",
                           FormatOnlineTime(NowLocalDays() - 5 * minute)));
    QVERIFY(!AppendHistory(f.Dir.path(), "1111", "Salam! Olar, saat 7-de?",
                           THistoryDirection::Outgoing, "Aysel",
                           FormatOnlineTime(NowLocalDays() - 3 * minute)));
    f.Start();
    // The CRLF puts a line break inside the incoming message.
    f.Session->Client().OnMessageRecv("Yaxshi. Unvan: www.example.org\r\nGecikme!", "1111");
    // In conversation-window mode the incoming message opens a TConversationForm, and exactly one
    // is expected.
    const QList<TConversationForm*> windows = OpenWindows<TConversationForm>();
    QCOMPARE(windows.size(), 1);
    // keyClicks only types into the input, so the answer is still unsent in the picture.
    QTest::keyClicks(Widget<QPlainTextEdit>(windows.first(), "memoInput"), "Gelirem");
    QTest::qWait(200);
    QVERIFY(windows.first()->grab().save(out + "/conversation-window.png"));
  }

  // The contact typing an answer, in the conversation window.
  void conversationTyping() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    TSideSettings side(f.Dir.path());
    side.SetConversationWindows(true);
    QVERIFY(!side.Save());
    f.Start();
    f.Form->resize(180, 240);
    f.Login();
    f.Session->Client().OnStatusChange("1111", icq::S_ONLINE);
    f.Session->Client().OnMessageRecv("Salam! Bu gun gorushek?", "1111");
    const QList<TConversationForm*> windows = OpenWindows<TConversationForm>();
    QCOMPARE(windows.size(), 1);
    // The typing notice is delivered last, after the answer has been typed and Return pressed, so
    // it is present in both grabs.
    QTest::keyClicks(Widget<QPlainTextEdit>(windows.first(), "memoInput"), "Olar, saat 7-de?");
    QTest::keyClick(Widget<QPlainTextEdit>(windows.first(), "memoInput"), Qt::Key_Return);
    f.Session->Client().OnTyping("1111", icq::TYPING_BEGUN);
    QTest::qWait(200);
    QVERIFY(windows.first()->grab().save(out + "/conversation-typing.png"));
    // The same moment is captured in the main window as well.
    QVERIFY(f.Form->grab().save(out + "/main-window-typing.png"));
  }

  // Adding by UIN: the nick came from the directory.
  void addByUin() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteAccount();
    // The test server answers every Messaging request matching serverRequest(2000, 1202) with
    // SixReplies, built from that request's sequence number so the replies belong to it.
    f.Server->answer(
        oscartest::ServerRole::Messaging, oscartest::FrameMatch::serverRequest(2000, 1202),
        [](const oscartest::ClientFrame& request) { return SixReplies(request.requestSeq()); });
    f.Start();
    f.Login();
    f.Trigger("AddByUin1");
    QTRY_COMPARE(OpenWindows<TAddByUinForm>().size(), 1);
    TAddByUinForm* ask = OpenWindows<TAddByUinForm>().first();
    Type(ask, "UinEdit", "2222");
    // NickEdit is filled only once the directory reply has arrived, so this waits for it rather
    // than checking at once.
    QTRY_COMPARE(Widget<QLineEdit>(ask, "NickEdit")->text(), QString("Aysel"));
    QTest::qWait(200);
    QVERIFY(ask->grab().save(out + "/add-by-uin.png"));
    ask->close();
  }

  void searchWithResults() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    f.Login();
    f.Trigger("findcontact");
    const QList<TUserSearchForm*> searches = OpenWindows<TUserSearchForm>();
    QCOMPARE(searches.size(), 1);
    TUserSearchForm* search = searches.first();
    Type(search, "FirstEdit", "Aysel");
    Click(search, "Button1");
    // Three results are fed straight into the client's handler, as if the search had answered.
    const icq::TUserFound found[] = {
        {"31415926", "aysel_b", "Aysel", "Mammadova", "aysel@example.org", 1, 1, 24, false, false},
        {"27182818", "Ayselka", "Aysel", "Huseynova", "", 0, 1, 31, false, true},
        {"16180339", "ays", "Aysel", "Quliyeva", "ays@example.net", 0, 0, 0, true, false}};
    for (const icq::TUserFound& user : found) f.Session->Client().OnUserFound(user);
    // The current item is cleared so no row appears highlighted in the picture.
    Widget<QTreeWidget>(search, "ListView1")->setCurrentItem(nullptr);
    QTest::qWait(200);
    QVERIFY(search->grab().save(out + "/search-results.png"));
  }

  void userInformation() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{2222, "Aysel"}});
    f.Server->answer(
        oscartest::ServerRole::Messaging, oscartest::FrameMatch::serverRequest(2000, 1202),
        [](const oscartest::ClientFrame& request) { return SixReplies(request.requestSeq()); });
    f.Start();
    f.Login();
    f.Windows->ShowUserInfo(QStringLiteral("2222"));
    TUserInfoForm* info = f.Windows->FindInfoWindow(QStringLiteral("2222"));
    QVERIFY(info);
    // The window refreshes after opening; the wait keeps a half-filled window out of the picture.
    QTRY_VERIFY(!info->Refreshing());
    // Index 1 is the second tab of the info pages.
    Widget<QTabWidget>(info, "pgUserInfo")->setCurrentIndex(1);
    QTest::qWait(200);
    QVERIFY(info->grab().save(out + "/user-info.png"));
  }

  // The list in groups, one closed, then with the offline contacts hidden.
  void contactGroups() {
    const QString out = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (out.isEmpty()) QSKIP("VELMO_SCREENSHOT_DIR is not set");
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"},
                     {2222, "Bob"},
                     {3333, "Kamran"},
                     {4444, "Nigar"},
                     {5555, "Elvin"},
                     {6666, "Orxan"},
                     {7777, "Şəbnəm"},
                     {8888, "Leyla"},
                     {9999, "Ülvi"}});
    {
      TSideSettings side(f.Dir.path());
      side.SetLocalGroups({"Dostlar", "İş", "Ailə"});
      // Members are written as "uin:group"; contacts not named here are given no local group.
      side.SetLocalGroupMembers({"3333:İş", "5555:İş", "8888:İş", "7777:Ailə", "9999:Ailə"});
      // One group is collapsed, so its members are hidden in the first picture.
      side.SetCollapsedGroups({"Ailə"});
      QVERIFY(!side.Save());
    }
    f.Start();
    f.Form->resize(180, 420);
    f.Login();
    // 6666, 8888 and 9999 get no status change, so the list has some contacts without a status for
    // the hide-offline picture.
    const std::pair<const char*, std::uint32_t> statuses[] = {
        {"1111", icq::S_ONLINE}, {"2222", icq::S_AWAY}, {"3333", icq::S_DND},
        {"4444", icq::S_FFC},    {"5555", icq::S_NA},   {"7777", icq::S_ONLINE}};
    for (const auto& [uin, status] : statuses) f.Session->Client().OnStatusChange(uin, status);
    f.Select("4444");
    QTest::qWait(200);
    QVERIFY(f.Form->grab().save(out + "/contact-groups.png"));
    // Hiding offline contacts is a second picture of the same list, taken without restarting.
    f.Trigger("HideOffline1");
    QTest::qWait(200);
    QVERIFY(f.Form->grab().save(out + "/hidden-offline.png"));
  }
};

// QTEST_MAIN creates a full application, because these slots show and grab widgets.
QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
