// SPDX-License-Identifier: GPL-3.0-or-later
// Presence and list notices parsed from byte vectors.

#include <gtest/gtest.h>

#include <ostream>

#include "icq/packets/incoming/PresenceParsers.h"
#include "tests/incoming/ParserCase.h"

// Records as one line each: gtest prints them so, and the tables expect them.
namespace icq {

// gtest looks PrintTo up in the record's namespace for failure messages, and the expected texts
// below use this same format. Status, both addresses and both version words print in hex, and
// std::dec is restored after each so the fields after them print in decimal. The unary plus prints
// UserCaps as a number even if its type is a character type.
inline void PrintTo(const TUserOnline& u, std::ostream* os) {
  *os << u.UIN << " tlvs " << u.TlvCount << " status " << std::hex << u.Status << std::dec;
  // Only a set OnlineSince prints, so a time of zero still shows as "since 0" in
  // OnlineSinceTheEpoch, while an unset one adds nothing.
  if (u.OnlineSince) *os << " since " << *u.OnlineSince;
  *os << " idle " << u.Idle << " int " << std::hex << u.InternalIP << " ext " << u.ExternalIP
      << std::dec << " port " << u.Port << " proto " << u.ProtoVersion << " ver " << std::hex
      << u.ICQVersion << "/" << u.MirandaVersion << std::dec << " caps " << +u.UserCaps;
  for (const auto& p : u.Peers)
    *os << " peer(type " << p.ConnectionType << " cookie " << std::hex << p.Cookie << " port "
        << std::dec << p.Port << ")";
}

// Each item prints as type/group/item ID, then name, nick and SMS number, with "awaiting" only
// when AwaitingAuth is set; an empty Items list leaves just the version, as in NoItems.
inline void PrintTo(const TRoster& r, std::ostream* os) {
  *os << "version " << +r.Version;
  for (const auto& i : r.Items)
    *os << " [" << i.ItemType << "/" << i.GroupID << "/" << i.ItemID << " '" << i.ItemName
        << "' nick '" << i.Nick << "' sms '" << i.SMSNumber << "'"
        << (i.AwaitingAuth ? " awaiting" : "") << "]";
}

inline void PrintTo(const TAuthRequest& r, std::ostream* os) {
  *os << r.UIN << " '" << r.Reason << "'";
}
// The quotes keep an empty reason visible, as in the "5555 refused ''" row.
inline void PrintTo(const TAuthResponse& r, std::ostream* os) {
  *os << r.UIN << (r.Granted ? " granted '" : " refused '") << r.Reason << "'";
}

}  // namespace icq

namespace incomingtest {
namespace {

using namespace icq;
using oscartest::hexBytes;

// Two cases use this block. After the external-address TLV, the peer prints with type 4, its
// cookie and port 5000. When the external address comes first, the peer prints as type -1, cookie
// 0 and port 0, while the addresses and versions are the same.
const std::string kDirectInfo =  // 192.168.1.2:5000, type 4, protocol 8
    "00 0c 00 25 c0 a8 01 02 00 00 13 88 04 00 08 78 56 34 12"
    " 00 00 00 00 00 00 00 00 ff ff ff 42 00 03 00 01 00 00 00 00 00 00";
const std::string kRtfAndRelayCaps =  // unaligned: one byte before them
    "00 0d 00 21 ff 97 b1 27 51 24 3c 43 34 ad 22 d6 ab f7 3f 14 92"
    " 09 46 13 49 4c 7f 11 d1 82 22 44 45 53 54 00 00";
// The length-prefixed UIN that every expected text shows as 1234, then two zero bytes. Each case
// appends a 16-bit TLV count, printed after "tlvs", and then the TLVs.
const std::string kUser = "04 31 32 33 34 00 00 ";
// The tail printed when only the UIN, TLV count, status and optional time are set: every other
// field zero and no peers.
const std::string kNothingElse = " idle 0 int 0 ext 0 port 0 proto 0 ver 0/0 caps 0";

// In StatusOnly, the count 00 01 announces one TLV of type 00 06 and length 4, whose value 00 00
// 00 11 prints as status 11 in hex. An unknown TLV, or a known one whose value is shorter than its
// fields, is skipped by its own length, so the status TLV after it is still read. A count beyond
// the TLVs sent, or a cut value, makes the record malformed.
const TParserCase kUserOnlineCases[] = {
    {"NoTlvs", hexBytes(kUser + "00 00"), "1234 tlvs 0 status 0" + kNothingElse},
    {"StatusOnly", hexBytes(kUser + "00 01 00 06 00 04 00 00 00 11"),
     "1234 tlvs 1 status 11" + kNothingElse},
    {"OnlineSinceTheEpoch", hexBytes(kUser + "00 01 00 03 00 04 00 00 00 00"),
     "1234 tlvs 1 status 0 since 0" + kNothingElse},
    {"DirectDataThenExternalAddress",
     hexBytes(kUser + "00 03 00 06 00 04 00 01 00 01 " + kDirectInfo + " 00 0a 00 04 0a 00 00 07"),
     "1234 tlvs 3 status 10001 idle 0 int c0a80102 ext a000007 port 5000 proto 8 ver ffffff42/30001"
     " caps 0 peer(type 4 cookie 12345678 port 5000)"},
    {"ExternalAddressBeforeDirectData",
     hexBytes(kUser + "00 02 00 0a 00 04 0a 00 00 07 " + kDirectInfo),
     "1234 tlvs 2 status 0 idle 0 int c0a80102 ext a000007 port 5000 proto 8 ver ffffff42/30001"
     " caps 0 peer(type -1 cookie 0 port 0)"},
    {"CapabilitiesAnywhereInTheBlock", hexBytes(kUser + "00 01 " + kRtfAndRelayCaps),
     "1234 tlvs 1 status 0 idle 0 int 0 ext 0 port 0 proto 0 ver 0/0 caps 6"},
    {"UnknownTlvSkippedByItsLength",
     hexBytes(kUser + "00 02 00 1e 00 03 ab cd ef 00 06 00 04 00 00 00 20"),
     "1234 tlvs 2 status 20" + kNothingElse},
    // A value shorter than its fields must not swallow the next TLV.
    {"ShortDirectDataTlv",
     hexBytes(kUser + "00 02 00 0c 00 04 c0 a8 01 02 00 06 00 04 00 00 00 01"),
     "1234 tlvs 2 status 1 idle 0 int c0a80102 ext 0 port 0 proto 0 ver 0/0 caps 0"},
    {"MoreTlvsAnnouncedThanSent", hexBytes(kUser + "00 05 00 06 00 04 00 00 00 13"), kMalformed},
    {"TlvValueCut", hexBytes(kUser + "00 01 00 06 00 04 00 00"), kMalformed},
};
class UserOnline : public ::testing::TestWithParam<TParserCase> {};
TEST_P(UserOnline, Parses) {
  // ParseToText yields the record's printed text or kMalformed, and Expected must match it
  // exactly.
  EXPECT_EQ(ParseToText(GetParam().Data, ParseUserOnline), GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Tlvs, UserOnline, ::testing::ValuesIn(kUserOnlineCases), CaseName);

// After the SNAC's extra block, which the dispatcher skips: version, count.
const std::string kRosterHead = "00 ";
// In the first item, the name "1111" is followed by the fields the text shows as group 1, item 10
// and type 0, then the block length 0x18. That is 24: three TLV headers of 4 bytes plus values of
// 8, 0 and 4 bytes. A TLV running past its block only ends that block, and a count above the items
// sent yields just those items. A field or block running past the packet is malformed.
const TParserCase kRosterCases[] = {
    {"ItemsWithTheirTlvs",
     hexBytes(kRosterHead +
              "00 03"
              " 00 04 31 31 31 31 00 01 00 0a 00 00 00 18"
              " 01 31 00 08 d0 a1 d0 b0 d1 88 d0 b0 00 66 00 00 01 3a 00 04 2b 31 32 33"
              " 00 07 46 72 69 65 6e 64 73 00 01 00 00 00 01 00 00"
              // a TLV running past its block ends the block
              " 00 04 33 33 33 33 00 00 00 0d 00 0e 00 06 01 31 00 08 41 42"),
     "version 0 [0/1/10 '1111' nick '\xD0\xA1\xD0\xB0\xD1\x88\xD0\xB0' sms '+123' awaiting]"
     " [1/1/0 'Friends' nick '' sms ''] [14/0/13 '3333' nick '' sms '']"},
    {"NoItems", hexBytes(kRosterHead + "00 00"), "version 0"},
    // A count larger than the items sent makes up none.
    {"MoreItemsAnnouncedThanSent", hexBytes(kRosterHead + "00 05 00 01 31 00 00 00 01 00 00 00 00"),
     "version 0 [0/0/1 '1' nick '' sms '']"},
    {"ItemCut", hexBytes(kRosterHead + "00 01 00 04 31 31 31 31 00 00 00 01 00 00 00"), kMalformed},
    {"BlockLongerThanThePacket",
     hexBytes(kRosterHead + "00 01 00 01 31 00 00 00 01 00 00 00 08 01 31"), kMalformed},
};
class Roster : public ::testing::TestWithParam<TParserCase> {};
TEST_P(Roster, Parses) {
  EXPECT_EQ(ParseToText(GetParam().Data, ParseRoster), GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Items, Roster, ::testing::ValuesIn(kRosterCases), CaseName);

// Streaming hex after each check names the failing row. A UIN shorter than its length byte is
// malformed. An update acknowledgement is one 16-bit big-endian number, so 00 0e prints 14 and a
// single byte is malformed.
TEST(ListNotices, Parse) {
  const std::pair<std::string, std::string> offline[] = {{"05 31 32 33 34 35 00 00", "12345"},
                                                         {"05 31 32", kMalformed}};
  for (const auto& [hex, expected] : offline)
    EXPECT_EQ(ParseToText(hexBytes(hex), ParseUserOffline), expected) << hex;
  const std::pair<std::string, std::string> updates[] = {
      {"00 0e", "14"}, {"ff ff", "65535"}, {"00", kMalformed}};
  for (const auto& [hex, expected] : updates)
    EXPECT_EQ(ParseToText(hexBytes(hex), ParseUpdateAck), expected) << hex;
  // A UTF-8 reason comes through unchanged, while other bytes are converted from the code page, so
  // three bytes give 'При'. A length of 12 with two bytes sent is malformed.
  const std::pair<std::string, std::string> requests[] = {
      {"04 35 35 35 35 00 0c d0 9f d1 80 d0 b8 d0 b2 d0 b5 d1 82 00 00", "5555 'Привет'"},
      {"04 35 35 35 35 00 03 cf f0 e8 00 00", "5555 'При'"},  // the code page
      {"04 35 35 35 35 00 0c d0 9f", kMalformed}};
  for (const auto& [hex, expected] : requests)
    EXPECT_EQ(ParseToText(hexBytes(hex), ParseAuthRequest), expected) << hex;
  // The byte after the UIN reads as granted for 01 and as refused for 00 and 02. A 16-bit-length
  // reason follows; it is kept as UTF-8 or converted like the request's, and a reason shorter than
  // its length is malformed.
  const std::pair<std::string, std::string> responses[] = {
      {"04 35 35 35 35 01 00 02 6f 6b", "5555 granted 'ok'"},
      {"04 35 35 35 35 02 00 00", "5555 refused ''"},
      {"04 35 35 35 35 00 00 03 c5 9f 61", "5555 refused 'şa'"},  // UTF-8
      {"04 35 35 35 35 00 00 02 f2 e0", "5555 refused 'та'"},
      {"04 35 35 35 35 01 00 02 6f", kMalformed}};
  for (const auto& [hex, expected] : responses)
    EXPECT_EQ(ParseToText(hexBytes(hex), ParseAuthResponse), expected) << hex;
  const std::pair<std::string, std::string> added[] = {{"04 36 36 36 36", "6666"},
                                                       {"04 36 36", kMalformed}};
  for (const auto& [hex, expected] : added)
    EXPECT_EQ(ParseToText(hexBytes(hex), ParseAddedYou), expected) << hex;
}

}  // namespace
}  // namespace incomingtest
