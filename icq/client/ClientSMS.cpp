// TICQClient: SMS through the network's SMS service. Its XML documents are
// UTF-8 both ways.

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/ServerRequests.h"

namespace icq {

namespace {
constexpr uint32_t kResultSuccess = 10;
}

void TICQClient::SendSMS(const std::string& destination, const std::string& text) {
  if (!FLoggedIn || text.empty()) return;
  TPacketBuffer pkt;
  BuildCliSendSms(pkt, FlapSeq, MetaSeq, UIN, destination, text, UtcStampText(),
                  AnsiCodePageNumber());
  SendFrame(pkt);
}

void TICQClient::HandleSmsRefused(TPacketBuffer&, const TMetaReply&) {
  if (OnSMSRefused) OnSMSRefused();
}

void TICQClient::HandleSmsAck(TPacketBuffer& pkt, const TMetaReply&) {
  if (TakeIntBE(pkt, 1) != kResultSuccess) return;
  for (int i = 0; i < 12; ++i) TakeIntBE(pkt, 1);
  const std::string xml = TakeText(pkt, static_cast<int>(TakeIntLE(pkt, 2)));
  if (OnSMSAck)
    OnSMSAck(ValidUtf8(XmlTagText("source", xml)), ValidUtf8(XmlTagText("network", xml)),
             ValidUtf8(XmlTagText("message_id", xml)), XmlTagText("deliverable", xml) == "Yes");
}

void TICQClient::HandleSmsReply(TPacketBuffer& pkt) {
  for (int i = 0; i < 7; ++i) TakeIntBE(pkt, 1);
  const std::string xml = TakeDwordLenTextLE(pkt);
  if (OnSMSReply)
    OnSMSReply(ValidUtf8(XmlTagText("source", xml)), ValidUtf8(XmlTagText("sender", xml)),
               ValidUtf8(XmlTagText("time", xml)), ValidUtf8(XmlTagText("text", xml)));
}

}  // namespace icq
