// SPDX-License-Identifier: GPL-3.0-or-later
// Gateway packets: walking a response body, the hello reply, the headers we
// write.

#include <gtest/gtest.h>

#include "icq/transport/GatewayPacket.h"
#include "tests/support/TestBytes.h"

namespace {

using oscartest::Bytes;
using oscartest::hexBytes;
using oscartest::toHex;

// Each packet prints as its type and the bytes of Body past its first 12. For the 16-byte data
// packet below, whose length word is 00 0e, that leaves "2a 05".
std::vector<std::string> Walk(const Bytes& body) {
  std::vector<std::string> out;
  icq::ForEachGatewayPacket(body.data(), body.size(), [&](const icq::TGatewayPacket& p) {
    out.push_back(std::to_string(p.Type) + " " + toHex(Bytes(p.Body + 12, p.Body + p.BodyLen)));
    return true;
  });
  return out;
}

TEST(GatewayPacket, WalksPacketsAndStopsAtABadOne) {
  const std::string data = "00 0e 04 43 00 05 00 00 00 00 00 00 00 01 2a 05";
  const std::string empty = "00 0c 04 43 00 07 00 00 00 00 00 00 00 01";
  // The second packet's length 0x0c covers only the 12 header bytes, so its data is empty and it
  // prints as "7 ".
  EXPECT_EQ(Walk(hexBytes(data + empty)), (std::vector<std::string>{"5 2a 05", "7 "}));
  // Too short, too long, or running past the end: the rest is ignored.
  EXPECT_EQ(Walk(hexBytes(data + "00 0b 04 43 00 05 00 00 00 00 00 00 00")),
            std::vector<std::string>{"5 2a 05"});
  // A length word of 0x2001 with only four bytes after it.
  EXPECT_EQ(Walk(hexBytes(data + "20 01 04 43 00 05")), std::vector<std::string>{"5 2a 05"});
  EXPECT_EQ(Walk(hexBytes(data + "00 0e 04 43 00 05 00 00")), std::vector<std::string>{"5 2a 05"});
}

TEST(GatewayPacket, ReadsTheHelloReply) {
  // Length 0x2c and type 2. After the header come 16 session bytes, a 00 0e length and 14 host
  // characters, then the port bytes 50 00.
  const Bytes body = hexBytes(
      "00 2c 04 43 00 02 00 00 00 00 00 00"
      " 01 23 45 67 89 ab cd ef 00 00 00 01 fe dc ba 98"
      " 00 0e 31 32 37 2e 30 2e 30 2e 31 3a 38 30 38 30  50 00");
  icq::TGatewayPacket packet;
  icq::ForEachGatewayPacket(body.data(), body.size(), [&](const icq::TGatewayPacket& p) {
    packet = p;
    // Returning false keeps the first packet and ends the walk there.
    return false;
  });
  ASSERT_EQ(packet.Type, icq::GW_HELLO_REPLY);
  const auto hello = icq::ParseGatewayHello(packet);
  // The 16 session bytes come back as 32 lowercase hex digits.
  EXPECT_EQ(hello.Sid, "0123456789abcdef00000001fedcba98");
  EXPECT_EQ(hello.Host, "127.0.0.1:8080");
  EXPECT_EQ(hello.Port, 80) << "read little-endian";
}

TEST(GatewayPacket, WritesHeaderAndConnectPayload) {
  const std::string header = icq::GatewayHeader(icq::GW_FLAP_DATA, 6);
  // The length word 0x12 = 18 counts the 12 header bytes after it plus the 6 payload bytes
  // announced; the payload itself is not written.
  EXPECT_EQ(toHex(Bytes(header.begin(), header.end())),
            "00 12 04 43 00 05 00 00 00 00 00 00 00 01");
  const std::string payload = icq::GatewayConnectPayload("a.b", 5190);
  // A two-byte host length, the host text, then the port big-endian: 5190 = 0x1446.
  EXPECT_EQ(toHex(Bytes(payload.begin(), payload.end())), "00 03 61 2e 62 14 46");
  const std::string none = icq::GatewayConnectPayload("", 5190);
  // An empty host still writes its zero length before the port.
  EXPECT_EQ(toHex(Bytes(none.begin(), none.end())), "00 00 14 46");
}

}  // namespace
