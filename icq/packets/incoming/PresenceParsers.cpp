// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/PresenceParsers.h"

#include <array>
#include <string_view>

#include "icq/core/Capabilities.h"
#include "icq/core/CodePage.h"
#include "icq/packets/incoming/StoredListParsers.h"

namespace icq {

namespace {

// TLV types of SRV_USERONLINE that are read. Every other type is skipped.
constexpr uint16_t kTlvOnlineSince = 0x03;
constexpr uint16_t kTlvIdle = 0x04;
constexpr uint16_t kTlvStatus = 0x06;
constexpr uint16_t kTlvExternalIp = 0x0A;
constexpr uint16_t kTlvDirectInfo = 0x0C;
constexpr uint16_t kTlvCapabilities = 0x0D;

// Name length, group id, item id, type and block length.
constexpr uint32_t kMinRosterItem = 10;

// A capability counts wherever its 16 bytes occur, aligned or not.
uint8_t CapabilityBits(std::string_view block) {
  // Collects the bit of each known capability whose 16-byte identifier appears anywhere in the
  // block.
  uint8_t bits = 0;
  for (const auto& cap : kKnownCapabilities) {
    const std::string_view id(reinterpret_cast<const char*>(cap.Id.data()), cap.Id.size());
    if (block.find(id) != std::string::npos) bits |= cap.Bit;
  }
  return bits;
}

template <class T>
std::optional<T> Unless(const TWireReader& r, T value) {
  // Unlike the meta parsers, this checks Malformed, so a packet that claims more than it holds is
  // dropped as well.
  if (r.Malformed()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TUserOnline> ParseUserOnline(TWireReader& r) {
  TUserOnline user;
  user.UIN = r.UinText();
  r.IntBE(2);  // warning level
  user.TlvCount = static_cast<uint16_t>(r.IntBE(2));
  int connectionType = -1;
  uint32_t cookie = 0;
  // Stops after the declared number of TLVs, or once the position passes kReadGuard, whichever
  // comes first.
  for (uint32_t i = 0; i < user.TlvCount && r.Pos() <= kReadGuard; ++i) {
    const uint16_t type = static_cast<uint16_t>(r.IntBE(2));
    // Each value is read on its own, so a short one cannot swallow the TLVs
    // after it: its missing fields read as 0.
    const std::string_view value = r.Bytes(static_cast<int>(r.IntBE(2)));
    TWireReader tlv(reinterpret_cast<const uint8_t*>(value.data()), value.size());
    switch (type) {
      case kTlvOnlineSince: user.OnlineSince = tlv.IntBE(4); break;
      case kTlvIdle: user.Idle = static_cast<uint16_t>(tlv.IntBE(2)); break;
      case kTlvStatus: user.Status = tlv.IntBE(4); break;
      case kTlvDirectInfo:
        user.InternalIP = tlv.IntBE(4);
        // The port is read as four bytes and keeps only the low 16 bits.
        user.Port = static_cast<uint16_t>(tlv.IntBE(4));
        // The connection type and cookie are kept in locals for a later TLV 0x0A. The cookie alone
        // is little-endian.
        connectionType = static_cast<int>(tlv.IntBE(1));
        user.ProtoVersion = static_cast<uint16_t>(tlv.IntBE(2));
        cookie = tlv.IntLE(4);
        tlv.Skip(8);
        user.ICQVersion = tlv.IntBE(4);
        user.MirandaVersion = tlv.IntBE(4);
        break;
      case kTlvExternalIp:
        user.ExternalIP = tlv.IntBE(4);
        // Each TLV 0x0A adds a snapshot built from the last TLV 0x0C before it. A 0x0C that comes
        // after the address updates user but no announcement. Without any earlier 0x0C, the type
        // is -1 and the cookie 0.
        user.Peers.push_back({connectionType, cookie, user.Port, user.InternalIP, user.ExternalIP});
        break;
      // The raw value is searched, not the sub-reader, so a capability can be found at any offset.
      case kTlvCapabilities: user.UserCaps = CapabilityBits(value); break;
      default: break;
    }
  }
  return Unless(r, std::move(user));
}

std::optional<std::string> ParseUserOffline(TWireReader& r) { return Unless(r, r.UinText()); }

std::optional<TRoster> ParseRoster(TWireReader& r) {
  TRoster roster;
  roster.Version = static_cast<uint8_t>(r.IntBE(1));
  const uint32_t itemCount = r.IntBE(2);
  // Stops when fewer than 10 bytes remain, so a count larger than the data yields fewer items
  // rather than a failure.
  for (uint32_t i = 0; i < itemCount && r.Pos() + kMinRosterItem <= r.End(); ++i) {
    TSsiItem item = ReadSsiItem(r);
    // Only these fields are kept. Comment, members, privacy and other TLVs of the item are
    // dropped.
    roster.Items.push_back({.ItemName = std::move(item.Name),
                            .GroupID = item.GroupID,
                            .ItemID = item.ItemID,
                            .ItemType = item.ItemType,
                            .Nick = std::move(item.Nick),
                            .SMSNumber = std::move(item.SMSNumber),
                            .AwaitingAuth = item.AwaitingAuth});
  }
  return Unless(r, std::move(roster));
}

std::optional<uint16_t> ParseUpdateAck(TWireReader& r) {
  return Unless(r, static_cast<uint16_t>(r.IntBE(2)));
}

std::optional<TAuthRequest> ParseAuthRequest(TWireReader& r) {
  TAuthRequest request;
  request.UIN = r.UinText();
  request.Reason = FreeTextToUtf8(r.WordLenText());
  return Unless(r, std::move(request));
}

std::optional<TAuthResponse> ParseAuthResponse(TWireReader& r) {
  TAuthResponse response;
  response.UIN = r.UinText();
  // Granted only when the byte is exactly 1.
  response.Granted = r.IntBE(1) == 1;
  response.Reason = FreeTextToUtf8(r.WordLenText());
  return Unless(r, std::move(response));
}

std::optional<std::string> ParseAddedYou(TWireReader& r) { return Unless(r, r.UinText()); }

}  // namespace icq
