// TICQClient: SMS through the network's SMS service.

#include "icq/client/ICQClient.h"

namespace icq {

// Not handled yet: the request and its replies.
void TICQClient::SendSMS(const std::string&, const std::string&) {}
void TICQClient::HandleSmsRefused(TPacketBuffer&, const TMetaReply&) {}
void TICQClient::HandleSmsAck(TPacketBuffer&, const TMetaReply&) {}

}  // namespace icq
