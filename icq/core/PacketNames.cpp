#include "icq/core/PacketNames.h"

#include <algorithm>

namespace icq {

namespace {

// Server-request names by request type and subtype.
struct TRequestEntry {
  uint16_t Type;
  uint16_t SubType;
  const char* Name;
};

// A SNAC's name is the name of its constant, so the two cannot differ.
struct TSnacName {
  TSnacId Id;
  const char* Name;
};
#define NAMED(id) \
  TSnacName { snac::id, #id }

constexpr TSnacName kSnacNames[] = {
    NAMED(CLI_READY),         NAMED(SRV_FAMILIES),
    NAMED(CLI_RATESREQUEST),  NAMED(SRV_RATES),
    NAMED(CLI_ACKRATES),      NAMED(CLI_REQINFO),
    NAMED(SRV_REPLYINFO),     NAMED(CLI_SETIDLETIME),
    NAMED(SRV_MOTD),          NAMED(CLI_FAMILIES),
    NAMED(SRV_FAMILIES2),     NAMED(CLI_SETSTATUS),
    NAMED(CLI_REQLOCATION),   NAMED(SRV_REPLYLOCATION),
    NAMED(CLI_SETUSERINFO),   NAMED(CLI_REQBUDDY),
    NAMED(SRV_REPLYBUDDY),    NAMED(CLI_ADDCONTACT),
    NAMED(CLI_REMOVECONTACT), NAMED(SRV_USERONLINE),
    NAMED(SRV_USEROFFLINE),   NAMED(CLI_SETICBM),
    NAMED(CLI_REQICBM),       NAMED(SRV_REPLYICBM),
    NAMED(CLI_SENDMSG),       NAMED(SRV_RECVMSG),
    NAMED(CLI_ACKMSG),        NAMED(SRV_MSGACK_ADVANCED),
    NAMED(CLI_REQBOS),        NAMED(SRV_REPLYBOS),
    NAMED(CLI_ADDVISIBLE),    NAMED(CLI_REMVISIBLE),
    NAMED(CLI_ADDINVISIBLE),  NAMED(CLI_REMINVISIBLE),
    NAMED(SRV_SETINTERVAL),   NAMED(CLI_REQUNKNOWN),
    NAMED(SRV_REPLYUNKNOWN),  NAMED(CLI_REQROSTER2),
    NAMED(CLI_REQROSTER),     NAMED(SRV_REPLYROSTER),
    NAMED(CLI_UNKNOWN1),      NAMED(CLI_ADDBUDDY),
    NAMED(CLI_UPDATEGROUP),   NAMED(CLI_DELETEBUDDY),
    NAMED(SRV_UPDATEACK),     NAMED(SRV_REPLYROSTEROK),
    NAMED(CLI_ADDSTART),      NAMED(CLI_ADDEND),
    NAMED(CLI_REQAUTH),       NAMED(SRV_AUTHORIZATION_REQUEST),
    NAMED(CLI_AUTHORIZE),     NAMED(SRV_ADDEDYOU),
    NAMED(CLI_TOICQSRV),      NAMED(SRV_FROMICQSRV),
    NAMED(SRV_REGREFUSED),    NAMED(CLI_REGISTERUSER),
    NAMED(SRV_NEWUIN),
};
#undef NAMED

// Request types whose subtype does not matter.
constexpr TRequestEntry kRequestTypeNames[] = {
    {60, 0, "CLI_REQOFFLINEMSGS"},
    {62, 0, "CLI_ACKOFFLINEMSGS"},
    {65, 0, "SRV_OFFLINEMSG"},
    {66, 0, "SRV_DONEOFFLINEMSGS"},
};

constexpr TRequestEntry kRequestSubtypeNames[] = {
    {2000, 1002, "CLI_METASETGENERAL"}, {2000, 1021, "CLI_METASETMORE"},
    {2000, 1030, "CLI_METASETABOUT"},   {2000, 1060, "CLI_SETAUTH"},
    {2000, 1070, "CLI_METASETPASS"},    {2000, 1210, "CLI_METAREQINFO_SHORT"},
    {2000, 1220, "CLI_METAUNREG"},      {2000, 1232, "CLI_METAREQINFO"},
    {2000, 1331, "CLI_SEARCHWP"},       {2000, 1375, "CLI_SEARCHBYPERSINF"},
    {2000, 1385, "CLI_SEARCHBYUIN"},    {2000, 1395, "CLI_SEARCHBYMAIL"},
    {2000, 1870, "CLI_SEARCHRANDOM"},   {2000, 1880, "CLI_METASETRANDOM"},
    {2000, 2200, "CLI_REQXML"},         {2000, 5250, "CLI_SENDSMS"},
    {2010, 1, "SRV_SMSREFUSED"},        {2010, 100, "SRV_METAGENERALDONE"},
    {2010, 120, "SRV_METAMOREDONE"},    {2010, 130, "SRV_METAABOUTDONE"},
    {2010, 150, "SRV_SMSACK"},          {2010, 160, "SRV_AUTHDONE"},
    {2010, 170, "SRV_METAPASSDONE"},    {2010, 180, "SRV_METAUNREG"},
    {2010, 200, "SRV_METAGENERAL"},     {2010, 210, "SRV_METAWORK"},
    {2010, 220, "SRV_METAMORE"},        {2010, 230, "SRV_METAABOUT"},
    {2010, 235, "SRV_METAMOREEMAIL"},   {2010, 240, "SRV_METAINTEREST"},
    {2010, 250, "SRV_METABACKGROUND"},  {2010, 260, "SRV_METAINFO"},
    {2010, 270, "SRV_META270"},         {2010, 420, "SRV_METAFOUND"},
    {2010, 430, "SRV_METALAST"},        {2010, 870, "SRV_METARANDOM"},
    {2010, 880, "SRV_METARANDOMDONE"},
};

char Printable(uint8_t B) { return B < 0x20 || B > 0x7F ? '.' : static_cast<char>(B); }

}  // namespace

std::string SnacName(uint16_t Family, uint16_t SubType) {
  for (const TSnacName& E : kSnacNames)
    if (E.Id == TSnacId{Family, SubType}) return E.Name;
  return "unknown";
}

std::string ServerRequestName(uint16_t Type, uint16_t SubType) {
  for (const TRequestEntry& E : kRequestTypeNames)
    if (E.Type == Type) return E.Name;
  for (const TRequestEntry& E : kRequestSubtypeNames)
    if (E.Type == Type && E.SubType == SubType) return E.Name;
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
