// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: SMS through the network's SMS service. Replies of the SMS
// service's owner arrive as channel-4 messages (ClientMessaging.cpp).

#include "icq/client/ClientImpl.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/ServerRequests.h"
#include "icq/packets/incoming/MetaParsers.h"

namespace icq {

void TICQClient::SendSMS(const std::string& destination, const std::string& text) {
  if (!FImpl->FLoggedIn || text.empty()) return;
  TPacketBuffer pkt;
  BuildCliSendSms(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, destination, text, UtcStampText(),
                  AnsiCodePageNumber());
  FImpl->SendFrame(pkt);
}

bool TICQClient::TImpl::HandleSmsRefused(TWireReader&, const TMetaHeader&) {
  if (Self.OnSMSRefused) Self.OnSMSRefused();
  return true;
}

bool TICQClient::TImpl::HandleSmsAck(TWireReader& r, const TMetaHeader&) {
  const auto ack = ParseSmsAck(r);
  if (!ack) return false;
  if (ack->Success && Self.OnSMSAck)
    Self.OnSMSAck(ack->Source, ack->Network, ack->MsgId, ack->Deliverable);
  return true;
}

}  // namespace icq
