// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/direct/PeerConnection.h"

#include <arpa/inet.h>

#include <cstring>

#include "icq/direct/DirectControl.h"
#include "icq/net/ProxySockets.h"

namespace icq {

TicqBaseDC::TicqBaseDC(TicqDCM& Manager, std::unique_ptr<TMySocket> Socket, bool IsAccepted,
                       TUserRecord* Record)
    : Accepted(IsAccepted), FManager(Manager), FSocket(std::move(Socket)), FRecord(Record) {
  // An accepted connection has no record yet; a temporary one stands in until Identify moves it to
  // the peer's. Its LastActivity starts now, so the idle sweep counts from the accept and not from
  // 0, which would drop it at once.
  if (FRecord == nullptr) {
    FTemporary = std::make_unique<TUserRecord>();
    FTemporary->LastActivity = Manager.Now();
    FRecord = FTemporary.get();
  }
  // Every handler except OnDataSent runs through Notified, so the manager delays freeing this
  // object while the handler is still running.
  FSocket->OnDataReceived = [this](TMySocket*, int, const uint8_t* buffer, uint32_t length) {
    Notified([&] { DataReceived(buffer, length); });
  };
  FSocket->OnConnect = [this](TMySocket*) {
    Notified([&] {
      // Only the side that connected sends PEER_INIT first; the accepted side waits for the
      // caller's.
      if (Accepted) return;
      SendOwnInit();
    });
  };
  FSocket->OnDataSent = [this](TMySocket*) { FUnsent = false; };
  FSocket->OnDisconnect = [this](TMySocket*) { Notified([&] { Drop(); }); };
  FSocket->OnConnectError = [this](TMySocket*) { Notified([&] { Drop(); }); };
  FSocket->OnError = [this](TMySocket*, TErrorType type, const std::string& message) {
    // DoError runs the manager's OnError, which may already have dropped this connection.
    Notified([&] {
      DoError(type, message);
      if (!FDropped) Drop();
    });
  };
}

// The handlers capture this, so they are cleared before Close; that way no notification can reach
// an object being destroyed.
TicqBaseDC::~TicqBaseDC() {
  FSocket->OnDataReceived = nullptr;
  FSocket->OnConnect = nullptr;
  FSocket->OnDataSent = nullptr;
  FSocket->OnDisconnect = nullptr;
  FSocket->OnConnectError = nullptr;
  FSocket->OnError = nullptr;
  FSocket->Close();
}

// Incoming data is ignored from here on. The first of data sent, disconnect, connect error or
// error ends the lingering: the manager closes the socket and frees this object after the
// notification returns.
void TicqBaseDC::Linger() {
  FSocket->OnDataReceived = nullptr;
  FSocket->OnConnect = nullptr;
  const auto end = [this](TMySocket*) { FManager.EndLingering(this); };
  FSocket->OnDataSent = end;
  FSocket->OnDisconnect = end;
  FSocket->OnConnectError = end;
  FSocket->OnError = [end](TMySocket* s, TErrorType, const std::string&) { end(s); };
}

// FBusy counts running notifications. While it is above 0, DropConnection posts a task holding the
// last reference, so the object outlives Body. Once dropped, further notifications are ignored.
template <typename Fn>
void TicqBaseDC::Notified(Fn&& Body) {
  if (FDropped) return;
  ++FBusy;
  Body();
  --FBusy;
}

void TicqBaseDC::Drop() {
  if (!FDropped) FManager.DropConnection(this);
}

void TicqBaseDC::DoError(TErrorType ErrorType, const std::string& ErrorMsg) {
  if (auto handler = FManager.OnError) handler(this, ErrorType, ErrorMsg);
}

bool TicqBaseDC::SendPacket(const TPacketBuffer& Packet) {
  if (FDropped) return false;
  if (!FSocket->IsConnected()) {
    Drop();
    return false;
  }
  // The frame is a little-endian length and then the body: a 3-byte body goes out as 03 00 plus
  // the body, 5 bytes in all.
  uint8_t framed[2 + kPacketCapacity];
  framed[0] = static_cast<uint8_t>(Packet.Len);
  framed[1] = static_cast<uint8_t>(Packet.Len >> 8);
  std::memcpy(framed + 2, Packet.Data, Packet.Len);
  const uint32_t count = 2u + Packet.Len;
  // Set before SendData: if OnDataSent fires inside SendData, it clears the flag; set afterwards,
  // the flag would stay true.
  FUnsent = true;
  FSocket->SendData(framed, count);
  FRecord->LastActivity = FManager.Now();
  if (auto handler = FManager.OnPeerDump) handler(framed, count, false, RemoteUIN);
  return true;
}

void TicqBaseDC::SendOwnInit() {
  const TUserRecord& own = FManager.OwnInfo();
  TPeerInit init;
  init.Version = kPeerVersion;
  // The recipient is the record's peer, and both port fields carry our port. This is what
  // HandlePeerInit on the other side compares.
  init.RecipientUIN = FRecord->UIN;
  init.Port = init.Port2 = own.Port;
  init.SenderUIN = FManager.OwnUIN();
  init.ExternalIP = own.ExternalIP;
  init.InternalIP = own.InternalIP;
  init.ConnectionFlag = 4;
  init.Cookie = FRecord->Cookie;
  TPacketBuffer pkt;
  BuildPeerInit(pkt, init);
  SendPacket(pkt);
}

// Reassembles packets byte by byte across reads; a packet split between reads continues where
// FRecvCount stopped.
void TicqBaseDC::DataReceived(const uint8_t* Buffer, uint32_t Length) {
  FRecord->LastActivity = FManager.Now();
  for (uint32_t i = 0; i < Length && !FDropped; ++i) {
    FRecv[FRecvCount++] = Buffer[i];
    if (FRecvCount == 2) {
      // For example, 10 00 gives 16. The check happens before any body byte is stored, so FRecv (2
      // + kMaxPeerBody bytes) is never overrun.
      FExpected = FRecv[0] | (FRecv[1] << 8);
      if (FExpected > kMaxPeerBody) {
        DoError(ERR_INTERNAL, kPeerErrBufferOverrun);
        Drop();
        return;
      }
    }
    if (FRecvCount < 2 || FRecvCount < 2 + FExpected) continue;
    const uint32_t count = FRecvCount;
    // The counters are reset before handling because HandlePacket may send or drop. FRecv keeps
    // the packet until the next byte arrives.
    FRecvCount = 0;
    FExpected = 0;
    if (!HandlePacket(FRecv.data(), count) && !FDropped) {
      if (auto handler = FManager.OnPeerPacket)
        handler(FSocket.get(), FRecord->UIN, count, FRecv.data());
    }
  }
}

bool TicqBaseDC::HandlePacket(const uint8_t* Packet, uint32_t Count) {
  if (auto handler = FManager.OnPeerDump) handler(Packet, Count, true, FRecord->UIN);
  // Count below 3 means there is no body byte to read the type from.
  if (FDropped || Count < 3) return false;
  const uint8_t* body = Packet + 2;
  const uint32_t length = Count - 2;
  switch (body[0]) {
    case PEER_INIT2:
      // The accepting side answers the caller's PEER_INIT2 with its own; the connecting side sent
      // its PEER_INIT2 from HandlePeerInit.
      if (Accepted) {
        TPacketBuffer pkt;
        BuildPeerInit2(pkt, true);
        SendPacket(pkt);
      }
      if (!FDropped) FRecord->Established = true;
      return true;
    case PEER_INIT: return HandlePeerInit(body, length);
    default: return false;
  }
}

// The connection replaces any message connection the peer had in slot 0. FRecord must point at the
// peer's record before the temporary one is freed.
bool TicqBaseDC::Identify(uint32_t SenderUIN) {
  TUserRecord* record = FManager.FindUser(SenderUIN);
  if (record == nullptr) {
    Drop();
    return false;
  }
  RemoteUIN = SenderUIN;
  FManager.CloseConnection(record->Slots[0]);
  record->Slots[0] = this;
  record->LastActivity = FRecord->LastActivity;
  FRecord = record;
  FTemporary.reset();
  return true;
}

bool TicqBaseDC::HandlePeerInit(const uint8_t* Body, uint32_t Length) {
  const std::optional<TPeerInit> init = ParsePeerInit(Body, Length);
  if (!init) {
    DoError(ERR_INTERNAL, kPeerErrPacket);
    return false;
  }
  // Only an accepted connection still on its temporary record identifies itself. A failed Identify
  // has dropped it, and returning true keeps the packet from OnPeerPacket.
  if (Accepted && FTemporary && !Identify(init->SenderUIN)) return true;
  TPacketBuffer pkt;
  // The ack goes out before any check, so a refused caller still gets it; DropConnection lingers
  // until it has left.
  BuildPeerInitAck(pkt);
  SendPacket(pkt);
  if (FDropped) return true;
  // An old version is only reported; the handshake goes on unless the error handler dropped the
  // connection.
  if (init->Version < 7) {
    DoError(ERR_INTERNAL, kPeerErrVersion);
    if (FDropped) return true;
  }
  // The packet must be addressed to us, come from the UIN this connection stands for, carry equal
  // low 16 bits in both port fields, and hold the record's cookie.
  const bool genuine = init->RecipientUIN == FManager.OwnUIN() && init->SenderUIN == RemoteUIN &&
                       static_cast<uint16_t>(init->Port) == static_cast<uint16_t>(init->Port2) &&
                       init->Cookie == FRecord->Cookie;
  if (!genuine) {
    DoError(ERR_INTERNAL, kPeerErrSecurity);
    Drop();
    return true;
  }
  switch (init->ConnectionFlag) {
    case 1:
    case 2:
    case 4:
      // With flag 1, 2 or 4, the accepting side replies with its own PEER_INIT, and the connecting
      // side follows with PEER_INIT2.
      if (Accepted) {
        SendOwnInit();
      } else {
        BuildPeerInit2(pkt, false);
        SendPacket(pkt);
      }
      return true;
    default:
      DoError(ERR_INTERNAL, kPeerErrProxyType);
      Drop();
      return true;
  }
}

bool TicqDCnormal::Connect() {
  if (Accepted) return false;
  // The address is kept as a big-endian number; htonl turns it back into wire byte order for
  // DottedAddress. A non-zero TransferPort picks the file-transfer port over the record's.
  Socket().Host = DottedAddress(htonl(Record().ExternalIP));
  Socket().Port = TransferPort != 0 ? TransferPort : Record().Port;
  Socket().Connect();
  return true;
}

void TicqDCnormal::Close() {
  Socket().Close();
  Record().Established = false;
}

bool TicqDCnormal::HandlePacket(const uint8_t* Packet, uint32_t Count) {
  return TicqBaseDC::HandlePacket(Packet, Count);
}

}  // namespace icq
