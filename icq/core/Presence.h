// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reduction of a 32-bit status to one canonical presence and its short text.

#include <cstdint>
#include <string>

namespace icq {

inline constexpr uint32_t S_ONLINE = 0x00000000;
inline constexpr uint32_t S_AWAY = 0x00000001;
inline constexpr uint32_t S_NA = 0x00000005;
inline constexpr uint32_t S_OCCUPIED = 0x00000011;
inline constexpr uint32_t S_DND = 0x00000013;
inline constexpr uint32_t S_FFC = 0x00000020;
inline constexpr uint32_t S_INVISIBLE = 0x00000100;
inline constexpr uint32_t S_OFFLINE = 0xFFFFFFFF;
// Client flag that the login may add to the own status.
inline constexpr uint32_t S_BIRTHDAY_FLAG = 0x00080000;

uint32_t NormalizeStatus(uint32_t Status);
// Has no rule for offline: callers handle S_OFFLINE first (it reads "DND").
std::string StatusText(uint32_t Status);

}  // namespace icq
