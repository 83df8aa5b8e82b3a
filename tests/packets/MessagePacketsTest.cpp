// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/MessagePackets.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include <string>
#include <vector>

#include "core/HexBytes.h"
#include "icq/core/Presence.h"

namespace icq {
namespace {

using testhex::Ascii;
using testhex::Norm;
using testhex::Sent;

// Uin 123456789 as decimal text.
constexpr const char* kUin9 = "09 31 32 33 34 35 36 37 38 39";

// The two values after Seq fill the eight bytes after the header, 00 00 00 00 then 00 12 34 56.
// For "Hi", TLV 0x0101 is 4 character-set bytes plus 2 text bytes = 6. TLV 2 is 5 + 4 + 6 = 15.
// The FLAP length is 10 + 8 + 2 + 10 + 19 + 4 = 53, which is 0x35.
TEST(MessagePackets, PlainTextOnChannel1) {
  const std::pair<std::string, std::string> Cases[] = {
      {"Hi", std::string("2A 02 12 34 00 35 | 00 04 00 06 00 00 00 00 00 00 | 00 00 00 00 00 12 34 "
                         "56 | 00 01 | ") +
                 kUin9 +
                 "| 00 02 00 0F | 05 01 00 01 01 | 01 01 00 06 00 00 00 00 48 69 | 00 06 00 00"},
      // Text the code page holds: character set 0, its bytes.
      {"Привет", std::string("2A 02 12 34 00 39 | 00 04 00 06 00 00 00 00 00 00 | 00 00 00 00 00 "
                             "12 34 56 | 00 01 | ") +
                     kUin9 +
                     "| 00 02 00 13 | 05 01 00 01 01 | 01 01 00 0A 00 00 00 00 CF F0 E8 E2 E5 F2 | "
                     "00 06 00 00"},
      // Text it does not: character set 2, UCS-2 big-endian.
      {"Şəki", std::string("2A 02 12 34 00 3B | 00 04 00 06 00 00 00 00 00 00 | 00 00 00 00 00 12 "
                           "34 56 | 00 01 | ") +
                   kUin9 +
                   "| 00 02 00 15 | 05 01 00 01 01 | 01 01 00 0C 00 02 00 00 01 5E 02 59 00 6B 00 "
                   "69 | 00 06 00 00"},
      // An empty text still carries the character-set words.
      {"", std::string("2A 02 12 34 00 33 | 00 04 00 06 00 00 00 00 00 00 | 00 00 00 00 00 12 34 "
                       "56 | 00 01 | ") +
               kUin9 + "| 00 02 00 0D | 05 01 00 01 01 | 01 01 00 04 00 00 00 00 | 00 06 00 00"},
  };
  // The six Cyrillic letters take one byte each, giving 0x0A. The four letters of the third case
  // take two bytes each, giving 0x0C. The empty text leaves just the 4 character-set bytes.
  for (const auto& [Text, Expected] : Cases) {
    TPacketBuffer Pkt;
    uint16_t Seq = 0x1234;
    BuildCliSendMsgText(Pkt, Seq, 0, 0x123456, 123456789, Text);
    EXPECT_EQ(Sent(Pkt), Norm(Expected)) << Text;
    // Each builder must advance the sequence by exactly one.
    EXPECT_EQ(Seq, 0x1235);
  }
}

// Three hundred text bytes make TLV 0x0101 304 (0x130) and TLV 2 5 + 4 + 304 = 313 (0x139). The
// FLAP length is 38 + 313 = 351 (0x15F), each a two-byte field. TLV 2's length sits at bytes
// 38–39, after 6 + 10 + 8 + 2 + 10 bytes and its own type. TLV 0x0101's length sits at 47–48,
// after the 5 bytes in between.
TEST(MessagePackets, LongTextLengths) {
  TPacketBuffer Pkt;
  uint16_t Seq = 0;
  BuildCliSendMsgText(Pkt, Seq, 0, 0, 123456789, std::string(300, 'x'));
  ASSERT_EQ(Pkt.Len, 6 + 351);
  EXPECT_EQ(Sent(Pkt).substr(0, 17), Norm("2A 02 00 00 01 5F"));
  EXPECT_EQ(Pkt.Data[38], 0x01);  // TLV 0x0002: 313 bytes
  EXPECT_EQ(Pkt.Data[39], 0x39);
  EXPECT_EQ(Pkt.Data[47], 0x01);  // TLV 0x0101: 304 bytes
  EXPECT_EQ(Pkt.Data[48], 0x30);
  // The last five bytes are the final 'x' and the closing 00 06 00 00 TLV. Each byte is three
  // characters of Sent text.
  EXPECT_EQ(Sent(Pkt).substr(3 * (Pkt.Len - 5)), Norm("78 00 06 00 00"));
}

TEST(MessagePackets, OverlongTextIsCutAtCapacityWithMatchingLengths) {
  TPacketBuffer Pkt;
  uint16_t Seq = 0;
  BuildCliSendMsgText(Pkt, Seq, 0, 0, 123456789, std::string(9000, 'x'));
  // The packet stops at 8192 bytes and the FLAP length reads 8192 − 6. Both TLV lengths end
  // exactly at byte 8192 (40 + 8152 and 49 + 8143). So 8139 text bytes are written, nothing
  // follows them, and every length matches what was really written.
  ASSERT_EQ(Pkt.Len, 8192);
  EXPECT_EQ(Pkt.Data[4], 0x1F);  // FLAP length 8186
  EXPECT_EQ(Pkt.Data[5], 0xFA);
  EXPECT_EQ(Pkt.Data[38], 0x1F);  // TLV 0x0002: 8152 bytes written
  EXPECT_EQ(Pkt.Data[39], 0xD8);
  EXPECT_EQ(Pkt.Data[47], 0x1F);  // TLV 0x0101: 8143 bytes written
  EXPECT_EQ(Pkt.Data[48], 0xCF);
}

TEST(MessagePackets, Channel4Messages) {
  // Recipient 1001, sender 12345 (0x3039).
  const std::string Head =
      "2A 02 12 34 00 2D | 00 04 00 06 00 00 00 00 00 00 | 00 00 00 00 00 00 00 01 | 00 04 | 04 31 "
      "30 30 31";
  TPacketBuffer Pkt;
  uint16_t Seq = 0x1234;
  // TLV 5 starts with the sender, little-endian 39 30 00 00. Then come a type byte, a zero byte
  // and a little-endian length of 4. The body is "d", an FE separator, "u" and a closing zero.
  BuildCliSendMsgUrl(Pkt, Seq, 0, 1, 1001, 12345, "d", "u");
  EXPECT_EQ(Sent(Pkt),
            Norm(Head + "| 00 05 00 0C 39 30 00 00 04 00 04 00 64 FE 75 00 | 00 06 00 00"));

  Seq = 0x1234;
  // The same buffer and a reset sequence are used. Empty description and address leave just FE and
  // the closing zero, so the length is 2 and TLV 5 is 10 bytes.
  BuildCliSendMsgUrl(Pkt, Seq, 0, 1, 1001, 12345, "", "");
  // Head.substr(17) drops the first six bytes of hex text. Only the FLAP length differs from the
  // first packet.
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 12 34 00 2B" + Head.substr(17) +
                            "| 00 05 00 0A 39 30 00 00 04 00 02 00 FE 00 | 00 06 00 00"));

  Seq = 0x1234;
  BuildCliSendMsgAddedYou(Pkt, Seq, 0, 1, 1001, 12345);
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 12 34 00 2B" + Head.substr(17) +
                            "| 00 05 00 0A 39 30 00 00 0C 00 00 00 00 00 | 00 06 00 00"));
}

TEST(MessagePackets, AutoMessageRequest) {
  TPacketBuffer Pkt;
  uint16_t Seq = 0x1234;
  // The cookie 0x01020304 appears reversed in the outer header and in order inside the block, each
  // time followed by the sequence 12 34. The kind is passed explicitly as 0xE8.
  BuildCliSendAutoMsgRequest(Pkt, Seq, S_AWAY | S_BIRTHDAY_FLAG, 1001, 0x1234, 0xE8, 0x01020304);
  EXPECT_EQ(Sent(Pkt),
            Norm("2A 02 12 34 00 7F | 00 04 00 06 00 00 00 00 00 00"
                 "| 04 03 02 01 12 34 00 00 | 00 02 | 04 31 30 30 31"
                 "| 00 05 00 5E | 00 00 | 01 02 03 04 12 34 00 00"
                 "| 09 46 13 49 4C 7F 11 D1 82 22 44 45 53 54 00 00"
                 "| 00 0A 00 02 00 01 | 00 0F 00 00"
                 "| 27 11 00 36 | 1B 00 08 00 | 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                 "| 00 00 03 00 00 00 00 FF FF | 0E 00 FF FF | 00 00 00 00 00 00 00 00 00 00 00 00"
                 "| E8 03 01 00 01 00 | 01 00 00"
                 "| 00 03 00 00"));
}

TEST(MessagePackets, AdvancedMessageTails) {
  const uint8_t Extra[] = {0xAA, 0xBB};
  TAdvancedMessage Msg;
  Msg.OwnStatus = S_OCCUPIED;
  Msg.Uin = 1001;
  Msg.MsgType = 0x01;
  Msg.Text = "Hi";
  Msg.Extra = Extra;  // ignored for plain messages: the colours go instead
  Msg.RichText = true;
  TPacketBuffer Pkt;
  uint16_t Seq = 0;
  // With RichText set, the text length is little-endian and counts a closing zero: 3 for "Hi". The
  // eight colour bytes follow. Then comes 26 00 00 00, the 38-character length of the braced
  // identifier text.
  BuildCliSendMsgAdvanced(Pkt, Seq, Msg);
  std::string Tail =
      Norm("01 00 11 00 00 00 | 03 00 48 69 00 | 00 00 00 00 FF FF FF 00 | 26 00 00 00" +
           Ascii("{97B12751-243C-4334-AD22-D6ABF73F1492}") + "| 00 03 00 00");
  std::string All = Sent(Pkt);
  ASSERT_GE(All.size(), Tail.size());
  EXPECT_EQ(All.substr(All.size() - Tail.size()), Tail);

  Msg.MsgType = 0x1A;
  Msg.RichText = false;
  Msg.Text = "";
  Seq = 0;
  BuildCliSendMsgAdvanced(Pkt, Seq, Msg);
  // A plain message with empty text still carries a length of 1 for the closing zero. The raw
  // Extra bytes AA BB follow it in place of the colours.
  Tail = Norm("1A 00 11 00 00 00 | 01 00 00 | AA BB | 00 03 00 00");
  All = Sent(Pkt);
  EXPECT_EQ(All.substr(All.size() - Tail.size()), Tail);
}

TEST(MessagePackets, AutoMessageKinds) {
  const std::pair<uint32_t, uint8_t> Cases[] = {
      {S_AWAY, 0xE8}, {S_OCCUPIED, 0xE9}, {S_NA, 0xEA},   {S_DND, 0xEB},     {S_FFC, 0xEC},
      {S_ONLINE, 0},  {S_INVISIBLE, 0},   {S_OFFLINE, 0}, {0x00000004, 0xEA}};
  // The five away-type statuses map to 0xE8 through 0xEC. Online, invisible and offline map to 0.
  // The bare value 4 gets the same kind as S_NA.
  for (auto [Status, Kind] : Cases) EXPECT_EQ(AutoMessageKind(Status), Kind) << std::hex << Status;
}

TEST(MessagePackets, ListPackets) {
  const std::vector<uint32_t> Uins = {1, 22};
  const std::vector<std::string> Texts = {"1", "22"};
  struct TCase {
    const char* Name;
    std::function<void(TPacketBuffer&, uint16_t&)> Build;
    const char* Expected;
  };
  // A list entry is a length byte followed by the decimal text. An empty list leaves only the
  // 10-byte header, length 0x0A.
  const TCase Cases[] = {
      {"add one", [](TPacketBuffer& P, uint16_t& S) { BuildCliAddContact(P, S, "1001"); },
       "2A 02 12 34 00 0F | 00 03 00 04 00 00 00 00 00 00 | 04 31 30 30 31"},
      {"add many", [&](TPacketBuffer& P, uint16_t& S) { BuildCliAddContacts(P, S, Uins); },
       "2A 02 12 34 00 0F | 00 03 00 04 00 00 00 00 00 00 | 01 31 02 32 32"},
      {"add none", [](TPacketBuffer& P, uint16_t& S) { BuildCliAddContacts(P, S, {}); },
       "2A 02 12 34 00 0A | 00 03 00 04 00 00 00 00 00 00"},
      {"remove", [](TPacketBuffer& P, uint16_t& S) { BuildCliRemoveContact(P, S, 1001); },
       "2A 02 12 34 00 0F | 00 03 00 05 00 00 00 00 00 00 | 04 31 30 30 31"},
      {"visible", [&](TPacketBuffer& P, uint16_t& S) { BuildCliAddVisible(P, S, Texts); },
       "2A 02 12 34 00 0F | 00 09 00 05 00 00 00 00 00 00 | 01 31 02 32 32"},
      {"invisible", [&](TPacketBuffer& P, uint16_t& S) { BuildCliAddInvisible(P, S, Texts); },
       "2A 02 12 34 00 0F | 00 09 00 07 00 00 00 00 00 00 | 01 31 02 32 32"},
      {"invisible none", [](TPacketBuffer& P, uint16_t& S) { BuildCliAddInvisible(P, S, {}); },
       "2A 02 12 34 00 0A | 00 09 00 07 00 00 00 00 00 00"},
      // The request's reason goes out in UTF-8 (Cyrillic a: D0 B0).
      {"request auth", [](TPacketBuffer& P, uint16_t& S) { BuildCliReqAuth(P, S, 1001, "а"); },
       "2A 02 12 34 00 15 | 00 13 00 18 00 00 00 00 00 18 | 04 31 30 30 31 | 00 02 D0 B0 | 00 00"},
      {"grant", [](TPacketBuffer& P, uint16_t& S) { BuildCliAuthorize(P, S, 1001, true, "x"); },
       "2A 02 12 34 00 14 | 00 13 00 1A 00 00 00 00 00 1A | 04 31 30 30 31 | 01 | 00 00 | 00 00"},
      // The answer's in the code page, "?" for a letter it lacks.
      {"refuse", [](TPacketBuffer& P, uint16_t& S) { BuildCliAuthorize(P, S, 1001, false, "nа"); },
       "2A 02 12 34 00 16 | 00 13 00 1A 00 00 00 00 00 1A | 04 31 30 30 31 | 00 | 00 02 6E E0 | 00 "
       "00"},
      {"refuse in Azerbaijani",
       [](TPacketBuffer& P, uint16_t& S) { BuildCliAuthorize(P, S, 1001, false, "nə"); },
       "2A 02 12 34 00 16 | 00 13 00 1A 00 00 00 00 00 1A | 04 31 30 30 31 | 00 | 00 02 6E 3F | 00 "
       "00"},
  };
  // Every case starts from 0x1234. Only the bytes are compared here, not the sequence afterwards.
  for (const TCase& C : Cases) {
    TPacketBuffer Pkt;
    uint16_t Seq = 0x1234;
    C.Build(Pkt, Seq);
    EXPECT_EQ(Sent(Pkt), Norm(C.Expected)) << C.Name;
  }
}

// A list longer than one packet holds is taken over several packets, each
// within the buffer and uncut, together carrying every entry in order.
TEST(MessagePackets, LongListsSplitOverPackets) {
  // Five thousand nine-digit numbers, so each entry is 10 bytes with its length byte. The numeric
  // and text lists hold the same values in the same order.
  std::vector<uint32_t> Uins;
  std::vector<std::string> Texts;
  for (uint32_t I = 0; I < 5000; ++I) {
    Uins.push_back(100000000 + I);
    Texts.push_back(std::to_string(100000000 + I));
  }
  using TListBuild = std::function<size_t(TPacketBuffer&, uint16_t&, size_t From)>;
  const std::pair<const char*, TListBuild> Builders[] = {
      {"contacts",
       [&](TPacketBuffer& P, uint16_t& S, size_t From) {
         return BuildCliAddContacts(P, S, std::span(Uins).subspan(From));
       }},
      {"visible",
       [&](TPacketBuffer& P, uint16_t& S, size_t From) {
         return BuildCliAddVisible(P, S, std::span(Texts).subspan(From));
       }},
      {"invisible",
       [&](TPacketBuffer& P, uint16_t& S, size_t From) {
         return BuildCliAddInvisible(P, S, std::span(Texts).subspan(From));
       }},
  };
  for (const auto& [Name, Build] : Builders) {
    std::vector<std::string> Carried;
    size_t Packets = 0;
    uint16_t Seq = 0;
    // From advances by the count each build reports. The assertion below stops the loop if a build
    // ever takes nothing.
    for (size_t From = 0; From < Texts.size(); ++Packets) {
      TPacketBuffer Pkt;
      const size_t Taken = Build(Pkt, Seq, From);
      ASSERT_GT(Taken, 0u) << Name;
      EXPECT_FALSE(Pkt.Overrun) << Name;
      // The length in bytes 4–5 must cover exactly what follows the 6-byte FLAP header.
      EXPECT_EQ(Pkt.Data[4] << 8 | Pkt.Data[5], Pkt.Len - 6) << Name;
      // Entries start at byte 16, after 6 FLAP and 10 header bytes. Each step skips the length
      // byte and the text it counts.
      for (size_t At = 16; At < Pkt.Len; At += 1 + Pkt.Data[At])
        Carried.emplace_back(reinterpret_cast<const char*>(Pkt.Data + At + 1), Pkt.Data[At]);
      From += Taken;
    }
    EXPECT_EQ(Carried, Texts) << Name;
    // 10 bytes an entry, (8192 - 16) / 10 = 817 entries a packet.
    EXPECT_EQ(Packets, 7u) << Name;
    // The sequence starts at 0 and rises once per packet, so it matches the packet count.
    EXPECT_EQ(Seq, 7u) << Name;
  }
}

// The room check counts each entry's length byte: with 4 bytes left, a
// 3-digit UIN (4 bytes) fills the packet exactly and a 4-digit one (5 bytes)
// waits for the next packet.
TEST(MessagePackets, ListEntryFitsOnlyWithItsLengthByte) {
  // 908 eight-digit UINs take 908 * 9 = 8172 of the 8176 bytes after the
  // FLAP and SNAC headers.
  const std::pair<uint32_t, size_t> Cases[] = {{100, 909}, {1000, 908}, {99999, 908}};
  // With 908 eight-digit entries, 16 + 8172 = 8188 bytes are used and 4 remain. The three-digit
  // UIN 100 needs 4 and goes in, giving 909 and a full packet. The values 1000 and 99999 need 5
  // and 6 and wait for the next packet, leaving 908.
  for (const auto& [Last, Taken] : Cases) {
    std::vector<uint32_t> Uins(908, 12345678);
    Uins.push_back(Last);
    std::vector<std::string> Texts;
    for (uint32_t Uin : Uins) Texts.push_back(std::to_string(Uin));
    const std::function<size_t(TPacketBuffer&, uint16_t&)> Builds[] = {
        [&](TPacketBuffer& P, uint16_t& S) { return BuildCliAddContacts(P, S, Uins); },
        [&](TPacketBuffer& P, uint16_t& S) { return BuildCliAddVisible(P, S, Texts); },
    };
    // The numeric and text builders must apply the same room check and give the same count.
    for (const auto& Build : Builds) {
      TPacketBuffer Pkt;
      uint16_t Seq = 0;
      EXPECT_EQ(Build(Pkt, Seq), Taken) << Last;
      EXPECT_FALSE(Pkt.Overrun) << Last;
      EXPECT_EQ(Pkt.Len, Taken == 909 ? kPacketCapacity : kPacketCapacity - 4) << Last;
      EXPECT_EQ(Pkt.Data[4] << 8 | Pkt.Data[5], Pkt.Len - 6) << Last;
    }
  }
}

}  // namespace
}  // namespace icq
