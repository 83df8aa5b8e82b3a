// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PktDumpForm.h"

#include "app/PacketSummary.h"
#include "app/QtText.h"
#include "app/StatusIcons.h"
#include "icq/core/PacketNames.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace velmo {
namespace texts {
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "PktDumpForm");
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("Velmo", "#"),      QT_TRANSLATE_NOOP("Velmo", "Channel"),
    QT_TRANSLATE_NOOP("Velmo", "Length"), QT_TRANSLATE_NOOP("Velmo", "Seq"),
    QT_TRANSLATE_NOOP("Velmo", "SNAC"),   QT_TRANSLATE_NOOP("Velmo", "CMD")};
const char* const kMalformed = QT_TRANSLATE_NOOP("Velmo", "Malformed frames: %1");
}  // namespace texts

namespace {
// Widths for the six columns, in the order of kColumns; the loop below indexes this array by
// header count, so the two arrays must keep the same length.
constexpr int kColumnWidths[] = {23, 80, 80, 80, 235, 150};
}

TPktDumpForm::TPktDumpForm(const QList<QIcon>& statusIcons, const TPacketLog& log)
    : QWidget(nullptr, Qt::Window), FIcons(statusIcons), FLog(log) {
  setObjectName(QStringLiteral("TPktDumpForm"));
  setWindowTitle(T(texts::kCaption));
  FListView1 = new QTreeWidget;
  FListView1->setObjectName(QStringLiteral("ListView1"));
  FListView1->setRootIsDecorated(false);
  FListView1->setUniformRowHeights(true);
  QStringList headers;
  for (const char* h : texts::kColumns) headers << T(h);
  FListView1->setHeaderLabels(headers);
  for (int i = 0; i < headers.size(); ++i) FListView1->setColumnWidth(i, kColumnWidths[i]);
  FMemo1 = new QPlainTextEdit;
  FMemo1->setObjectName(QStringLiteral("Memo1"));
  FMemo1->setReadOnly(true);
  FMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::Monospace);
  FMemo1->setFont(courier);
  FMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(FListView1);
  splitter->addWidget(FMemo1);
  FMalformed = new QLabel;
  FMalformed->setObjectName(QStringLiteral("MalformedLabel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  layout->addWidget(FMalformed);
  connect(FListView1, &QTreeWidget::itemSelectionChanged, this, &TPktDumpForm::ShowSelected);
  // itemClicked is connected as well, so a click on the row that is already current shows its dump
  // again, which a selection change alone would not do.
  connect(FListView1, &QTreeWidget::itemClicked, this, &TPktDumpForm::ShowSelected);
  resize(700, 480);

  // Records logged before the window was made get their rows here, before Added is connected, so
  // each record gets exactly one row.
  for (const TPacketLog::TRecord& record : FLog.Records()) AddRow(record);
  ShowMalformedCount();
  connect(&FLog, &TPacketLog::Added, this, &TPktDumpForm::AddNewest);
  // The count is refreshed on FrameHandled, which comes after the engine has parsed the frame, and
  // not on Added, which comes before.
  connect(&FLog, &TPacketLog::FrameHandled, this, &TPktDumpForm::ShowMalformedCount);
}

void TPktDumpForm::ShowMalformedCount() {
  FMalformed->setText(T(texts::kMalformed).arg(FLog.MalformedFrames()));
}

QString TPktDumpForm::MalformedText() const { return FMalformed->text(); }

void TPktDumpForm::AddNewest() {
  if (FLog.Records().empty()) return;
  // The log has already pushed the new record and maybe dropped its oldest, so rows are removed
  // from the top while there are as many rows as records. At 5000 records and 5000 rows, one row
  // goes before the new one is added, and row i stays matched to record i.
  while (RowCount() >= static_cast<int>(FLog.Records().size()))
    delete FListView1->takeTopLevelItem(0);
  AddRow(FLog.Records().back());
}

void TPktDumpForm::AddRow(const TPacketLog::TRecord& record) {
  auto* row = new QTreeWidgetItem(FListView1);
  // Direction picks the icon: incoming rows get the offline icon, outgoing rows the online icon.
  row->setIcon(0, FIcons.value(record.Incoming ? ICON_OFFLINE : ICON_ONLINE));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.Bytes.constData());
  const auto kept = static_cast<std::size_t>(record.Bytes.size());
  if (record.Peer) {
    // A peer packet (length prefix and body): the peer's UIN and the packet's name.
    row->setText(1, tr("Peer %1").arg(record.Uin));
    // The 2-byte length prefix is not counted, and records shorter than 2 bytes show 0.
    row->setText(2, QString::number(record.Length >= 2 ? record.Length - 2 : 0));
    // The byte after the prefix names the packet; it is read only when the kept bytes reach it.
    if (kept >= 3) row->setText(5, QString::fromStdString(icq::PeerPacketName(bytes[2])));
    return;
  }
  const TPacketSummary s = SummarizeFlap(bytes, kept, record.Incoming);
  row->setText(1, s.Channel);
  row->setText(2, s.Length);
  row->setText(3, s.Seq);
  row->setText(4, s.Snac);
  row->setText(5, s.Cmd);
}

int TPktDumpForm::RowCount() const { return FListView1->topLevelItemCount(); }

QString TPktDumpForm::DumpText() const { return FMemo1->toPlainText(); }

void TPktDumpForm::ShowSelected() {
  QTreeWidgetItem* row = FListView1->currentItem();
  // Rows are in record order, so the row's position is the record's index; if nothing is current
  // or the index is out of range, the old dump stays.
  const int index = row ? FListView1->indexOfTopLevelItem(row) : -1;
  if (index < 0 || index >= static_cast<int>(FLog.Records().size())) return;
  const TPacketLog::TRecord& record = FLog.Records()[static_cast<std::size_t>(index)];
  const QByteArray& frame = record.Bytes;
  // The FLAP header's own length, but never past the bytes kept.
  const int announced = record.Peer ? frame.size()
                        : frame.size() >= 6
                            ? ((std::uint8_t(frame[4]) << 8) | std::uint8_t(frame[5])) + 6
                            : 0;
  const int shown = std::min<int>(announced, frame.size());
  // shown is at most kMaxFrameBytes, so the cast to uint16_t does not truncate it.
  FMemo1->setPlainText(QString::fromStdString(icq::HexDump(
      reinterpret_cast<const std::uint8_t*>(frame.constData()), static_cast<uint16_t>(shown))));
}

void TPktDumpForm::closeEvent(QCloseEvent* event) {
  // The close is ignored and the window hidden, so its rows remain for the next opening.
  event->ignore();
  hide();
}

}  // namespace velmo
