// SPDX-License-Identifier: GPL-3.0-or-later
// The user-information window against the loopback server: the info
// request it sends, the six replies filling its pages, the contact row's
// details and their write-back, links, the refresh, and the ping.

#include "InfoReplies.h"
#include "LanguageScope.h"
#include "MainFormFixture.h"
#include "app/DateTimeText.h"
#include "app/InfoLabel.h"
#include "app/ReplyDeadline.h"
#include "app/UserInfoForm.h"
#include "app/UserInfoTexts.h"
#include "app/UserSearchForm.h"
#include "icq/net/Pinger.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdio>

using namespace apptest;
using namespace oscartest;
using namespace velmo;

namespace {

constexpr std::uint32_t kOwnUin = 1000;  // the account InfoReplies.h answers for

// Request data of an info request for `uin`: subtype 1202, then the UIN.
Bytes InfoRequestData(std::uint32_t uin) { return ByteWriter().le16(1202).le32(uin).take(); }

// Catches the addresses handed to the desktop instead of opening them.
class TUrlCatcher final : public QObject {
  Q_OBJECT

 public:
  TUrlCatcher() {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
  ~TUrlCatcher() override {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QStringList Opened;

 public slots:
  void Open(const QUrl& url) { Opened << url.toString(); }
};

class TInfoFixture : public TMainFormFixture {
 public:
  // 2222 with its last online details, 3333 with a nick only.
  void Prepare(bool answerInfoRequests = true) {
    WriteAccount(kOwnUin);
    TContactRec rec;
    rec.InternalIP = "192.168.1.5";
    rec.ExternalIP = "127.0.0.1";
    rec.Port = 3456;
    rec.ProtoVer = 8;
    rec.Client = 0xFFFFFFFF;
    rec.MirandaVersion = 0x80030401;
    rec.OnlineSince = 46000.5;
    rec.Nick = "Aysel";
    QVERIFY(!SaveContact(Dir.path(), 2222, rec));
    WriteContacts({{3333, "Bob"}});
    if (answerInfoRequests)
      Server->answer(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202),
                     [](const ClientFrame& request) { return SixReplies(request.requestSeq()); });
    Start();
    Login();
  }

  TUserInfoForm* Open(const char* uin) {
    Select(uin);
    Trigger("UserInfo1");
    return Windows->FindInfoWindow(QString::fromUtf8(uin));
  }
};

TInfoLabel* Label(QWidget* window, const char* name) { return Widget<TInfoLabel>(window, name); }

QStringList Rows(QTreeWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    rows << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
  return rows;
}

}  // namespace

class TestUserInfo : public QObject {
  Q_OBJECT

 private slots:
  void repliesFillTheLabels() {
    TInfoFixture f;
    f.Prepare();
    TUserInfoForm* window = f.Open("2222");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("2222 Istifadeci Haqda"));
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
    QVERIFY(request);
    QCOMPARE(toHex(request->requestData()), toHex(InfoRequestData(2222)));
    QTRY_VERIFY(!window->Refreshing());

    struct TCase {
      const char* Label;
      const char* Text;
      bool Enabled;
      bool Link;
    };
    const TCase cases[] = {
        {"UINLabel", "2222", true, false},
        {"NickNameLabel", "Aysel", true, false},
        {"LastNameLabel", "Mammadova", true, false},
        {"EmailLabel", "aysel@example.org", true, true},
        {"CityLabel", "Baku", true, false},
        {"StateLabel", "<not specified>", false, false},
        {"CountryLabel", "Azerbaijan", true, false},
        {"StreetLabel", "Nizami 5", true, false},
        {"ZipLabel", "AZ1000", true, false},
        {"CellularLabel", "050 555 12 12", true, false},
        {"TimeZoneLabel", "GTM +3:30", true, false},
        {"AgeLabel", "25", true, false},
        {"GenderLabel", "Female", true, false},
        {"HomePageLabel", "www.example.org", true, true},
        {"DayOfBirthLabel", "5, 1980", true, false},
        {"Language1Label", "Azerbaijani", true, false},
        {"Language2Label", "English", true, false},
        {"Language3Label", "<not specified>", false, false},
        {"WCityLabel", "Ankara", true, false},
        {"WStateLabel", "<not specified>", false, false},
        {"WPhoneLabel", "312 555", true, false},
        {"WAddressLabel", "Ataturk 1", true, false},
        {"WZipLabel", "06100", true, false},
        {"WCountryLabel", "Turkey", true, false},
        {"WCompanyLabel", "Velmo MMC", true, false},
        {"WDepartmentLabel", "<not specified>", false, false},
        {"WPositionLabel", "Muhendis", true, false},
        {"WOccupationLabel", "Computers", true, false},
        {"WHomePageLabel", "https://velmo.example.org/", true, true},
    };
    for (const TCase& c : cases) {
      TInfoLabel* label = Label(window, c.Label);
      QVERIFY2(label->text() == QString::fromUtf8(c.Text),
               qPrintable(QStringLiteral("%1: %2").arg(c.Label, label->text())));
      QVERIFY2(label->isEnabled() == c.Enabled, c.Label);
      QVERIFY2(label->IsLink() == c.Link, c.Label);
      QVERIFY2(label->font().underline() == c.Link, c.Label);
      if (c.Link) QCOMPARE(label->palette().color(QPalette::WindowText), QColor(100, 138, 203));
    }
    QCOMPARE(Widget<QPlainTextEdit>(window, "AboutMemo")->toPlainText(),
             QStringLiteral("Salam!\nMusiqi sevirem."));
    QCOMPARE(Rows(Widget<QTreeWidget>(window, "InterestsView")), QStringList{"Music|jazz, mugam"});
    QCOMPARE(Rows(Widget<QTreeWidget>(window, "PastsListView")), QStringList{"University|ADA"});
    QCOMPARE(Rows(Widget<QTreeWidget>(window, "AffiliationsListView")),
             QStringList{"Professional Org.|IEEE"});

    // Lines are split at the first "="; a line without one, or without a
    // name or a value, is left out.
    f.Session->Client().OnUserInfoInterests("2222", {"Music=a=b", "Travel", "=x", "Art="});
    QCOMPARE(Rows(Widget<QTreeWidget>(window, "InterestsView")), QStringList{"Music|a=b"});
  }

  // The names the engine gives from its tables, in the language of the
  // windows; what the user typed stays as it came.
  void tableNamesShowInTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>(
        "labels");                           // country, languages 1 and 2, work country, occupation
    QTest::addColumn<QStringList>("lists");  // interests, pasts, affiliations
    QTest::newRow("ru") << "ru"
                        << QStringList{"Азербайджан", "Азербайджанский", "Английский", "Турция",
                                       "Компьютеры"}
                        << QStringList{"Музыка|jazz, mugam", "Университет|ADA",
                                       "Профессиональная организация|IEEE"};
    QTest::newRow("az") << "az"
                        << QStringList{"Azərbaycan", "Azərbaycan", "İngilis", "Türkiyə",
                                       "Kompüterlər"}
                        << QStringList{"Musiqi|jazz, mugam", "Universitet|ADA",
                                       "Peşəkar təşkilat|IEEE"};
  }
  void tableNamesShowInTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, lists);
    const TLanguageScope scope(language);
    QVERIFY(scope.Loaded);
    TInfoFixture f;
    f.Prepare();
    TUserInfoForm* window = f.Open("2222");
    QVERIFY(window);
    QTRY_VERIFY(!window->Refreshing());
    const char* const names[] = {"CountryLabel", "Language1Label", "Language2Label",
                                 "WCountryLabel", "WOccupationLabel"};
    for (int i = 0; i < int(std::size(names)); ++i)
      QCOMPARE(Label(window, names[i])->text(), labels[i]);
    QCOMPARE(Label(window, "CityLabel")->text(), QString("Baku"));
    const char* const views[] = {"InterestsView", "PastsListView", "AffiliationsListView"};
    for (int i = 0; i < int(std::size(views)); ++i)
      QCOMPARE(Rows(Widget<QTreeWidget>(window, views[i])), QStringList{lists[i]});
  }

  void timeZoneAndLocalTime() {
    TInfoFixture f;
    f.Prepare();
    TUserInfoForm* window = f.Open("2222");
    QVERIFY(window);
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
    QVERIFY(request);
    struct TCase {
      std::uint8_t Wire;
      const char* Text;
      int SecondsAhead;  // of UTC
    };
    const TCase cases[] = {{0xF9, "GTM +3:30", 3 * 3600 + 1800},
                           {10, "GTM -5:00", -5 * 3600},
                           {0, "<not specified>", 0},
                           {0x17, "GTM -11:30", -(11 * 3600 + 1800)}};
    for (const TCase& c : cases) {
      f.Server->push(ServerRole::Messaging,
                     Actions{GeneralReply(request->requestSeq(), c.Wire, "", true)});
      TInfoLabel* zone = Label(window, "TimeZoneLabel");
      QTRY_COMPARE(zone->text(), QString::fromUtf8(c.Text));
      TInfoLabel* local = Label(window, "LocalTimeLabel");
      if (c.Wire == 0) {
        QTRY_VERIFY(!local->isEnabled());
        QCOMPARE(local->text(), QStringLiteral("<not specified>"));
        continue;
      }
      // The clock may tick between reading the label and the expectation.
      const auto expected = [&c] {
        return LongTimeText(QDateTime::currentDateTimeUtc().addSecs(c.SecondsAhead).time());
      };
      QTRY_VERIFY2(
          local->text() == expected() ||
              local->text() ==
                  LongTimeText(QDateTime::currentDateTimeUtc().addSecs(c.SecondsAhead - 1).time()),
          qPrintable(local->text() + " / " + expected()));
    }
    // No published address: its own placeholder.
    f.Server->push(ServerRole::Messaging,
                   Actions{GeneralReply(request->requestSeq(), 0, "", false)});
    QTRY_COMPARE(Label(window, "EmailLabel")->text(), QStringLiteral("<not published>"));
    QVERIFY(!Label(window, "EmailLabel")->isEnabled());
  }

  void contactRowDetailsAreShownAndStored() {
    TInfoFixture f;
    f.Prepare();
    icq::TOnlineInfo online;
    online.UIN = "2222";
    online.ExternalIP = "127.0.0.1";
    online.InternalIP = "10.0.0.7";
    online.Port = 4000;
    online.ProtoVer = 8;
    online.ICQVersion = 0xFFFFFFFF;
    online.MirandaVersion = 0x80030401;
    online.Idle = 75;
    online.OnlineTime = 46000.25;
    f.Session->Client().OnOnlineInfo(online);
    TUserInfoForm* window = f.Open("2222");
    QVERIFY(window);
    QCOMPARE(Label(window, "ExtIPLabel")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(Label(window, "IntIPLabel")->text(), QStringLiteral("10.0.0.7"));
    QCOMPARE(Label(window, "PortLabel")->text(), QStringLiteral("4000"));
    QCOMPARE(Label(window, "IcqVerLabel")->text(), QStringLiteral("8: Miranda IM"));
    QCOMPARE(Label(window, "MiraVerLabel")->text(), QStringLiteral("0.3.4.1 alpha"));
    QCOMPARE(Widget<QLabel>(window, "lbIdle")->text(), QStringLiteral("01:15"));
    QCOMPARE(Label(window, "OnlineSinceLabel")->text(),
             FormatOnlineTime(UtcToLocal(online.OnlineTime)));
    QVERIFY(Label(window, "lblMyDetailsURL")->isHidden());

    // The file keeps the details the window showed, offline.
    std::vector<TContactRec> stored;
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    const auto rec = std::find_if(stored.begin(), stored.end(),
                                  [](const TContactRec& r) { return r.UIN == 2222; });
    QVERIFY(rec != stored.end());
    QCOMPARE(rec->InternalIP, std::string("10.0.0.7"));
    QCOMPARE(rec->Port, 4000);
    QCOMPARE(rec->Status, TContactRec::kOffline);
    QCOMPARE(rec->Nick, std::string("Aysel"));
    QCOMPARE(stored.size(), std::size_t(2));

    // A second open only brings the window up: no second window or request.
    f.Trigger("UserInfo1");
    QCOMPARE(OpenWindows<TUserInfoForm>().size(), 1);
    QTest::qWait(100);
    QVERIFY(!f.SentFrame(FrameMatch::serverRequest(2000, 1202), 2));

    QPointer<TUserInfoForm> closing = window;
    QTest::keyClick(window, Qt::Key_Escape);
    // Gone at once for the main window, though deleted only later.
    QVERIFY(!f.Windows->FindInfoWindow("2222"));
    TUserInfoForm* reopened = f.Open("2222");
    QVERIFY(reopened && reopened != closing);
    QTRY_VERIFY(closing.isNull());
    QCOMPARE(OpenWindows<TUserInfoForm>().size(), 1);
  }

  void ownDetailsShowTheLinkAndStoreNothing() {
    TInfoFixture f;
    f.Prepare();
    QFile file(f.Dir.path() + "/contacts.dat");
    const qint64 sizeBefore = file.size();
    f.Trigger("mydetails");
    TUserInfoForm* window = f.Windows->FindInfoWindow("1000");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("1000 Istifadeci Haqda"));
    TInfoLabel* link = Label(window, "lblMyDetailsURL");
    QVERIFY(!link->isHidden());
    QVERIFY(link->isEnabled() && link->IsLink());
    QCOMPARE(link->text(), QStringLiteral("ICQ Website vasitəsilə şəxsi infomu dəyişmək"));
    for (const char* name : {"ExtIPLabel", "PortLabel", "IcqVerLabel", "OnlineSinceLabel"})
      QCOMPARE(Label(window, name)->text(), QStringLiteral("<not specified>"));
    QCOMPARE(Label(window, "UINLabel")->text(), QStringLiteral("1000"));
    QCOMPARE(file.size(), sizeBefore);

    TUrlCatcher urls;
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(urls.Opened, QStringList{"https://www.icq.com/whitepages/login/"});
  }

  void linksOpenThroughTheDesktop() {
    TInfoFixture f;
    f.Prepare();
    TUserInfoForm* window = f.Open("2222");
    QVERIFY(window);
    QTRY_VERIFY(!window->Refreshing());
    TUrlCatcher urls;
    QTest::mouseClick(Label(window, "EmailLabel"), Qt::LeftButton);
    QTest::mouseClick(Label(window, "WHomePageLabel"), Qt::LeftButton);
    QTest::mouseClick(Label(window, "HomePageLabel"), Qt::LeftButton);
    QTest::mouseClick(Label(window, "CityLabel"), Qt::LeftButton);  // not a link
    QCOMPARE(urls.Opened, (QStringList{"mailto:aysel@example.org", "https://velmo.example.org/",
                                       "http://www.example.org"}));
    // Without a value a link label does nothing.
    icq::TUserInfoMore nothing;
    nothing.UIN = "2222";
    f.Session->Client().OnUserInfoMore(nothing);
    QTRY_VERIFY(!Label(window, "HomePageLabel")->isEnabled());
    QTest::mouseClick(Label(window, "HomePageLabel"), Qt::LeftButton);
    QCOMPARE(urls.Opened.size(), 3);
  }

  // Details come without a character set: UTF-8 when they are valid UTF-8,
  // else the code page.
  void detailsInUtf8AndInTheCodePage() {
    TInfoFixture f;
    f.Prepare(false);
    TUserInfoForm* window = f.Open("3333");
    QVERIFY(window);
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
    QVERIFY(request);
    oscartest::ByteWriter general;
    general.zText("Şəhla").zText("\xCC\xE8\xF0").zText("Əliyeva").zText("");
    general.zText("\xCC\xEE\xF1\xEA\xE2\xE0");  // Москва in Windows-1251
    for (int i = 0; i < 6; ++i) general.zText("");
    general.le16(994).u8(0).u8(0);
    oscartest::ByteWriter about;
    about.zText("Mən çay içirəm");
    QVERIFY(f.Server->push(ServerRole::Messaging,
                           {InfoMetaReply(request->requestSeq(), 200, general.data()),
                            InfoMetaReply(request->requestSeq(), 230, about.data())}));
    QTRY_COMPARE(Label(window, "NickNameLabel")->text(), QStringLiteral("Şəhla"));
    QCOMPARE(Label(window, "FirstNameLabel")->text(), QStringLiteral("Мир"));
    QCOMPARE(Label(window, "LastNameLabel")->text(), QStringLiteral("Əliyeva"));
    QCOMPARE(Label(window, "CityLabel")->text(), QStringLiteral("Москва"));
    QTRY_COMPARE(Widget<QPlainTextEdit>(window, "AboutMemo")->toPlainText(),
                 QStringLiteral("Mən çay içirəm"));
  }

  void searchResultOpensItsInformation() {
    TInfoFixture f;
    f.Prepare();
    f.Trigger("findcontact");
    const QList<TUserSearchForm*> searches = OpenWindows<TUserSearchForm>();
    QCOMPARE(searches.size(), 1);
    icq::TUserFound found;
    found.UIN = "4444";
    found.Nick = "Nigar";
    f.Session->Client().OnUserFound(found);
    auto* results = Widget<QTreeWidget>(searches.first(), "ListView1");
    QCOMPARE(results->topLevelItemCount(), 1);
    auto* menu = Widget<QMenu>(searches.first(), "UserSearchPopup");
    auto* info = Widget<QAction>(searches.first(), "UsersInfo1");
    results->setCurrentItem(nullptr);
    emit menu->aboutToShow();
    QVERIFY(!info->isEnabled());
    results->setCurrentItem(results->topLevelItem(0));
    emit menu->aboutToShow();
    QVERIFY(info->isEnabled());
    info->trigger();
    TUserInfoForm* window = f.Windows->FindInfoWindow("4444");
    QVERIFY(window);
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
    QVERIFY(request);
    QCOMPARE(toHex(request->requestData()), toHex(InfoRequestData(4444)));
    // Not on the list: nothing of it is stored.
    std::vector<TContactRec> stored;
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    QCOMPARE(stored.size(), std::size_t(2));
  }

  // Each window counts its own replies: one window's answers do not end
  // another's refresh.
  void refreshEndsWithItsOwnSixReplies() {
    TInfoFixture f;
    f.Prepare(false);
    TUserInfoForm* first = f.Open("2222");
    TUserInfoForm* second = f.Open("3333");
    QVERIFY(first && second);
    QVERIFY(first->Refreshing() && second->Refreshing());
    QVERIFY(Widget<QLabel>(first, "lblAnim")->isVisible());
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
    QVERIFY(request);
    QCOMPARE(toHex(request->requestData()), toHex(InfoRequestData(2222)));
    Actions replies = SixReplies(request->requestSeq());
    const ServerAction last = replies.back();
    replies.pop_back();
    f.Server->push(ServerRole::Messaging, replies);
    QTRY_COMPARE(Label(first, "WCompanyLabel")->text(), QStringLiteral("Velmo MMC"));
    QVERIFY(first->Refreshing());
    f.Server->push(ServerRole::Messaging, Actions{last});
    QTRY_VERIFY(!first->Refreshing());
    QVERIFY(!Widget<QLabel>(first, "lblAnim")->isVisible());
    QVERIFY(second->Refreshing());
    QCOMPARE(Label(second, "NickNameLabel")->text(), QStringLiteral("<not specified>"));

    // A lost connection ends the wait: no reply can come any more.
    f.Trigger("Offline2");
    QVERIFY(!second->Refreshing());
    QVERIFY(!Widget<QPushButton>(second, "btnUpdate")->isEnabled());
  }

  // A server that leaves the request unanswered (in full or in part) ends
  // the wait with a word, and "update" asks again.
  void refreshWithoutAnAnswerEnds() {
    TInfoFixture f;
    f.Prepare(false);
    TUserInfoForm* window = f.Open("2222");
    QVERIFY(window && window->Refreshing());
    window->findChild<TReplyDeadline*>("ReplyDeadline")->SetTimeoutMs(300);
    const auto request = f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202));
    QVERIFY(request);
    Actions replies = SixReplies(request->requestSeq());
    replies.resize(2);
    f.Server->push(ServerRole::Messaging, replies);
    QTRY_VERIFY_WITH_TIMEOUT(!window->Refreshing(), 5000);
    QCOMPARE(Widget<QLabel>(window, "lblAnim")->text(), QString("Server cavab vermədi"));
    QVERIFY(Widget<QLabel>(window, "lblAnim")->isVisible());
    QVERIFY(Widget<QPushButton>(window, "btnUpdate")->isEnabled());
    Click(window, "btnUpdate");
    QVERIFY(window->Refreshing());
    QVERIFY(f.AwaitFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202), 2));
  }

  void pingOfTheContactsAddress() {
    const bool supported = icq::TPinger::Supported();
    std::printf("ping: ICMP datagram sockets %s\n",
                supported ? "allowed, checking the reply of 127.0.0.1"
                          : "refused by the system, checking \"<not supported>\"");
    TInfoFixture f;
    f.Prepare();
    TUserInfoForm* contact = f.Open("2222");  // at 127.0.0.1
    QVERIFY(contact);
    f.Trigger("mydetails");  // no address
    TUserInfoForm* own = f.Windows->FindInfoWindow("1000");
    QVERIFY(own);
    QLabel* contactPing = Widget<QLabel>(contact, "stPing");
    QLabel* ownPing = Widget<QLabel>(own, "stPing");
    if (!supported) {
      QCOMPARE(contactPing->text(), QStringLiteral("<not supported>"));
      QTest::qWait(1500);  // past the first ping time
      QCOMPARE(contactPing->text(), QStringLiteral("<not supported>"));
      QCOMPARE(ownPing->text(), QStringLiteral("<not supported>"));
      return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(contactPing->text().endsWith(QLatin1String(" ms")), 8000);
    QVERIFY(contactPing->isEnabled());
    // One ping at a time in the program: the other window gets its turn.
    QTRY_VERIFY_WITH_TIMEOUT(!ownPing->isEnabled(), 8000);
    QCOMPARE(ownPing->text(), QStringLiteral("<error>"));
  }

  void clientAndDateTexts() {
    // Dates in the windows' locale (tst_ui_language has the others).
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<QString, QString> cases[] = {
        {ClientNameText(4, 0), "4: ICQ98"},
        {ClientNameText(6, 0), "6: ICQ99 / licq"},
        {ClientNameText(7, 0), "7: Icq2Go or ICQ2000"},
        {ClientNameText(9, 0), "9: ICQ Lite"},
        {ClientNameText(10, 0), "10: ICQ 2003b"},
        {ClientNameText(11, 0), "11: Unknown"},
        {ClientNameText(8, 0x7D800404), "8: licq"},
        {ClientNameText(8, 0xFFFFFF7F), "8: &RQ"},
        {ClientNameText(7, 0xFFFFFFBE), "7: alicq"},
        {ClientVersionText(0x01020304, 0xFFFFFFBE), "1.2.3.4"},
        {ClientVersionText(0x01020304, 0), ""},
        {ClientVersionText(1, 0xFFFFFFFF), "0.1.2.0 alpha"},
        {ClientVersionText(0x00030400, 0xFFFFFFFF), "0.3.4.0"},
        {ClientVersionText(0xFF030400, 0xFFFFFFFF), "127.3.4.0 alpha"},
        {TimeZoneText(-7), "GTM +3:30"},
        {TimeZoneText(10), "GTM -5:00"},
        {TimeZoneText(-1), "GTM +0:30"},
        {TimeZoneText(0), ""},
        {BirthDateText(1980, 13, 5), "5, 1980"},
        {BirthDateText(1990, 5, 17), "May 17, 1990"},
        {BirthDateText(0, 12, 0), "December 0, 0"},
        {BirthDateText(0, 0, 0), ""},
        {IdleText(0), "00:00"},
        {IdleText(6001), "100:01"},
    };
    for (const auto& [got, expected] : cases) QCOMPARE(got, expected);
    QCOMPARE(TimeZoneHalfHours(0xF9), -7);
    // No zone that far from UTC exists.
    QVERIFY(!TimeInZone(QDateTime::currentDateTimeUtc(), 100).isValid());
  }
};

QTEST_MAIN(TestUserInfo)
#include "tst_user_info.moc"
