// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SNAC family/subtype pairs by the packet names the whole engine uses: the
// packet dump's name table, the dispatcher's routes, the builders and the
// tests all spell a SNAC by one of these. The list is the one place an id
// is written; the constants and the dump's names both come from it.

#include <cstdint>

// The SNACs the packet dump names: X(name, family, subtype).
#define VELMO_SNAC_IDS(X)                      \
  X(CLI_READY, 0x0001, 0x0002)                 \
  X(SRV_FAMILIES, 0x0001, 0x0003)              \
  X(CLI_RATESREQUEST, 0x0001, 0x0006)          \
  X(SRV_RATES, 0x0001, 0x0007)                 \
  X(CLI_ACKRATES, 0x0001, 0x0008)              \
  X(CLI_REQINFO, 0x0001, 0x000E)               \
  X(SRV_REPLYINFO, 0x0001, 0x000F)             \
  X(CLI_SETIDLETIME, 0x0001, 0x0011)           \
  X(SRV_MOTD, 0x0001, 0x0013)                  \
  X(CLI_FAMILIES, 0x0001, 0x0017)              \
  X(SRV_FAMILIES2, 0x0001, 0x0018)             \
  X(CLI_SETSTATUS, 0x0001, 0x001E)             \
  X(CLI_REQLOCATION, 0x0002, 0x0002)           \
  X(SRV_REPLYLOCATION, 0x0002, 0x0003)         \
  X(CLI_SETUSERINFO, 0x0002, 0x0004)           \
  X(CLI_REQBUDDY, 0x0003, 0x0002)              \
  X(SRV_REPLYBUDDY, 0x0003, 0x0003)            \
  X(CLI_ADDCONTACT, 0x0003, 0x0004)            \
  X(CLI_REMOVECONTACT, 0x0003, 0x0005)         \
  X(SRV_USERONLINE, 0x0003, 0x000B)            \
  X(SRV_USEROFFLINE, 0x0003, 0x000C)           \
  X(CLI_SETICBM, 0x0004, 0x0002)               \
  X(CLI_REQICBM, 0x0004, 0x0004)               \
  X(SRV_REPLYICBM, 0x0004, 0x0005)             \
  X(CLI_SENDMSG, 0x0004, 0x0006)               \
  X(SRV_RECVMSG, 0x0004, 0x0007)               \
  X(CLI_ACKMSG, 0x0004, 0x000B)                \
  X(SRV_MSGACK_ADVANCED, 0x0004, 0x000C)       \
  X(CLI_TYPING, 0x0004, 0x0014)                \
  X(CLI_REQBOS, 0x0009, 0x0002)                \
  X(SRV_REPLYBOS, 0x0009, 0x0003)              \
  X(CLI_ADDVISIBLE, 0x0009, 0x0005)            \
  X(CLI_REMVISIBLE, 0x0009, 0x0006)            \
  X(CLI_ADDINVISIBLE, 0x0009, 0x0007)          \
  X(CLI_REMINVISIBLE, 0x0009, 0x0008)          \
  X(SRV_SETINTERVAL, 0x000B, 0x0002)           \
  X(CLI_REQUNKNOWN, 0x0013, 0x0002)            \
  X(SRV_REPLYUNKNOWN, 0x0013, 0x0003)          \
  X(CLI_REQROSTER2, 0x0013, 0x0004)            \
  X(CLI_REQROSTER, 0x0013, 0x0005)             \
  X(SRV_REPLYROSTER, 0x0013, 0x0006)           \
  X(CLI_UNKNOWN1, 0x0013, 0x0007)              \
  X(CLI_ADDBUDDY, 0x0013, 0x0008)              \
  X(CLI_UPDATEGROUP, 0x0013, 0x0009)           \
  X(CLI_DELETEBUDDY, 0x0013, 0x000A)           \
  X(SRV_UPDATEACK, 0x0013, 0x000E)             \
  X(SRV_REPLYROSTEROK, 0x0013, 0x000F)         \
  X(CLI_ADDSTART, 0x0013, 0x0011)              \
  X(CLI_ADDEND, 0x0013, 0x0012)                \
  X(CLI_REQAUTH, 0x0013, 0x0018)               \
  X(SRV_AUTHORIZATION_REQUEST, 0x0013, 0x0019) \
  X(CLI_AUTHORIZE, 0x0013, 0x001A)             \
  X(SRV_ADDEDYOU, 0x0013, 0x001C)              \
  X(CLI_TOICQSRV, 0x0015, 0x0002)              \
  X(SRV_FROMICQSRV, 0x0015, 0x0003)            \
  X(SRV_REGREFUSED, 0x0017, 0x0001)            \
  X(CLI_REGISTERUSER, 0x0017, 0x0004)          \
  X(SRV_NEWUIN, 0x0017, 0x0005)

namespace icq {

struct TSnacId {
  uint16_t Family = 0;
  uint16_t SubType = 0;
  friend constexpr bool operator==(const TSnacId&, const TSnacId&) = default;
};

namespace snac {

#define VELMO_SNAC_CONSTANT(name, family, subtype) inline constexpr TSnacId name{family, subtype};
VELMO_SNAC_IDS(VELMO_SNAC_CONSTANT)
#undef VELMO_SNAC_CONSTANT

// The packet dump has no name for the authorisation reply.
inline constexpr TSnacId SRV_AUTH_RESPONSE{0x0013, 0x001B};
// Typing notices travel both ways under the one id.
inline constexpr TSnacId SRV_TYPING = CLI_TYPING;

}  // namespace snac
}  // namespace icq
