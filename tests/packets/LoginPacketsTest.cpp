// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/LoginPackets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/HexBytes.h"

namespace icq {
namespace {

using testhex::Ascii;
using testhex::Norm;
using testhex::Sent;

// One expected frame: a label for failure messages, a builder that writes into the buffer and
// advances the sequence, and the expected bytes as hex text.
struct TBuildCase {
  const char* Name;
  std::function<void(TPacketBuffer&, uint16_t&)> Build;
  std::string Expected;
};

// Each case gets a fresh buffer and a sequence of 0x1234. That starting value must show up as "12
// 34" in the frame's third and fourth bytes.
void ExpectPackets(const std::vector<TBuildCase>& Cases) {
  for (const TBuildCase& C : Cases) {
    TPacketBuffer Pkt;
    uint16_t Seq = 0x1234;
    C.Build(Pkt, Seq);
    EXPECT_EQ(Sent(Pkt), Norm(C.Expected)) << C.Name;
    // Each builder must advance the sequence by exactly one.
    EXPECT_EQ(Seq, 0x1235) << C.Name;
  }
}

// The frames share the 2A lead byte and a length field in their fifth and sixth bytes. They differ
// in the second byte and in their bodies.
TEST(LoginPackets, SignOnChannelFrames) {
  ExpectPackets({
      {"CLI_HELLO", BuildCliHello, "2A 01 12 34 00 04 | 00 00 00 01"},
      {"log-off", BuildLogOffFrame, "2A 01 12 34 00 00"},
      {"CLI_GOODBYE", BuildCliGoodbye, "2A 04 12 34 00 00"},
      {"keep-alive", BuildKeepAlive, "2A 05 12 34 00 00"},
      {"CLI_COOKIE",
       [](TPacketBuffer& P, uint16_t& S) { BuildCliCookie(P, S, std::string("\x01\x00\xFF", 3)); },
       "2A 01 12 34 00 0B | 00 00 00 01 | 00 06 00 03 01 00 FF"},
  });
}

TEST(LoginPackets, IdentCarriesRoastedPasswordAndClientId) {
  TPacketBuffer Pkt;
  uint16_t Seq = 0x1234;
  // The largest uint32 gives the longest UIN text: ten digits, hence TLV 1 length 0x0A. The
  // two-letter password yields a two-byte TLV 2.
  BuildCliIdent(Pkt, Seq, 4294967295u, "ab");
  EXPECT_EQ(Sent(Pkt), Norm("2A 01 12 34 00 81 | 00 00 00 01"
                            "| 00 01 00 0A 34 32 39 34 39 36 37 32 39 35"
                            "| 00 02 00 02 92 44"
                            "| 00 03 00 33" +
                            Ascii("ICQ Inc. - Product of ICQ (TM).2003b.5.56.1.3916.85") +
                            "| 00 16 00 02 01 0A | 00 17 00 02 00 05 | 00 18 00 02 00 25"
                            "| 00 19 00 02 00 01 | 00 1A 00 02 0E 90 | 00 14 00 04 00 00 00 55"
                            "| 00 0F 00 02 65 6E | 00 0E 00 02 75 73"));
}

TEST(LoginPackets, PasswordRoasting) {
  const std::pair<std::string, std::string> Cases[] = {
      {"", "00 02 00 00"},
      // Zero bytes show the table itself; past 16 bytes it repeats.
      {std::string(17, '\0'), "00 02 00 11 F3 26 81 C4 39 86 DB 92 71 A3 B9 E6 53 7A 95 7C F3"},
      // UTF-8 in, the code page's bytes roasted: "яə" is FF and "?".
      {"яə", "00 02 00 02 0C 19"},
  };
  // Each password goes through a UIN of 1, so every case finds its TLV at the same offset.
  for (const auto& [Password, Tlv] : Cases) {
    TPacketBuffer Pkt;
    uint16_t Seq = 0;
    BuildCliIdent(Pkt, Seq, 1, Password);
    // FLAP 6, version 4, UIN TLV 4 + 1.
    std::string Sent2 = Sent(Pkt).substr(15 * 3, Norm(Tlv).size());
    // The failure message shows the password's length rather than the password, since the cases
    // include zero bytes.
    EXPECT_EQ(Sent2, Norm(Tlv)) << Password.size();
  }
}

// Every frame here goes on channel 2. The bodiless ones have length 0x0A, only the 10-byte header
// after the FLAP.
TEST(LoginPackets, SessionSetUp) {
  ExpectPackets({
      {"CLI_FAMILIES", BuildCliFamilies,
       "2A 02 12 34 00 32 | 00 01 00 17 00 00 00 00 00 00"
       "| 00 01 00 03 00 13 00 02 00 02 00 01 00 03 00 01 00 15 00 01"
       "  00 04 00 01 00 06 00 01 00 09 00 01 00 0A 00 01 00 0B 00 01"},
      {"CLI_RATESREQUEST", BuildCliRatesRequest,
       "2A 02 12 34 00 0A | 00 01 00 06 00 00 00 00 00 00"},
      {"CLI_ACKRATES", BuildCliAckRates,
       "2A 02 12 34 00 14 | 00 01 00 08 00 00 00 00 00 00 | 00 01 00 02 00 03 00 04 00 05"},
      {"CLI_REQINFO", BuildCliReqInfo, "2A 02 12 34 00 0A | 00 01 00 0E 00 00 00 00 00 00"},
      {"CLI_REQLOCATION", BuildCliReqLocation, "2A 02 12 34 00 0A | 00 02 00 02 00 00 00 00 00 00"},
      {"CLI_REQBUDDY", BuildCliReqBuddy, "2A 02 12 34 00 0A | 00 03 00 02 00 00 00 00 00 00"},
      {"CLI_REQICBM", BuildCliReqIcbm, "2A 02 12 34 00 0A | 00 04 00 04 00 00 00 00 00 00"},
      {"CLI_REQBOS", BuildCliReqBos, "2A 02 12 34 00 0A | 00 09 00 02 00 00 00 00 00 00"},
      {"CLI_REQROSTER2", BuildCliReqRoster2, "2A 02 12 34 00 0A | 00 13 00 04 00 00 00 01 00 04"},
      {"CLI_SETICBM", BuildCliSetIcbm,
       "2A 02 12 34 00 1A | 00 04 00 02 00 00 00 00 00 00"
       "| 00 00 00 00 00 03 1F 40 03 E7 03 E7 00 00 00 00"},
      {"CLI_SETUSERINFO", BuildCliSetUserInfo,
       "2A 02 12 34 00 4E | 00 02 00 04 00 00 00 00 00 00 | 00 05 00 40"
       "| 09 46 13 49 4C 7F 11 D1 82 22 44 45 53 54 00 00"
       "| 97 B1 27 51 24 3C 43 34 AD 22 D6 AB F7 3F 14 92"
       "| 2E 7A 64 75 FA DF 4D C8 88 6F EA 35 95 FD B6 DF"
       "| 09 46 13 44 4C 7F 11 D1 82 22 44 45 53 54 00 00"},
      {"CLI_SETIDLETIME idle",
       [](TPacketBuffer& P, uint16_t& S) { BuildCliSetIdleTime(P, S, true); },
       "2A 02 12 34 00 0E | 00 01 00 11 00 00 00 00 00 00 | 00 00 00 3C"},
      {"CLI_SETIDLETIME back",
       [](TPacketBuffer& P, uint16_t& S) { BuildCliSetIdleTime(P, S, false); },
       "2A 02 12 34 00 0E | 00 01 00 11 00 00 00 00 00 00 | 00 00 00 00"},
      {"CLI_READY", BuildCliReady,
       "2A 02 12 34 00 5A | 00 01 00 02 00 00 00 00 00 00"
       "| 00 01 00 03 01 10 04 7B | 00 13 00 02 01 10 04 7B | 00 02 00 01 01 01 04 7B"
       "| 00 03 00 01 01 10 04 7B | 00 15 00 01 01 10 04 7B | 00 04 00 01 01 10 04 7B"
       "| 00 06 00 01 01 10 04 7B | 00 09 00 01 01 10 04 7B | 00 0A 00 01 01 10 04 7B"
       "| 00 0B 00 01 01 10 04 7B"},
  });
}

TEST(LoginPackets, SetStatus) {
  ExpectPackets({
      {"short", [](TPacketBuffer& P, uint16_t& S) { BuildCliSetStatusShort(P, S, 0x00080001); },
       "2A 02 12 34 00 12 | 00 01 00 1E 00 00 00 00 00 00 | 00 06 00 04 00 08 00 01"},
      {"full",
       [](TPacketBuffer& P, uint16_t& S) {
         // Status, address, port, proxy type and a final word. The address and port come back as
         // C0 A8 00 05 and 00 00 1F 90, and the last value as 12 34 56 78.
         BuildCliSetStatus(P, S, 0x00000011, 0xC0A80005, 8080, P_NONE, 0x12345678);
       },
       "2A 02 12 34 00 41 | 00 01 00 1E 00 00 00 00 00 00"
       "| 00 06 00 04 00 00 00 11 | 00 08 00 02 00 00 | 00 0C 00 25"
       "| C0 A8 00 05 | 00 00 1F 90 | 04 | 00 08 | 12 34 56 78 | 00 00 00 50 | 00 00 00 03"
       "| 00 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 00"},
  });
}

TEST(LoginPackets, ConnectionTypeByProxy) {
  const std::pair<TProxyType, uint8_t> Cases[] = {
      {P_NONE, 0x04}, {P_SOCKS4, 0x02}, {P_SOCKS5, 0x02}, {P_HTTPS, 0x04}, {P_HTTP, 0x04}};
  for (auto [Proxy, Type] : Cases) {
    TPacketBuffer Pkt;
    uint16_t Seq = 0;
    BuildCliSetStatus(Pkt, Seq, 0, 0, 0, Proxy, 0);
    // 71 is the 6-byte FLAP header plus the 65 bytes worked out in SetStatus. The length must not
    // change with the proxy type.
    ASSERT_EQ(Pkt.Len, 71);  // the block keeps its 37 bytes
    // Offset 42 is 6 + 10 + 8 + 6 + 4 + 4 + 4: it skips the headers, the two short TLVs, the
    // block's TLV header, the address and the port.
    EXPECT_EQ(Pkt.Data[42], Type) << Proxy;
  }
}

}  // namespace
}  // namespace icq
