// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GroupRow.h"

#include "app/ContactRows.h"

#include <climits>

namespace velmo {

// No list is passed here; the caller adds the row. kType is what AsGroupRow checks for.
TGroupRow::TGroupRow(const QString& name, int order)
    : QListWidgetItem(nullptr, kType), FName(name), FOrder(order) {
  // Dropping on a header moves a contact there; a header is not dragged.
  setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled);
}

// The arguments are deltas and may be negative: removing an online contact calls Count(-1, -1).
void TGroupRow::Count(int online, int total) {
  FOnline += online;
  FTotal += total;
}

QString TGroupRow::Caption() const {
  return QStringLiteral("%1 (%2/%3)").arg(FName).arg(FOnline).arg(FTotal);
}

// QListWidget::sortItems compares items through this, so headers and contacts sort by the same
// rule as Place's binary search.
bool TGroupRow::operator<(const QListWidgetItem& other) const {
  return ListOrderLess(*this, other);
}

// The type is checked before the cast; a null item gives null.
const TGroupRow* AsGroupRow(const QListWidgetItem* item) {
  return item && item->type() == TGroupRow::kType ? static_cast<const TGroupRow*>(item) : nullptr;
}

TGroupRow* AsGroupRow(QListWidgetItem* item) {
  return item && item->type() == TGroupRow::kType ? static_cast<TGroupRow*>(item) : nullptr;
}

namespace {
// Contacts with no group, and any other item type, get INT_MAX and sort after every group.
int GroupOrder(const QListWidgetItem& item) {
  if (const TGroupRow* header = AsGroupRow(&item)) return header->Order();
  const TContactRow* contact = AsContactRow(&item);
  return contact && contact->Group() ? contact->Group()->Order() : INT_MAX;
}
}  // namespace

bool ListOrderLess(const QListWidgetItem& a, const QListWidgetItem& b) {
  const int groupA = GroupOrder(a), groupB = GroupOrder(b);
  if (groupA != groupB) return groupA < groupB;
  const TContactRow* contactA = AsContactRow(&a);
  const TContactRow* contactB = AsContactRow(&b);
  // Within one group a header (a non-contact) comes before its contacts; two non-contacts compare
  // equal.
  if (!contactA || !contactB) return !contactA && contactB;
  // PlacedOnline is the status a row was last placed with, not its current one. This keeps the
  // order consistent with the rows' actual positions while a status change waits for its move.
  const bool onlineA = contactA->PlacedOnline(), onlineB = contactB->PlacedOnline();
  if (onlineA != onlineB) return onlineA;
  // Only a non-zero comparison of the nick keys decides here.
  if (const int byNick = contactA->NickKey().Compare(contactB->NickKey())) return byNick < 0;
  // The last tie-break compares UIN texts as strings, so "100" sorts before "99".
  return contactA->Uin() < contactB->Uin();
}

}  // namespace velmo
