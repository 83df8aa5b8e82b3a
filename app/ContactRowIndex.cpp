// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactRowIndex.h"

#include "app/ContactRows.h"

#include <QListWidget>

namespace velmo {

// Insertions and removals are tracked row by row. A reset, a layout change or a move can shift
// every row, so those rebuild the whole index, and the first Reset indexes rows already in the
// list.
TContactRowIndex::TContactRowIndex(QListWidget& list) : FList(list) {
  QAbstractItemModel* model = list.model();
  connect(model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { RowsInserted(first, last); });
  connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { RowsAboutToBeRemoved(first, last); });
  connect(model, &QAbstractItemModel::modelReset, this, &TContactRowIndex::Reset);
  connect(model, &QAbstractItemModel::layoutChanged, this, &TContactRowIndex::Reset);
  connect(model, &QAbstractItemModel::rowsMoved, this, &TContactRowIndex::Reset);
  Reset();
}

void TContactRowIndex::RowsInserted(int first, int last) {
  // A block that ends at the last row comes after every row already there, so an indexed namesake
  // always stays ahead of it.
  const bool appended = last == FList.count() - 1;
  for (int i = first; i <= last; ++i) {
    TContactRow* row = AsContactRow(FList.item(i));
    if (!row) continue;
    const auto slot = FRows.find(row->Uin());
    if (slot == FRows.end()) {
      FRows.insert(row->Uin(), row);
      continue;
    }
    // Counts each row hidden behind an earlier row with the same UIN, so that removal knows
    // whether to search for a successor.
    ++FShadowed;
    // Only a row inserted ahead of its namesake takes its place.
    if (!appended && FList.row(*slot) > i) *slot = row;
  }
}

void TContactRowIndex::RowsAboutToBeRemoved(int first, int last) {
  for (int i = first; i <= last; ++i) {
    const TContactRow* row = AsContactRow(FList.item(i));
    if (!row) continue;
    const auto slot = FRows.find(row->Uin());
    if (slot == FRows.end()) continue;
    // A hidden duplicate is leaving, so the indexed row stays and only the count drops.
    if (*slot != row) {
      --FShadowed;
      continue;
    }
    // The successor is searched for only while duplicates exist. For example, with UIN 5 at rows 0
    // and 3 and row 0 removed, row 3 takes the slot and FShadowed goes from 1 to 0.
    TContactRow* next = FShadowed > 0 ? Successor(row->Uin(), first, last) : nullptr;
    if (next) {
      --FShadowed;
      *slot = next;
    } else {
      FRows.erase(slot);
    }
  }
}

void TContactRowIndex::Reset() {
  FRows.clear();
  FShadowed = 0;
  // On an empty list last is -1, so nothing is indexed.
  RowsInserted(0, FList.count() - 1);
}

// The rows in [first, last] are still in the list during rowsAboutToBeRemoved, so they are
// skipped. The scan starts at the top, so the earliest remaining namesake wins.
TContactRow* TContactRowIndex::Successor(const QString& uinText, int first, int last) const {
  for (int i = 0; i < FList.count(); ++i) {
    if (i >= first && i <= last) continue;
    TContactRow* row = AsContactRow(FList.item(i));
    if (row && row->Uin() == uinText) return row;
  }
  return nullptr;
}

}  // namespace velmo
