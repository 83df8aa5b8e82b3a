// SPDX-License-Identifier: GPL-3.0-or-later
// The contact list's groups: headers with their counts, the order of the
// rows, closed groups and hidden offline contacts remembered between runs,
// and group edits kept in velmo.ini or, with a server-stored list, on the
// server.

#include "StoredListFixture.h"
#include "app/ContactGroups.h"
#include "app/GroupRow.h"
#include "app/SideSettings.h"
#include "icq/core/Presence.h"

#include <QInputDialog>
#include <QMimeData>
#include <QSignalSpy>

using namespace apptest;
using namespace velmo;

namespace {

// The list as a user reads it: "[caption]" for a header ("[caption]+"
// when closed), the nick for a shown contact.
QStringList Shown(TContactListView& list) {
  list.Grouped().Flush();
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* item = list.item(i);
    if (const TGroupRow* header = AsGroupRow(item))
      rows << "[" + header->Caption() + "]" + (header->Collapsed() ? "+" : "");
    else if (!item->isHidden())
      rows << SubItem(*item, SI_NICK);
  }
  return rows;
}

// Every contact under its own group's header, online ones first, then by
// nick: judged by the rows' statuses as they are now.
bool InListOrder(TContactListView& list) {
  list.Grouped().Flush();
  const TGroupRow* header = nullptr;
  const TContactRow* previous = nullptr;
  for (int i = 0; i < list.count(); ++i) {
    if (const TGroupRow* next = AsGroupRow(list.item(i))) {
      if (header && next->Order() <= header->Order()) return false;
      header = next;
      previous = nullptr;
      continue;
    }
    const TContactRow* row = AsContactRow(list.item(i));
    if (!header || row->Group() != header) return false;
    if (previous && previous->Online() == row->Online() &&
        previous->NickKey().Compare(row->NickKey()) > 0)
      return false;
    if (previous && !previous->Online() && row->Online()) return false;
    previous = row;
  }
  return true;
}

void WriteLocalGroups(const QString& dir, const QStringList& names, const QStringList& members) {
  TSideSettings side(dir);
  side.SetLocalGroups(names);
  side.SetLocalGroupMembers(members);
  QVERIFY(!side.Save());
}

QPoint Center(TContactListView& list, const QListWidgetItem* item) {
  return list.visualItemRect(item).center();
}

void ClickHeader(TContactListView& list, const QString& name) {
  QListWidgetItem* header = list.Grouped().Header(name);
  QVERIFY(header);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Center(list, header));
}

// Drops a contact on an item of the list, as a drag from the list does.
void Drop(TContactListView& list, const QString& uin, const QListWidgetItem* on) {
  QMimeData data;
  data.setData(QStringLiteral("application/x-velmo-uin"), uin.toUtf8());
  // A widget takes a drop only after the drag entered it.
  QDragEnterEvent enter(Center(list, on), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent over(Center(list, on), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &over);
  QVERIFY(over.isAccepted());
  QDropEvent drop(Center(list, on), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &drop);
  QVERIFY(drop.isAccepted());
  QCOMPARE(drop.dropAction(), Qt::CopyAction);
}

// Answers the group-name question that the last menu choice opened.
void AnswerName(TMainFormFixture& f, const QString& name) {
  QInputDialog* dialog = nullptr;
  QTRY_VERIFY((dialog = f.Form->findChild<QInputDialog*>("GroupNameDialog")) != nullptr);
  dialog->setTextValue(name);
  dialog->accept();
  QTRY_VERIFY(!f.Form->findChild<QInputDialog*>("GroupNameDialog"));
}

// Opens the group menu on a header, then chooses `action` in it.
void GroupMenu(TMainFormFixture& f, const QString& group, const char* action) {
  TContactListView& list = f.Form->ContactList();
  emit list.customContextMenuRequested(Center(list, list.Grouped().Header(group)));
  auto* menu = f.Form->findChild<QMenu*>("popupGroupMenu");
  menu->close();
  f.Trigger(action);
}

void MoveBySubmenu(TMainFormFixture& f, const char* uin, const QString& group) {
  f.Select(uin);
  auto* menu = f.Form->findChild<QMenu*>("MoveToGroup1");
  QVERIFY(menu);
  emit menu->aboutToShow();
  for (QAction* a : menu->actions())
    if (a->text() == group) {
      QVERIFY(a->isEnabled());
      a->trigger();
      return;
    }
  QFAIL("no such group in the menu");
}

// The group a contact is in on the server, by name.
QString ServerGroupOf(const TStoredListFixture& f, const std::string& uin) {
  const auto items = f.Server->storedList(f.kOwnUin);
  for (const oscartest::StoredItem& contact : items) {
    if (contact.type != 0 || contact.name != uin) continue;
    for (const oscartest::StoredItem& group : items)
      if (group.type == 1 && group.groupId == contact.groupId)
        return QString::fromStdString(group.name);
    return QStringLiteral("?");
  }
  return {};
}

QStringList ServerGroups(const TStoredListFixture& f) {
  QStringList names;
  for (const oscartest::StoredItem& item : f.Server->storedList(f.kOwnUin))
    if (item.type == 1 && item.groupId != 0) names << QString::fromStdString(item.name);
  return names;
}

void SeedServerGroups(TStoredListFixture& f) {
  f.Server->storeItem(f.kOwnUin, StoredGroup("", 0, {1, 2}));
  f.Server->storeItem(f.kOwnUin, StoredGroup("Dostlar", 1, {7, 8}));
  f.Server->storeItem(f.kOwnUin, StoredGroup("İş", 2, {9}));
  f.Server->storeItem(f.kOwnUin, StoredContact("1001", 1, 7, "Ann"));
  f.Server->storeItem(f.kOwnUin, StoredContact("1002", 1, 8, "Bob"));
  f.Server->storeItem(f.kOwnUin, StoredContact("1003", 2, 9, "Cavid"));
}

}  // namespace

class TestContactGroups : public QObject {
  Q_OBJECT

 private slots:
  void groupsKeepTheirMembers_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("after");  // names|1:group,2:group,3:group
    const QStringList names = {"A", "B:x", "C"};
    const QStringList members = {"1:A", "2:B:x", "3:C", "junk", ":A"};
    QTest::newRow("as read") << names << members << "" << true << "A,B:x,C|1:A,2:B:x,3:C";
    QTest::newRow("none named") << QStringList() << members << "" << true
                                << "Ümumi|1:Ümumi,2:Ümumi,3:Ümumi";
    QTest::newRow("twice named") << QStringList{"A", "A", ""} << members << "" << true
                                 << "A|1:A,2:A,3:A";
    QTest::newRow("add") << names << members << "add D" << true << "A,B:x,C,D|1:A,2:B:x,3:C";
    QTest::newRow("add taken") << names << members << "add C" << false << "A,B:x,C|1:A,2:B:x,3:C";
    QTest::newRow("rename") << names << members << "rename B:x Y" << true << "A,Y,C|1:A,2:Y,3:C";
    QTest::newRow("rename to taken")
        << names << members << "rename B:x A" << false << "A,B:x,C|1:A,2:B:x,3:C";
    QTest::newRow("remove goes to the first")
        << names << members << "remove C" << true << "A,B:x|1:A,2:B:x,3:A";
    QTest::newRow("remove the first")
        << names << members << "remove A" << true << "B:x,C|1:B:x,2:B:x,3:C";
    QTest::newRow("remove the last")
        << QStringList{"A"} << members << "remove A" << false << "A|1:A,2:A,3:A";
    QTest::newRow("move") << names << members << "move 1 C" << true << "A,B:x,C|1:C,2:B:x,3:C";
    QTest::newRow("move nowhere") << names << members << "move 1 Q" << false
                                  << "A,B:x,C|1:A,2:B:x,3:C";
  }
  void groupsKeepTheirMembers() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, members);
    QFETCH(QString, edit);
    TContactGroups groups = TContactGroups::FromLocal(names, members, "Ümumi");
    const QStringList words = edit.split(' ');
    bool done = true;
    if (words[0] == "add") done = groups.Add(words[1]);
    if (words[0] == "rename") done = groups.Rename(words[1], words[2]);
    if (words[0] == "remove") done = groups.Remove(words[1]);
    if (words[0] == "move") done = groups.Move(words[1], words[2]);
    QTEST(done, "done");
    QStringList of;
    for (const char* uin : {"1", "2", "3"}) of << QString(uin) + ":" + groups.GroupOf(uin);
    QTEST(groups.Names().join(',') + "|" + of.join(','), "after");
    // What velmo.ini keeps reads back the same.
    const TContactGroups again =
        TContactGroups::FromLocal(groups.Names(), groups.LocalMembers(), "Ümumi");
    QCOMPARE(again.Names(), groups.Names());
    for (const char* uin : {"1", "2", "3"}) QCOMPARE(again.GroupOf(uin), groups.GroupOf(uin));
  }

  // Headers count their contacts; online ones come first, then by nick as
  // the language sorts it, whatever the case.
  void rowsUnderHeadersInOrder() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "bob"},
                     {2222, "Aysel"},
                     {3333, "Çingiz"},
                     {4444, "dilarə"},
                     {5555, "Zaur"},
                     {6666, "ali"},
                     {7777, "Mələk"}});
    WriteLocalGroups(f.Dir.path(), {"Dostlar", "İş"}, {"7777:İş"});
    f.Start();
    TContactListView& list = f.Form->ContactList();
    const QStringList offline = {"[Dostlar (0/6)]", "ali",  "Aysel",      "bob",  "Çingiz",
                                 "dilarə",          "Zaur", "[İş (0/1)]", "Mələk"};
    QCOMPARE(Shown(list), offline);
    f.Login();
    f.Session->Client().OnStatusChange("5555", icq::S_ONLINE);
    f.Session->Client().OnStatusChange("2222", icq::S_AWAY);
    f.Session->Client().OnStatusChange("7777", icq::S_DND);
    QCOMPARE(Shown(list), QStringList({"[Dostlar (2/6)]", "Aysel", "Zaur", "ali", "bob", "Çingiz",
                                       "dilarə", "[İş (1/1)]", "Mələk"}));
    // A status between two online ones moves nothing; offline again goes
    // back among the offline ones.
    f.Session->Client().OnStatusChange("2222", icq::S_NA);
    f.Session->Client().OnUserOffline("5555");
    QCOMPARE(Shown(list), QStringList({"[Dostlar (1/6)]", "Aysel", "ali", "bob", "Çingiz", "dilarə",
                                       "Zaur", "[İş (1/1)]", "Mələk"}));
    // A nick the user gives takes the row to its place.
    f.Select("6666");
    f.Trigger("Rename1");
    auto* editor = list.findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("Xəyal");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(SubItem(*f.Row("6666"), SI_NICK), QString("Xəyal"));
    QCOMPARE(Shown(list), QStringList({"[Dostlar (1/6)]", "Aysel", "bob", "Çingiz", "dilarə",
                                       "Xəyal", "Zaur", "[İş (1/1)]", "Mələk"}));
    f.Trigger("Offline2");
    QCOMPARE(Shown(list).first(), QString("[Dostlar (0/6)]"));
  }

  // Single notices move their own rows; a burst is sorted once. Either
  // way the list ends as a full sort would lay it out.
  void noticesKeepTheOrder_data() {
    QTest::addColumn<int>("changes");
    QTest::newRow("a few") << 5;
    QTest::newRow("a burst") << 36;
  }
  void noticesKeepTheOrder() {
    QFETCH(int, changes);
    TMainFormFixture f;
    f.WriteAccount();
    QStringList members;
    for (int i = 0; i < 40; ++i) {
      velmo::TContactRec rec;
      // Nicks out of UIN order, in both cases.
      rec.Nick = QString("%1nick%2")
                     .arg(i % 2 ? "" : "N")
                     .arg((i * 7) % 40, 2, 10, QChar('0'))
                     .toStdString();
      QVERIFY(!velmo::SaveContact(f.Dir.path(), 2000 + i, rec));
      if (i % 3 == 0) members << QString("%1:B").arg(2000 + i);
    }
    WriteLocalGroups(f.Dir.path(), {"A", "B"}, members);
    f.Start();
    f.Login();
    TContactListView& list = f.Form->ContactList();
    list.Grouped().Flush();
    QSignalSpy sorts(list.model(), &QAbstractItemModel::layoutChanged);
    for (int i = 0; i < changes; ++i)
      f.Session->Client().OnStatusChange(std::to_string(2000 + (i * 11) % 40), icq::S_ONLINE);
    f.Session->Client().OnUserOffline(std::to_string(2000 + (2 * 11) % 40));
    QVERIFY(InListOrder(list));
    QCOMPARE(sorts.count(), changes > 16 ? 1 : 0);
    QCOMPARE(list.Grouped().Header("A")->Online() + list.Grouped().Header("B")->Online(),
             std::min(changes, 40) - 1);
  }

  // A click closes a group and opens it again; closed groups stay closed
  // in the next run.
  void collapsedGroupsStayClosed() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}, {3333, "Cavid"}});
    WriteLocalGroups(f.Dir.path(), {"Dostlar", "İş"}, {"3333:İş"});
    f.Start();
    TContactListView& list = f.Form->ContactList();
    ClickHeader(list, "Dostlar");
    const QStringList closed = {"[Dostlar (0/2)]+", "[İş (0/1)]", "Cavid"};
    QCOMPARE(Shown(list), closed);
    f.Stop();
    f.Start();
    QCOMPARE(Shown(f.Form->ContactList()), closed);
    ClickHeader(f.Form->ContactList(), "Dostlar");
    f.Stop();
    f.Start();
    QCOMPARE(Shown(f.Form->ContactList()),
             QStringList({"[Dostlar (0/2)]", "Aysel", "Bob", "[İş (0/1)]", "Cavid"}));
  }

  void hideOfflineIsRemembered() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}});
    f.Start();
    f.Login();
    f.Session->Client().OnStatusChange("2222", icq::S_ONLINE);
    f.Trigger("HideOffline1");
    TContactListView& list = f.Form->ContactList();
    QCOMPARE(Shown(list), QStringList({"[Ümumi (1/2)]", "Bob"}));
    f.Session->Client().OnStatusChange("1111", icq::S_AWAY);
    QCOMPARE(Shown(list), QStringList({"[Ümumi (2/2)]", "Aysel", "Bob"}));
    f.Stop();
    f.Start();
    auto* hide = f.Form->findChild<QAction*>("HideOffline1");
    QVERIFY(hide->isChecked());
    QCOMPARE(Shown(f.Form->ContactList()), QStringList({"[Ümumi (0/2)]"}));
    hide->trigger();
    QCOMPARE(Shown(f.Form->ContactList()), QStringList({"[Ümumi (0/2)]", "Aysel", "Bob"}));
  }

  // Without a server-stored list the groups live in velmo.ini: made,
  // renamed, given contacts by drag and by menu, removed after a question.
  void localGroupsWithoutStoredList() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}, {2222, "Bob"}, {3333, "Cavid"}});
    f.Start();
    f.Login();
    QVERIFY(!f.Session->Client().ServerListOffered());
    f.Trigger("NewGroup3");
    AnswerName(f, "İş");
    TContactListView& list = f.Form->ContactList();
    Drop(list, "1111", list.Grouped().Header("İş"));
    MoveBySubmenu(f, "2222", "İş");
    ClickHeader(list, "İş");
    GroupMenu(f, "İş", "RenameGroup1");
    AnswerName(f, "Ofis");
    const QStringList moved = {"[Ümumi (0/1)]", "Cavid", "[Ofis (0/2)]+"};
    QCOMPARE(Shown(list), moved);
    // Dropping on a contact row means that contact's group.
    ClickHeader(list, "Ofis");
    Drop(list, "3333", f.Row("2222"));
    QCOMPARE(f.Session->Groups().GroupOf("3333"), QString("Ofis"));
    Drop(list, "3333", list.Grouped().Header("Ümumi"));
    ClickHeader(list, "Ofis");
    f.Stop();
    f.Start();
    QCOMPARE(Shown(f.Form->ContactList()), moved);

    // The question first; "no" keeps the group.
    f.Boxes.Answer = QMessageBox::No;
    GroupMenu(f, "Ofis", "RemoveGroup1");
    QTRY_COMPARE(f.Boxes.Seen.size(), 1);
    QVERIFY(f.Boxes.Seen.first().contains("Ofis"));
    QVERIFY(f.Session->Groups().Has("Ofis"));
    f.Boxes.Answer = QMessageBox::Yes;
    GroupMenu(f, "Ofis", "RemoveGroup1");
    QTRY_COMPARE(f.Boxes.Seen.size(), 2);
    const QStringList merged = {"[Ümumi (0/3)]", "Aysel", "Bob", "Cavid"};
    QCOMPARE(Shown(f.Form->ContactList()), merged);
    QCOMPARE(f.ContactCount(), 3);
    // The last group stays.
    GroupMenu(f, "Ümumi", "RemoveGroup1");
    QTRY_COMPARE(f.Boxes.Seen.size(), 3);
    QVERIFY(f.Session->Groups().Has("Ümumi"));
    f.Stop();
    f.Start();
    QCOMPARE(Shown(f.Form->ContactList()), merged);
  }

  // With a server-stored list every edit goes to the server, and the list
  // shows what it took.
  void serverGroupsFollowTheServer() {
    TStoredListFixture f;
    SeedServerGroups(f);
    f.Start();
    f.Login();
    TContactListView& list = f.Form->ContactList();
    QTRY_VERIFY(f.Row("1003"));
    QCOMPARE(Shown(list), QStringList({"[Dostlar (0/2)]", "Ann", "Bob", "[İş (0/1)]", "Cavid"}));

    Drop(list, "1001", list.Grouped().Header("İş"));
    QTRY_COMPARE(ServerGroupOf(f, "1001"), QString("İş"));
    QTRY_COMPARE(Shown(list),
                 QStringList({"[Dostlar (0/1)]", "Bob", "[İş (0/2)]", "Ann", "Cavid"}));

    f.Trigger("NewGroup3");
    AnswerName(f, "Ailə");
    QTRY_COMPARE(ServerGroups(f), QStringList({"Dostlar", "İş", "Ailə"}));
    QTRY_VERIFY(list.Grouped().Header("Ailə"));
    MoveBySubmenu(f, "1002", "Ailə");
    QTRY_COMPARE(ServerGroupOf(f, "1002"), QString("Ailə"));

    ClickHeader(list, "İş");
    GroupMenu(f, "İş", "RenameGroup1");
    AnswerName(f, "Ofis");
    QTRY_COMPARE(ServerGroups(f), QStringList({"Dostlar", "Ofis", "Ailə"}));
    QTRY_COMPARE(Shown(list),
                 QStringList({"[Dostlar (0/0)]", "[Ofis (0/2)]+", "[Ailə (0/1)]", "Bob"}));

    // Its contacts move to the first other group before it goes: none is
    // lost on the server.
    f.Boxes.Answer = QMessageBox::Yes;
    GroupMenu(f, "Ofis", "RemoveGroup1");
    QTRY_COMPARE(ServerGroups(f), QStringList({"Dostlar", "Ailə"}));
    QCOMPARE(ServerGroupOf(f, "1001"), QString("Dostlar"));
    QCOMPARE(ServerGroupOf(f, "1003"), QString("Dostlar"));
    QTRY_COMPARE(Shown(list),
                 QStringList({"[Dostlar (0/2)]", "Ann", "Cavid", "[Ailə (0/1)]", "Bob"}));
    QCOMPARE(f.StoredContacts().size(), std::size_t(3));

    // Offline the server's groups cannot change.
    f.Stop();
    f.Start();
    QCOMPARE(Shown(f.Form->ContactList()),
             QStringList({"[Dostlar (0/2)]", "Ann", "Cavid", "[Ailə (0/1)]", "Bob"}));
    f.Trigger("NewGroup3");
    AnswerName(f, "Yeni");
    QTRY_VERIFY(f.Boxes.Seen.join('\n').contains("Offline statusda bu emeliyyat alinmir."));
    QVERIFY(!f.Form->ContactList().Grouped().Header("Yeni"));
  }

  // Contacts kept before the server kept a list go up to its default
  // group with their nicks, so that the list is whole there too.
  void localOnlyContactsAreUploaded() {
    TStoredListFixture f;
    f.Server->storeItem(f.kOwnUin, StoredGroup("", 0, {1}));
    f.Server->storeItem(f.kOwnUin, StoredGroup("Dostlar", 1, {7}));
    f.Server->storeItem(f.kOwnUin, StoredContact("1001", 1, 7, "Ann"));
    f.WriteContacts({{1001, "Ann"}, {1003, "Evvelden"}, {1004, "Çox əvvəl"}});
    f.Start();
    f.Login();
    QTRY_COMPARE(ServerGroupOf(f, "1004"), QString("Dostlar"));
    QTRY_COMPARE(ServerGroupOf(f, "1003"), QString("Dostlar"));
    QCOMPARE(f.ServerContacts()["1004"], oscartest::tlvText(0x0131, "Çox əvvəl"));
    QCOMPARE(f.ContactCount(), 3);
    QCOMPARE(f.StoredContacts().size(), std::size_t(3));
  }

  // A contact the server refuses (its list is full) stays, is offered
  // again at each sign-on, and goes up once the server has room.
  void refusedUploadsStayAndAreOfferedAgain() {
    TStoredListFixture f;
    f.Server->setStoredContactLimit(1);
    f.Server->storeItem(f.kOwnUin, StoredGroup("", 0, {1}));
    f.Server->storeItem(f.kOwnUin, StoredGroup("Dostlar", 1, {7}));
    f.Server->storeItem(f.kOwnUin, StoredContact("1001", 1, 7, "Ann"));
    f.WriteContacts({{1001, "Ann"}, {1003, "Evvelden"}});
    f.Start();
    f.Login();
    QTest::qWait(500);  // the upload and its refusal
    QCOMPARE(ServerGroupOf(f, "1003"), QString());
    QCOMPARE(f.ContactCount(), 2);
    f.Stop();

    // The list changed meanwhile, so it comes whole, without 1003: 1003
    // stays and is offered again.
    f.Server->setStoredContactLimit(10);
    f.Server->storeItem(f.kOwnUin, StoredContact("1002", 1, 7, "Bob"));
    f.Start();
    f.Login();
    QTRY_COMPARE(ServerGroupOf(f, "1003"), QString("Dostlar"));
    QCOMPARE(f.ContactCount(), 3);
    QCOMPARE(f.StoredContacts().size(), std::size_t(3));
  }
};

QTEST_MAIN(TestContactGroups)
#include "tst_contact_groups.moc"
