#include "app/PktDumpForm.h"

#include "app/ClientBridge.h"
#include "app/PacketSummary.h"
#include "app/StatusIcons.h"
#include "icq/core/PacketNames.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace velmo {
namespace texts {
const char* const kCaption = "PktDumpForm";
const char* const kColumns[] = {"#", "Channel", "Length", "Seq", "SNAC", "CMD"};
const char* const kMalformed = "Malformed frames: %1";
}  // namespace texts

namespace {
constexpr int kColumnWidths[] = {23, 80, 80, 80, 235, 150};
}

TPktDumpForm::TPktDumpForm(const QList<QIcon>& statusIcons)
    : QWidget(nullptr, Qt::Window), FIcons(statusIcons) {
  setObjectName(QStringLiteral("TPktDumpForm"));
  setWindowTitle(QString::fromUtf8(texts::kCaption));
  ListView1_ = new QTreeWidget;
  ListView1_->setObjectName(QStringLiteral("ListView1"));
  ListView1_->setRootIsDecorated(false);
  ListView1_->setUniformRowHeights(true);
  QStringList headers;
  for (const char* h : texts::kColumns) headers << QString::fromUtf8(h);
  ListView1_->setHeaderLabels(headers);
  for (int i = 0; i < headers.size(); ++i) ListView1_->setColumnWidth(i, kColumnWidths[i]);
  Memo1_ = new QPlainTextEdit;
  Memo1_->setObjectName(QStringLiteral("Memo1"));
  Memo1_->setReadOnly(true);
  Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::Monospace);
  Memo1_->setFont(courier);
  Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(ListView1_);
  splitter->addWidget(Memo1_);
  Malformed_ = new QLabel(QString::fromUtf8(texts::kMalformed).arg(0));
  Malformed_->setObjectName(QStringLiteral("MalformedLabel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  layout->addWidget(Malformed_);
  connect(ListView1_, &QTreeWidget::itemSelectionChanged, this, &TPktDumpForm::ShowSelected);
  connect(ListView1_, &QTreeWidget::itemClicked, this, &TPktDumpForm::ShowSelected);
  resize(700, 480);
}

void TPktDumpForm::ConnectTo(TClientBridge& bridge) {
  FBridge = &bridge;
  connect(&bridge, &TClientBridge::PktParse, this, &TPktDumpForm::AddPacket);
  connect(&bridge, &TClientBridge::PktDirectParse, this, &TPktDumpForm::AddPeerPacket);
  // A frame is dumped before it is parsed: count once the engine is done.
  connect(&bridge, &TClientBridge::PktParse, this,
          [this] { QTimer::singleShot(0, this, &TPktDumpForm::ShowMalformedCount); });
}

void TPktDumpForm::ShowMalformedCount() {
  if (FBridge)
    Malformed_->setText(
        QString::fromUtf8(texts::kMalformed).arg(FBridge->Client().MalformedFrames()));
}

QString TPktDumpForm::MalformedText() const { return Malformed_->text(); }

QTreeWidgetItem* TPktDumpForm::AddRow(const std::uint8_t* buffer, std::uint32_t length,
                                      bool incoming, bool peer) {
  const int kept = static_cast<int>(std::min<std::uint32_t>(length, kMaxFrameBytes));
  if (RowCount() >= kMaxRows) {
    FFrames.pop_front();
    delete ListView1_->takeTopLevelItem(0);
  }
  FFrames.push_back({QByteArray(reinterpret_cast<const char*>(buffer), kept), peer});
  auto* row = new QTreeWidgetItem(ListView1_);
  row->setIcon(0, FIcons.value(incoming ? ICON_OFFLINE : ICON_ONLINE));
  return row;
}

void TPktDumpForm::AddPeerPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming,
                                 std::uint32_t uin) {
  QTreeWidgetItem* row = AddRow(buffer, length, incoming, true);
  row->setText(1, QStringLiteral("Peer %1").arg(uin));
  row->setText(2, QString::number(length >= 2 ? length - 2 : 0));
  if (length >= 3) row->setText(5, QString::fromStdString(icq::PeerPacketName(buffer[2])));
}

void TPktDumpForm::AddPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming) {
  QTreeWidgetItem* row = AddRow(buffer, length, incoming, false);
  const TPacketSummary s = SummarizeFlap(
      buffer, std::min<std::size_t>(length, static_cast<std::size_t>(kMaxFrameBytes)), incoming);
  row->setText(1, s.Channel);
  row->setText(2, s.Length);
  row->setText(3, s.Seq);
  row->setText(4, s.Snac);
  row->setText(5, s.Cmd);
}

int TPktDumpForm::RowCount() const { return ListView1_->topLevelItemCount(); }

QString TPktDumpForm::DumpText() const { return Memo1_->toPlainText(); }

void TPktDumpForm::ShowSelected() {
  QTreeWidgetItem* row = ListView1_->currentItem();
  const int index = row ? ListView1_->indexOfTopLevelItem(row) : -1;
  if (index < 0 || index >= static_cast<int>(FFrames.size())) return;
  const TRecord& record = FFrames[static_cast<std::size_t>(index)];
  const QByteArray& frame = record.Bytes;
  // The FLAP header's own length, but never past the bytes kept.
  const int announced = record.Peer ? frame.size()
                        : frame.size() >= 6
                            ? ((std::uint8_t(frame[4]) << 8) | std::uint8_t(frame[5])) + 6
                            : 0;
  const int shown = std::min<int>(announced, frame.size());
  Memo1_->setPlainText(QString::fromStdString(icq::HexDump(
      reinterpret_cast<const std::uint8_t*>(frame.constData()), static_cast<uint16_t>(shown))));
}

void TPktDumpForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

}  // namespace velmo
