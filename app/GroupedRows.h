// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact list laid out in groups: a header per group, its contacts
// under it in list order (GroupRow.h), closed groups' contacts and, when
// asked, offline contacts hidden. A presence change counts at once and
// moves only its own row, once the event loop is free: a burst of notices
// lays the list out once, not once per notice. The whole list is sorted
// only when the groups change or every contact goes offline at once.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QListWidget;

namespace velmo {

class TContactRow;
class TGroupRow;

class TGroupedRows {
 public:
  // `find`: the row of a UIN text, or null.
  TGroupedRows(QListWidget& list, std::function<TContactRow*(const QString&)> find);

  // Headers for `names` in that order, every contact row under the group
  // `groupOf` gives (the first when it names none of them); `collapsed`
  // are closed.
  void SetGroups(const QStringList& names, const std::function<QString(const QString&)>& groupOf,
                 const QStringList& collapsed);
  const std::vector<TGroupRow*>& Headers() const { return FHeaders; }
  TGroupRow* Header(const QString& name) const { return FByName.value(name); }

  TContactRow* Add(const QString& uinText, const QStringList& subItems, const QString& group);
  void Remove(TContactRow* row);
  void Move(TContactRow* row, const QString& group);
  // After a row's status changed: `wasOnline` as it was before.
  void StatusChanged(TContactRow* row, bool wasOnline);
  void NickChanged(TContactRow* row);
  // After every row was set offline.
  void AllOffline();
  // Moves the rows whose status changed now rather than when the event
  // loop is free.
  void Flush();

  bool HideOffline() const { return FHideOffline; }
  void SetHideOffline(bool hide);
  void SetCollapsed(TGroupRow* header, bool collapsed);

 private:
  TGroupRow* HeaderOr(const QString& name) const;
  // Takes the row to its place in list order, keeping it selected.
  void Place(TContactRow* row);
  void Repaint(const TGroupRow* header);
  bool Hidden(const TContactRow& row) const;
  void ShowOrHide(TContactRow* row);
  // Every row sorted and shown or hidden at once.
  void SortAll();

  QListWidget& FList;
  std::function<TContactRow*(const QString&)> FFind;
  std::vector<TGroupRow*> FHeaders;
  QHash<QString, TGroupRow*> FByName;
  bool FHideOffline = false;
  // UIN texts of rows whose status changed since they were placed.
  QSet<QString> FUnplaced;
  QTimer FPlaceTimer;
};

}  // namespace velmo
