// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/PacketNames.h"

#include <gtest/gtest.h>

#include <string>

namespace icq {
namespace {

// When a name is missing, each lookup has its own fallback. SnacName gives "unknown".
// ServerRequestName gives the command and subtype as decimal text joined by a slash.
// PeerPacketName gives an empty string. Command 60 is named even with subtype 12345, so for that
// command the subtype does not pick the name.
TEST(PacketNames, Lookups) {
  EXPECT_EQ(SnacName(snac::CLI_SENDMSG), "CLI_SENDMSG");
  EXPECT_EQ(SnacName(snac::SRV_RECVMSG), "SRV_RECVMSG");
  EXPECT_EQ(SnacName(0x0004, 0x0008), "unknown");  // a pair nothing names
  EXPECT_EQ(SnacName(snac::SRV_NEWUIN), "SRV_NEWUIN");
  EXPECT_EQ(SnacName(snac::SRV_AUTHORIZATION_REQUEST), "SRV_AUTHORIZATION_REQUEST");
  EXPECT_EQ(ServerRequestName(2000, 1202), "CLI_METAREQFULLINFO");
  EXPECT_EQ(ServerRequestName(2000, 1203), "2000/1203");
  EXPECT_EQ(ServerRequestName(60, 12345), "CLI_REQOFFLINEMSGS");
  EXPECT_EQ(ServerRequestName(66, 0), "SRV_DONEOFFLINEMSGS");
  EXPECT_EQ(ServerRequestName(2000, 5250), "CLI_SENDSMS");
  EXPECT_EQ(ServerRequestName(2010, 1), "SRV_SMSREFUSED");
  EXPECT_EQ(ServerRequestName(2010, 1060), "2010/1060");  // a 2000 subtype
  EXPECT_EQ(ServerRequestName(61, 2), "61/2");
  EXPECT_EQ(PeerPacketName(0xFF), "PEER_INIT");
  EXPECT_EQ(PeerPacketName(0x02), "PEER_MSG");
  EXPECT_EQ(PeerPacketName(0x04), "");
}

// Each byte takes two lower-case hex digits and a blank, padded out to 16 columns. Here 3 bytes
// use 9 characters and 39 blanks make 48. Two blanks and the characters follow, with 0x02 shown as
// a dot. A line that is not full gets no line end.
TEST(HexDump, PartialLineIsPaddedWithoutLineEnd) {
  const uint8_t Bytes[] = {0x2A, 0x02, 0x41};
  EXPECT_EQ(HexDump(Bytes, 3), "2a 02 41 " + std::string(39, ' ') + "  *.A");
  EXPECT_EQ(HexDump(Bytes, 0), "");
}

// Bytes 0x7C to 0x8B fill the first line, and it ends in CR LF. In this dump 0x7F stays as the raw
// byte while 0x80 and up show as dots. The other 4 bytes give 12 characters plus 36 blanks, again
// 48, with no CR LF.
TEST(HexDump, FullLinesEndWithCrLf) {
  uint8_t Bytes[20];
  for (int I = 0; I < 20; ++I) Bytes[I] = static_cast<uint8_t>(0x7C + I);
  const std::string Line1 =
      "7c 7d 7e 7f 80 81 82 83 84 85 86 87 88 89 8a 8b   |}~\x7f............\r\n";
  EXPECT_EQ(HexDump(Bytes, 16), Line1);
  EXPECT_EQ(HexDump(Bytes, 20), Line1 + "8c 8d 8e 8f " + std::string(36, ' ') + "  ....");
}

}  // namespace
}  // namespace icq
