// SPDX-License-Identifier: GPL-3.0-or-later
// The search windows against the loopback server: each kind of search sends
// its request, the replies fill the results, and a found user is put on the
// contact list from there.

#include "LanguageScope.h"
#include "MainFormFixture.h"
#include "app/AddUserForm.h"
#include "app/ReplyDeadline.h"
#include "app/UserSearchForm.h"
#include "app/UserSearchWPForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <functional>
#include <map>

using namespace apptest;
using namespace velmo;
using oscartest::Bytes;
using oscartest::ByteWriter;
using oscartest::FrameMatch;
using oscartest::ServerAction;
using oscartest::ServerRole;

namespace {

// UIN the fixture writes its account with; every meta reply built below is addressed to it.
constexpr std::uint32_t kOwnUin = 1000;

// Returns the one open window of the type, or null when none or more than one is open, so a check
// on the result also fails if a duplicate window appeared.
template <class TWindow>
TWindow* TheWindow() {
  const QList<TWindow*> windows = OpenWindows<TWindow>();
  return windows.size() == 1 ? windows.first() : nullptr;
}

// A search field holding a text: tag, length of what follows, the text.
ByteWriter& Tagged(ByteWriter& w, std::uint16_t tag, const std::string& text) {
  w.le16(tag).le16(text.size() + 3);
  return w.zText(text);
}

// One row of a search answer; FoundReply writes the fields in this order, and the tests expect
// Gender and Age to show as GenderAgeText renders them, e.g. 1 and 30 as "Q-30".
struct TFoundUser {
  std::uint32_t Uin;
  std::string Nick, First, Last, Email;
  std::uint8_t Auth;  // 0: authorisation needed
  // In these tests 1 yields the online icon in the results and 0 the offline icon.
  std::uint16_t Status;
  std::uint8_t Gender, Age;
};

// Builds the server's answer to a directory request: the little-endian subtype, then the given
// bytes, wrapped for kOwnUin with seq, which the tests always take from the request they answer.
Bytes MetaReply(std::uint16_t seq, std::uint16_t subtype, const Bytes& afterSubtype) {
  ByteWriter w;
  w.le16(subtype).bytes(afterSubtype);
  return oscartest::serverReplyData(kOwnUin, 2010, seq, w.data());
}

// Every row but the last of an answer goes out as subtype 420, the last as 430, so a reply list
// marks only its final entry last.
Bytes FoundReply(std::uint16_t seq, bool last, const TFoundUser& u) {
  ByteWriter w;
  w.u8(10).le16(0).le32(u.Uin);
  for (const std::string* text : {&u.Nick, &u.First, &u.Last, &u.Email}) w.zText(*text);
  w.u8(u.Auth).le16(u.Status).u8(u.Gender).u8(u.Age);
  return MetaReply(seq, last ? 430 : 420, w.data());
}

// kAnn fills every text field, a gender and an age, with Auth 0; kBob has only a nick and Auth 1,
// so the two rows cover the full and the bare case, and their statuses 1 and 0 cover both icons.
const TFoundUser kAnn{5555, "Ann", "Anna", "Lee", "ann@x.az", 0, 1, 1, 30};
const TFoundUser kBob{6666, "Bob", "", "", "", 1, 0, 0, 0};

// Starts the main form against the loopback server and opens the search window; Search stays null
// until Open has found that window.
class TSearchFixture : public TMainFormFixture {
 public:
  TUserSearchForm* Search = nullptr;

  // With login false the window opens while offline, which the caption, table and refusal tests
  // use.
  void Open(bool login = true) {
    WriteAccount(kOwnUin);
    Start();
    if (login) Login();
    Trigger("findcontact");
    Search = TheWindow<TUserSearchForm>();
    QVERIFY(Search);
  }

  // The `occurrence`-th directory request (of this subtype), once sent; the
  // event loop runs meanwhile, as the engine's socket work needs it.
  std::optional<oscartest::ClientFrame> Request(std::optional<std::uint16_t> subtype,
                                                std::size_t occurrence = 1) {
    // Polls with a zero wait every 10 ms for up to 10 seconds, pumping the event loop through
    // qWait between polls; a nullopt subtype matches any directory request, and occurrence counts
    // from 1 among matching frames, so a second search of one kind asks for 2.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
      if (auto frame =
              Server->waitForFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, subtype),
                                   std::chrono::milliseconds(0), occurrence))
        return frame;
      QTest::qWait(10);
    }
    return std::nullopt;
  }

  // Pushes each reply as its own frame, in the order given, failing the test if any push is
  // refused.
  void Reply(const std::vector<Bytes>& replies) {
    for (const Bytes& data : replies)
      QVERIFY(
          Server->push(ServerRole::Messaging, {ServerAction::snac(snac::SRV_FROMICQSRV, data)}));
  }

  QTreeWidget* Results() { return Widget<QTreeWidget>(Search, "ListView1"); }
  QString Button() { return Widget<QPushButton>(Search, "Button1")->text(); }
  // Texts of every column of a top-level row, or an empty list when that row does not exist.
  QStringList RowTexts(int row) {
    QStringList texts;
    const QTreeWidgetItem* item = Results()->topLevelItem(row);
    for (int c = 0; item && c < item->columnCount(); ++c) texts << item->text(c);
    return texts;
  }
  QRadioButton* Radio(const char* name) { return Widget<QRadioButton>(Search, name); }
  // Names of all checked search-kind radios joined by commas: empty when none is checked, and more
  // than one name if more than one were checked at once.
  QString CheckedRadio() {
    QStringList checked;
    for (const char* name :
         {"SearchByNumberRadio", "SearchByEmailRadio", "SearchByNameRadio", "RandomSearchRadio"})
      if (Radio(name)->isChecked()) checked << name;
    return checked.join(',');
  }
  // Picks a combo entry with the keyboard, as a user would.
  static void Choose(QComboBox* combo, int index) {
    combo->setFocus();
    // Home first makes the number of Down presses equal the target index whatever entry was
    // current; the compare checks the keys landed there.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
  }

  // Adds the result row of `uin` through the results menu.
  TAddUserForm* AddFromResults(const QString& uin) {
    const QList<QTreeWidgetItem*> rows =
        Results()->findItems(uin, Qt::MatchExactly, TUserSearchForm::COL_UIN);
    // Null unless exactly one row holds the UIN in its UIN column.
    if (rows.size() != 1) return nullptr;
    Results()->setCurrentItem(rows.first());
    auto* menu = Widget<QMenu>(Search, "UserSearchPopup");
    // Emitting aboutToShow lets the form set the menu's actions for the current row, as showing
    // the menu would, before AddToList1 is triggered.
    emit menu->aboutToShow();
    Widget<QAction>(Search, "AddToList1")->trigger();
    return TheWindow<TAddUserForm>();
  }
};

}  // namespace

// Each slot builds its own fixture, so no window, server or account state passes from one test to
// the next.
class TestUserSearch : public QObject {
  Q_OBJECT

 private slots:
  void captionsShowTheAzerbaijaniLetters() {
    TSearchFixture f;
    // No login is needed to read captions.
    f.Open(false);
    QCOMPARE(f.Radio("SearchByNumberRadio")->text(), QString("ICQ nömrə ilə axtarış"));
    QCOMPARE(f.Radio("RandomSearchRadio")->text(), QString("Təsadüfi axtarış"));
    QCOMPARE(f.Results()->headerItem()->text(TUserSearchForm::COL_GENDER_AGE), QString("Cins/Yaş"));
    QCOMPARE(Widget<QPushButton>(f.Search, "AdvancedButton")->text(), QString("Başqa >>"));
  }

  void typingChoosesTheSearchKind() {
    TSearchFixture f;
    f.Open(false);
    // No kind is chosen before anything is typed.
    QCOMPARE(f.CheckedRadio(), QString());
    const std::pair<const char*, const char*> cases[] = {
        {"NumberEdit", "SearchByNumberRadio"}, {"EmailEdit", "SearchByEmailRadio"},
        {"NickEdit", "SearchByNameRadio"},     {"FirstEdit", "SearchByNameRadio"},
        {"LastEdit", "SearchByNameRadio"},     {"NumberEdit", "SearchByNumberRadio"}};
    // Typing one character into an edit checks that edit's kind; the last case returns to the
    // number after the name edits, so the choice follows the latest edit.
    for (const auto& [edit, radio] : cases) {
      QTest::keyClicks(Widget<QLineEdit>(f.Search, edit), "1");
      QCOMPARE(f.CheckedRadio(), QString(radio));
    }
    // Picking a chat group chooses the random kind, and a click on a radio still overrides what
    // typing or picking chose.
    TSearchFixture::Choose(Widget<QComboBox>(f.Search, "RandomComboBox"), 2);
    QCOMPARE(f.CheckedRadio(), QString("RandomSearchRadio"));
    f.Radio("SearchByEmailRadio")->click();
    QCOMPARE(f.CheckedRadio(), QString("SearchByEmailRadio"));
    // Digits only in the number.
    auto* number = Widget<QLineEdit>(f.Search, "NumberEdit");
    number->clear();
    // The letter is dropped on input, so only the digits reach the edit.
    QTest::keyClicks(number, "12a3");
    QCOMPARE(number->text(), QString("123"));
  }

  void chatGroupsAndWhitePagesChoicesComeFromTheTables() {
    TSearchFixture f;
    f.Open(false);
    auto* groups = Widget<QComboBox>(f.Search, "RandomComboBox");
    // Eleven groups, with the first selected by default.
    QCOMPARE(groups->count(), 11);
    QCOMPARE(groups->currentText(), QString("General"));
    QCOMPARE(groups->itemText(10), QString("Woman requesting man"));
    Click(f.Search, "AdvancedButton");
    // The advanced button shows the white-pages window, which f.Windows hands out by reference.
    TUserSearchWPForm& wp = f.Windows->UserSearchWP();
    QVERIFY(wp.isVisible());
    // An empty first entry, selected, then the table in its order.
    const std::tuple<const char*, int, const char*> combos[] = {
        {"AgeCB", 7, "60 and above"},           {"GenderCB", 3, "Kişi"},
        {"LanguageCB", 74, "Unknown"},          {"CountryCB", 244, "Unknown"},
        {"OccupationCB", 18, "Medical/Health"}, {"PastAffilCB", 9, "Other"},
        {"OrganizationCB", 21, "Other"}};
    // Each count includes the empty first entry, so the last table entry sits at count - 1.
    for (const auto& [name, count, last] : combos) {
      auto* combo = Widget<QComboBox>(&wp, name);
      QCOMPARE(combo->count(), count);
      QCOMPARE(combo->currentText(), QString());
      QCOMPARE(combo->itemText(count - 1), QString::fromUtf8(last));
    }
    // The table's first entry follows directly after the empty one.
    QCOMPARE(Widget<QComboBox>(&wp, "CountryCB")->itemText(1), QString("USA"));
  }

  // The tables' names show in the language of the windows; the search still
  // gets the engine's English names, which it turns into codes.
  void whitePagesShowTranslatedNamesAndSendTheEngines_data() {
    // Each row gives a language and the names shown for the five combos, in the order of the
    // combos array below.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");  // country, language, occupation, past, organization
    QTest::newRow("ru") << "ru"
                        << QStringList{"Азербайджан", "Английский", "Компьютеры", "Университет",
                                       "Профсоюз"};
    QTest::newRow("az") << "az"
                        << QStringList{"Azərbaycan", "İngilis", "Kompüterlər", "Universitet",
                                       "Həmkarlar ittifaqı"};
  }
  void whitePagesShowTranslatedNamesAndSendTheEngines() {
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    // The fixture is built inside the scope so its windows are created with this language loaded.
    const TLanguageScope scope(language);
    QVERIFY(scope.Loaded);
    TSearchFixture f;
    f.Open(false);
    auto* groups = Widget<QComboBox>(f.Search, "RandomComboBox");
    // Group names are translated too, yet entry 10 still carries 11 as its data, so what is sent
    // does not depend on the shown text.
    QVERIFY(groups->itemText(10) != QString("Woman requesting man"));
    QCOMPARE(groups->itemData(10).toUInt(), 11u);
    Click(f.Search, "AdvancedButton");
    TUserSearchWPForm& wp = f.Windows->UserSearchWP();
    const char* const combos[] = {"CountryCB", "LanguageCB", "OccupationCB", "PastAffilCB",
                                  "OrganizationCB"};
    for (int i = 0; i < int(std::size(combos)); ++i) {
      auto* combo = Widget<QComboBox>(&wp, combos[i]);
      // Selecting by the translated name must land on an index above 0, proving it matched a real
      // entry rather than staying on the empty one.
      combo->setCurrentText(shown[i]);
      QVERIFY2(combo->currentIndex() > 0, combos[i]);
    }
    // The query carries the English names even though the combos show translations.
    const icq::TICQClient::TWhitePagesQuery q = wp.Query();
    QCOMPARE(q.Country, std::string("Azerbaijan"));
    QCOMPARE(q.Language, std::string("English"));
    QCOMPARE(q.Occupation, std::string("Computers"));
    QCOMPARE(q.PastAffiliation, std::string("University"));
    QCOMPARE(q.Organization, std::string("Union"));
    // The empty entry sends nothing.
    Widget<QComboBox>(&wp, "CountryCB")->setCurrentIndex(0);
    QCOMPARE(wp.Query().Country, std::string());
  }

  // Each kind of search, one after another in the same window: its request,
  // then its results in the list, which each new search empties first.
  void eachSearchSendsItsRequestAndListsTheResults() {
    TSearchFixture f;
    f.Open();
    // One kind of search: how to fill the window, the subtype its request carries, the bytes
    // expected after that subtype, and whether the answer is a single random row.
    struct TCase {
      const char* Name;
      std::function<void()> Fill;
      std::uint16_t Subtype;
      Bytes Criteria;  // request data after the subtype
      bool Random;
    };
    // Empties every edit of the search window so the previous case's criteria do not leak into the
    // next request.
    const auto clear = [&] {
      for (const char* edit : {"NumberEdit", "EmailEdit", "NickEdit", "FirstEdit", "LastEdit"})
        Widget<QLineEdit>(f.Search, edit)->clear();
    };
    // The name criteria go in the order the request puts them: the last name's field before the
    // nick's.
    ByteWriter email, name, wp;
    Tagged(email, 0x015E, "ann@x.az");
    Tagged(Tagged(name, 0x014A, "Lee"), 0x0154, "Ann");
    // After the nick field each white-pages choice follows as tag, little-endian length, then its
    // value, matching the choices made in the white-pages case below.
    Tagged(wp, 0x0154, "Ann")
        .le16(0x017C)
        .le16(1)
        .u8(2)
        .le16(0x0168)
        .le16(4)
        .le16(60)
        .le16(10000)
        .le16(0x01A4)
        .le16(2)
        .le16(994)
        .le16(0x0186)
        .le16(2)
        .le16(68)
        .le16(0x0230)
        .le16(1)
        .u8(1);
    const TCase cases[] = {
        {"number",
         [&] {
           clear();
           Type(f.Search, "NumberEdit", "4242");
         },
         1385, ByteWriter().le16(0x0136).le16(4).le32(4242).take(), false},
        {"email",
         [&] {
           clear();
           Type(f.Search, "EmailEdit", "ann@x.az");
         },
         1395, email.take(), false},
        {"name",
         [&] {
           clear();
           Type(f.Search, "NickEdit", "Ann");
           Type(f.Search, "LastEdit", "Lee");
         },
         1375, name.take(), false},
        {"random",
         [&] {
           clear();
           TSearchFixture::Choose(Widget<QComboBox>(f.Search, "RandomComboBox"), 2);
         },
         1870, ByteWriter().le16(3).take(), true},
        {"white pages",
         [&] {
           // No clear() here: the edits are still empty from the random case before it, so only
           // the white-pages choices enter this request.
           Click(f.Search, "AdvancedButton");
           TUserSearchWPForm& page = f.Windows->UserSearchWP();
           Type(&page, "NickNameEdit", "Ann");
           TSearchFixture::Choose(Widget<QComboBox>(&page, "GenderCB"), 2);
           TSearchFixture::Choose(Widget<QComboBox>(&page, "AgeCB"), 6);
           Widget<QComboBox>(&page, "CountryCB")->setCurrentText("Azerbaijan");
           Widget<QComboBox>(&page, "LanguageCB")->setCurrentText("Azerbaijani");
           Widget<QCheckBox>(&page, "OnlineCB")->setChecked(true);
         },
         1375, wp.take(), false},
    };
    // Counts requests per subtype, since the name and white-pages searches both use 1375 and the
    // second of them must be looked up as occurrence 2.
    std::map<std::uint16_t, std::size_t> sent;
    for (const TCase& c : cases) {
      c.Fill();
      if (QString(c.Name) == "white pages") {
        // Return in a white-pages edit starts the search and hides that window.
        QTest::keyClick(Widget<QLineEdit>(&f.Windows->UserSearchWP(), "CityEdit"), Qt::Key_Return);
        QVERIFY(!f.Windows->UserSearchWP().isVisible());
      } else {
        Click(f.Search, "Button1");
      }
      // While waiting, button and status show the searching text and the list is already empty,
      // which for every case after the first shows the old rows were removed.
      QCOMPARE(f.Button(), QString("Axtarır..."));
      QCOMPARE(f.Search->StatusText(), QString("Axtarır..."));
      QCOMPARE(f.Results()->topLevelItemCount(), 0);
      const auto request = f.Request(c.Subtype, ++sent[c.Subtype]);
      QVERIFY2(request, c.Name);
      ByteWriter expected;
      expected.le16(c.Subtype).bytes(c.Criteria);
      QCOMPARE(oscartest::toHex(request->requestData()), oscartest::toHex(expected.data()));
      // Each reply reuses the sequence number of the request it answers.
      const std::uint16_t seq = request->requestSeq();
      if (c.Random) {
        // A random answer holds only a UIN, so its row fills just that column and "No" in the
        // last.
        f.Reply({MetaReply(seq, 870, ByteWriter().u8(10).le32(7777).take())});
        QTRY_COMPARE_WITH_TIMEOUT(f.Results()->topLevelItemCount(), 1, 10000);
        QCOMPARE(f.RowTexts(0), QStringList({"", "", "", "", "7777", "", "No"}));
      } else {
        // Two rows, the second marked last, after which the search must be over.
        f.Reply({FoundReply(seq, false, kAnn), FoundReply(seq, true, kBob)});
        QTRY_COMPARE_WITH_TIMEOUT(f.Results()->topLevelItemCount(), 2, 10000);
        QCOMPARE(f.RowTexts(0),
                 QStringList({"Ann", "Anna", "Lee", "ann@x.az", "5555", "Q-30", "Yes"}));
        QCOMPARE(f.RowTexts(1), QStringList({"Bob", "", "", "", "6666", "", "No"}));
        const QList<QIcon>& icons = f.Windows->StatusIcons();
        // Comparing cache keys checks that the very icons of the main window's status set are
        // used, not merely similar images.
        QCOMPARE(f.Results()->topLevelItem(0)->icon(0).cacheKey(), icons[ICON_ONLINE].cacheKey());
        QCOMPARE(f.Results()->topLevelItem(1)->icon(0).cacheKey(), icons[ICON_OFFLINE].cacheKey());
      }
      // Once the last row arrives, the button returns to its idle text and the status shows
      // completion.
      QCOMPARE(f.Button(), QString("Axtar"));
      QCOMPARE(f.Search->StatusText(), QString("Axtarish Tamamlandi."));
    }
  }

  // Names without a character set: the code page when it holds them, else
  // UTF-8 going out; a reply's UTF-8 and code-page texts both shown right.
  void namesGoAndComeInTheCodePageOrUtf8() {
    TSearchFixture f;
    f.Open();
    // Inserted as an input method would: key clicks carry Latin-1 only.
    Widget<QLineEdit>(f.Search, "NickEdit")->insert("Şəhla");
    Widget<QLineEdit>(f.Search, "FirstEdit")->insert("Мир");
    Click(f.Search, "Button1");
    const auto request = f.Request(1375);
    QVERIFY(request);
    ByteWriter expected;
    expected.le16(1375);
    // Expected: the first name's field, holding the code-page bytes written here, before the
    // nick's field holding "Şəhla" as UTF-8.
    Tagged(Tagged(expected, 0x0140, "\xCC\xE8\xF0"), 0x0154, "Şəhla");
    QCOMPARE(oscartest::toHex(request->requestData()), oscartest::toHex(expected.data()));
    // The reply sends nick and last name as UTF-8 and the first name as code-page bytes; row 0
    // must show all three as readable text.
    f.Reply({FoundReply(request->requestSeq(), true,
                        {5555, "Şəhla", "\xCC\xE8\xF0", "Əliyeva", "", 0, 1, 1, 30})});
    QTRY_COMPARE_WITH_TIMEOUT(f.Results()->topLevelItemCount(), 1, 10000);
    QCOMPARE(f.RowTexts(0), QStringList({"Şəhla", "Мир", "Əliyeva", "", "5555", "Q-30", "Yes"}));
  }

  void notFoundEndsTheSearch() {
    TSearchFixture f;
    f.Open();
    Type(f.Search, "EmailEdit", "nobody@x.az");
    // Return in the email edit starts the search just as the button does.
    QTest::keyClick(Widget<QLineEdit>(f.Search, "EmailEdit"), Qt::Key_Return);
    const auto request = f.Request(1395);
    QVERIFY(request);
    // A result other than success ends the search without a row.
    f.Reply({MetaReply(request->requestSeq(), 430, {0x32})});
    QTRY_COMPARE_WITH_TIMEOUT(f.Search->StatusText(), QString("Tapilmadi."), 10000);
    QCOMPARE(f.Button(), QString("Axtar"));
    QCOMPARE(f.Results()->topLevelItemCount(), 0);
  }

  void aLostConnectionEndsTheSearch() {
    TSearchFixture f;
    f.Open();
    Type(f.Search, "EmailEdit", "ann@x.az");
    Click(f.Search, "Button1");
    QVERIFY(f.Request(1395));
    QCOMPARE(f.Button(), QString("Axtarır..."));
    // Closing the messaging connection mid-search must reset the button and leave the status
    // empty, rather than showing the not-found or no-answer text.
    QVERIFY(f.Server->closeConnection(ServerRole::Messaging));
    QTRY_COMPARE_WITH_TIMEOUT(f.Button(), QString("Axtar"), 10000);
    QCOMPARE(f.Search->StatusText(), QString());
  }

  // A server that never answers, or answers with a reply the engine drops,
  // does not leave the window searching: it says so and can search again.
  void aSearchWithoutAnAnswerEnds_data() {
    QTest::addColumn<bool>("malformed");
    QTest::newRow("silent") << false;
    QTest::newRow("malformed reply") << true;
  }
  void aSearchWithoutAnAnswerEnds() {
    QFETCH(bool, malformed);
    TSearchFixture f;
    f.Open();
    // A 300 ms deadline keeps the test short; the 5000 ms wait below covers it with room.
    f.Search->findChild<TReplyDeadline*>("ReplyDeadline")->SetTimeoutMs(300);
    Type(f.Search, "EmailEdit", "ann@x.az");
    Click(f.Search, "Button1");
    const auto request = f.Request(1395);
    QVERIFY(request);
    // A result row cut after its UIN.
    if (malformed) f.Reply({MetaReply(request->requestSeq(), 420, {0x0A, 0x00, 0x00, 0xB3})});
    // Right after the request, or the dropped reply, the window is still searching; only the
    // deadline ends it.
    QCOMPARE(f.Button(), QString("Axtarır..."));
    QTRY_COMPARE_WITH_TIMEOUT(f.Button(), QString("Axtar"), 5000);
    QCOMPARE(f.Search->StatusText(), QString("Server cavab vermədi. Yenidən cəhd edin."));
    // The window can search again: this sends the test's second email request, hence occurrence 2.
    Click(f.Search, "Button1");
    QVERIFY(f.Request(1395, 2));
    QCOMPARE(f.Button(), QString("Axtarır..."));
  }

  // Gender 1 gives "Q", 2 gives "K", 0 or an unknown code such as 7 gives no letter; age 0 gives
  // no number; the dash appears only when both parts are present.
  void genderAndAgeText_data() {
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("text");
    QTest::newRow("woman with age") << 1 << 25 << "Q-25";
    QTest::newRow("man with age") << 2 << 40 << "K-40";
    QTest::newRow("age only") << 0 << 33 << "33";
    QTest::newRow("gender only") << 2 << 0 << "K";
    QTest::newRow("neither") << 0 << 0 << "";
    QTest::newRow("unknown gender") << 7 << 19 << "19";
  }
  void genderAndAgeText() {
    QFETCH(int, gender);
    QFETCH(int, age);
    QFETCH(QString, text);
    QCOMPARE(GenderAgeText(std::uint8_t(gender), std::uint8_t(age)), text);
  }

  // Refused searches send nothing: the first directory request the server
  // sees is the valid search made last.
  void badNumbersAndOfflineSearchesAreRefused() {
    TSearchFixture f;
    // Offline, a number search and then an email search are each refused with the same message
    // box, and the button never leaves its idle text.
    f.Open(false);
    Type(f.Search, "NumberEdit", "4242");
    Click(f.Search, "Button1");
    Type(f.Search, "NumberEdit", "");
    Type(f.Search, "EmailEdit", "ann@x.az");
    Click(f.Search, "Button1");
    // Boxes.Seen records each box as "title|text".
    QCOMPARE(f.Boxes.Seen,
             QStringList({"Axtar|Axtarishda Sehv Var!", "Axtar|Axtarishda Sehv Var!"}));
    QCOMPARE(f.Button(), QString("Axtar"));
    f.Boxes.Seen.clear();

    // After login, an eleven-digit number and a chosen number kind with an empty edit are refused
    // the same way, with no status text.
    f.Login();
    Type(f.Search, "NumberEdit", "12345678901");  // eleven digits
    Click(f.Search, "Button1");
    Type(f.Search, "NumberEdit", "");
    f.Radio("SearchByNumberRadio")->click();  // chosen, but no number
    Click(f.Search, "Button1");
    QCOMPARE(f.Boxes.Seen,
             QStringList({"Axtar|Axtarishda Sehv Var!", "Axtar|Axtarishda Sehv Var!"}));
    QCOMPARE(f.Button(), QString("Axtar"));
    QCOMPARE(f.Search->StatusText(), QString());

    // 4294967295, the largest unsigned 32-bit value, is accepted; taking the first directory
    // request of any subtype proves none of the refused searches reached the server.
    Type(f.Search, "NumberEdit", "4294967295");
    Click(f.Search, "Button1");
    const auto first = f.Request(std::nullopt);
    QVERIFY(first);
    QCOMPARE(first->requestSubtype(), std::uint16_t(1385));
    // "69 05" is 1385 little-endian, then tag 0x0136, length 4, and the UIN as ff ff ff ff.
    QCOMPARE(oscartest::toHex(first->requestData()), std::string("69 05 36 01 04 00 ff ff ff ff"));
  }

  void withNoKindChosenSearchDoesNothing() {
    TSearchFixture f;
    f.Open();
    // With no radio checked, a click neither searches nor shows a box.
    Click(f.Search, "Button1");
    QCOMPARE(f.Button(), QString("Axtar"));
    QVERIFY(f.Boxes.Seen.isEmpty());
    Type(f.Search, "EmailEdit", "a@b");
    Click(f.Search, "Button1");
    const auto first = f.Request(std::nullopt);
    QVERIFY(first);
    QCOMPARE(first->requestSubtype(), std::uint16_t(1395));
  }

  void addingAFoundUserPutsItOnTheList() {
    TSearchFixture f;
    f.Open();
    Type(f.Search, "EmailEdit", "ann@x.az");
    Click(f.Search, "Button1");
    const auto request = f.Request(1395);
    QVERIFY(request);
    f.Reply({FoundReply(request->requestSeq(), true, kAnn)});
    QTRY_COMPARE_WITH_TIMEOUT(f.Results()->topLevelItemCount(), 1, 10000);

    // Without a selected row the menu offers nothing.
    f.Results()->setCurrentItem(nullptr);
    emit Widget<QMenu>(f.Search, "UserSearchPopup")->aboutToShow();
    QVERIFY(!Widget<QAction>(f.Search, "AddToList1")->isEnabled());

    TAddUserForm* add = f.AddFromResults("5555");
    QVERIFY(add);
    QCOMPARE(add->windowTitle(), QString("Liste Elave Et (5555)"));
    QCOMPARE(Widget<QLineEdit>(add, "mNick")->text(), QString("Ann"));
    // The search window is disabled while the add window is open and enabled again once it closes.
    QVERIFY(!f.Search->isEnabled());
    // With both check boxes clicked, adding is followed below by a CLI_SENDMSG frame and a
    // CLI_REQAUTH frame.
    Widget<QCheckBox>(add, "cbYouWereAdded")->click();
    Widget<QCheckBox>(add, "cbAuhtorize")->click();
    Click(add, "btnAdd");
    QTRY_VERIFY(!TheWindow<TAddUserForm>());
    QVERIFY(f.Search->isEnabled());

    QVERIFY(f.Row("5555"));
    QCOMPARE(SubItem(*f.Row("5555"), SI_NICK), QString("Ann"));
    // The new contact's status column shows 4294967295.
    QCOMPARE(SubItem(*f.Row("5555"), SI_STATUS), QString("4294967295"));
    std::vector<TContactRec> stored;
    // LoadContacts is expected to return a false value here, and the stored list holds just the
    // new contact.
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].UIN, 5555u);
    QCOMPARE(stored[0].Nick, std::string("Ann"));
    const auto added = f.AwaitFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SENDMSG));
    QVERIFY(added);
    const Bytes message = added->snacData();
    QCOMPARE(oscartest::toHex(Bytes(message.begin() + 8, message.begin() + 15)),
             std::string("00 04 04 35 35 35 35"));  // channel 4 to "5555"
    QVERIFY(f.AwaitFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQAUTH)));
  }

  void addingAKnownContactOnlySendsTheNotices() {
    TSearchFixture f;
    // Contact 3333 is already on the list and stored before the window opens.
    f.WriteContacts({{3333, "Kamran"}});
    f.Open();
    Type(f.Search, "NumberEdit", "3333");
    Click(f.Search, "Button1");
    const auto request = f.Request(1385);
    QVERIFY(request);
    f.Reply({FoundReply(request->requestSeq(), true, {3333, "", "", "", "", 1, 1, 2, 0})});
    QTRY_COMPARE_WITH_TIMEOUT(f.Results()->topLevelItemCount(), 1, 10000);
    TAddUserForm* add = f.AddFromResults("3333");
    QVERIFY(add);
    Widget<QCheckBox>(add, "cbYouWereAdded")->click();
    Click(add, "btnAdd");
    QTRY_VERIFY(!TheWindow<TAddUserForm>());
    // Adding a UIN already on the list sends the message but keeps one contact, with its nick
    // "Kamran" rather than the empty nick found.
    QVERIFY(f.AwaitFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SENDMSG)));
    QCOMPARE(f.ContactCount(), 1);
    QCOMPARE(SubItem(*f.Row("3333"), SI_NICK), QString("Kamran"));
    std::vector<TContactRec> stored;
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].Nick, std::string("Kamran"));
  }

  void anEmptyNickNamesTheContactByItsUin() {
    TSearchFixture f;
    f.Open();
    // Entry 1 of the groups, searched through the random kind.
    TSearchFixture::Choose(Widget<QComboBox>(f.Search, "RandomComboBox"), 1);
    Click(f.Search, "Button1");
    const auto request = f.Request(1870);
    QVERIFY(request);
    f.Reply({MetaReply(request->requestSeq(), 870, ByteWriter().u8(10).le32(7777).take())});
    QTRY_COMPARE_WITH_TIMEOUT(f.Results()->topLevelItemCount(), 1, 10000);
    TAddUserForm* add = f.AddFromResults("7777");
    QVERIFY(add);
    // A random row has no nick, so the add window's nick field is empty; once added, the contact
    // is named by its UIN on the list and in the stored file.
    QCOMPARE(Widget<QLineEdit>(add, "mNick")->text(), QString());
    Click(add, "btnAdd");
    QTRY_VERIFY(f.Row("7777"));
    QCOMPARE(SubItem(*f.Row("7777"), SI_NICK), QString("7777"));
    std::vector<TContactRec> stored;
    QVERIFY(!LoadContacts(f.Dir.path(), stored));
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].Nick, std::string("7777"));
  }

  void whitePagesKeepTheirCriteriaWhenClosed() {
    TSearchFixture f;
    f.Open(false);
    // A second findcontact trigger reuses the open search window instead of opening another.
    f.Trigger("findcontact");
    QCOMPARE(OpenWindows<TUserSearchForm>().size(), 1);
    Click(f.Search, "AdvancedButton");
    TUserSearchWPForm& wp = f.Windows->UserSearchWP();
    Type(&wp, "CityEdit", "Baki");
    // Closing only hides the white-pages window; the next click shows the same object with the
    // city still typed.
    wp.close();
    QVERIFY(!wp.isVisible());
    Click(f.Search, "AdvancedButton");
    QCOMPARE(&f.Windows->UserSearchWP(), &wp);
    QCOMPARE(Widget<QLineEdit>(&wp, "CityEdit")->text(), QString("Baki"));
  }
};

QTEST_MAIN(TestUserSearch)
#include "tst_user_search.moc"
