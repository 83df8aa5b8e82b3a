// SPDX-License-Identifier: GPL-3.0-or-later
// Stored-list replies and typing notices parsed from byte vectors: what a
// cut or lying packet yields.

#include <gtest/gtest.h>

#include "icq/packets/incoming/StoredListParsers.h"
#include "tests/support/TestBytes.h"

namespace icq {
namespace {

using oscartest::hexBytes;

template <class TParse>
auto Parse(const std::string& hex, TParse parse) {
  const auto bytes = hexBytes(hex);
  TWireReader r(bytes.data(), bytes.size());
  return parse(r);
}

TEST(StoredListParsers, ListPartItemsAndTime) {
  // Version 0, two items, the time of the last change.
  const auto part = Parse(
      "00 00 02"
      " 00 00 00 00 00 00 00 01 00 08 00 c8 00 04 00 01 00 02"  // master group
      " 00 04 31 30 30 31 00 01 00 07 00 00 00 0b 01 31 00 03 41 6e 6e 00 66 00 00"
      " 5f 00 00 09",
      ParseSsiListPart);
  ASSERT_TRUE(part);
  ASSERT_EQ(part->Items.size(), 2u);
  EXPECT_EQ(part->Items[0].Members, (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(part->Items[1].Name, "1001");
  EXPECT_EQ(part->Items[1].Nick, "Ann");
  EXPECT_TRUE(part->Items[1].AwaitingAuth);
  EXPECT_EQ(part->Changed, 0x5F000009u);
}

TEST(StoredListParsers, CutOrLyingPackets) {
  // A count of five with one item: no items made up from past the end.
  const auto fewer = Parse("00 00 05 00 01 41 00 01 00 00 00 01 00 00", ParseSsiListPart);
  ASSERT_TRUE(fewer);
  EXPECT_EQ(fewer->Items.size(), 1u);
  // A TLV running past its item's block ends the block, not the item after.
  const auto past = Parse(
      "00 00 02 00 01 41 00 01 00 00 00 01 00 04 01 31 00 09"
      " 00 01 42 00 02 00 00 00 01 00 00",
      ParseSsiListPart);
  ASSERT_TRUE(past);
  ASSERT_EQ(past->Items.size(), 2u);
  EXPECT_EQ(past->Items[0].Nick, "");
  EXPECT_EQ(past->Items[1].Name, "B");
  // A block longer than the packet: malformed.
  EXPECT_FALSE(Parse("00 00 01 00 01 41 00 01 00 00 00 01 00 20 01 31", ParseSsiListPart));
  EXPECT_FALSE(Parse("5f 00 00", ParseSsiUpToDate));
  EXPECT_FALSE(Parse("00 00 00 00 00 00 00 00 00 01 03 37 37", ParseTypingNotice));
  EXPECT_FALSE(Parse("00 00 00 00 00 00 00 00 00 01 03 37 78 37 00 02", ParseTypingNotice));
}

TEST(StoredListParsers, ResultsRightsAndTyping) {
  EXPECT_EQ(Parse("00 00 00 0e 00 03", ParseSsiResults), (std::vector<uint16_t>{0, 14, 3}));
  EXPECT_EQ(Parse("00 04 00 06 00 c8 00 3d 00 c8", ParseSsiRights),
            (std::vector<uint16_t>{200, 61, 200}));
  EXPECT_EQ(Parse("00 01 00 02 00 05", ParseSsiRights), std::vector<uint16_t>{});
  const auto typing = Parse("00 00 00 00 00 00 00 00 00 01 03 37 37 37 00 01", ParseTypingNotice);
  ASSERT_TRUE(typing);
  EXPECT_EQ(typing->UIN, "777");
  EXPECT_EQ(typing->State, 1);
}

}  // namespace
}  // namespace icq
