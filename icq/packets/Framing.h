// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame layouts shared by every builder: a SNAC packet on FLAP channel 2 and
// the server-request envelope CLI_TOICQSRV.

#include <cstdint>

#include "icq/core/MetaIds.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/SnacIds.h"

namespace icq {

inline constexpr uint8_t kChannelSignOn = 1;
inline constexpr uint8_t kChannelSnac = 2;
inline constexpr uint8_t kChannelSignOff = 4;
inline constexpr uint8_t kChannelKeepAlive = 5;

// FLAP header on channel 2 and a SNAC header with flags 0; the caller appends
// the body and calls FinishFlap.
void BeginSnacPacket(TPacketBuffer& Pkt, uint16_t& FlapSeq, TSnacId Snac, uint32_t RequestId = 0);
// A whole SNAC packet without a body.
void BuildEmptySnac(TPacketBuffer& Pkt, uint16_t& FlapSeq, TSnacId Snac, uint32_t RequestId = 0);

// CLI_TOICQSRV up to the request data, numbered with MetaSeq, which is then
// incremented. The first request of a session (MetaSeq 2) gets request id
// 0x00010002. Close with FinishServerRequest after the request data.
void BeginServerRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                        uint16_t RequestType);
void FinishServerRequest(TPacketBuffer& Pkt);

}  // namespace icq
