// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GroupedRows.h"

#include "app/ContactRows.h"
#include "app/GroupRow.h"

#include <QListWidget>

namespace velmo {

namespace {
// Above this many waiting rows, Flush sorts the whole list instead of moving each row.
constexpr qsizetype kMovesBeforeSort = 16;
}  // namespace

TGroupedRows::TGroupedRows(QListWidget& list, std::function<TContactRow*(const QString&)> find)
    : FList(list), FFind(std::move(find)) {
  // A single-shot, zero-interval timer fires once control is back in the event loop, so every
  // StatusChanged in between is handled by one Flush.
  FPlaceTimer.setSingleShot(true);
  FPlaceTimer.setInterval(0);
  QObject::connect(&FPlaceTimer, &QTimer::timeout, [this] { Flush(); });
}

TGroupRow* TGroupedRows::HeaderOr(const QString& name) const {
  TGroupRow* header = FByName.value(name);
  // An unknown name falls back to the first header; the result is null only when there are no
  // headers at all.
  return header ? header : FHeaders.empty() ? nullptr : FHeaders.front();
}

void TGroupedRows::SetGroups(const QStringList& names,
                             const std::function<QString(const QString&)>& groupOf,
                             const QStringList& collapsed) {
  // The list may have been cleared since: only the headers still in it.
  for (int i = FList.count() - 1; i >= 0; --i)
    if (AsGroupRow(FList.item(i))) delete FList.takeItem(i);
  FHeaders.clear();
  FByName.clear();
  for (const QString& name : names) {
    // For a duplicate name, the first occurrence keeps its place; orders stay 0, 1, 2, … without
    // gaps.
    if (FByName.contains(name)) continue;
    auto* header = new TGroupRow(name, static_cast<int>(FHeaders.size()));
    header->SetCollapsed(collapsed.contains(name));
    FHeaders.push_back(header);
    FByName.insert(name, header);
    FList.addItem(header);
  }
  // Every contact is reassigned because the old headers it pointed to were deleted above; the
  // fresh headers count from zero.
  for (int i = 0; i < FList.count(); ++i) {
    TContactRow* row = AsContactRow(FList.item(i));
    if (!row) continue;
    TGroupRow* header = HeaderOr(groupOf(row->Uin()));
    row->SetGroup(header);
    if (header) header->Count(row->Online() ? 1 : 0, 1);
  }
  SortAll();
}

TContactRow* TGroupedRows::Add(const QString& uinText, const QStringList& subItems,
                               const QString& group) {
  auto* row = new TContactRow(uinText, subItems);
  TGroupRow* header = HeaderOr(group);
  row->SetGroup(header);
  if (header) header->Count(row->Online() ? 1 : 0, 1);
  // The row is appended at the end, then Place moves it to its slot.
  FList.addItem(row);
  row->SetPlacedOnline(row->Online());
  Place(row);
  if (header) Repaint(header);
  return row;
}

void TGroupedRows::Remove(TContactRow* row) {
  // Removed from the waiting set, so a later Flush does not look it up.
  FUnplaced.remove(row->Uin());
  TGroupRow* header = row->Group();
  if (header) header->Count(row->Online() ? -1 : 0, -1);
  RemoveContactRow(FList, row);
  if (header) Repaint(header);
}

void TGroupedRows::Move(TContactRow* row, const QString& group) {
  TGroupRow* header = HeaderOr(group);
  // This also returns when an unknown group falls back to the header the row already has.
  if (header == row->Group()) return;
  const int online = row->Online() ? 1 : 0;
  TGroupRow* old = row->Group();
  if (old) old->Count(-online, -1);
  row->SetGroup(header);
  if (header) header->Count(online, 1);
  Place(row);
  for (const TGroupRow* changed : {old, header})
    if (changed) Repaint(changed);
}

void TGroupedRows::StatusChanged(TContactRow* row, bool wasOnline) {
  const bool online = row->Online();
  // Counts change at once, but the row keeps its PlacedOnline status. The list stays sorted for
  // the binary searches until Flush moves it.
  if (online == wasOnline) return;
  if (TGroupRow* header = row->Group()) {
    header->Count(online ? 1 : -1, 0);
    Repaint(header);
  }
  FUnplaced.insert(row->Uin());
  if (!FPlaceTimer.isActive()) FPlaceTimer.start();
}

void TGroupedRows::Flush() {
  // Stopped so that a direct call is not followed by the timer's own call.
  FPlaceTimer.stop();
  // Each move makes the view look at every row again: beyond a few, one
  // sort costs less.
  if (FUnplaced.size() > kMovesBeforeSort) {
    SortAll();
    return;
  }
  // The set is emptied before placing. Rows removed meanwhile are found null and skipped.
  const QSet<QString> unplaced = std::exchange(FUnplaced, {});
  for (const QString& uin : unplaced)
    if (TContactRow* row = FFind(uin)) Place(row);
}

void TGroupedRows::NickChanged(TContactRow* row) { Place(row); }

void TGroupedRows::AllOffline() {
  // Subtracting each header's own online count brings it to zero.
  for (TGroupRow* header : FHeaders) header->Count(-header->Online(), 0);
  SortAll();
  FList.viewport()->update();
}

void TGroupedRows::SetHideOffline(bool hide) {
  if (hide == FHideOffline) return;
  FHideOffline = hide;
  SortAll();
}

void TGroupedRows::SetCollapsed(TGroupRow* header, bool collapsed) {
  if (!header || header->Collapsed() == collapsed) return;
  header->SetCollapsed(collapsed);
  // Walks only the rows right under the header and stops at the next non-contact. This relies on
  // every contact sitting directly below its own header.
  for (int i = FList.row(header) + 1; i < FList.count(); ++i) {
    TContactRow* row = AsContactRow(FList.item(i));
    if (!row) break;
    ShowOrHide(row);
  }
  // The arrow on the header.
  FList.update(FList.indexFromItem(header));
}

void TGroupedRows::Place(TContactRow* row) {
  // Set first so that the comparisons below use the new status.
  row->SetPlacedOnline(row->Online());
  const int at = FList.row(row);
  const auto before = [&](int i) { return ListOrderLess(*FList.item(i), *row); };
  // Most changes leave a row where it is.
  const bool inPlace = (at == 0 || before(at - 1)) && (at + 1 >= FList.count() || !before(at + 1));
  if (!inPlace) {
    // takeItem drops the current item and the selection, so both are noted here and restored after
    // insertItem.
    const bool current = FList.currentItem() == row;
    const bool selected = row->isSelected();
    FList.takeItem(at);
    // Lower bound: the first row that does not sort before `row`. For [H, a, c] and row b, mid 1
    // (a) gives low 2, and b goes between a and c.
    int low = 0, high = FList.count();
    while (low < high) {
      const int mid = (low + high) / 2;
      if (before(mid))
        low = mid + 1;
      else
        high = mid;
    }
    FList.insertItem(low, row);
    if (current) {
      // Following the row is not asked for: the view stays where it is.
      const bool scrolls = FList.hasAutoScroll();
      FList.setAutoScroll(false);
      FList.setCurrentItem(row);
      FList.setAutoScroll(scrolls);
    }
    row->setSelected(selected);
  }
  // Runs even when the row stays put, because a status or group change can still hide or show it.
  ShowOrHide(row);
}

void TGroupedRows::Repaint(const TGroupRow* header) {
  // Only the header's rectangle is redrawn; its caption is drawn from the counts.
  FList.viewport()->update(FList.visualItemRect(header));
}

bool TGroupedRows::Hidden(const TContactRow& row) const {
  return (row.Group() && row.Group()->Collapsed()) || (FHideOffline && !row.Online());
}

void TGroupedRows::ShowOrHide(TContactRow* row) {
  const bool hide = Hidden(*row);
  // Changed only when it differs, since each change makes the view lay the rows out again.
  if (row->isHidden() != hide) row->setHidden(hide);
}

void TGroupedRows::SortAll() {
  // Pending moves are dropped: the sort below places every row.
  FPlaceTimer.stop();
  FUnplaced.clear();
  for (int i = 0; i < FList.count(); ++i)
    if (TContactRow* row = AsContactRow(FList.item(i))) row->SetPlacedOnline(row->Online());
  FList.sortItems();
  for (int i = 0; i < FList.count(); ++i)
    if (const TContactRow* row = AsContactRow(FList.item(i))) {
      const bool hide = Hidden(*row);
      // Hidden by row index, after sorting, since rows have moved.
      if (FList.isRowHidden(i) != hide) FList.setRowHidden(i, hide);
    }
}

}  // namespace velmo
