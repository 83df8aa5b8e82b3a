// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The direct-connection manager: listens for peer connections, keeps one
// record per peer the server announced and the live connections, checks each
// caller's handshake against its record and closes idle connections.
//
// Everything runs on the main thread. A connection removed while one of its
// own notifications runs is freed only after that notification returns.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "icq/direct/PeerConnection.h"
#include "icq/net/SrvSocket.h"
#include "icq/net/ThreadTimer.h"

namespace icq {

class TicqDCM {
 public:
  TicqDCM(TMainThread& Main, uint32_t UIN);
  virtual ~TicqDCM();
  TicqDCM(const TicqDCM&) = delete;
  TicqDCM& operator=(const TicqDCM&) = delete;

  // The listening port (0 when no port of the range was free).
  uint16_t Port() const { return FOwnInfo.Port; }
  const TUserRecord& OwnInfo() const { return FOwnInfo; }
  uint32_t OwnUIN() const { return FOwnUIN; }

  // Records a peer the server announced (addresses as read from the wire); a
  // known peer gets the new details and loses its connections.
  void AddUser(uint32_t UIN, uint32_t Cookie, uint16_t Port, uint32_t InternalIP,
               uint32_t ExternalIP);
  // Sends on the peer's established message connection.
  bool SendToUIN(uint32_t UIN, const TPacketBuffer& Packet);
  // Closes the connection a slot refers to (if it is live) and clears the slot.
  void CloseConnection(TicqBaseDC*& Slot);
  void RemoveUser(uint32_t UIN);
  // Starts the file-transfer connection of the peer's third slot, if any.
  void ConnectFileTransfer(uint32_t UIN, uint16_t Port, uint16_t Seq);
  // Opens a message connection to a known peer (this side sends PEER_INIT).
  bool ConnectToUser(uint32_t UIN);
  // Closes message connections without traffic for kIdleLimitMs.
  void SweepIdle();
  // The program is idle: every peer socket gives back the room its empty
  // buffers keep.
  void ReleaseSpareMemory();
  size_t KeptBufferBytes() const;

  const std::vector<std::unique_ptr<TUserRecord>>& Users() const { return FUsers; }
  const std::vector<std::shared_ptr<TicqBaseDC>>& Connections() const { return FConnections; }
  TUserRecord* FindUser(uint32_t UIN);
  const TUserRecord* FindUser(uint32_t UIN) const;

  static constexpr uint64_t kIdleLimitMs = 324000;

  // Monotonic milliseconds; tests replace it.
  std::function<uint64_t()> Clock;
  uint64_t Now() const { return Clock(); }

  std::function<void(TicqBaseDC* Sender, TErrorType ErrorType, const std::string& ErrorMsg)>
      OnError;
  std::function<void(const uint8_t* Buffer, uint32_t BufLen, bool Incoming, uint32_t UIN)>
      OnPeerDump;
  std::function<void(TMySocket* Socket, uint32_t UIN, uint32_t Length, const uint8_t* Packet)>
      OnPeerPacket;

 private:
  friend class TicqBaseDC;
  // Listens on a free port of the range; the port, or 0 when none was found.
  uint16_t Listen();
  void Accept(std::unique_ptr<TMySocket> Socket);
  // Removes a connection from the list and every slot, closes it and frees
  // it now or, while one of its notifications runs, once that returns.
  void DropConnection(TicqBaseDC* Connection);
  // Runs the idle sweep's timer exactly while there are connections.
  void SweepWhileConnected();
  void CloseSlots(TUserRecord& Record);
  // A dropped connection whose last packets are still leaving has gone.
  void EndLingering(TicqBaseDC* Connection);

  TMainThread& FMain;
  uint32_t FOwnUIN;
  TUserRecord FOwnInfo;
  std::unique_ptr<TSrvSocket> FServer;
  std::unique_ptr<TThreadTimer> FTimer;
  std::vector<std::unique_ptr<TUserRecord>> FUsers;
  // FUsers by UIN: every online notice of a long list looks one up.
  std::unordered_map<uint32_t, TUserRecord*> FUsersByUin;
  std::vector<std::shared_ptr<TicqBaseDC>> FConnections;
  std::vector<std::shared_ptr<TicqBaseDC>> FLingering;
};

class TDirectControl : public TicqDCM {
 public:
  using TicqDCM::TicqDCM;
};

// The peer-connection error texts (English only).
inline constexpr const char* kPeerErrBufferOverrun = "Buffer Overrun Error";
inline constexpr const char* kPeerErrVersion =
    "Can not estabilish direct connection due to client using an unsupported protocol version.";
inline constexpr const char* kPeerErrSecurity =
    "Can not estabilish direct connection due to security issues.";
inline constexpr const char* kPeerErrProxyType =
    "Can not estabilish direct connection due to client using an unsupported proxy type.";
inline constexpr const char* kPeerErrPacket =
    "Can not estabilish direct connection due to Packet Error.";

}  // namespace icq
