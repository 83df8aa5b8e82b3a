// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: typing notices, both ways.

#include "icq/client/ClientImpl.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/StoredListPackets.h"
#include "icq/packets/incoming/StoredListParsers.h"

namespace icq {

void TICQClient::SendTyping(uint32_t UIN, TTypingState State) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliTyping(pkt, FImpl->FFlapSeq, UIN, State);
  FImpl->SendFrame(pkt);
}

bool TICQClient::TImpl::HandleTyping(TWireReader& r) {
  const auto notice = ParseTypingNotice(r);
  if (!notice) return false;
  // A state this client does not know is dropped, not guessed.
  if (notice->State > TYPING_BEGUN) return true;
  if (Self.OnTyping) Self.OnTyping(notice->UIN, static_cast<TTypingState>(notice->State));
  return true;
}

}  // namespace icq
