// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replies of the server-stored list (family 0x0013) and typing notices.
// Each parser takes the SNAC data after the SNAC header (and its extra
// block) and returns its record, or nothing when the packet is cut or
// claims more than it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "icq/packets/StoredListItem.h"
#include "icq/packets/StoredListPackets.h"
#include "icq/packets/incoming/WireReader.h"

namespace icq {

// One item at the reader's cursor. A TLV running past the item's block ends
// the block; the reader then stands after the block.
TSsiItem ReadSsiItem(TWireReader& R);

// One SNAC of SRV_REPLYROSTER: its items and the time of the last change
// that ends it (0 when the SNAC stops before it).
struct TSsiListPart {
  uint8_t Version = 0;
  std::vector<TSsiItem> Items;
  uint32_t Changed = 0;
};
std::optional<TSsiListPart> ParseSsiListPart(TWireReader& R);

// SRV_REPLYROSTEROK: the list is as the client has it.
struct TSsiUpToDate {
  uint32_t Changed = 0;
  uint16_t Count = 0;
};
std::optional<TSsiUpToDate> ParseSsiUpToDate(TWireReader& R);

// SRV_REPLYUNKNOWN: the most items of each type (index = item type), from
// TLV 0x0004; empty when the server sent none.
std::optional<std::vector<uint16_t>> ParseSsiRights(TWireReader& R);

// SRV_UPDATEACK of an edit: one result code per item, in order.
std::optional<std::vector<uint16_t>> ParseSsiResults(TWireReader& R);

// A typing notice from another user.
struct TTypingNotice {
  std::string UIN;
  uint16_t State = 0;
};
std::optional<TTypingNotice> ParseTypingNotice(TWireReader& R);

}  // namespace icq
