// SPDX-License-Identifier: GPL-3.0-or-later
// Scrambling and the peer packets' builders and parsers, without sockets.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "icq/direct/PeerPackets.h"
#include "icq/direct/PeerScramble.h"
#include "tests/support/PeerClient.h"

using namespace icq;
using oscartest::hexBytes;
using oscartest::toHex;

TEST(CheckData, IsTheProtocolTable) {
  EXPECT_EQ(std::char_traits<char>::length(CheckData), 304u);
  EXPECT_EQ(CheckData[0], 'A');
  EXPECT_EQ(CheckData[156], '"');
  EXPECT_EQ(CheckData[255], 'n');
  EXPECT_EQ(CheckData[304], '\0');
}

TEST(PeerScramble, RoundTripsEveryLengthAndScramblesOnlyTheFirstQuarter) {
  for (uint32_t length = 12; length <= kMaxPeerBody; ++length) {
    std::vector<uint8_t> body(length);
    std::iota(body.begin(), body.end(), uint8_t{7});
    body[0] = PEER_MSG;
    std::vector<uint8_t> scrambled = body;
    ScramblePeerPacket(scrambled.data(), length, kPeerVersion);
    const uint32_t data = length - 1;
    // Past the quarter (and the word that starts inside it) nothing moves.
    const uint32_t touched = ((data + 3) / 4 + 3) / 4 * 4 + 1;
    ASSERT_TRUE(std::equal(body.begin() + std::min(touched, length), body.end(),
                           scrambled.begin() + std::min(touched, length)))
        << length;
    ASSERT_TRUE(UnscramblePeerPacket(scrambled.data(), length, kPeerVersion)) << length;
    // The first data word keeps the check value; everything else comes back.
    ASSERT_EQ(scrambled[0], body[0]);
    ASSERT_TRUE(std::equal(body.begin() + 5, body.end(), scrambled.begin() + 5)) << length;
  }
}

TEST(PeerScramble, RefusesDataTooShortOrTampered) {
  std::vector<uint8_t> shortBody(11, 0x41);  // ten data bytes
  const auto before = shortBody;
  ScramblePeerPacket(shortBody.data(), 11, kPeerVersion);
  EXPECT_EQ(shortBody, before);
  for (uint32_t length = 0; length <= 11; ++length)
    EXPECT_FALSE(UnscramblePeerPacket(shortBody.data(), length, kPeerVersion)) << length;

  int refused = 0;
  for (int i = 0; i < 200; ++i) {
    std::vector<uint8_t> body(64, 0x20);
    body[0] = PEER_MSG;
    ScramblePeerPacket(body.data(), 64, kPeerVersion);
    body[4] ^= 0x80;  // the check value's top byte: M1
    refused += UnscramblePeerPacket(body.data(), 64, kPeerVersion) ? 0 : 1;
  }
  EXPECT_EQ(refused, 200);
}

// The check value names a byte of the data by its position, which may be the
// last byte but not the one after it. Sixteen data bytes: at this length
// nothing past the check word is XORed, so the packet is written plainly.
TEST(PeerScramble, CheckBytePositionMayBeTheLastByteOnly) {
  const std::pair<uint32_t, bool> cases[] = {{15, true}, {16, false}};
  for (const auto& [position, accepted] : cases) {
    // Type byte, 16 data bytes, and one byte beyond the packet.
    std::vector<uint8_t> body(1 + 16 + 1, 0x5A);
    body[0] = PEER_MSG;
    uint8_t* data = body.data() + 1;
    data[4] = 0x12;
    data[6] = 0x34;
    // Table index 220 and above skips the table check.
    const uint32_t value = position << 24 | (data[position] ^ 0xFFu) << 16 | 220u << 8;
    const uint32_t check = value ^ 0x12341234u;
    for (int i = 0; i < 4; ++i) data[i] = static_cast<uint8_t>(check >> (8 * i));
    EXPECT_EQ(UnscramblePeerPacket(body.data(), 17, kPeerVersion), accepted) << position;
  }
}

TEST(PeerPackets, HandshakeBuildersWriteTheProtocolLayout) {
  TPacketBuffer pkt;
  TPeerInit init;
  init.Version = 8;
  init.RecipientUIN = 1234;
  init.Port = init.Port2 = 5000;
  init.SenderUIN = 5678;
  init.ExternalIP = 0x0A000007;
  init.InternalIP = 0xC0A80102;
  init.ConnectionFlag = 4;
  init.Cookie = 0x12345678;
  BuildPeerInit(pkt, init);
  EXPECT_EQ(toHex(oscartest::Bytes(pkt.Data, pkt.Data + pkt.Len)),
            "ff 08 00 2b 00 d2 04 00 00 00 00 88 13 00 00 2e 16 00 00 0a 00 00 07 c0 a8 01 02 "
            "04 88 13 00 00 12 34 56 78 50 00 00 00 03 00 00 00 00 00 00 00");
  const auto parsed = ParsePeerInit(pkt.Data, pkt.Len);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->SenderUIN, 5678u);
  EXPECT_EQ(parsed->Cookie, 0x12345678u);
  EXPECT_EQ(parsed->ExternalIP, 0x0A000007u);

  BuildPeerInit2(pkt, true);
  EXPECT_EQ(toHex(oscartest::Bytes(pkt.Data, pkt.Data + pkt.Len)),
            "03 0a 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 04 00 00 00 "
            "00 00 00 00 00 00");
  BuildPeerInit2(pkt, false);
  EXPECT_EQ(toHex(oscartest::Bytes(pkt.Data, pkt.Data + pkt.Len)),
            "03 0a 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 01 00 04 00");
}

TEST(PeerPackets, RepliesUnscrambleToTheirPayload) {
  TPacketBuffer pkt;
  BuildPeerAck(pkt, 0x4321);
  auto ack = peertest::UnscrambleMsg(oscartest::Bytes(pkt.Data, pkt.Data + pkt.Len));
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->Command, kPeerCmdAck);
  EXPECT_EQ(ack->Seq, 0x4321);
  EXPECT_EQ(ack->TypeWord, 1);
  EXPECT_EQ(toHex(ack->Payload), "00 00 01 00 00 00 00 00 00 ff ff ff 00");

  struct Case {
    std::string Text;
    const char* Payload;
  };
  for (const Case& c : {Case{"", "00 00 00 00"}, Case{"Away", "00 00 05 00 41 77 61 79 00"}}) {
    BuildPeerAutoReply(pkt, c.Text, 0x03E8, 7);
    auto reply = peertest::UnscrambleMsg(oscartest::Bytes(pkt.Data, pkt.Data + pkt.Len));
    ASSERT_TRUE(reply) << c.Text;
    EXPECT_EQ(reply->Command, kPeerCmdAck);
    EXPECT_EQ(reply->Seq, 7);
    EXPECT_EQ(reply->TypeWord, 0x03E8);
    EXPECT_EQ(toHex(reply->Payload), c.Payload);
  }
}

TEST(PeerPackets, ParsersRefuseTruncatedOrForeignBodies) {
  const auto init = peertest::PeerInitBody({.RecipientUIN = 1, .Port = 2, .SenderUIN = 3});
  for (size_t length = 0; length < init.size(); ++length) {
    // A heap copy of exactly Length bytes, so that a read past it shows.
    std::vector<uint8_t> cut(init.begin(), init.begin() + static_cast<long>(length));
    EXPECT_FALSE(ParsePeerInit(cut.data(), cut.size())) << length;
  }
  EXPECT_TRUE(ParsePeerInit(init.data(), init.size()));
  EXPECT_FALSE(ParsePeerMsgHeader(init.data(), init.size()));

  const auto msg = peertest::PeerMsgBody(2030, 9, 1, {});
  for (size_t length = 0; length < msg.size(); ++length) {
    std::vector<uint8_t> cut(msg.begin(), msg.begin() + static_cast<long>(length));
    EXPECT_FALSE(ParsePeerMsgHeader(cut.data(), cut.size())) << length;
  }
  const auto header = ParsePeerMsgHeader(msg.data(), msg.size());
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Command, 2030);
  EXPECT_EQ(header->Seq, 9);
  EXPECT_EQ(header->TypeWord, 1);
}

TEST(PeerPackets, AutoRequestsAreTheTypeWordsWithBitsFiveToNineSet) {
  EXPECT_TRUE(IsPeerAutoRequest(0x03E8));
  EXPECT_TRUE(IsPeerAutoRequest(0x03EC));
  EXPECT_TRUE(IsPeerAutoRequest(0xFFFF));
  EXPECT_FALSE(IsPeerAutoRequest(0x00E8));  // flags 0: a reply, not a request
  EXPECT_FALSE(IsPeerAutoRequest(0x0001));
  EXPECT_FALSE(IsPeerAutoRequest(0x001A));
}
