// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Types and subtypes of the ICQ meta service's requests (in CLI_TOICQSRV)
// and replies (in SRV_FROMICQSRV) by the names the packet dump shows. Each
// list below is the one place an id is written: the constants, the dump's
// name table (PacketNames.cpp), the builders and the dispatcher's routes
// all come from it.

#include <cstdint>

// Types whose subtype does not matter: X(name, type).
#define VELMO_META_TYPES(X) \
  X(CLI_REQOFFLINEMSGS, 60) \
  X(CLI_ACKOFFLINEMSGS, 62) \
  X(SRV_OFFLINEMSG, 65)     \
  X(SRV_DONEOFFLINEMSGS, 66)

// Subtypes of a meta request (type CLI_METAREQ): X(name, subtype).
#define VELMO_META_REQUESTS(X)   \
  X(CLI_METASETGENERAL, 1002)    \
  X(CLI_METASETMORE, 1021)       \
  X(CLI_METASETABOUT, 1030)      \
  X(CLI_SETAUTH, 1060)           \
  X(CLI_METASETPASS, 1070)       \
  X(CLI_METAREQFULLINFO, 1202)   \
  X(CLI_METAREQINFO_SHORT, 1210) \
  X(CLI_METAUNREG, 1220)         \
  X(CLI_METAREQINFO, 1232)       \
  X(CLI_SEARCHWP, 1331)          \
  X(CLI_SEARCHBYPERSINF, 1375)   \
  X(CLI_SEARCHBYUIN, 1385)       \
  X(CLI_SEARCHBYMAIL, 1395)      \
  X(CLI_SEARCHRANDOM, 1870)      \
  X(CLI_METASETRANDOM, 1880)     \
  X(CLI_REQXML, 2200)            \
  X(CLI_SENDSMS, 5250)

// Subtypes of a meta reply (type SRV_METAREPLY): X(name, subtype).
#define VELMO_META_REPLIES(X) \
  X(SRV_SMSREFUSED, 1)        \
  X(SRV_METAGENERALDONE, 100) \
  X(SRV_METAMOREDONE, 120)    \
  X(SRV_METAABOUTDONE, 130)   \
  X(SRV_SMSACK, 150)          \
  X(SRV_AUTHDONE, 160)        \
  X(SRV_METAPASSDONE, 170)    \
  X(SRV_METAUNREG, 180)       \
  X(SRV_METAGENERAL, 200)     \
  X(SRV_METAWORK, 210)        \
  X(SRV_METAMORE, 220)        \
  X(SRV_METAABOUT, 230)       \
  X(SRV_METAMOREEMAIL, 235)   \
  X(SRV_METAINTEREST, 240)    \
  X(SRV_METABACKGROUND, 250)  \
  X(SRV_METAINFO, 260)        \
  X(SRV_META270, 270)         \
  X(SRV_METAFOUND, 420)       \
  X(SRV_METALAST, 430)        \
  X(SRV_METARANDOM, 870)      \
  X(SRV_METARANDOMDONE, 880)

namespace icq::meta {

// The two types that carry a subtype.
inline constexpr uint16_t CLI_METAREQ = 2000;
inline constexpr uint16_t SRV_METAREPLY = 2010;

#define VELMO_META_CONSTANT(name, value) inline constexpr uint16_t name = value;
VELMO_META_TYPES(VELMO_META_CONSTANT)
VELMO_META_REQUESTS(VELMO_META_CONSTANT)
VELMO_META_REPLIES(VELMO_META_CONSTANT)
#undef VELMO_META_CONSTANT

}  // namespace icq::meta
