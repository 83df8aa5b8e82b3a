// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One peer connection: frames the byte stream of its socket into packets,
// runs the handshake and hands message packets to its manager.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "icq/core/PacketBuffer.h"
#include "icq/core/Types.h"
#include "icq/direct/PeerPackets.h"
#include "icq/net/MySocket.h"

namespace icq {

class TicqBaseDC;
class TicqDCM;

// What the manager knows of one peer (or of itself). Addresses are the four
// bytes as sent on the wire, read as a big-endian number.
struct TUserRecord {
  uint32_t UIN = 0;
  uint32_t Cookie = 0;
  uint32_t ExternalIP = 0;
  uint32_t InternalIP = 0;
  uint16_t Port = 0;
  bool Established = false;
  uint64_t LastActivity = 0;  // monotonic milliseconds
  // Slot 0 holds the message connection; 1 to 3 are kept for file transfers.
  // The manager clears a slot whenever it removes the connection in it.
  std::array<TicqBaseDC*, 4> Slots{};
};

class TicqBaseDC {
 public:
  TicqBaseDC(TicqDCM& Manager, std::unique_ptr<TMySocket> Socket, bool Accepted,
             TUserRecord* Record);
  virtual ~TicqBaseDC();
  TicqBaseDC(const TicqBaseDC&) = delete;
  TicqBaseDC& operator=(const TicqBaseDC&) = delete;

  virtual void DoError(TErrorType ErrorType, const std::string& ErrorMsg);
  virtual bool Connect() = 0;
  virtual void Close() = 0;
  // Sends one body with its length prefix; false (and the connection dropped)
  // when the socket is not connected.
  virtual bool SendPacket(const TPacketBuffer& Packet);
  // Packet holds the length prefix and the body (Count bytes in all); true
  // when it was a handshake packet consumed here.
  virtual bool HandlePacket(const uint8_t* Packet, uint32_t Count);

  uint32_t RemoteUIN = 0;
  const bool Accepted;
  // Set for a file-transfer connection before its Connect; unused otherwise.
  uint16_t TransferPort = 0;
  uint16_t TransferSeq = 0;

  TUserRecord& Record() { return *FRecord; }
  TMySocket& Socket() { return *FSocket; }
  // The manager has removed the connection; nothing of it may run any more.
  bool Dropped() const { return FDropped; }

 protected:
  // Hands the connection back to the manager to be closed and freed.
  void Drop();
  TicqDCM& Manager() { return FManager; }
  // Our PEER_INIT to the record's peer.
  void SendOwnInit();

 private:
  friend class TicqDCM;
  // Runs a notification of the socket; frees are deferred while one runs.
  template <typename Fn>
  void Notified(Fn&& Body);
  void DataReceived(const uint8_t* Buffer, uint32_t Length);
  // After the drop: only waits for what was queued to leave, then ends.
  void Linger();
  bool HandlePeerInit(const uint8_t* Body, uint32_t Length);
  // Moves an accepted connection from its temporary record to the peer's.
  bool Identify(uint32_t SenderUIN);

  TicqDCM& FManager;
  std::unique_ptr<TMySocket> FSocket;
  std::unique_ptr<TUserRecord> FTemporary;  // an accepted connection's record until PEER_INIT
  TUserRecord* FRecord = nullptr;
  std::array<uint8_t, 2 + kMaxPeerBody> FRecv{};
  uint32_t FRecvCount = 0;
  uint32_t FExpected = 0;
  int FBusy = 0;
  bool FDropped = false;
  bool FUnsent = false;  // queued bytes the socket has not reported sent
};

class TicqDCnormal : public TicqBaseDC {
 public:
  using TicqBaseDC::TicqBaseDC;
  // Connects to the record's external address and port; false for an
  // accepted connection.
  bool Connect() override;
  void Close() override;
  bool HandlePacket(const uint8_t* Packet, uint32_t Count) override;
};

}  // namespace icq
