// SPDX-License-Identifier: GPL-3.0-or-later
// The login server's channel-4 answers and the goodbye that ends a session.

#include <gtest/gtest.h>

#include <string>

#include "icq/packets/incoming/LoginParsers.h"
#include "tests/incoming/ParserCase.h"

namespace incomingtest {
namespace {

using namespace icq;
using oscartest::hexBytes;

// Turns the parsed answer into text so the table can compare it with a string. Malformed breaks
// out of the switch to the shared kMalformed, the same result as for a Kind the switch does not
// list.
std::string AnswerText(const oscartest::Bytes& bytes) {
  TWireReader reader(bytes.data(), bytes.size());
  const TLoginAnswer a = ParseLoginAnswer(reader);
  switch (a.Kind) {
    case TLoginAnswerKind::BadPassword: return "bad password";
    case TLoginAnswerKind::TooOften: return "too often";
    case TLoginAnswerKind::Redirect: return "redirect " + a.Address + " cookie " + a.Cookie;
    case TLoginAnswerKind::Malformed: break;
  }
  return kMalformed;
}

// TLV 1 with length 4 holding "1234". The UinNotFirst case shows that an answer with another TLV
// before this one is malformed.
const std::string kUinTlv = "00 01 00 04 31 32 33 34 ";
// In Redirect, TLV 5 of length 6 holds "h:5190" and TLV 6 of length 2 holds the cookie C0 FF,
// which gives "redirect h:5190 cookie \xC0\xFF". A declared length longer than the bytes left is
// malformed, as in CookieCut, which claims 4 bytes and has 2. An empty address or cookie is
// malformed too.
const TParserCase kLoginAnswerCases[] = {
    {"BadPassword", hexBytes(kUinTlv + "00 04 00 02 68 74"), "bad password"},
    {"TooOften", hexBytes(kUinTlv + "00 08 00 02 00 18"), "too often"},
    {"Redirect", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31 39 30 00 06 00 02 c0 ff"),
     "redirect h:5190 cookie \xC0\xFF"},
    {"RedirectWithoutCookie", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31 39 30 00 07 00 00"),
     kMalformed},
    // Cut answers are malformed, never a redirect with what arrived.
    {"CookieCut", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31 39 30 00 06 00 04 c0 ff"),
     kMalformed},
    {"CookieTlvHeaderCut", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31 39 30 00 06 00"),
     kMalformed},
    {"CookieMissing", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31 39 30"), kMalformed},
    {"CookieEmpty", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31 39 30 00 06 00 00"), kMalformed},
    {"AddressCut", hexBytes(kUinTlv + "00 05 00 06 68 3a 35 31"), kMalformed},
    {"AddressEmpty", hexBytes(kUinTlv + "00 05 00 00 00 06 00 02 c0 ff"), kMalformed},
    {"UinCut", hexBytes("00 01 00 04 31 32"), kMalformed},
    {"BadPasswordCut", hexBytes(kUinTlv + "00 04 00 02 68"), kMalformed},
    {"UinNotFirst", hexBytes("00 04 00 02 68 74 " + kUinTlv), kMalformed},
    {"UnknownAnswer", hexBytes(kUinTlv + "00 0b 00 00"), kMalformed},
    {"Empty", {}, kMalformed},
};
class LoginAnswerParser : public ::testing::TestWithParam<TParserCase> {};
TEST_P(LoginAnswerParser, Parses) { EXPECT_EQ(AnswerText(GetParam().Data), GetParam().Expected); }
// CaseName gives each instance its name from the table.
INSTANTIATE_TEST_SUITE_P(Tlvs, LoginAnswerParser, ::testing::ValuesIn(kLoginAnswerCases), CaseName);

// Only TLV 9 with a two-byte value of 1 counts, and it may follow other TLVs. Any other value, a
// one-byte length, a cut value or no bytes at all give false.
TEST(SessionGoodbye, OtherClientOnlyByItsReasonCode) {
  const struct {
    const char* Hex;
    bool Other;
  } cases[] = {
      {"00 09 00 02 00 01", true},
      {"00 01 00 04 31 32 33 34 00 09 00 02 00 01", true},  // after other TLVs
      {"00 09 00 02 00 02", false},
      {"00 09 00 01 01", false},
      {"00 09 00 02 00", false},  // cut
      {"", false},
  };
  // Each case gets a fresh reader over its own bytes.
  for (const auto& c : cases) {
    const oscartest::Bytes bytes = hexBytes(c.Hex);
    TWireReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(IsEndedByOtherClient(reader), c.Other) << c.Hex;
  }
}

TEST(ServerAddress, HostAndDecimalPortOnly) {
  std::string host;
  uint16_t port = 0;
  EXPECT_TRUE(SplitServerAddress("10.0.0.1:5190", host, port));
  EXPECT_EQ(host, "10.0.0.1");
  EXPECT_EQ(port, 5190);
  // These are refused in turn: no colon, an empty port, a non-digit, 70000 (above 65535), a sign
  // and an empty host.
  for (const char* bad : {"10.0.0.1", "10.0.0.1:", "h:51x", "h:70000", "h:-1", ":5190"})
    EXPECT_FALSE(SplitServerAddress(bad, host, port)) << bad;
}

}  // namespace
}  // namespace incomingtest
