// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message kinds: the type byte of a message between users, the same through
// the server and on direct connections, and the kinds of the away-message
// request, one per status that has an away message.

#include <cstdint>

#include "icq/core/Presence.h"

namespace icq {

inline constexpr uint8_t kMsgPlain = 0x01;
inline constexpr uint8_t kMsgFileRequest = 0x03;
inline constexpr uint8_t kMsgUrl = 0x04;
inline constexpr uint8_t kMsgAddedYou = 0x0C;
inline constexpr uint8_t kMsgWebPager = 0x0D;
inline constexpr uint8_t kMsgPlugin = 0x1A;
// Message flags of an away-message request.
inline constexpr uint8_t kMsgFlagsAutoRequest = 3;

struct TAutoMessageKind {
  uint32_t Status;
  uint8_t Kind;
};
inline constexpr TAutoMessageKind kAutoMessageKinds[] = {
    {S_AWAY, 0xE8}, {S_OCCUPIED, 0xE9}, {S_NA, 0xEA}, {S_DND, 0xEB}, {S_FFC, 0xEC},
};

// Away-message kinds have their top three bits set.
constexpr bool IsAutoMessageType(uint8_t Type) { return (Type & 0xE0) == 0xE0; }

// The away-message kind to ask a contact of this status for; 0 when the
// status has no away message.
uint8_t AutoMessageKind(uint32_t ContactStatus);

}  // namespace icq
