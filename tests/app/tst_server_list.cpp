// SPDX-License-Identifier: GPL-3.0-or-later
// The server-stored list in the main window: merged with contacts.dat at
// sign-on, the client's copy kept between runs, renames and removals sent
// to the server, refusals told in the status panel.

#include "StoredListFixture.h"
#include "app/AddByUinForm.h"
#include "app/AddUserForm.h"
#include "app/ClientBridge.h"
#include "app/ConversationForm.h"
#include "app/RecvMsgForm.h"
#include "app/RosterMerge.h"
#include "app/ServerListFile.h"
#include "app/TypingLine.h"
#include "icq/client/StoredListModel.h"

#include <QSignalSpy>

using namespace apptest;
using namespace velmo;

namespace {

// SampleList gives one group listing members 7 and 8 and one contact with a non-ASCII nick, a
// pending authorisation, a privacy value and an extra TLV, so a round trip has to keep every
// field.
icq::TSsiList SampleList() {
  icq::TSsiList list;
  list.UIN = 1000;
  list.Changed = 0x5F000010;
  icq::TSsiItem group;
  group.Name = "Dostlar";
  group.GroupID = 1;
  group.ItemType = icq::SSI_GROUP;
  group.HasMembers = true;
  group.Members = {7, 8};
  icq::TSsiItem contact;
  contact.Name = "1001";
  contact.GroupID = 1;
  contact.ItemID = 7;
  contact.Nick = "Şəbnəm";
  contact.AwaitingAuth = true;
  contact.Privacy = 3;
  // The explicit length 2 keeps the leading zero byte, which a plain C-string constructor would
  // stop at.
  contact.OtherTlvs = {{0x0145, std::string("\x00\x01", 2)}};
  list.Items = {group, contact};
  return list;
}

}  // namespace

class TestServerList : public QObject {
  Q_OBJECT

 private slots:
  void copyReadsBackAsWritten() {
    QTemporaryDir dir;
    const icq::TSsiList list = SampleList();
    // SaveServerList returns a false value on success; the copy loaded back must compare equal to
    // the saved one.
    QVERIFY(!SaveServerList(dir.path(), list));
    QCOMPARE(LoadServerList(dir.path()), list);
    // 0x0077 masks Qt's group and other permission bits, so the saved copy must grant nothing
    // beyond its owner.
    QCOMPARE(QFile(ServerListFilePath(dir.path())).permissions() & 0x0077,
             QFileDevice::Permissions());
  }

  // Each row damages a valid serialisation: three bytes cut off, one extra byte, a changed first
  // byte, the first 12 bytes followed by four 0xff bytes, and an empty file.
  void damagedCopyIsDropped_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = ServerListToBytes(SampleList());
    QTest::newRow("cut") << whole.left(whole.size() - 3);
    QTest::newRow("trailing") << whole + QByteArray(1, 'x');
    QTest::newRow("other magic") << QByteArray(1, 'X') + whole.mid(1);
    QTest::newRow("huge count") << whole.left(12) + QByteArray("\xff\xff\xff\xff", 4);
    QTest::newRow("empty") << QByteArray();
  }
  void damagedCopyIsDropped() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(!ReplaceFile(ServerListFilePath(dir.path()), bytes));
    // Whatever the damage, loading yields a default-constructed list rather than partial data.
    QCOMPARE(LoadServerList(dir.path()), icq::TSsiList());
  }

  // Each text column holds "uin=nick" pairs, or bare UINs for removed, joined by commas in the
  // merge's order.
  void mergeFollowsTheServer_data() {
    QTest::addColumn<bool>("upToDate");
    QTest::addColumn<bool>("firstList");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("upload");
    // The full list drops 1004, which exists only locally, renames 1001 to the server's nick and
    // adds 1003 with an empty nick.
    QTest::newRow("whole list") << false << false << "1003="
                                << "1001=Ann"
                                << "1004"
                                << "";
    // When the server says the copy is up to date, local-only 1004 is kept rather than removed.
    QTest::newRow("up to date") << true << false << "1003="
                                << "1001=Ann"
                                << ""
                                << "";
    // Contacts from before the server kept a list are not lost: they go up.
    QTest::newRow("first list of the account") << false << true << "1003="
                                               << "1001=Ann"
                                               << ""
                                               << "1004=Gone";
  }
  // Only one "1003=" is expected, so the second 1003 is ignored and "abc", which is not a number,
  // yields no row.
  void mergeFollowsTheServer() {
    QFETCH(bool, upToDate);
    QFETCH(bool, firstList);
    icq::TServerRoster roster;
    roster.UpToDate = upToDate;
    // 1002 has no nick on the server and keeps the local one.
    for (const auto& [uin, nick] :
         {std::pair{"1001", "Ann"}, {"1002", ""}, {"1003", ""}, {"1003", "x"}, {"abc", "y"}}) {
      icq::TRosterContact contact;
      contact.UIN = uin;
      contact.Nick = nick;
      roster.Contacts.push_back(contact);
    }
    // Local contacts are given as {uin, nick}; 1002's empty server nick keeps "Bob" and leaves it
    // out of Renamed.
    const TRosterMerge merge =
        MergeRoster({{1001, "Local Ann"}, {1002, "Bob"}, {1004, "Gone"}}, roster, firstList);
    // text formats any {uin, nick} sequence into the column format so QTEST can compare it as a
    // string.
    auto text = [](const auto& pairs) {
      QStringList out;
      for (const auto& [uin, nick] : pairs) out << QString::number(uin) + "=" + nick;
      return out.join(',');
    };
    QStringList removed;
    for (const std::uint32_t uin : merge.Removed) removed << QString::number(uin);
    QTEST(text(merge.Renamed), "renamed");
    QTEST(removed.join(','), "removed");
    QTEST(text(merge.Added), "added");
    QTEST(text(merge.Upload), "upload");
  }

  // The server decides who is listed; a later run's copy is answered up
  // to date and the rows stay.
  void signOnMergesAndKeepsTheCopy() {
    TStoredListFixture f;
    // An unnamed group 0 lists group 1, and group 1 lists items 7 and 8, the two contacts below.
    f.Server->storeItem(f.kOwnUin, StoredGroup("", 0, {1}));
    f.Server->storeItem(f.kOwnUin, StoredGroup("Dostlar", 1, {7, 8}));
    f.Server->storeItem(f.kOwnUin, StoredContact("1001", 1, 7, "Ann"));
    f.Server->storeItem(f.kOwnUin, StoredContact("1002", 1, 8, ""));
    // 1003 was kept before the server kept a list: the first list does not
    // take it away.
    f.WriteContacts({{1001, "Yerli"}, {1002, "Bob"}, {1003, "Evvelden"}});
    f.Start();
    f.Login();
    // 1001 takes the server's nick "Ann", 1002 keeps the local "Bob" because the server's nick is
    // empty, and 1003 stays as a third row.
    QTRY_COMPARE(f.Nick("1001"), QString("Ann"));
    QCOMPARE(f.Nick("1002"), QString("Bob"));
    QVERIFY(f.Row("1003"));
    QCOMPARE(f.ContactCount(), 3);
    const std::map<std::uint32_t, std::string> stored = {
        {1001, "Ann"}, {1002, "Bob"}, {1003, "Evvelden"}};
    QCOMPARE(f.StoredContacts(), stored);
    // The client's copy of the list is on disk after this first sign-on.
    QVERIFY(QFile::exists(ServerListFilePath(f.Dir.path())));
    // 1003 went up to the server's list, and the copy follows.
    QTRY_VERIFY(f.ServerContacts().contains("1003"));
    QTRY_VERIFY(icq::FindContact(f.Session->Client().ServerList, 1003));

    // The upload changed the server's list, so the second run gets it
    // whole; the third finds its copy up to date.
    for (const bool upToDate : {false, true}) {
      f.Start();
      // The spy is made after Start and before Login, so it counts only this run's roster,
      // expected exactly once.
      QSignalSpy rosters(&f.Session->Bridge(), &TClientBridge::ServerList);
      // A non-zero Changed shows the copy was loaded from disk at start, before any sign-on.
      QVERIFY(f.Session->Client().ServerList.Changed != 0);
      f.Login();
      QTRY_COMPARE(rosters.count(), 1);
      QCOMPARE(rosters.at(0).at(0).value<icq::TServerRoster>().UpToDate, upToDate);
      QCOMPARE(f.ContactCount(), 3);
      QCOMPARE(f.Nick("1001"), QString("Ann"));
      QCOMPARE(f.StoredContacts(), stored);
    }
  }

  // A contact added on the server between runs comes as a new row.
  void newServerContactGetsARow() {
    TStoredListFixture f;
    f.Server->storeItem(f.kOwnUin, StoredGroup("", 0, {1}));
    f.Server->storeItem(f.kOwnUin, StoredGroup("Dostlar", 1, {7}));
    f.Server->storeItem(f.kOwnUin, StoredContact("1001", 1, 7, "Ann"));
    f.Start();
    f.Login();
    QTRY_VERIFY(f.Row("1001"));
    // The contact is stored on the server while the client is stopped, so only the next sign-on
    // can bring it in.
    f.Stop();
    f.Server->storeItem(f.kOwnUin, StoredContact("1005", 1, 9, "Cəmilə"));
    f.Start();
    f.Login();
    QTRY_VERIFY(f.Row("1005"));
    QCOMPARE(f.Nick("1005"), QString("Cəmilə"));
    // Exactly two contacts remain in the file: 1001 and the new 1005.
    QCOMPARE(f.StoredContacts().size(), std::size_t(2));
  }

  void renameAndRemoveGoToTheServer() {
    TStoredListFixture f;
    f.Server->storeItem(f.kOwnUin, StoredGroup("", 0, {1}));
    f.Server->storeItem(f.kOwnUin, StoredGroup("Dostlar", 1, {7, 8}));
    f.Server->storeItem(f.kOwnUin, StoredContact("1001", 1, 7, "Ann"));
    f.Server->storeItem(f.kOwnUin, StoredContact("1002", 1, 8, "Bob"));
    f.Start();
    f.Login();
    QTRY_VERIFY(f.Row("1002"));

    f.Select("1001");
    f.Trigger("Rename1");
    // Rename opens an inline QLineEdit inside the contact list; Return commits it.
    auto* editor = f.Form->ContactList().findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("Anar");
    QTest::keyClick(editor, Qt::Key_Return);
    // The server's item data for 1001 must become exactly one TLV of type 0x0131 holding the new
    // nick.
    QTRY_COMPARE(f.ServerContacts()["1001"], oscartest::tlvText(0x0131, "Anar"));

    f.Select("1002");
    // The preset answer confirms the removal dialog without user input.
    f.Boxes.Answer = QMessageBox::Yes;
    f.Trigger("RemoveContact1");
    QTRY_VERIFY(!f.ServerContacts().contains("1002"));
    QVERIFY(!f.Row("1002"));
    // The copy on disk follows the edits, the group's members too.
    auto members = [&f] {
      for (const icq::TSsiItem& item : f.Session->Client().ServerList.Items)
        if (item.ItemType == icq::SSI_GROUP && item.GroupID == 1) return item.Members;
      return std::vector<std::uint16_t>{};
    };
    QTRY_COMPARE(members(), std::vector<std::uint16_t>{7});
    // The copy is captured before Stop, and the file loaded after Stop must equal it.
    const icq::TSsiList copy = f.Session->Client().ServerList;
    f.Stop();
    QCOMPARE(LoadServerList(f.Dir.path()), copy);
  }

  void uinIsDigitsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "1001" << true;
    // 4294967295 is the largest 32-bit unsigned value and is accepted; one more overflows and is
    // rejected, as are zero, a sign, letters, non-ASCII digits and empty text.
    QTest::newRow("largest") << "4294967295" << true;
    QTest::newRow("too large") << "4294967296" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("sign") << "+1001" << false;
    QTest::newRow("letters") << "10a1" << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢٣") << false;
    QTest::newRow("empty") << "" << false;
  }
  void uinIsDigitsOnly() {
    QFETCH(QString, text);
    // UinOf returns an empty optional for every text it refuses.
    QTEST(TAddByUinForm::UinOf(text).has_value(), "valid");
  }

  // From the empty list's own menu; the server wants authorisation, and the
  // row says it waits for it.
  void addByUinGoesThroughTheStoredList() {
    TStoredListFixture f;
    // The server demands authorisation for 1007, so adding it must leave the contact marked as
    // waiting.
    f.Server->requireAuthorisation(1007);
    f.Start();
    f.Login();
    // The wait for the offered list makes the zero count a real empty list, not one that has not
    // arrived yet.
    QTRY_VERIFY(f.Session->Client().ServerListOffered());
    QCOMPARE(f.ContactCount(), 0);
    auto* empty = f.Form->findChild<QMenu*>("popupEmptyListMenu");
    QVERIFY(empty);
    QCOMPARE(empty->actions().value(0)->text(), QString("UIN ilə əlavə et..."));
    f.Trigger("AddByUin2");
    QTRY_COMPARE(OpenWindows<TAddByUinForm>().size(), 1);
    TAddByUinForm* ask = OpenWindows<TAddByUinForm>().first();
    Type(ask, "UinEdit", "10x07");
    // The edit drops the typed "x", so "10x07" reads back as "1007".
    QCOMPARE(Widget<QLineEdit>(ask, "UinEdit")->text(), QString("1007"));
    Click(ask, "btnContinue");
    QTRY_COMPARE(OpenWindows<TAddUserForm>().size(), 1);
    TAddUserForm* add = OpenWindows<TAddUserForm>().first();
    Widget<QLineEdit>(add, "mNick")->setText("Günay");
    Click(add, "btnAdd");
    QTRY_VERIFY(f.Row("1007"));
    QCOMPARE(f.Nick("1007"), QString("Günay"));
    // The expected server data is the nick TLV followed by an empty TLV 0x0066, in that order.
    oscartest::ByteWriter awaiting;
    awaiting.bytes(oscartest::tlvText(0x0131, "Günay"));
    awaiting.bytes(oscartest::tlv(0x0066, {}));
    const oscartest::Bytes expected = awaiting.take();
    QTRY_COMPARE(f.ServerContacts()["1007"], expected);
    QTRY_COMPARE(f.Row("1007")->toolTip(), QString("İcazə gözlənilir"));
    QCOMPARE(f.StoredContacts()[1007], std::string("Günay"));
  }

  // Only a sender not on the list gets the button; it goes once added.
  void messageWindowsOfferToAdd() {
    TStoredListFixture f;
    f.WriteContacts({{1001, "Ann"}});
    f.Start();
    // 1009 is not on the list, so its message window offers the add button.
    f.Session->Client().OnMessageRecv("Salam", "1009");
    QTRY_COMPARE(OpenWindows<TRecvMsgForm>().size(), 1);
    TRecvMsgForm* received = OpenWindows<TRecvMsgForm>().first();
    auto* add = Widget<QPushButton>(received, "btnAddContact");
    QCOMPARE(add->text(), QString("Əlavə et"));
    QVERIFY(add->isVisible());
    // A conversation with 1001, who is listed, must not show the button.
    f.Windows->OpenConversation("1001");
    QTRY_COMPARE(OpenWindows<TConversationForm>().size(), 1);
    QVERIFY(!Widget<QPushButton>(OpenWindows<TConversationForm>().first(), "btnAddContact")
                 ->isVisible());
    f.Windows->OpenConversation("1009");
    QTRY_COMPARE(OpenWindows<TConversationForm>().size(), 2);
    QPushButton* addInConversation = nullptr;
    for (TConversationForm* w : OpenWindows<TConversationForm>())
      if (w->Uin() == "1009") addInConversation = Widget<QPushButton>(w, "btnAddContact");
    QVERIFY(addInConversation && addInConversation->isVisible());

    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE(OpenWindows<TAddUserForm>().size(), 1);
    TAddUserForm* form = OpenWindows<TAddUserForm>().first();
    Widget<QLineEdit>(form, "mNick")->setText("Nərmin");
    Click(form, "btnAdd");
    QTRY_VERIFY(f.Row("1009"));
    QCOMPARE(f.Nick("1009"), QString("Nərmin"));
    // After the add, the button is hidden in both the message window and the conversation window.
    QVERIFY(!add->isVisible());
    QVERIFY(!addInConversation->isVisible());
  }

  // Shown while the contact types; gone on "finished", on their message,
  // and when the notices stop.
  void conversationShowsTyping() {
    TStoredListFixture f;
    f.WriteContacts({{1001, "Ann"}});
    f.Start();
    f.Windows->OpenConversation("1001");
    QTRY_COMPARE(OpenWindows<TConversationForm>().size(), 1);
    TConversationForm* w = OpenWindows<TConversationForm>().first();
    TTypingLine* line = w->TypingLine();
    icq::TICQClient& c = f.Session->Client();
    // A notice from a contact with no open window must leave the line empty; the fixed 20 ms wait
    // stands in for QTRY, which cannot prove something stays absent.
    c.OnTyping("1002", icq::TYPING_BEGUN);  // someone else
    QTest::qWait(20);
    QCOMPARE(line->text().trimmed(), QString());
    c.OnTyping("1001", icq::TYPING_BEGUN);
    QTRY_COMPARE(line->text(), QString("Ann yazır..."));
    c.OnTyping("1001", icq::TYPING_FINISHED);
    QTRY_COMPARE(line->text().trimmed(), QString());
    // A pause notice shows the same text as begun.
    c.OnTyping("1001", icq::TYPING_PAUSED);
    QTRY_COMPARE(line->text(), QString("Ann yazır..."));
    c.OnMessageRecv("Salam", "1001");
    QTRY_COMPARE(line->text().trimmed(), QString());
    // A 50 ms hold lets the line's own expiry happen well within QTRY's wait, without any further
    // notice.
    line->SetHoldMs(50);
    c.OnTyping("1001", icq::TYPING_BEGUN);
    QTRY_COMPARE(line->text(), QString("Ann yazır..."));
    QTRY_COMPARE(line->text().trimmed(), QString());
  }

  void refusedEditIsTold() {
    TStoredListFixture f;
    f.Start();
    f.Login();
    QTRY_VERIFY(f.Session->Client().ServerListOffered());
    // 4242 is not on the server's list, so the rename is refused and the panel must name the UIN
    // and the refusal text.
    f.Session->Client().RenameContact(4242, "Yox");
    QTRY_VERIFY2(f.Form->PanelText().contains("4242"), qPrintable(f.Form->PanelText()));
    QVERIFY(f.Form->PanelText().contains("yoxdur"));
  }
};

// QTEST_MAIN creates a full application because the main window and its forms are shown.
QTEST_MAIN(TestServerList)
#include "tst_server_list.moc"
