// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/Presence.h"

namespace icq {

namespace {
// True only when every bit of Bits is set.
bool Has(uint32_t Status, uint32_t Bits) { return (Status & Bits) == Bits; }
}  // namespace

// Combined masks are tested before single bits, so the status with the most bits wins. 0x13 gives
// DND before Occupied or Away, and 0x110 gives Occupied because 0x10 is tested before 0x100. Other
// bits, such as S_BIRTHDAY_FLAG, are ignored.
uint32_t NormalizeStatus(uint32_t Status) {
  if (Status == S_OFFLINE) return S_OFFLINE;
  if (Has(Status, 0x13)) return S_DND;
  if (Has(Status, 0x11)) return S_OCCUPIED;
  if (Has(Status, 0x05)) return S_NA;
  if (Status & 0x10) return S_OCCUPIED;
  if (Status & 0x01) return S_AWAY;
  if (Status & 0x100) return S_INVISIBLE;
  if (Status & 0x20) return S_FFC;
  if (Status & 0x04) return S_NA;
  return S_ONLINE;
}

// Uses the same order as NormalizeStatus but has no rule for 0x10 or 0x04 alone, so each of those
// reads "Online".
std::string StatusText(uint32_t Status) {
  if (Has(Status, 0x13)) return "DND";
  if (Has(Status, 0x11)) return "Occupied";
  if (Has(Status, 0x05)) return "N/A";
  if (Status & 0x01) return "Away";
  if (Status & 0x100) return "Invisible";
  if (Status & 0x20) return "FFC";
  return "Online";
}

}  // namespace icq
