// SPDX-License-Identifier: GPL-3.0-or-later
// The contact list's rows by UIN: the index follows every way rows come and
// go, and a duplicate UIN resolves to its first row. A row's sub-items give
// back the text they were set to, numbers or not, and a stored record comes
// back as it went in.

#include "app/ContactListView.h"
#include "app/ContactRows.h"

#include <QtTest>

// Registers TSubItem with the meta-type system so that QTest::addColumn<TSubItem> and QFETCH can
// carry sub-item indexes in the data table of subItemTextComesBackAsSet.
Q_DECLARE_METATYPE(velmo::TSubItem)

using namespace velmo;

namespace {

// Starts from the sub-item texts SubItemsOfUin gives for an empty UIN and replaces only the nick.
// Rows built this way differ in nick alone, so each lookup below can only succeed by UIN.
QStringList Nick(const QString& nick) {
  QStringList sub = SubItemsOfUin(QString());
  sub[SI_NICK] = nick;
  return sub;
}

}  // namespace

class TestContactRows : public QObject {
  Q_OBJECT

 private slots:
  void rowsAreFoundAfterAddsRemovalsAndClear() {
    TContactListView list({}, [] { return true; });
    TContactRow* a = AddContactRow(list, "1111", Nick("A"));
    TContactRow* b = AddContactRow(list, "2222", Nick("B"));
    TContactRow* c = AddContactRow(list, "3333", Nick("C"));
    QCOMPARE(list.FindRow("1111"), a);
    QCOMPARE(list.FindRow("2222"), b);
    QCOMPARE(list.FindRow("3333"), c);
    // "333" is a prefix of "3333" and must find nothing: the lookup matches the whole UIN, not its
    // start.
    QCOMPARE(list.FindRow("333"), nullptr);

    // The caption shows the nick while renaming; the UIN still finds it.
    b->setText("B");
    // setText changes only the item's caption. The row is still found by its UIN, so the index is
    // not keyed on the shown text.
    QCOMPARE(list.FindRow("2222"), b);

    RemoveContactRow(list, b);
    QCOMPARE(list.FindRow("2222"), nullptr);
    QCOMPARE(list.FindRow("3333"), c);
    // A plain delete removes the item from its QListWidget without going through RemoveContactRow.
    // The index must follow that too, or FindRow would hand back a freed row.
    delete c;
    QCOMPARE(list.FindRow("3333"), nullptr);
    QCOMPARE(list.FindRow("1111"), a);

    // clear() deletes every item at once. The index must be emptied with them, and a row added
    // afterwards must be found again.
    list.clear();
    QCOMPARE(list.FindRow("1111"), nullptr);
    TContactRow* again = AddContactRow(list, "1111", Nick("A"));
    QCOMPARE(list.FindRow("1111"), again);
  }

  // A file may hold a UIN twice: the first row answers until it goes.
  void duplicateUinFindsItsFirstRow() {
    TContactListView list({}, [] { return true; });
    TContactRow* first = AddContactRow(list, "1111", Nick("first"));
    AddContactRow(list, "2222", Nick("other"));
    // The second row with UIN 1111 sits below the first, so the first keeps answering.
    TContactRow* second = AddContactRow(list, "1111", Nick("second"));
    QCOMPARE(list.FindRow("1111"), first);

    // insertItem bypasses AddContactRow and puts this row at the top. It then answers for 1111, so
    // "first" means first in list order, not first added.
    auto* ahead = new TContactRow("1111", Nick("ahead"));
    list.insertItem(0, ahead);
    QCOMPARE(list.FindRow("1111"), ahead);
    // takeItem detaches the row without deleting it; the delete frees it. The lookup falls back to
    // the next row in order, the one added first.
    delete list.takeItem(0);
    QCOMPARE(list.FindRow("1111"), first);

    RemoveContactRow(list, first);
    QCOMPARE(list.FindRow("1111"), second);
    RemoveContactRow(list, second);
    QCOMPARE(list.FindRow("1111"), nullptr);
    QVERIFY(list.FindRow("2222"));
  }

  // Each text is paired with a "next" text that a conversion to a number or an address could treat
  // as equal to it. Taken to 16 bits, 70000 becomes 70000 − 65536 = 4464; taken as an unsigned
  // 32-bit value, -1 becomes 4294967295. The test requires each pair to stay distinct.
  void subItemTextComesBackAsSet_data() {
    QTest::addColumn<TSubItem>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");
    QTest::newRow("status") << SI_STATUS << "4294967295"
                            << "0";
    QTest::newRow("status past 32 bits") << SI_STATUS << "4294967296"
                                         << "4294967295";
    QTest::newRow("status not a number") << SI_STATUS << "away"
                                         << "1";
    QTest::newRow("port with a leading zero") << SI_PORT << "04000"
                                              << "4000";
    QTest::newRow("port past 16 bits") << SI_PORT << "70000"
                                       << "4464";
    QTest::newRow("negative idle") << SI_IDLE << "-1"
                                   << "4294967295";
    QTest::newRow("signed caps") << SI_USER_CAPS << "+3"
                                 << "3";
    QTest::newRow("zero and empty") << SI_CLIENT << "0"
                                    << "";
    QTest::newRow("address") << SI_INTERNAL_IP << "192.168.1.20"
                             << "20.1.168.192";
    QTest::newRow("address of zeros") << SI_EXTERNAL_IP << "0.0.0.0"
                                      << "";
    QTest::newRow("address with a leading zero") << SI_EXTERNAL_IP << "10.0.0.01"
                                                 << "10.0.0.1";
    QTest::newRow("address part past 255") << SI_INTERNAL_IP << "10.0.0.256"
                                           << "10.0.0.255";
    QTest::newRow("address of three parts") << SI_INTERNAL_IP << "10.0.1"
                                            << "10.0.0.1";
    QTest::newRow("address of five parts") << SI_INTERNAL_IP << "10.0.0.1.2"
                                           << "10.0.0.1";
    QTest::newRow("address name") << SI_INTERNAL_IP << "host"
                                  << "1.2.3.4";
    // The two dates differ only in their last digit. A comparison that rounds the double to fewer
    // digits would merge them.
    QTest::newRow("online since") << SI_ONLINE_SINCE << "46004.5283564815"
                                  << "46004.5283564816";
    QTest::newRow("online since, other form") << SI_ONLINE_SINCE << "4.6e4"
                                              << "46000";
    QTest::newRow("negative zero") << SI_ONLINE_SINCE << "-0"
                                   << "0";
    // Only the case differs here. The change must still be seen, although the list sorts nicks
    // whatever their case.
    QTest::newRow("nick") << SI_NICK << "Xəyal"
                          << "xəyal";
  }

  // Each text comes back as given, setting it again changes nothing, and
  // the next text (a near one) counts as a change.
  void subItemTextComesBackAsSet() {
    QFETCH(TSubItem, index);
    QFETCH(QString, text);
    QFETCH(QString, next);
    TContactRow row("1111", SubItemsOfUin("1111"));
    row.SetSubItem(index, text);
    QCOMPARE(row.SubItem(index), text);
    // SetSubItem reports whether the text changed: setting the same text again returns false.
    QVERIFY(!row.SetSubItem(index, text));
    QVERIFY(row.SetSubItem(index, next));
    QCOMPARE(row.SubItem(index), next);
    QVERIFY(!row.SetSubItem(index, next));
    QVERIFY(row.SetSubItem(index, text));
    QCOMPARE(row.SubItem(index), text);
    // Other sub-items keep their texts.
    const QStringList fresh = SubItemsOfUin("1111");
    // Compares every other index with the texts of a fresh row, so a set that spills into a
    // neighbouring sub-item fails here.
    for (int i = 0; i < SI_COUNT; ++i)
      if (i != index) QCOMPARE(row.SubItem(TSubItem(i)), fresh[i]);
  }

  void statusThatIsNoNumberIsOffline() {
    TContactRow row("1111", SubItemsOfUin("1111"));
    // 0x10001 is 65537. SetNumber stores it as decimal text, and setting that same text afterwards
    // counts as no change.
    QVERIFY(row.SetNumber(SI_STATUS, 0x10001));
    QCOMPARE(RowStatus(row), 0x10001u);
    QCOMPARE(row.SubItem(SI_STATUS), QString("65537"));
    QVERIFY(!row.SetSubItem(SI_STATUS, "65537"));
    for (const char* text : {"away", "", "-1"}) {
      row.SetSubItem(SI_STATUS, text);
      QCOMPARE(RowStatus(row), TContactRec::kOffline);
      QVERIFY(!row.Online());
    }
    // 4294967296 is 2^32, one past the 32-bit range. It reads as offline rather than wrapping to
    // 0.
    row.SetSubItem(SI_STATUS, "4294967296");
    QCOMPARE(RowStatus(row), TContactRec::kOffline);
  }

  void storedRecordComesBackAsItWentIn() {
    TContactRec rec;
    rec.UIN = 123456789;
    rec.Status = 1;
    rec.InternalIP = "192.168.1.20";
    rec.ExternalIP = "85.132.7.250";
    rec.Port = 65535;
    rec.ProtoVer = 8;
    rec.UserCaps = 255;
    rec.OnlineSince = 46004.5283564815;
    rec.Client = 0xFFFFFFFE;
    rec.MirandaVersion = 0x00030A00;
    rec.Nick = "Aysel";
    TContactListView list({}, [] { return true; });
    TContactRow* row = AddContactRow(list, rec);
    QCOMPARE(row->Uin(), QString("123456789"));
    // Numbers show as unsigned decimal text. 0xFFFFFFFE shows as 4294967294, and 0x00030A00 shows
    // as 3·65536 + 10·256 = 199168.
    const QStringList shown{"1",   "192.168.1.20",     "85.132.7.250", "65535",  "8",
                            "255", "46004.5283564815", "4294967294",   "199168", "Aysel",
                            "0"};
    for (int i = 0; i < SI_COUNT; ++i) QCOMPARE(row->SubItem(TSubItem(i)), shown[i]);
    // The record comes back whole except for its status, which returns as kOffline even though 1
    // was shown. The shown status is not stored.
    TContactRec back = rec;
    back.Status = TContactRec::kOffline;
    QCOMPARE(ContactRecOf(*row), back);

    // Texts that are not numbers are stored as the file reads them.
    row->SetSubItem(SI_PORT, "4000x");
    // A leading zero is read as decimal (70, not octal). The port text "4000x" above is not a
    // whole number and is stored as 0.
    row->SetSubItem(SI_CLIENT, "070");
    row->SetSubItem(SI_INTERNAL_IP, "host");
    row->SetSubItem(SI_ONLINE_SINCE, "1e3");
    back.Port = 0;
    back.Client = 70;
    back.InternalIP = "host";
    back.OnlineSince = 1000;
    QCOMPARE(ContactRecOf(*row), back);
  }
};

QTEST_MAIN(TestContactRows)
#include "tst_contact_rows.moc"
