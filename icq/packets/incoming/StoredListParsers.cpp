// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/StoredListParsers.h"

namespace icq {

namespace {

// Name length, group id, item id, type and block length.
constexpr uint32_t kMinItem = 10;
// Rights TLV type whose value is a list of big-endian per-type item limits.
constexpr uint16_t kRightsMaxItems = 0x0004;

template <class T>
std::optional<T> Unless(const TWireReader& r, T value) {
  if (r.Malformed()) return std::nullopt;
  return value;
}

// Each TLV of a known type goes to its field, and a repeated text TLV overwrites the earlier one.
// AwaitingAuth is set by the TLV's presence, whatever its value. Members are big-endian words, and
// an odd trailing byte is dropped: 5 bytes give 2 members. Only the first byte of a non-empty
// privacy TLV counts. Unknown TLVs are kept with their type.
void KeepTlv(TSsiItem& item, uint16_t type, std::string value) {
  switch (type) {
    case ssitlv::kNick: item.Nick = std::move(value); break;
    case ssitlv::kSmsNumber: item.SMSNumber = std::move(value); break;
    case ssitlv::kComment: item.Comment = std::move(value); break;
    case ssitlv::kAwaitingAuth: item.AwaitingAuth = true; break;
    case ssitlv::kMembers:
      item.HasMembers = true;
      for (size_t i = 0; i + 1 < value.size(); i += 2)
        item.Members.push_back(static_cast<uint16_t>(static_cast<uint8_t>(value[i]) << 8 |
                                                     static_cast<uint8_t>(value[i + 1])));
      break;
    case ssitlv::kPrivacy:
      if (!value.empty()) item.Privacy = static_cast<uint8_t>(value[0]);
      break;
    default: item.OtherTlvs.push_back({type, std::move(value)}); break;
  }
}

}  // namespace

TSsiItem ReadSsiItem(TWireReader& r) {
  TSsiItem item;
  item.Name = r.WordLenText();
  item.GroupID = static_cast<uint16_t>(r.IntBE(2));
  item.ItemID = static_cast<uint16_t>(r.IntBE(2));
  item.ItemType = static_cast<uint16_t>(r.IntBE(2));
  const uint32_t blockLength = r.IntBE(2);
  // Computed in 32 bits, so the block's end cannot wrap at 65535.
  const uint32_t blockEnd = r.Pos() + blockLength;
  // Continues while a whole TLV header still fits in the block and the position has not passed
  // kReadGuard.
  while (r.Pos() + 4u <= blockEnd && r.Pos() <= kReadGuard) {
    const uint16_t type = static_cast<uint16_t>(r.IntBE(2));
    const uint16_t length = static_cast<uint16_t>(r.IntBE(2));
    // A TLV past its block's end ends the block.
    if (r.Pos() + static_cast<uint32_t>(length) > blockEnd) break;
    KeepTlv(item, type, r.Text(length));
  }
  // Unless the reads already went past it: then the block is over where
  // the reads stopped.
  if (r.Pos() < blockEnd) r.Skip(blockEnd - r.Pos());
  return item;
}

std::optional<TSsiListPart> ParseSsiListPart(TWireReader& r) {
  TSsiListPart part;
  part.Version = static_cast<uint8_t>(r.IntBE(1));
  const uint32_t count = r.IntBE(2);
  // Stops once fewer than 10 bytes remain, as ParseRoster does.
  for (uint32_t i = 0; i < count && r.Pos() + kMinItem <= r.End(); ++i)
    part.Items.push_back(ReadSsiItem(r));
  // The change time is read only if four bytes remain after the items; otherwise Changed keeps its
  // default.
  if (r.Pos() + 4u <= r.End()) part.Changed = r.IntBE(4);
  return Unless(r, std::move(part));
}

std::optional<TSsiUpToDate> ParseSsiUpToDate(TWireReader& r) {
  TSsiUpToDate upToDate;
  upToDate.Changed = r.IntBE(4);
  upToDate.Count = static_cast<uint16_t>(r.IntBE(2));
  return Unless(r, upToDate);
}

std::optional<std::vector<uint16_t>> ParseSsiRights(TWireReader& r) {
  std::vector<uint16_t> limits;
  // Every TLV's value is consumed through Bytes, including types that are ignored, so the loop
  // keeps in step with the data.
  while (r.Pos() + 4u <= r.End()) {
    const uint16_t type = static_cast<uint16_t>(r.IntBE(2));
    const std::string_view value = r.Bytes(static_cast<int>(r.IntBE(2)));
    if (type != kRightsMaxItems) continue;
    TWireReader values(reinterpret_cast<const uint8_t*>(value.data()), value.size());
    // One limit per whole big-endian word; an odd trailing byte is ignored.
    for (size_t i = 0; i + 1 < value.size(); i += 2)
      limits.push_back(static_cast<uint16_t>(values.IntBE(2)));
  }
  return Unless(r, std::move(limits));
}

std::optional<std::vector<uint16_t>> ParseSsiResults(TWireReader& r) {
  std::vector<uint16_t> results;
  while (r.Pos() + 2u <= r.End()) results.push_back(static_cast<uint16_t>(r.IntBE(2)));
  return Unless(r, std::move(results));
}

std::optional<TTypingNotice> ParseTypingNotice(TWireReader& r) {
  TTypingNotice notice;
  // The 8-byte cookie and the channel word are read past and dropped.
  r.Skip(8);   // cookie
  r.IntBE(2);  // channel
  notice.UIN = r.UinText();
  notice.State = static_cast<uint16_t>(r.IntBE(2));
  return Unless(r, std::move(notice));
}

}  // namespace icq
