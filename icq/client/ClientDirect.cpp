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
#include "icq/packets/incoming/MessageContent.h"

namespace icq {

namespace {

// Offsets in an unscrambled PEER_MSG body.
constexpr uint16_t kTypeWordEnd = 25;
constexpr uint16_t kPluginNameAt = kTypeWordEnd + 27;
constexpr size_t kFileAckMarkAt = 56;  // "Fi" of a file acknowledgement
constexpr uint16_t kFileAckPortTextAt = 79;

void Skip(TPacketBuffer& pkt, uint32_t count) {
  pkt.Len = static_cast<uint16_t>(std::min<uint32_t>(pkt.Len + count, kPacketCapacity));
}

}  // namespace

void TICQClient::TImpl::StartDirectControl() {
  FDirect = std::make_unique<TDirectControl>(FMainThread, UIN);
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
  FDirect->OnError = nullptr;
  FDirect->OnPeerDump = nullptr;
  FDirect->OnPeerPacket = nullptr;
  FDirect.reset();
}

std::vector<TDirectPeer> TICQClient::DirectPeers() const {
  std::vector<TDirectPeer> peers;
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
  if (FDirect) FDirect->AddUser(uin, cookie, port, internalIP, externalIP);
}

void TICQClient::TImpl::HandleDirectPacket(uint32_t uin, const uint8_t* packet, uint32_t length) {
  if (length < 2) return;
  std::vector<uint8_t> body(packet + 2, packet + length);
  if (!UnscramblePeerPacket(body.data(), static_cast<uint32_t>(body.size()), kPeerVersion)) return;
  const std::optional<TPeerMsgHeader> header = ParsePeerMsgHeader(body.data(), body.size());
  if (!header) return;
  TPacketBuffer pkt;
  LoadPacket(pkt, body.data(), body.size());
  const std::string from = std::to_string(uin);

  if (header->Command == kPeerCmdAck) {
    if (body.size() >= kFileAckMarkAt + 2 && body[kFileAckMarkAt] == 'F' &&
        body[kFileAckMarkAt + 1] == 'i') {
      pkt.Len = kFileAckPortTextAt;
      TakeDwordLenTextLE(pkt);
      const auto port = static_cast<uint16_t>(TakeIntBE(pkt, 2));
      if (FDirect) FDirect->ConnectFileTransfer(uin, port, header->Seq);
    }
    if (Self.OnDirectPacketAck) Self.OnDirectPacketAck(header->Seq);
    return;
  }
  if (header->Command == kPeerCmdCancel) return;

  if (header->Command == kPeerCmdMessage) {
    if (header->TypeWord == kMsgPlain) {
      pkt.Len = kPeerMsgHeaderSize;
      Skip(pkt, 2);  // priority
      RaiseTextMessage(kMsgPlain, TakeZText(pkt), from);
    } else if (IsPeerAutoRequest(header->TypeWord)) {
      // The reply is the answer: no separate acknowledgement.
      if (!FDirect) return;
      TPacketBuffer reply;
      BuildPeerAutoReply(reply, AutoAwayMessage, header->TypeWord, header->Seq);
      FDirect->SendToUIN(uin, reply);
      return;
    } else if (header->TypeWord == kMsgPlugin) {
      pkt.Len = kPluginNameAt;
      const std::string name = TakeDwordLenTextLE(pkt);
      switch (PluginKindOf(name)) {
        case TPluginKind::Contacts: {
          Skip(pkt, 19);
          std::vector<std::string> contacts;
          ParseContactList(TakeDwordLenTextLE(pkt), contacts);
          if (Self.OnContactListRecv) Self.OnContactListRecv(from, std::move(contacts));
          break;
        }
        case TPluginKind::Url: {
          Skip(pkt, 19);
          const TUrlParts url = SplitUrlText(TakeDwordLenTextLE(pkt));
          if (Self.OnURLRecv) Self.OnURLRecv(url.Description, url.URL, from);
          break;
        }
        case TPluginKind::ContactsRequest: {
          Skip(pkt, 19);
          const std::string reason = AnsiTextToUtf8(TakeDwordLenTextLE(pkt));
          if (Self.OnContactListRequest) Self.OnContactListRequest(from, reason);
          break;
        }
        case TPluginKind::File: {
          Skip(pkt, 19);
          TFTRequestRec request;
          request.ReqType = 0;
          request.UIN = uin;
          request.Seq = header->Seq;
          request.Description = AnsiTextToUtf8(TakeDwordLenTextLE(pkt));
          request.Port = static_cast<uint16_t>(TakeIntBE(pkt, 2));
          Skip(pkt, 2);
          request.FileName = AnsiTextToUtf8(TakeZText(pkt));
          request.FileSize = TakeIntLE(pkt, 4);
          if (Self.OnFTRequest) Self.OnFTRequest(request);
          return;  // answered by accepting or declining the file
        }
        case TPluginKind::Other: break;
      }
    }
  }
  // A handler above may have logged in again and freed the manager.
  if (!FDirect) return;
  TPacketBuffer ack;
  BuildPeerAck(ack, header->Seq);
  FDirect->SendToUIN(uin, ack);
}

}  // namespace icq
