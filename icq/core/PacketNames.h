// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of packets for the packet dump, and its hex dump layout.

#include <cstdint>
#include <string>

#include "icq/core/SnacIds.h"

namespace icq {

// "unknown" for a pair the table lacks.
std::string SnacName(uint16_t Family, uint16_t SubType);
inline std::string SnacName(TSnacId Id) { return SnacName(Id.Family, Id.SubType); }
// "type/subtype" in decimal for a combination the table lacks.
std::string ServerRequestName(uint16_t Type, uint16_t SubType);
// Empty for an unknown first byte.
std::string PeerPacketName(uint8_t FirstByte);
// Lines of 16 bytes: hex digits, then the printable characters; the last,
// padded line has no line end.
std::string HexDump(const uint8_t* Bytes, uint16_t Length);

}  // namespace icq
