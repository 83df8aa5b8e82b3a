// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every FLAP frame the client sends or receives, and every packet of its
// direct connections, one row each, with the hex dump of the selected one,
// and how many received frames the engine found malformed. Made when first
// opened, from the packet log kept since the start, and follows it from
// then; closing only hides it.

#include "app/PacketLog.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmo {

class TPktDumpForm final : public QWidget {
  Q_OBJECT

 public:
  // Rows kept at most: the log's records.
  static constexpr int kMaxRows = TPacketLog::kMaxRecords;

  // `log` must outlive the window.
  TPktDumpForm(const QList<QIcon>& statusIcons, const TPacketLog& log);

  int RowCount() const;
  QTreeWidget* List() const { return FListView1; }
  QString DumpText() const;
  QString MalformedText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSelected();
  // The log's newest record as the last row; the oldest rows go as the log
  // drops their records.
  void AddNewest();
  void AddRow(const TPacketLog::TRecord& record);
  void ShowMalformedCount();

  QList<QIcon> FIcons;
  const TPacketLog& FLog;  // its records in the order of the rows
  QTreeWidget* FListView1;
  QPlainTextEdit* FMemo1;
  QLabel* FMalformed;
};

}  // namespace velmo
