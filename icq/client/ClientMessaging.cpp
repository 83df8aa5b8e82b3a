// TICQClient: messages between users and stored offline messages.

#include "icq/client/ICQClient.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/ServerRequests.h"

namespace icq {

void TICQClient::RequestOfflineMessages() {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliReqOfflineMsgs(pkt, FlapSeq, MetaSeq, UIN);
  SendFrame(pkt);
}

void TICQClient::HandleDoneOfflineMsgs(TPacketBuffer&, const TMetaReply&) {
  MetaSeq = 2;
  TPacketBuffer pkt;
  BuildCliAckOfflineMsgs(pkt, FlapSeq, MetaSeq, UIN);
  SendFrame(pkt);
}

// Not handled yet: sending messages and URLs, away-message requests,
// received messages, acknowledgements and stored messages.
void TICQClient::SendMessage(uint32_t, const std::string&) {}
void TICQClient::SendURL(uint32_t, const std::string&, const std::string&) {}
void TICQClient::SendYouWereAdded(uint32_t) {}
void TICQClient::RequestAwayMessage(uint32_t, uint16_t, uint8_t) {}
void TICQClient::HandleRecvMsg(TPacketBuffer&) {}
void TICQClient::HandleClientAck(TPacketBuffer&) {}
void TICQClient::HandleServerAck(TPacketBuffer&) {}
void TICQClient::HandleOfflineMsg(TPacketBuffer&, const TMetaReply&) {}

}  // namespace icq
