// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: routing of every incoming frame to its handler, by FLAP
// channel, SNAC family/subtype and, for the ICQ meta service, meta type and
// subtype. A new handler is one row in kSnacRoutes or kMetaRoutes; anything
// without a row is ignored. Handlers parse with icq/packets/incoming and
// report a frame their parser calls malformed, which is counted here.

#include <algorithm>

#include "icq/client/ClientImpl.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/SnacIds.h"
#include "icq/packets/Framing.h"
#include "icq/packets/incoming/MetaParsers.h"
#include "icq/packets/incoming/WireReader.h"

namespace icq {

namespace {
// SNAC flag: an extra block, led by its own 16-bit length, precedes the data.
constexpr uint16_t kSnacExtraBlock = 0x8000;
}  // namespace

// Holds the two route tables and dispatches incoming frames by them. HandlePacket switches on the
// FLAP channel. DispatchSnac reads the SNAC header, skips any extra block and picks a handler by
// family and subtype. The ICQ-service handler then matches meta type and, unless the row's subtype
// is -1, meta subtype, taking the first matching row. The last SNAC route used is cached in
// FLastRoute, and each frame's SNAC flags are stored in FSnacFlags. A false result from any
// handler is counted in FMalformedFrames.
const TICQClient::TImpl::TSnacRoute TICQClient::TImpl::kSnacRoutes[] = {
    {snac::SRV_FAMILIES, &TImpl::HandleFamilies},
    {snac::SRV_RATES, &TImpl::HandleRates},
    {snac::SRV_MOTD, &TImpl::HandleMotd},
    {snac::SRV_FAMILIES2, &TImpl::HandleFamilyVersions},
    {snac::SRV_USERONLINE, &TImpl::HandleUserOnline},
    {snac::SRV_USEROFFLINE, &TImpl::HandleUserOffline},
    {snac::SRV_RECVMSG, &TImpl::HandleRecvMsg},
    {snac::CLI_ACKMSG, &TImpl::HandleClientAck},  // relayed from the other client
    {snac::SRV_MSGACK_ADVANCED, &TImpl::HandleServerAck},
    {snac::SRV_REPLYBOS, &TImpl::HandleReplyBos},
    {snac::SRV_REPLYROSTER, &TImpl::HandleReplyRoster},
    {snac::SRV_REPLYROSTEROK, &TImpl::HandleStoredListUpToDate},
    {snac::SRV_REPLYUNKNOWN, &TImpl::HandleStoredListRights},
    {snac::SRV_UPDATEACK, &TImpl::HandleUpdateAck},
    {snac::SRV_TYPING, &TImpl::HandleTyping},
    {snac::SRV_AUTHORIZATION_REQUEST, &TImpl::HandleAuthRequest},
    {snac::SRV_AUTH_RESPONSE, &TImpl::HandleAuthReply},
    {snac::SRV_ADDEDYOU, &TImpl::HandleAddedYou},
    {snac::SRV_FROMICQSRV, &TImpl::HandleFromIcqSrv},
    {snac::SRV_REGREFUSED, &TImpl::HandleRegRefused},
    {snac::SRV_NEWUIN, &TImpl::HandleNewUIN},
};

// Four subtypes share HandleInfoChangeDone and three share HandleMetaFound, which tell them apart
// by header.SubType.
const TICQClient::TImpl::TMetaRoute TICQClient::TImpl::kMetaRoutes[] = {
    {meta::SRV_OFFLINEMSG, -1, &TImpl::HandleOfflineMsg},
    {meta::SRV_DONEOFFLINEMSGS, -1, &TImpl::HandleDoneOfflineMsgs},
    {meta::SRV_METAREPLY, meta::SRV_SMSREFUSED, &TImpl::HandleSmsRefused},
    {meta::SRV_METAREPLY, meta::SRV_METAGENERALDONE, &TImpl::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_METAMOREDONE, &TImpl::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_METAABOUTDONE, &TImpl::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_SMSACK, &TImpl::HandleSmsAck},
    {meta::SRV_METAREPLY, meta::SRV_AUTHDONE, &TImpl::HandleAuthDone},
    {meta::SRV_METAREPLY, meta::SRV_METAPASSDONE, &TImpl::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_METAUNREG, &TImpl::HandleUnregisterReply},
    {meta::SRV_METAREPLY, meta::SRV_METAGENERAL, &TImpl::HandleMetaGeneral},
    {meta::SRV_METAREPLY, meta::SRV_METAWORK, &TImpl::HandleMetaWork},
    {meta::SRV_METAREPLY, meta::SRV_METAMORE, &TImpl::HandleMetaMore},
    {meta::SRV_METAREPLY, meta::SRV_METAABOUT, &TImpl::HandleMetaAbout},
    {meta::SRV_METAREPLY, meta::SRV_METAMOREEMAIL, &TImpl::HandleMetaMoreEmail},
    {meta::SRV_METAREPLY, meta::SRV_METAINTEREST, &TImpl::HandleMetaInterest},
    {meta::SRV_METAREPLY, meta::SRV_METABACKGROUND, &TImpl::HandleMetaBackground},
    {meta::SRV_METAREPLY, meta::SRV_METAINFO, &TImpl::HandleMetaShortInfo},
    {meta::SRV_METAREPLY, meta::SRV_METAFOUND, &TImpl::HandleMetaFound},
    {meta::SRV_METAREPLY, meta::SRV_METALAST, &TImpl::HandleMetaFound},
    {meta::SRV_METAREPLY, meta::SRV_METARANDOM, &TImpl::HandleMetaFound},
};

std::vector<TSnacId> TICQClient::RoutedSnacs() {
  std::vector<TSnacId> ids;
  // Lists every SNAC route id in table order; being static, it reads only the constant table.
  for (const auto& route : TImpl::kSnacRoutes) ids.push_back(route.Id);
  return ids;
}

std::vector<std::pair<uint16_t, int>> TICQClient::RoutedMetaReplies() {
  std::vector<std::pair<uint16_t, int>> replies;
  // The int keeps -1 for rows that accept any subtype.
  for (const auto& route : TImpl::kMetaRoutes) replies.emplace_back(route.Type, route.SubType);
  return replies;
}

void TICQClient::TImpl::HandlePacket(const TFlapHeader& header, const uint8_t* data) {
  switch (header.Channel) {
    // The sign-on channel passes only its length to the greeting handler, not its data.
    case kChannelSignOn: HandleGreeting(header.Len); return;
    case kChannelSnac: {
      TWireReader reader(data, header.Len);
      // Each false result, from the header check or the handler, counts one malformed frame.
      if (!DispatchSnac(reader)) ++FMalformedFrames;
      return;
    }
    case kChannelSignOff: {
      TWireReader reader(data, header.Len);
      HandleClose(reader);
      return;
    }
    default: return;  // keep-alives and unknown channels
  }
}

bool TICQClient::TImpl::DispatchSnac(TWireReader& reader) {
  const TSnacHeader snac = reader.SnacHeader();
  // With the 0x8000 flag, the 16-bit length after the header says how many bytes to skip. For
  // example, a length of 6 skips 6 bytes before the data.
  if (snac.Flags & kSnacExtraBlock) reader.Skip(reader.IntBE(2));
  if (reader.Overrun()) return false;  // not even a whole SNAC header
  FSnacFlags = snac.Flags;
  const TSnacId id{snac.Family, snac.SubType};
  // The last matched route is tried before the scan. It points into the static table, so the
  // pointer stays valid.
  if (FLastRoute && FLastRoute->Id == id) return (this->*FLastRoute->Handler)(reader);
  for (const auto& route : kSnacRoutes) {
    if (route.Id != id) continue;
    FLastRoute = &route;
    return (this->*route.Handler)(reader);
  }
  // An unrouted SNAC returns true, so it is ignored and not counted as malformed.
  return true;
}

bool TICQClient::TImpl::HandleFromIcqSrv(TWireReader& reader) {
  const auto header = ParseMetaHeader(reader);
  // A meta header that cannot be parsed counts as a malformed frame.
  if (!header) return false;
  for (const auto& route : kMetaRoutes) {
    if (route.Type != header->Type) continue;
    // A negative row subtype matches any subtype; otherwise both must be equal.
    if (route.SubType >= 0 && route.SubType != header->SubType) continue;
    return (this->*route.Handler)(reader, *header);
  }
  // Meta replies without a matching row are ignored and not counted.
  return true;
}

}  // namespace icq
