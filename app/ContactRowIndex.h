// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact rows of a list by UIN text. It follows the list's model, so
// rows added, taken, deleted or cleared by any path keep it right.

#include <QHash>
#include <QObject>
#include <QString>

class QListWidget;

namespace velmo {

class TContactRow;

class TContactRowIndex final : public QObject {
  Q_OBJECT

 public:
  explicit TContactRowIndex(QListWidget& list);

  // The first row whose UIN text equals `uinText` exactly, or null.
  TContactRow* Find(const QString& uinText) const { return FRows.value(uinText); }

 private:
  void RowsInserted(int first, int last);
  void RowsAboutToBeRemoved(int first, int last);
  void Reset();
  // Another row with the UIN of a row about to go, outside [first, last].
  TContactRow* Successor(const QString& uinText, int first, int last) const;

  QListWidget& FList;
  QHash<QString, TContactRow*> FRows;
  // Rows whose UIN an earlier row already has; they take over when it goes.
  int FShadowed = 0;
};

}  // namespace velmo
