#pragma once
// SNAC family/subtype pairs by the packet names the whole engine uses: the
// packet dump's name table, the dispatcher's routes, the builders and the
// tests all spell a SNAC by one of these.

#include <cstdint>

namespace icq {

struct TSnacId {
  uint16_t Family = 0;
  uint16_t SubType = 0;
  friend constexpr bool operator==(const TSnacId&, const TSnacId&) = default;
};

namespace snac {

inline constexpr TSnacId CLI_READY{0x0001, 0x0002};
inline constexpr TSnacId SRV_FAMILIES{0x0001, 0x0003};
inline constexpr TSnacId CLI_RATESREQUEST{0x0001, 0x0006};
inline constexpr TSnacId SRV_RATES{0x0001, 0x0007};
inline constexpr TSnacId CLI_ACKRATES{0x0001, 0x0008};
inline constexpr TSnacId CLI_REQINFO{0x0001, 0x000E};
inline constexpr TSnacId SRV_REPLYINFO{0x0001, 0x000F};
inline constexpr TSnacId CLI_SETIDLETIME{0x0001, 0x0011};
inline constexpr TSnacId SRV_MOTD{0x0001, 0x0013};
inline constexpr TSnacId CLI_FAMILIES{0x0001, 0x0017};
inline constexpr TSnacId SRV_FAMILIES2{0x0001, 0x0018};
inline constexpr TSnacId CLI_SETSTATUS{0x0001, 0x001E};

inline constexpr TSnacId CLI_REQLOCATION{0x0002, 0x0002};
inline constexpr TSnacId SRV_REPLYLOCATION{0x0002, 0x0003};
inline constexpr TSnacId CLI_SETUSERINFO{0x0002, 0x0004};

inline constexpr TSnacId CLI_REQBUDDY{0x0003, 0x0002};
inline constexpr TSnacId SRV_REPLYBUDDY{0x0003, 0x0003};
inline constexpr TSnacId CLI_ADDCONTACT{0x0003, 0x0004};
inline constexpr TSnacId CLI_REMOVECONTACT{0x0003, 0x0005};
inline constexpr TSnacId SRV_USERONLINE{0x0003, 0x000B};
inline constexpr TSnacId SRV_USEROFFLINE{0x0003, 0x000C};

inline constexpr TSnacId CLI_SETICBM{0x0004, 0x0002};
inline constexpr TSnacId CLI_REQICBM{0x0004, 0x0004};
inline constexpr TSnacId SRV_REPLYICBM{0x0004, 0x0005};
inline constexpr TSnacId CLI_SENDMSG{0x0004, 0x0006};
inline constexpr TSnacId SRV_RECVMSG{0x0004, 0x0007};
inline constexpr TSnacId CLI_ACKMSG{0x0004, 0x000B};
inline constexpr TSnacId SRV_MSGACK_ADVANCED{0x0004, 0x000C};

inline constexpr TSnacId CLI_REQBOS{0x0009, 0x0002};
inline constexpr TSnacId SRV_REPLYBOS{0x0009, 0x0003};
inline constexpr TSnacId CLI_ADDVISIBLE{0x0009, 0x0005};
inline constexpr TSnacId CLI_REMVISIBLE{0x0009, 0x0006};
inline constexpr TSnacId CLI_ADDINVISIBLE{0x0009, 0x0007};
inline constexpr TSnacId CLI_REMINVISIBLE{0x0009, 0x0008};

inline constexpr TSnacId SRV_SETINTERVAL{0x000B, 0x0002};

inline constexpr TSnacId CLI_REQUNKNOWN{0x0013, 0x0002};
inline constexpr TSnacId SRV_REPLYUNKNOWN{0x0013, 0x0003};
inline constexpr TSnacId CLI_REQROSTER2{0x0013, 0x0004};
inline constexpr TSnacId CLI_REQROSTER{0x0013, 0x0005};
inline constexpr TSnacId SRV_REPLYROSTER{0x0013, 0x0006};
inline constexpr TSnacId CLI_UNKNOWN1{0x0013, 0x0007};
inline constexpr TSnacId CLI_ADDBUDDY{0x0013, 0x0008};
inline constexpr TSnacId CLI_UPDATEGROUP{0x0013, 0x0009};
inline constexpr TSnacId CLI_DELETEBUDDY{0x0013, 0x000A};
inline constexpr TSnacId SRV_UPDATEACK{0x0013, 0x000E};
inline constexpr TSnacId SRV_REPLYROSTEROK{0x0013, 0x000F};
inline constexpr TSnacId CLI_ADDSTART{0x0013, 0x0011};
inline constexpr TSnacId CLI_ADDEND{0x0013, 0x0012};
inline constexpr TSnacId CLI_REQAUTH{0x0013, 0x0018};
inline constexpr TSnacId SRV_AUTHORIZATION_REQUEST{0x0013, 0x0019};
// The packet dump has no name for the authorisation reply.
inline constexpr TSnacId SRV_AUTH_RESPONSE{0x0013, 0x001B};
inline constexpr TSnacId CLI_AUTHORIZE{0x0013, 0x001A};
inline constexpr TSnacId SRV_ADDEDYOU{0x0013, 0x001C};

inline constexpr TSnacId CLI_TOICQSRV{0x0015, 0x0002};
inline constexpr TSnacId SRV_FROMICQSRV{0x0015, 0x0003};

inline constexpr TSnacId SRV_REGREFUSED{0x0017, 0x0001};
inline constexpr TSnacId CLI_REGISTERUSER{0x0017, 0x0004};
inline constexpr TSnacId SRV_NEWUIN{0x0017, 0x0005};

}  // namespace snac
}  // namespace icq
