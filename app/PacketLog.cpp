// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PacketLog.h"

#include "app/ClientBridge.h"

#include <QTimer>
#include <algorithm>

namespace velmo {

TPacketLog::TPacketLog(QObject* parent) : QObject(parent) {}

void TPacketLog::ConnectTo(TClientBridge& bridge) {
  FBridge = &bridge;
  // Each PktParse frame is logged as a FLAP frame and each PktDirectParse packet as a peer packet
  // with its UIN; both go through Add, which emits Added.
  connect(&bridge, &TClientBridge::PktParse, this, &TPacketLog::AddPacket);
  connect(&bridge, &TClientBridge::PktDirectParse, this, &TPacketLog::AddPeerPacket);
  // A frame is dumped before it is parsed: counted once the engine is done.
  connect(&bridge, &TClientBridge::PktParse, this,
          [this] { QTimer::singleShot(0, this, &TPacketLog::FrameHandled); });
}

std::uint32_t TPacketLog::MalformedFrames() const {
  // FBridge is a QPointer, so this gives 0 both before ConnectTo and after the bridge is
  // destroyed.
  return FBridge ? FBridge->Client().MalformedFrames() : 0;
}

void TPacketLog::AddPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming) {
  Add(buffer, length, incoming, false, 0);
}

void TPacketLog::AddPeerPacket(const std::uint8_t* buffer, std::uint32_t length, bool incoming,
                               std::uint32_t uin) {
  Add(buffer, length, incoming, true, uin);
}

void TPacketLog::Add(const std::uint8_t* buffer, std::uint32_t length, bool incoming, bool peer,
                     std::uint32_t uin) {
  // The front record is dropped before the push, so the size never goes above kMaxRecords;
  // TPktDumpForm::AddNewest counts on this order to drop its own first row.
  if (static_cast<int>(FRecords.size()) >= kMaxRecords) FRecords.pop_front();
  // Only a prefix is copied: a 10000-byte frame keeps 8192 bytes, while Length still records
  // 10000.
  const int kept = static_cast<int>(std::min<std::uint32_t>(length, kMaxFrameBytes));
  FRecords.push_back(
      {QByteArray(reinterpret_cast<const char*>(buffer), kept), length, incoming, peer, uin});
  emit Added();
}

}  // namespace velmo
