// TICQClient: SMS through the network's SMS service. Replies of the SMS
// service's owner arrive as channel-4 messages (ClientMessaging.cpp).

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/ServerRequests.h"
#include "icq/packets/incoming/MetaParsers.h"

namespace icq {

void TICQClient::SendSMS(const std::string& destination, const std::string& text) {
  if (!FLoggedIn || text.empty()) return;
  TPacketBuffer pkt;
  BuildCliSendSms(pkt, FFlapSeq, FMetaSeq, UIN, destination, text, UtcStampText(),
                  AnsiCodePageNumber());
  SendFrame(pkt);
}

bool TICQClient::HandleSmsRefused(TWireReader&, const TMetaHeader&) {
  if (OnSMSRefused) OnSMSRefused();
  return true;
}

bool TICQClient::HandleSmsAck(TWireReader& r, const TMetaHeader&) {
  const auto ack = ParseSmsAck(r);
  if (!ack) return false;
  if (ack->Success && OnSMSAck) OnSMSAck(ack->Source, ack->Network, ack->MsgId, ack->Deliverable);
  return true;
}

}  // namespace icq
