// TICQClient: routing of every incoming frame to its handler, by FLAP
// channel, SNAC family/subtype and, for the ICQ meta service, meta type and
// subtype. A new handler is one row in kSnacRoutes or kMetaRoutes; anything
// without a row is ignored. Handlers parse with icq/packets/incoming and
// report a frame their parser calls malformed, which is counted here.

#include <algorithm>

#include "icq/client/ICQClient.h"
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

const TICQClient::TSnacRoute TICQClient::kSnacRoutes[] = {
    {snac::SRV_FAMILIES, &TICQClient::HandleFamilies},
    {snac::SRV_RATES, &TICQClient::HandleRates},
    {snac::SRV_MOTD, &TICQClient::HandleMotd},
    {snac::SRV_FAMILIES2, &TICQClient::HandleFamilyVersions},
    {snac::SRV_USERONLINE, &TICQClient::HandleUserOnline},
    {snac::SRV_USEROFFLINE, &TICQClient::HandleUserOffline},
    {snac::SRV_RECVMSG, &TICQClient::HandleRecvMsg},
    {snac::CLI_ACKMSG, &TICQClient::HandleClientAck},  // relayed from the other client
    {snac::SRV_MSGACK_ADVANCED, &TICQClient::HandleServerAck},
    {snac::SRV_REPLYBOS, &TICQClient::HandleReplyBos},
    {snac::SRV_REPLYROSTER, &TICQClient::HandleReplyRoster},
    {snac::SRV_UPDATEACK, &TICQClient::HandleUpdateAck},
    {snac::SRV_AUTHORIZATION_REQUEST, &TICQClient::HandleAuthRequest},
    {snac::SRV_AUTH_RESPONSE, &TICQClient::HandleAuthReply},
    {snac::SRV_ADDEDYOU, &TICQClient::HandleAddedYou},
    {snac::SRV_FROMICQSRV, &TICQClient::HandleFromIcqSrv},
    {snac::SRV_REGREFUSED, &TICQClient::HandleRegRefused},
    {snac::SRV_NEWUIN, &TICQClient::HandleNewUIN},
};

const TICQClient::TMetaRoute TICQClient::kMetaRoutes[] = {
    {meta::SRV_OFFLINEMSG, -1, &TICQClient::HandleOfflineMsg},
    {meta::SRV_DONEOFFLINEMSGS, -1, &TICQClient::HandleDoneOfflineMsgs},
    {meta::SRV_METAREPLY, meta::SRV_SMSREFUSED, &TICQClient::HandleSmsRefused},
    {meta::SRV_METAREPLY, meta::SRV_METAGENERALDONE, &TICQClient::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_METAMOREDONE, &TICQClient::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_METAABOUTDONE, &TICQClient::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_SMSACK, &TICQClient::HandleSmsAck},
    {meta::SRV_METAREPLY, meta::SRV_AUTHDONE, &TICQClient::HandleAuthDone},
    {meta::SRV_METAREPLY, meta::SRV_METAPASSDONE, &TICQClient::HandleInfoChangeDone},
    {meta::SRV_METAREPLY, meta::SRV_METAUNREG, &TICQClient::HandleUnregisterReply},
    {meta::SRV_METAREPLY, meta::SRV_METAGENERAL, &TICQClient::HandleMetaGeneral},
    {meta::SRV_METAREPLY, meta::SRV_METAWORK, &TICQClient::HandleMetaWork},
    {meta::SRV_METAREPLY, meta::SRV_METAMORE, &TICQClient::HandleMetaMore},
    {meta::SRV_METAREPLY, meta::SRV_METAABOUT, &TICQClient::HandleMetaAbout},
    {meta::SRV_METAREPLY, meta::SRV_METAMOREEMAIL, &TICQClient::HandleMetaMoreEmail},
    {meta::SRV_METAREPLY, meta::SRV_METAINTEREST, &TICQClient::HandleMetaInterest},
    {meta::SRV_METAREPLY, meta::SRV_METABACKGROUND, &TICQClient::HandleMetaBackground},
    {meta::SRV_METAREPLY, meta::SRV_METAINFO, &TICQClient::HandleMetaShortInfo},
    {meta::SRV_METAREPLY, meta::SRV_METAFOUND, &TICQClient::HandleMetaFound},
    {meta::SRV_METAREPLY, meta::SRV_METALAST, &TICQClient::HandleMetaFound},
    {meta::SRV_METAREPLY, meta::SRV_METARANDOM, &TICQClient::HandleMetaFound},
};

std::vector<TSnacId> TICQClient::RoutedSnacs() {
  std::vector<TSnacId> ids;
  for (const auto& route : kSnacRoutes) ids.push_back(route.Id);
  return ids;
}

std::vector<std::pair<uint16_t, int>> TICQClient::RoutedMetaReplies() {
  std::vector<std::pair<uint16_t, int>> replies;
  for (const auto& route : kMetaRoutes) replies.emplace_back(route.Type, route.SubType);
  return replies;
}

void TICQClient::HandlePacket(const TFlapHeader& header, const uint8_t* data) {
  switch (header.Channel) {
    case kChannelSignOn: HandleGreeting(header.Len); return;
    case kChannelSnac: {
      TWireReader reader(data, header.Len);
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

bool TICQClient::DispatchSnac(TWireReader& reader) {
  const TSnacHeader snac = reader.SnacHeader();
  if (snac.Flags & kSnacExtraBlock) reader.Skip(reader.IntBE(2));
  if (reader.Overrun()) return false;  // not even a whole SNAC header
  for (const auto& route : kSnacRoutes)
    if (route.Id == TSnacId{snac.Family, snac.SubType}) return (this->*route.Handler)(reader);
  return true;
}

bool TICQClient::HandleFromIcqSrv(TWireReader& reader) {
  const auto header = ParseMetaHeader(reader);
  if (!header) return false;
  for (const auto& route : kMetaRoutes) {
    if (route.Type != header->Type) continue;
    if (route.SubType >= 0 && route.SubType != header->SubType) continue;
    return (this->*route.Handler)(reader, *header);
  }
  return true;
}

}  // namespace icq
