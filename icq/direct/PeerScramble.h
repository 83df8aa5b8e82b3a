// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scrambling of peer message packets (protocol version 8): every body after
// its type byte is XORed with a key derived from a check value and a fixed
// table that all clients of this protocol version share.

#include <cstdint>

namespace icq {

// The shared table: 304 characters and the terminating NUL; only the first
// 256 bytes are indexed.
extern const char CheckData[305];

// Scrambles Body (Length bytes, type byte included when Version > 6) in
// place and writes the check value into its first data word. Data of 10
// bytes or less cannot carry a check value and is left alone.
void ScramblePeerPacket(uint8_t* Body, uint32_t Length, uint8_t Version);

// Unscrambles Body in place; true when its check value holds. Data too short
// to carry one is refused untouched.
bool UnscramblePeerPacket(uint8_t* Body, uint32_t Length, uint8_t Version);

}  // namespace icq
