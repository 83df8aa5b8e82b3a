// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replies of the ICQ meta service (SRV_FROMICQSRV) and of registration:
// the reply header, user details, search results, change confirmations and
// SMS acknowledgements. Codes come back as their names from the reference
// tables. Each parser returns its record, or nothing when the packet is cut
// or inconsistent; a reply whose result is not success carries only that.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "icq/core/MetaIds.h"
#include "icq/packets/incoming/UserRecords.h"
#include "icq/packets/incoming/WireReader.h"

namespace icq {

// Result byte of a meta reply.
inline constexpr uint8_t kMetaSuccess = 10;
inline constexpr uint8_t kMetaBadPassword = 20;

// The header after the SNAC header; SubType only for meta::SRV_METAREPLY.
struct TMetaHeader {
  uint16_t Type = 0;
  uint16_t Seq = 0;
  uint16_t SubType = 0;
};
// Nothing also when the reply is not carried in TLV 1.
std::optional<TMetaHeader> ParseMetaHeader(TWireReader& R);

// The result byte alone (change confirmations, unregistration).
std::optional<uint8_t> ParseMetaResult(TWireReader& R);

// A reply that carries one of the user records: its fields are set only
// when Success.
template <class TRecord>
struct TMetaReply {
  bool Success = false;
  TRecord Record;
};

using TMetaGeneral = TMetaReply<TUserGeneralInfo>;
std::optional<TMetaGeneral> ParseMetaGeneral(TWireReader& R);

using TMetaWork = TMetaReply<TUserWorkInfo>;
std::optional<TMetaWork> ParseMetaWork(TWireReader& R);

using TMetaMore = TMetaReply<TUserInfoMore>;
std::optional<TMetaMore> ParseMetaMore(TWireReader& R);

struct TMetaAbout {
  bool Success = false;
  std::string About;
};
std::optional<TMetaAbout> ParseMetaAbout(TWireReader& R);

// E-mail addresses, or interests as "name=keywords" lines.
struct TMetaLines {
  bool Success = false;
  std::vector<std::string> Lines;
};
std::optional<TMetaLines> ParseMetaMoreEmails(TWireReader& R);
std::optional<TMetaLines> ParseMetaInterests(TWireReader& R);

// Past and affiliation entries as "name=keywords" lines. A code above 8190
// makes the reply inconsistent.
struct TMetaBackground {
  bool Success = false;
  std::vector<std::string> Pasts, Affiliations;
};
std::optional<TMetaBackground> ParseMetaBackground(TWireReader& R);

// Record.UserFound is Success.
using TMetaShortInfo = TMetaReply<TUserInfoShort>;
std::optional<TMetaShortInfo> ParseMetaShortInfo(TWireReader& R);

// A search result (SRV_METAFOUND, SRV_METALAST), or the UIN alone of a
// random search (ParseMetaRandom).
using TMetaFound = TMetaReply<TUserFound>;
std::optional<TMetaFound> ParseMetaFound(TWireReader& R);
std::optional<TMetaFound> ParseMetaRandom(TWireReader& R);

// SRV_SMSACK: the values of the XML answer.
struct TSmsAck {
  bool Success = false;
  std::string Source, Network, MsgId;
  bool Deliverable = false;  // exactly "Yes"
};
std::optional<TSmsAck> ParseSmsAck(TWireReader& R);

// SRV_NEWUIN. Only a reply that starts with the value 1 carries the UIN.
struct TNewUin {
  bool Carried = false;
  uint32_t UIN = 0;
};
std::optional<TNewUin> ParseNewUin(TWireReader& R);

}  // namespace icq
