// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders of the server-stored list requests and edits (family 0x0013)
// and of typing notices.

#include <cstdint>
#include <span>

#include "icq/core/PacketBuffer.h"
#include "icq/core/SnacIds.h"
#include "icq/packets/StoredListItem.h"

namespace icq {

// CLI_REQUNKNOWN: the list's limits.
void BuildCliReqListRights(TPacketBuffer& Pkt, uint16_t& FlapSeq);
// CLI_REQROSTER: the list unless it still has this time and item count.
void BuildCliReqRoster(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Changed, uint16_t Count);
// CLI_UNKNOWN1: the list is in; presence for it may start.
void BuildCliActivateList(TPacketBuffer& Pkt, uint16_t& FlapSeq);
// CLI_ADDSTART / CLI_ADDEND around every edit; AllowAuth lets the server
// take contacts that wait for authorisation.
void BuildCliEditStart(TPacketBuffer& Pkt, uint16_t& FlapSeq, bool AllowAuth);
void BuildCliEditEnd(TPacketBuffer& Pkt, uint16_t& FlapSeq);
// CLI_ADDBUDDY, CLI_UPDATEGROUP or CLI_DELETEBUDDY (Op) with whole items.
// Returns how many of Items fit in the one packet (at least one).
size_t BuildCliListItems(TPacketBuffer& Pkt, uint16_t& FlapSeq, TSnacId Op,
                         std::span<const TSsiItem> Items);
// One item as it goes on the wire (also what the parsers read back).
void PutSsiItem(TPacketBuffer& Pkt, const TSsiItem& Item);

// Typing notice states (SNAC 0x0004/0x0014).
enum TTypingState : uint16_t {
  TYPING_FINISHED = 0,
  TYPING_PAUSED = 1,
  TYPING_BEGUN = 2,
};
void BuildCliTyping(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, TTypingState State);

}  // namespace icq
