// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames the client sends and receives and the packets of its direct
// connections, kept from the start for the packet-dump window, which is
// made only when first opened: the bytes alone, described when shown.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <deque>

namespace velmo {

class TClientBridge;

class TPacketLog final : public QObject {
  Q_OBJECT

 public:
  // Records kept at most; the oldest go first, so a long session does not
  // grow without bound.
  static constexpr int kMaxRecords = 5000;
  static constexpr int kMaxFrameBytes = 8192;

  struct TRecord {
    QByteArray Bytes;          // at most kMaxFrameBytes of the packet
    std::uint32_t Length = 0;  // the whole packet's
    bool Incoming = false;
    bool Peer = false;      // shown whole; a FLAP frame by its header's length
    std::uint32_t Uin = 0;  // a peer packet's peer
  };

  explicit TPacketLog(QObject* parent = nullptr);

  // Keeps every frame the bridge's client sends or receives and follows
  // its count of malformed frames.
  void ConnectTo(TClientBridge& bridge);
  void AddPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming);
  void AddPeerPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming,
                     std::uint32_t uin);
  const std::deque<TRecord>& Records() const { return FRecords; }
  // Received frames the engine found malformed; 0 without a client.
  std::uint32_t MalformedFrames() const;

 signals:
  // A record was put at the back (the front one dropped first when full).
  void Added();
  // A FLAP frame was handled: the malformed count may have changed.
  void FrameHandled();

 private:
  void Add(const std::uint8_t* buffer, std::uint32_t length, bool incoming, bool peer,
           std::uint32_t uin);

  QPointer<TClientBridge> FBridge;
  std::deque<TRecord> FRecords;
};

}  // namespace velmo
