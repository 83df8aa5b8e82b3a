// TICQClient: routing of every incoming frame to its handler, by FLAP
// channel, SNAC family/subtype and, for the ICQ meta service, meta type and
// subtype. A new handler is one row in kSnacRoutes or kMetaRoutes; anything
// without a row is ignored.

#include <algorithm>

#include "icq/client/ICQClient.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/Framing.h"

namespace icq {

namespace {

// SNAC flag: an extra block, led by its own 16-bit length, precedes the data.
constexpr uint16_t kSnacExtraBlock = 0x8000;

// Reply types of the server-request envelope.
constexpr uint16_t kMetaOfflineMsg = 65;
constexpr uint16_t kMetaDoneOfflineMsgs = 66;
constexpr uint16_t kMetaInfoReply = 2010;

}  // namespace

const TICQClient::TSnacRoute TICQClient::kSnacRoutes[] = {
    {0x0001, 0x0003, &TICQClient::HandleFamilies},      // SRV_FAMILIES
    {0x0001, 0x0007, &TICQClient::HandleRates},         // SRV_RATES
    {0x0001, 0x0013, &TICQClient::HandleMotd},          // SRV_MOTD
    {0x0001, 0x0018, &TICQClient::HandleFamilyVersions},  // SRV_FAMILIES2
    {0x0003, 0x000B, &TICQClient::HandleUserOnline},    // SRV_USERONLINE
    {0x0003, 0x000C, &TICQClient::HandleUserOffline},   // SRV_USEROFFLINE
    {0x0004, 0x0007, &TICQClient::HandleRecvMsg},       // SRV_RECVMSG
    {0x0004, 0x000B, &TICQClient::HandleClientAck},     // CLI_ACKMSG relayed
    {0x0004, 0x000C, &TICQClient::HandleServerAck},     // SRV_MSGACK_ADVANCED
    {0x0009, 0x0003, &TICQClient::HandleReplyBos},      // SRV_REPLYBOS
    {0x0013, 0x0006, &TICQClient::HandleReplyRoster},   // SRV_REPLYROSTER
    {0x0013, 0x000E, &TICQClient::HandleUpdateAck},     // SRV_UPDATEACK
    {0x0013, 0x0019, &TICQClient::HandleAuthRequest},   // SRV_AUTHORIZATION_REQUEST
    {0x0013, 0x001B, &TICQClient::HandleAuthReply},     // authorisation reply
    {0x0013, 0x001C, &TICQClient::HandleAddedYou},      // SRV_ADDEDYOU
    {0x0015, 0x0003, &TICQClient::HandleFromIcqSrv},    // SRV_FROMICQSRV
    {0x0017, 0x0001, &TICQClient::HandleRegRefused},    // SRV_REGREFUSED
    {0x0017, 0x0005, &TICQClient::HandleNewUIN},        // SRV_NEWUIN
};

const TICQClient::TMetaRoute TICQClient::kMetaRoutes[] = {
    {kMetaOfflineMsg, -1, &TICQClient::HandleOfflineMsg},            // SRV_OFFLINEMSG
    {kMetaDoneOfflineMsgs, -1, &TICQClient::HandleDoneOfflineMsgs},  // SRV_DONEOFFLINEMSGS
    {kMetaInfoReply, 1, &TICQClient::HandleSmsRefused},              // SRV_SMSREFUSED
    {kMetaInfoReply, 100, &TICQClient::HandleInfoChangeDone},        // SRV_METAGENERALDONE
    {kMetaInfoReply, 120, &TICQClient::HandleInfoChangeDone},        // SRV_METAMOREDONE
    {kMetaInfoReply, 130, &TICQClient::HandleInfoChangeDone},        // SRV_METAABOUTDONE
    {kMetaInfoReply, 150, &TICQClient::HandleSmsAck},                // SRV_SMSACK
    {kMetaInfoReply, 160, &TICQClient::HandleAuthDone},              // SRV_AUTHDONE
    {kMetaInfoReply, 170, &TICQClient::HandleInfoChangeDone},        // SRV_METAPASSDONE
    {kMetaInfoReply, 180, &TICQClient::HandleUnregisterReply},       // SRV_METAUNREG
    {kMetaInfoReply, 200, &TICQClient::HandleMetaGeneral},           // SRV_METAGENERAL
    {kMetaInfoReply, 210, &TICQClient::HandleMetaWork},              // SRV_METAWORK
    {kMetaInfoReply, 220, &TICQClient::HandleMetaMore},              // SRV_METAMORE
    {kMetaInfoReply, 230, &TICQClient::HandleMetaAbout},             // SRV_METAABOUT
    {kMetaInfoReply, 235, &TICQClient::HandleMetaMoreEmail},         // SRV_METAMOREEMAIL
    {kMetaInfoReply, 240, &TICQClient::HandleMetaInterest},          // SRV_METAINTEREST
    {kMetaInfoReply, 250, &TICQClient::HandleMetaBackground},        // SRV_METABACKGROUND
    {kMetaInfoReply, 260, &TICQClient::HandleMetaShortInfo},         // SRV_METAINFO
    {kMetaInfoReply, 420, &TICQClient::HandleMetaFound},             // SRV_METAFOUND
    {kMetaInfoReply, 430, &TICQClient::HandleMetaFound},             // SRV_METALAST
    {kMetaInfoReply, 870, &TICQClient::HandleMetaFound},             // SRV_METARANDOM
};

void TICQClient::HandlePacket(const TFlapHeader& header, const uint8_t* data) {
  switch (header.Channel) {
    case kChannelSignOn:
      HandleGreeting(header.Len);
      return;
    case kChannelSnac: {
      // Zeros after the frame: handlers that read past it get 0 and "".
      TPacketBuffer pkt;
      LoadPacket(pkt, data, header.Len);
      DispatchSnac(pkt);
      return;
    }
    case kChannelSignOff: {
      TPacketBuffer pkt;
      LoadPacket(pkt, data, header.Len);
      HandleClose(pkt);
      return;
    }
    default:
      return;  // keep-alives and unknown channels
  }
}

void TICQClient::DispatchSnac(TPacketBuffer& pkt) {
  TSnacHeader snac;
  TakeSnacHeader(pkt, snac);
  if (snac.Flags & kSnacExtraBlock) {
    const uint32_t blockLength = TakeIntBE(pkt, 2);
    const uint32_t blockEnd = pkt.Len + blockLength;
    pkt.Len = static_cast<uint16_t>(std::min<uint32_t>(blockEnd, kPacketCapacity));
  }
  for (const auto& route : kSnacRoutes) {
    if (route.Family == snac.Family && route.SubType == snac.SubType) {
      (this->*route.Handler)(pkt);
      return;
    }
  }
}

void TICQClient::HandleFromIcqSrv(TPacketBuffer& pkt) {
  if (TakeIntBE(pkt, 2) != 1) return;  // TLV 1 carries the reply
  TakeIntBE(pkt, 2);                    // TLV length
  TakeIntLE(pkt, 2);                    // chunk length
  TakeIntLE(pkt, 4);                    // own UIN
  TMetaReply reply;
  reply.Type = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  reply.Seq = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  if (reply.Type == kMetaInfoReply) reply.SubType = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  for (const auto& route : kMetaRoutes) {
    if (route.Type != reply.Type) continue;
    if (route.SubType >= 0 && route.SubType != reply.SubType) continue;
    (this->*route.Handler)(pkt, reply);
    return;
  }
}

}  // namespace icq
