// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact list: owner-drawn rows (status icon and nick on their own
// background) under group headers, hot tracking under the mouse, the
// one-shot rename editor, the rows by UIN, and contacts dragged onto
// another group.

#include "app/ContactRowIndex.h"
#include "app/GroupedRows.h"
#include "app/StatusIcons.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QListWidget>
#include <QPointer>
#include <functional>

namespace velmo {

class TTypingMarks;

class TContactListView final : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 17;
  // The fonts rows and group headers are drawn with.
  static QFont RowFont();
  static QFont HeaderFont();

  // `loggedIn` tells whether rows may show their status; offline they all
  // show the offline icon.
  TContactListView(const QList<QIcon>& statusIcons, std::function<bool()> loggedIn,
                   QWidget* parent = nullptr);

  // The first row whose UIN text equals `uinText` exactly, or null.
  TContactRow* FindRow(const QString& uinText) const { return FRowIndex.Find(uinText); }
  TGroupedRows& Grouped() { return FGrouped; }
  // Redraws one row after its sub-items changed; the rows keep their places.
  void RepaintRow(const QListWidgetItem* row);

  // The nick a row is drawn with, marked while the contact types.
  QString RowCaption(const QListWidgetItem& row) const;
  void SetTypingMarks(const TTypingMarks* marks) { FTypingMarks = marks; }

  // The icon a row is drawn with.
  TStatusIcon RowIcon(const QListWidgetItem& row) const;
  QListWidgetItem* HotItem() const { return FHot; }
  const QList<QIcon>& StatusIcons() const { return FIcons; }

  // Shows the nick in the caption and opens the editor on it; the only way
  // a label edit starts.
  void BeginRename(QListWidgetItem* row, const QString& nick);
  bool Renaming() const { return FRenameRow != nullptr; }

 signals:
  // The editor closed: `accepted` false when it was cancelled.
  void RenameFinished(QListWidgetItem* row, const QString& text, bool accepted);
  // A contact was dropped on a group's header or on one of its contacts.
  void ContactDropped(const QString& uinText, const QString& group);

 protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
  Qt::DropActions supportedDropActions() const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void SetHot(QListWidgetItem* row);

  // Goes before the list and its model, so it never sees them half gone.
  TContactRowIndex FRowIndex;
  TGroupedRows FGrouped{*this, [this](const QString& uin) { return FRowIndex.Find(uin); }};
  QList<QIcon> FIcons;
  std::function<bool()> FLoggedIn;
  QListWidgetItem* FHot = nullptr;
  QListWidgetItem* FPrevHot = nullptr;
  QListWidgetItem* FRenameRow = nullptr;
  const TTypingMarks* FTypingMarks = nullptr;
};

}  // namespace velmo
