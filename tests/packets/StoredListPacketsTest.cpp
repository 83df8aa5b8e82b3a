// SPDX-License-Identifier: GPL-3.0-or-later
// Server-stored list requests and edits, and typing notices, byte by byte;
// items read back as they were written.

#include "icq/packets/StoredListPackets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/HexBytes.h"
#include "icq/packets/incoming/StoredListParsers.h"

namespace icq {
namespace {

using testhex::Norm;
using testhex::Sent;

// Builders with no meta sequence; only the FLAP sequence moves.
struct TBuildCase {
  const char* Name;
  std::function<void(TPacketBuffer&, uint16_t&)> Build;
  std::string Expected;
};

// A contact carrying a nick (TLV 0131), the awaiting-authorisation flag (empty TLV 0066) and a TLV
// type the code has no field for, which has to come out again unchanged from OtherTlvs.
TSsiItem Bob() {
  TSsiItem item;
  item.Name = "1002";
  item.GroupID = 1;
  item.ItemID = 8;
  item.Nick = "Bob";
  item.AwaitingAuth = true;
  item.OtherTlvs = {{0x0145, "\x01\x02"}};
  return item;
}

// A group; its members go out as TLV 00C8 holding one BE16 item id each, and ItemID stays 0.
TSsiItem Friends() {
  TSsiItem item;
  item.Name = "Friends";
  item.GroupID = 1;
  item.ItemType = SSI_GROUP;
  item.Members = {7, 8};
  return item;
}

TEST(StoredListPackets, RequestsEditsAndTyping) {
  const TBuildCase cases[] = {
      {"CLI_REQUNKNOWN", BuildCliReqListRights,
       "2A 02 12 34 00 0A | 00 13 00 02 00 00 00 00 00 00"},
      {"CLI_REQROSTER",
       [](TPacketBuffer& p, uint16_t& s) { BuildCliReqRoster(p, s, 0x5F000007, 7); },
       "2A 02 12 34 00 10 | 00 13 00 05 00 00 00 00 00 00 | 5F 00 00 07 00 07"},
      {"CLI_UNKNOWN1", BuildCliActivateList, "2A 02 12 34 00 0A | 00 13 00 07 00 00 00 00 00 00"},
      {"CLI_ADDSTART", [](TPacketBuffer& p, uint16_t& s) { BuildCliEditStart(p, s, false); },
       "2A 02 12 34 00 0A | 00 13 00 11 00 00 00 00 00 00"},
      {"CLI_ADDSTART allowing authorisation",
       [](TPacketBuffer& p, uint16_t& s) { BuildCliEditStart(p, s, true); },
       "2A 02 12 34 00 0E | 00 13 00 11 00 00 00 00 00 00 | 00 01 00 00"},
      {"CLI_ADDEND", BuildCliEditEnd, "2A 02 12 34 00 0A | 00 13 00 12 00 00 00 00 00 00"},
      {"CLI_ADDBUDDY: nick, awaiting authorisation, an unknown TLV kept",
       [](TPacketBuffer& p, uint16_t& s) {
         const TSsiItem items[] = {Bob()};
         // The return value is the number of items written into the packet, here the only one.
         EXPECT_EQ(BuildCliListItems(p, s, snac::CLI_ADDBUDDY, items), 1u);
       },
       "2A 02 12 34 00 29 | 00 13 00 08 00 00 00 00 00 00"
       "| 00 04 31 30 30 32 00 01 00 08 00 00 00 11"
       "| 01 31 00 03 42 6F 62 | 00 66 00 00 | 01 45 00 02 01 02"},
      {"CLI_UPDATEGROUP: a group and its members",
       [](TPacketBuffer& p, uint16_t& s) {
         const TSsiItem items[] = {Friends()};
         BuildCliListItems(p, s, snac::CLI_UPDATEGROUP, items);
       },
       "2A 02 12 34 00 23 | 00 13 00 09 00 00 00 00 00 00"
       "| 00 07 46 72 69 65 6E 64 73 00 01 00 00 00 01 00 08 | 00 C8 00 04 00 07 00 08"},
      {"typing begun",
       [](TPacketBuffer& p, uint16_t& s) { BuildCliTyping(p, s, 777, TYPING_BEGUN); },
       "2A 02 12 34 00 1A | 00 04 00 14 00 00 00 00 00 00"
       "| 00 00 00 00 00 00 00 00 | 00 01 | 03 37 37 37 | 00 02"},
  };
  // Every case starts at 0x1234 and must end at 0x1235, so each builder emits exactly one FLAP.
  for (const TBuildCase& c : cases) {
    TPacketBuffer pkt;
    uint16_t seq = 0x1234;
    c.Build(pkt, seq);
    EXPECT_EQ(Sent(pkt), Norm(c.Expected)) << c.Name;
    EXPECT_EQ(seq, 0x1235) << c.Name;
  }
}

// Many items go in as many packets as they need, none cut.
TEST(StoredListPackets, ItemsBeyondOnePacketAreLeftForTheNext) {
  // 400 items of 48 bytes each, 19200 bytes in all, so several packets are needed.
  std::vector<TSsiItem> items(400, Bob());
  for (auto& item : items) item.Nick = std::string(20, 'n');
  TPacketBuffer pkt;
  uint16_t seq = 0;
  size_t sent = 0;
  int packets = 0;
  while (sent < items.size()) {
    const size_t taken =
        BuildCliListItems(pkt, seq, snac::CLI_ADDBUDDY, std::span(items).subspan(sent));
    // A zero return would make the loop spin forever; asserting stops the test instead.
    ASSERT_GT(taken, 0u);
    EXPECT_FALSE(pkt.Overrun);
    // FLAP and SNAC headers, then whole items of 48 bytes: as many as fit.
    constexpr size_t kItem = 2 + 4 + 8 + 4 + 20 + 4 + 6;
    // Length is exactly headers plus whole items, so no item is cut at the end of a packet.
    EXPECT_EQ(pkt.Len, 16 + taken * kItem);
    if (sent + taken < items.size()) {
      // Only the last packet may be short: anywhere else one more item would have gone past
      // kPacketCapacity.
      EXPECT_GT(16 + (taken + 1) * kItem, kPacketCapacity);
    }
    sent += taken;
    ++packets;
  }
  EXPECT_GT(packets, 1);
}

TEST(StoredListPackets, ItemsReadBackAsWritten) {
  TPacketBuffer pkt;
  for (const TSsiItem& item : {Bob(), Friends()}) {
    // Each item is written alone from byte 0, so the reader sees just that item.
    ResetPacket(pkt);
    PutSsiItem(pkt, item);
    TWireReader r(pkt.Data, pkt.Len);
    TSsiItem back = ReadSsiItem(r);
    TSsiItem expected = item;
    // The reader sets HasMembers on a group, which the built items leave unset; for Bob it stays
    // false.
    expected.HasMembers = item.ItemType == SSI_GROUP;
    EXPECT_EQ(back, expected) << item.Name;
    // Reading consumed the item within bounds and found nothing inconsistent.
    EXPECT_FALSE(r.Malformed());
  }
}

}  // namespace
}  // namespace icq
