#include "icq/core/PacketNames.h"

#include <algorithm>

namespace icq {

namespace {

struct TSnacEntry {
  uint16_t Family;
  uint16_t SubType;
  const char* Name;
};

constexpr TSnacEntry kSnacNames[] = {
    {0x0001, 0x0002, "CLI_READY"},
    {0x0001, 0x0003, "SRV_FAMILIES"},
    {0x0001, 0x0006, "CLI_RATESREQUEST"},
    {0x0001, 0x0007, "SRV_RATES"},
    {0x0001, 0x0008, "CLI_ACKRATES"},
    {0x0001, 0x000E, "CLI_REQINFO"},
    {0x0001, 0x000F, "SRV_REPLYINFO"},
    {0x0001, 0x0011, "CLI_SETIDLETIME"},
    {0x0001, 0x0013, "SRV_MOTD"},
    {0x0001, 0x0017, "CLI_FAMILIES"},
    {0x0001, 0x0018, "SRV_FAMILIES2"},
    {0x0001, 0x001E, "CLI_SETSTATUS"},
    {0x0002, 0x0002, "CLI_REQLOCATION"},
    {0x0002, 0x0003, "SRV_REPLYLOCATION"},
    {0x0002, 0x0004, "CLI_SETUSERINFO"},
    {0x0003, 0x0002, "CLI_REQBUDDY"},
    {0x0003, 0x0003, "SRV_REPLYBUDDY"},
    {0x0003, 0x0004, "CLI_ADDCONTACT"},
    {0x0003, 0x0005, "CLI_REMOVECONTACT"},
    {0x0003, 0x000B, "SRV_USERONLINE"},
    {0x0003, 0x000C, "SRV_USEROFFLINE"},
    {0x0004, 0x0002, "CLI_SETICBM"},
    {0x0004, 0x0004, "CLI_REQICBM"},
    {0x0004, 0x0005, "SRV_REPLYICBM"},
    {0x0004, 0x0006, "CLI_SENDMSG"},
    {0x0004, 0x0007, "SRV_RECVMSG"},
    {0x0004, 0x000B, "CLI_ACKMSG"},
    {0x0004, 0x000C, "SRV_MSGACK_ADVANCED"},
    {0x0009, 0x0002, "CLI_REQBOS"},
    {0x0009, 0x0003, "SRV_REPLYBOS"},
    {0x0009, 0x0005, "CLI_ADDVISIBLE"},
    {0x0009, 0x0006, "CLI_REMVISIBLE"},
    {0x0009, 0x0007, "CLI_ADDINVISIBLE"},
    {0x0009, 0x0008, "CLI_REMINVISIBLE"},
    {0x000B, 0x0002, "SRV_SETINTERVAL"},
    {0x0013, 0x0002, "CLI_REQUNKNOWN"},
    {0x0013, 0x0003, "SRV_REPLYUNKNOWN"},
    {0x0013, 0x0004, "CLI_REQROSTER2"},
    {0x0013, 0x0005, "CLI_REQROSTER"},
    {0x0013, 0x0006, "SRV_REPLYROSTER"},
    {0x0013, 0x0007, "CLI_UNKNOWN1"},
    {0x0013, 0x0008, "CLI_ADDBUDDY"},
    {0x0013, 0x0009, "CLI_UPDATEGROUP"},
    {0x0013, 0x000A, "CLI_DELETEBUDDY"},
    {0x0013, 0x000E, "SRV_UPDATEACK"},
    {0x0013, 0x000F, "SRV_REPLYROSTEROK"},
    {0x0013, 0x0011, "CLI_ADDSTART"},
    {0x0013, 0x0012, "CLI_ADDEND"},
    {0x0013, 0x0018, "CLI_REQAUTH"},
    {0x0013, 0x0019, "SRV_AUTHORIZATION_REQUEST"},
    {0x0013, 0x001A, "CLI_AUTHORIZE"},
    {0x0013, 0x001C, "SRV_ADDEDYOU"},
    {0x0015, 0x0002, "CLI_TOICQSRV"},
    {0x0015, 0x0003, "SRV_FROMICQSRV"},
    {0x0017, 0x0001, "SRV_REGREFUSED"},
    {0x0017, 0x0004, "CLI_REGISTERUSER"},
    {0x0017, 0x0005, "SRV_NEWUIN"},
};

// Request types whose subtype does not matter.
constexpr TSnacEntry kRequestTypeNames[] = {
    {60, 0, "CLI_REQOFFLINEMSGS"},
    {62, 0, "CLI_ACKOFFLINEMSGS"},
    {65, 0, "SRV_OFFLINEMSG"},
    {66, 0, "SRV_DONEOFFLINEMSGS"},
};

constexpr TSnacEntry kRequestSubtypeNames[] = {
    {2000, 1002, "CLI_METASETGENERAL"},
    {2000, 1021, "CLI_METASETMORE"},
    {2000, 1030, "CLI_METASETABOUT"},
    {2000, 1060, "CLI_SETAUTH"},
    {2000, 1070, "CLI_METASETPASS"},
    {2000, 1210, "CLI_METAREQINFO_SHORT"},
    {2000, 1220, "CLI_METAUNREG"},
    {2000, 1232, "CLI_METAREQINFO"},
    {2000, 1331, "CLI_SEARCHWP"},
    {2000, 1375, "CLI_SEARCHBYPERSINF"},
    {2000, 1385, "CLI_SEARCHBYUIN"},
    {2000, 1395, "CLI_SEARCHBYMAIL"},
    {2000, 1870, "CLI_SEARCHRANDOM"},
    {2000, 1880, "CLI_METASETRANDOM"},
    {2000, 2200, "CLI_REQXML"},
    {2000, 5250, "CLI_SENDSMS"},
    {2010, 1, "SRV_SMSREFUSED"},
    {2010, 100, "SRV_METAGENERALDONE"},
    {2010, 120, "SRV_METAMOREDONE"},
    {2010, 130, "SRV_METAABOUTDONE"},
    {2010, 150, "SRV_SMSACK"},
    {2010, 160, "SRV_AUTHDONE"},
    {2010, 170, "SRV_METAPASSDONE"},
    {2010, 180, "SRV_METAUNREG"},
    {2010, 200, "SRV_METAGENERAL"},
    {2010, 210, "SRV_METAWORK"},
    {2010, 220, "SRV_METAMORE"},
    {2010, 230, "SRV_METAABOUT"},
    {2010, 235, "SRV_METAMOREEMAIL"},
    {2010, 240, "SRV_METAINTEREST"},
    {2010, 250, "SRV_METABACKGROUND"},
    {2010, 260, "SRV_METAINFO"},
    {2010, 270, "SRV_META270"},
    {2010, 420, "SRV_METAFOUND"},
    {2010, 430, "SRV_METALAST"},
    {2010, 870, "SRV_METARANDOM"},
    {2010, 880, "SRV_METARANDOMDONE"},
};

char Printable(uint8_t B) { return B < 0x20 || B > 0x7F ? '.' : static_cast<char>(B); }

}  // namespace

std::string SnacName(uint16_t Family, uint16_t SubType) {
  for (const TSnacEntry& E : kSnacNames)
    if (E.Family == Family && E.SubType == SubType) return E.Name;
  return "unknown";
}

std::string ServerRequestName(uint16_t Type, uint16_t SubType) {
  for (const TSnacEntry& E : kRequestTypeNames)
    if (E.Family == Type) return E.Name;
  for (const TSnacEntry& E : kRequestSubtypeNames)
    if (E.Family == Type && E.SubType == SubType) return E.Name;
  return std::to_string(Type) + "/" + std::to_string(SubType);
}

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

std::string HexDump(const uint8_t* Bytes, uint16_t Length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string Out;
  if (Length == 0) return Out;
  Out.reserve((Length / 16 + 1) * (16 * 3 + 2 + 16 + 2));
  for (size_t Line = 0; Line < Length; Line += 16) {
    size_t Count = std::min<size_t>(16, Length - Line);
    for (size_t I = 0; I < Count; ++I) {
      uint8_t B = Bytes[Line + I];
      Out += kDigits[B >> 4];
      Out += kDigits[B & 0xF];
      Out += ' ';
    }
    Out.append(3 * (16 - Count), ' ');
    Out += "  ";
    for (size_t I = 0; I < Count; ++I) Out += Printable(Bytes[Line + I]);
    if (Count == 16) Out += "\r\n";
  }
  return Out;
}

}  // namespace icq
