// SPDX-License-Identifier: GPL-3.0-or-later
// The contact list's rows by UIN: the index follows every way rows come and
// go, and a duplicate UIN resolves to its first row.

#include "app/ContactListView.h"
#include "app/ContactRows.h"

#include <QtTest>

using namespace velmo;

namespace {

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
    QCOMPARE(list.FindRow("333"), nullptr);

    // The caption shows the nick while renaming; the UIN still finds it.
    b->setText("B");
    QCOMPARE(list.FindRow("2222"), b);

    RemoveContactRow(list, b);
    QCOMPARE(list.FindRow("2222"), nullptr);
    QCOMPARE(list.FindRow("3333"), c);
    delete c;
    QCOMPARE(list.FindRow("3333"), nullptr);
    QCOMPARE(list.FindRow("1111"), a);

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
    TContactRow* second = AddContactRow(list, "1111", Nick("second"));
    QCOMPARE(list.FindRow("1111"), first);

    auto* ahead = new TContactRow("1111", Nick("ahead"));
    list.insertItem(0, ahead);
    QCOMPARE(list.FindRow("1111"), ahead);
    delete list.takeItem(0);
    QCOMPARE(list.FindRow("1111"), first);

    RemoveContactRow(list, first);
    QCOMPARE(list.FindRow("1111"), second);
    RemoveContactRow(list, second);
    QCOMPARE(list.FindRow("1111"), nullptr);
    QVERIFY(list.FindRow("2222"));
  }
};

QTEST_MAIN(TestContactRows)
#include "tst_contact_rows.moc"
