// SPDX-License-Identifier: GPL-3.0-or-later
// A group's header row in the contact list: its name with the online and
// total counts of its contacts ("Dostlar (3/10)"), open or closed.

#pragma once

#include <QListWidgetItem>
#include <QString>

namespace velmo {

class TGroupRow final : public QListWidgetItem {
 public:
  static constexpr int kType = QListWidgetItem::UserType + 2;

  // `order`: the group's place among the groups.
  TGroupRow(const QString& name, int order);

  const QString& Name() const { return FName; }
  int Order() const { return FOrder; }
  int Online() const { return FOnline; }
  int Total() const { return FTotal; }
  // Adds to the counts. The caption is drawn from them: setting the item's
  // text would make the view lay every row out again.
  void Count(int online, int total);
  QString Caption() const;
  bool Collapsed() const { return FCollapsed; }
  void SetCollapsed(bool collapsed) { FCollapsed = collapsed; }

  bool operator<(const QListWidgetItem& other) const override;

 private:
  QString FName;
  int FOrder;
  int FOnline = 0;
  int FTotal = 0;
  bool FCollapsed = false;
};

const TGroupRow* AsGroupRow(const QListWidgetItem* item);
TGroupRow* AsGroupRow(QListWidgetItem* item);

// The contact list's order: groups in their order, each header before its
// contacts, online contacts before offline ones, then by nick as the
// user's language sorts it (case only breaking ties).
bool ListOrderLess(const QListWidgetItem& a, const QListWidgetItem& b);

}  // namespace velmo
