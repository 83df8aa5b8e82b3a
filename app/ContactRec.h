// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One contact as stored in "contacts.dat": 88 bytes, little-endian. Texts
// are UTF-8 here and Windows-1251 in the file (RecordBytes.h); the whole
// nick, when the record cannot hold it, is kept in the side settings.

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>

namespace velmo {

struct TContactRec {
  static constexpr int kSize = 88;
  static constexpr std::uint32_t kOffline = 0xFFFFFFFF;

  std::uint32_t UIN = 0;  // 0 marks a deleted slot
  std::uint32_t Status = kOffline;
  std::string InternalIP;  // dotted text, at most 15 characters
  std::string ExternalIP;
  std::uint16_t Port = 0;
  std::uint8_t ProtoVer = 0;
  std::uint8_t UserCaps = 0;
  double OnlineSince = 0;  // days since 30 December 1899, fraction = time of day
  std::uint32_t Client = 0;
  std::uint32_t MirandaVersion = 0;
  std::string Nick;  // at most 20 characters

  bool operator==(const TContactRec&) const = default;
};

// Strings are cut to their fields; reserved bytes are zero.
QByteArray ContactRecToBytes(const TContactRec& rec);
// `bytes` holds at least TContactRec::kSize bytes.
TContactRec ContactRecFromBytes(const char* bytes);
// The UIN alone, without reading the rest.
std::uint32_t ContactRecUin(const char* bytes);
// The offset of the first text whose length byte passes its field; none
// when every field could be ours.
std::optional<int> ContactRecBadField(const char* bytes);

}  // namespace velmo
