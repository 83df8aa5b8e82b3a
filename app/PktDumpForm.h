// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every FLAP frame the client sends or receives, and every packet of its
// direct connections, one row each, with the hex dump of the selected one,
// and how many received frames the engine found malformed. Created hidden at
// start; closing only hides it.

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <deque>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmo {

class TClientBridge;

class TPktDumpForm final : public QWidget {
  Q_OBJECT

 public:
  // Frames kept at most; the oldest rows go first, so a long session does
  // not grow without bound.
  static constexpr int kMaxRows = 5000;
  static constexpr int kMaxFrameBytes = 8192;

  explicit TPktDumpForm(const QList<QIcon>& statusIcons);

  // Adds every frame the bridge's client sends or receives and follows its
  // count of malformed frames.
  void ConnectTo(TClientBridge& bridge);
  void AddPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming);
  // A peer packet (length prefix and body): the peer's UIN and the packet's name.
  void AddPeerPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming,
                     std::uint32_t uin);
  int RowCount() const;
  QTreeWidget* List() const { return FListView1; }
  QString DumpText() const;
  QString MalformedText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSelected();
  QTreeWidgetItem* AddRow(const std::uint8_t* buffer, std::uint32_t length, bool incoming,
                          bool peer);
  void ShowMalformedCount();

  QList<QIcon> FIcons;
  QTreeWidget* FListView1;
  QPlainTextEdit* FMemo1;
  QLabel* FMalformed;
  QPointer<TClientBridge> FBridge;  // its client's malformed-frame count
  struct TRecord {
    QByteArray Bytes;
    bool Peer = false;  // shown whole; a FLAP frame by its header's length
  };
  std::deque<TRecord> FFrames;  // in the order of the rows
};

}  // namespace velmo
