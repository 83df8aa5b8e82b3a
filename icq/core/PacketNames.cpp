// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/PacketNames.h"

#include <algorithm>

#include "icq/core/MetaIds.h"

namespace icq {

namespace {

// Pairs one SNAC family/subtype id with the name the packet dump prints for it.
struct TSnacName {
  TSnacId Id;
  const char* Name;
};
// Server-request names by request type and subtype.
struct TRequestEntry {
  uint16_t Type;
  uint16_t SubType;
  const char* Name;
};

// Each X(name, family, subtype) entry of VELMO_SNAC_IDS becomes one table entry with its name
// stringized, so the dump's names come from the same list as the snac:: constants.
#define VELMO_SNAC_NAME(name, family, subtype) TSnacName{{family, subtype}, #name},
constexpr TSnacName kSnacNames[] = {VELMO_SNAC_IDS(VELMO_SNAC_NAME)};
#undef VELMO_SNAC_NAME

// Request types whose subtype does not matter.
#define VELMO_TYPE_NAME(name, type) TRequestEntry{type, 0, #name},
// SubType is left 0 here because ServerRequestName matches these entries on type alone.
constexpr TRequestEntry kRequestTypeNames[] = {VELMO_META_TYPES(VELMO_TYPE_NAME)};
#undef VELMO_TYPE_NAME

#define VELMO_REQUEST_NAME(name, subtype) TRequestEntry{meta::CLI_METAREQ, subtype, #name},
#define VELMO_REPLY_NAME(name, subtype) TRequestEntry{meta::SRV_METAREPLY, subtype, #name},
// Requests and replies share one table, keyed by CLI_METAREQ or SRV_METAREPLY, so the same subtype
// number can name a different entry under each type.
constexpr TRequestEntry kRequestSubtypeNames[] = {VELMO_META_REQUESTS(VELMO_REQUEST_NAME)
                                                      VELMO_META_REPLIES(VELMO_REPLY_NAME)};
#undef VELMO_REQUEST_NAME
#undef VELMO_REPLY_NAME

// Bytes below 0x20 or above 0x7F show as '.', e.g. 0x0A gives '.' and 0x41 gives 'A'.
char Printable(uint8_t B) { return B < 0x20 || B > 0x7F ? '.' : static_cast<char>(B); }

}  // namespace

// Linear search, where the first matching entry wins.
std::string SnacName(uint16_t Family, uint16_t SubType) {
  for (const TSnacName& E : kSnacNames)
    if (E.Id == TSnacId{Family, SubType}) return E.Name;
  return "unknown";
}

// The type-only table is searched first, so a type listed there is named whatever its subtype is.
// A pair in neither table, e.g. type 2000 and subtype 10, gives "2000/10".
std::string ServerRequestName(uint16_t Type, uint16_t SubType) {
  for (const TRequestEntry& E : kRequestTypeNames)
    if (E.Type == Type) return E.Name;
  for (const TRequestEntry& E : kRequestSubtypeNames)
    if (E.Type == Type && E.SubType == SubType) return E.Name;
  return std::to_string(Type) + "/" + std::to_string(SubType);
}

// Only the first byte of a peer packet decides the name.
std::string PeerPacketName(uint8_t FirstByte) {
  switch (FirstByte) {
    case 0x00: return "PEER_FILE_INIT";
    case 0x01: return "PEER_INIT_ACK";
    case 0x02: return "PEER_MSG";
    case 0x03: return "PEER_INIT2";
    case 0x06: return "PEER_FILEDATA";
    case 0xFF: return "PEER_INIT";
    default: return {};
  }
}

// With Length 20, the first line holds 16 bytes and ends with "\r\n". The second holds 4 hex
// groups of "xx ", 36 padding blanks, two blanks and 4 characters, and has no line end.
std::string HexDump(const uint8_t* Bytes, uint16_t Length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string Out;
  if (Length == 0) return Out;
  // Each line takes at most 48 hex characters, 2 blanks, 16 characters and 2 for the line end; one
  // extra line covers a partial last one.
  Out.reserve((Length / 16 + 1) * (16 * 3 + 2 + 16 + 2));
  for (size_t Line = 0; Line < Length; Line += 16) {
    size_t Count = std::min<size_t>(16, Length - Line);
    for (size_t I = 0; I < Count; ++I) {
      uint8_t B = Bytes[Line + I];
      Out += kDigits[B >> 4];
      Out += kDigits[B & 0xF];
      Out += ' ';
    }
    // Pads the missing hex groups so the character column always starts at the same position.
    Out.append(3 * (16 - Count), ' ');
    Out += "  ";
    for (size_t I = 0; I < Count; ++I) Out += Printable(Bytes[Line + I]);
    // Only a full line gets "\r\n", so a Length that is a multiple of 16 ends the dump with a line
    // end.
    if (Count == 16) Out += "\r\n";
  }
  return Out;
}

}  // namespace icq
