// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Client capability identifiers: the block this client announces at login,
// the server-relay one its channel-2 messages carry, and the ones it
// recognises in a contact's block (each sets one bit of UserCaps). One table
// for sending and recognising.

#include <array>
#include <cstdint>

namespace icq {

using TCapability = std::array<uint8_t, 16>;

inline constexpr TCapability kCapIcq = {0x09, 0x46, 0x13, 0x44, 0x4C, 0x7F, 0x11, 0xD1,
                                        0x82, 0x22, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
inline constexpr TCapability kCapRichText = {0x97, 0xB1, 0x27, 0x51, 0x24, 0x3C, 0x43, 0x34,
                                             0xAD, 0x22, 0xD6, 0xAB, 0xF7, 0x3F, 0x14, 0x92};
inline constexpr TCapability kCapServerRelay = {0x09, 0x46, 0x13, 0x49, 0x4C, 0x7F, 0x11, 0xD1,
                                                0x82, 0x22, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
inline constexpr TCapability kCapIcq2001 = {0x2E, 0x7A, 0x64, 0x75, 0xFA, 0xDF, 0x4D, 0xC8,
                                            0x88, 0x6F, 0xEA, 0x35, 0x95, 0xFD, 0xB6, 0xDF};
inline constexpr TCapability kCapIcqVariant = {0x09, 0x46, 0x14, 0x49, 0x4C, 0x7F, 0x11, 0xD1,
                                               0x82, 0x22, 0x44, 0x55, 0x53, 0x54, 0x00, 0x00};

// The block of CLI_SETUSERINFO, in this order.
inline constexpr TCapability kOwnCapabilities[] = {kCapServerRelay, kCapRichText, kCapIcq2001,
                                                   kCapIcq};
static_assert(sizeof kOwnCapabilities == 64, "the block is sent as 64 contiguous bytes");

// What a contact's capability block may hold, and its bit in UserCaps.
struct TKnownCapability {
  TCapability Id;
  uint8_t Bit;
};
inline constexpr TKnownCapability kKnownCapabilities[] = {
    {kCapIcq, 1}, {kCapRichText, 2}, {kCapServerRelay, 4}, {kCapIcq2001, 8}, {kCapIcqVariant, 16},
};

}  // namespace icq
