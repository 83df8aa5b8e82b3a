// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: the direct-connection manager's place in the session and the
// messages that arrive on peer connections. The manager is created at each
// login (unless DisableDirectConnections) and announced in the status sent
// at the end of the login; until it exists, the status announces no direct
// connections (address, port and cookie 0).

#include <arpa/inet.h>

#include <algorithm>
#include <vector>

#include "icq/client/ClientImpl.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/TextFormat.h"
#include "icq/direct/DirectControl.h"
#include "icq/direct/PeerPackets.h"
#include "icq/direct/PeerScramble.h"
#include "icq/net/ProxySockets.h"
#include "icq/packets/incoming/PeerMessageParsers.h"

namespace icq {

// Ties the direct-connection manager into the client. It is built with callbacks that forward its
// errors and packet dumps to the client's handlers and its peer packets to HandleDirectPacket. It
// is torn down by clearing those callbacks before it is freed. Each incoming peer packet loses a
// 2-byte prefix and is then unscrambled, parsed and turned into client events. Acks and cancels
// get no reply, auto-away requests are answered with the away text, file requests wait for the
// user's answer, and the rest are acknowledged. Packets that fail to unscramble or parse are only
// counted.
void TICQClient::TImpl::StartDirectControl() {
  FDirect = std::make_unique<TDirectControl>(FMainThread, UIN);
  // Each callback captures this, so StopDirectControl must clear them before freeing the manager.
  FDirect->OnError = [this](TicqBaseDC*, TErrorType type, const std::string& msg) {
    if (Self.OnError) Self.OnError(type, msg);
  };
  FDirect->OnPeerDump = [this](const uint8_t* buffer, uint32_t length, bool incoming,
                               uint32_t uin) {
    if (Self.OnPktDirectParse) Self.OnPktDirectParse(buffer, length, incoming, uin);
  };
  FDirect->OnPeerPacket = [this](TMySocket*, uint32_t uin, uint32_t length, const uint8_t* packet) {
    HandleDirectPacket(uin, packet, length);
  };
}

void TICQClient::TImpl::StopDirectControl() {
  if (!FDirect) return;
  // Clearing first means no callback reaches this object while the manager is being destroyed.
  FDirect->OnError = nullptr;
  FDirect->OnPeerDump = nullptr;
  FDirect->OnPeerPacket = nullptr;
  FDirect.reset();
}

std::vector<TDirectPeer> TICQClient::DirectPeers() const {
  std::vector<TDirectPeer> peers;
  // With no manager (not logged in, or direct connections disabled), the list is empty.
  if (!FImpl->FDirect) return peers;
  for (const auto& user : FImpl->FDirect->Users())
    peers.push_back({.UIN = user->UIN,
                     .ExternalIP = DottedAddress(htonl(user->ExternalIP)),
                     .InternalIP = DottedAddress(htonl(user->InternalIP)),
                     .Port = user->Port,
                     .Established = user->Established});
  return peers;
}

bool TICQClient::TImpl::DirectControlActive() const { return FDirect != nullptr; }
uint16_t TICQClient::TImpl::DirectControlPort() const { return FDirect ? FDirect->Port() : 0; }

void TICQClient::TImpl::RegisterDirectPeer(uint32_t uin, uint32_t cookie, uint16_t port,
                                           uint32_t internalIP, uint32_t externalIP) {
  // A peer reported while no manager exists is dropped, not queued.
  if (FDirect) FDirect->AddUser(uin, cookie, port, internalIP, externalIP);
}

void TICQClient::TImpl::HandleDirectPacket(uint32_t uin, const uint8_t* packet, uint32_t length) {
  // Fewer than 2 bytes cannot hold the prefix skipped below.
  if (length < 2) {
    ++FMalformedPeerPackets;
    return;
  }
  // The body is copied because unscrambling works in place and the caller's buffer is const.
  std::vector<uint8_t> body(packet + 2, packet + length);
  const bool verified =
      UnscramblePeerPacket(body.data(), static_cast<uint32_t>(body.size()), kPeerVersion);
  // A packet that fails the unscramble check is never parsed and counts as malformed.
  const auto msg = verified ? ParsePeerMessage(body.data(), body.size()) : std::nullopt;
  if (!msg) {
    ++FMalformedPeerPackets;
    return;
  }
  // Handlers receive the sender's UIN as decimal text.
  const std::string from = std::to_string(uin);
  switch (msg->Kind) {
    case TPeerMsgKind::Ack:
      // An ack that carries a file port opens the file connection for that sequence. An ack is
      // never acknowledged back.
      if (msg->FileAckPort && FDirect)
        FDirect->ConnectFileTransfer(uin, *msg->FileAckPort, msg->Header.Seq);
      if (Self.OnDirectPacketAck) Self.OnDirectPacketAck(msg->Header.Seq);
      return;
    // A cancel is neither reported nor acknowledged.
    case TPeerMsgKind::Cancel: return;
    case TPeerMsgKind::Text: RaiseTextMessage(kMsgPlain, msg->Text, from); break;
    case TPeerMsgKind::AutoRequest: {
      // The reply is the answer: no separate acknowledgement.
      if (!FDirect) return;
      TPacketBuffer reply;
      // The current away text goes back with the request's type word and sequence.
      BuildPeerAutoReply(reply, AutoAwayMessage, msg->Header.TypeWord, msg->Header.Seq);
      FDirect->SendToUIN(uin, reply);
      return;
    }
    case TPeerMsgKind::Plugin:
      switch (msg->Plugin) {
        case TPluginKind::Contacts:
          if (Self.OnContactListRecv) Self.OnContactListRecv(from, msg->Contacts);
          break;
        case TPluginKind::Url:
          if (Self.OnURLRecv) Self.OnURLRecv(msg->Url.Description, msg->Url.URL, from);
          break;
        case TPluginKind::ContactsRequest:
          if (Self.OnContactListRequest) Self.OnContactListRequest(from, msg->Reason);
          break;
        case TPluginKind::File: {
          // The request carries the sequence and port needed to answer it later. No ack is sent
          // here.
          TFTRequestRec request;
          request.ReqType = 0;
          request.UIN = uin;
          request.Seq = msg->Header.Seq;
          request.Description = msg->FileDescription;
          request.Port = msg->FilePort;
          request.FileName = msg->FileName;
          request.FileSize = msg->FileSize;
          if (Self.OnFTRequest) Self.OnFTRequest(request);
          return;  // answered by accepting or declining the file
        }
        case TPluginKind::Other: break;
      }
      break;
    case TPeerMsgKind::Other: break;
  }
  // A handler above may have logged in again and freed the manager.
  if (!FDirect) return;
  // Text, the plugin kinds other than file, and unknown kinds all reach here and are acknowledged
  // with their sequence.
  TPacketBuffer ack;
  BuildPeerAck(ack, msg->Header.Seq);
  FDirect->SendToUIN(uin, ack);
}

}  // namespace icq
