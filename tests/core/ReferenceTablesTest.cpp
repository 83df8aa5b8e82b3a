// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/ReferenceTables.h"

#include <gtest/gtest.h>

#include "icq/core/Presence.h"

namespace icq {
namespace {

// Indexing follows table order, so LanguageTable[71] holds code 72. The loops pin interest codes
// to 100 upward and occupation and chat group codes to 1 upward, each with no gaps.
TEST(ReferenceTables, RowsInTableOrder) {
  // Ends and a few rows inside each table, as the search windows list them.
  EXPECT_EQ(CountryTable.front().Code, 1);
  EXPECT_STREQ(CountryTable.front().Name, "USA");
  EXPECT_STREQ(CountryTable[1].Name, "Russia");
  EXPECT_EQ(CountryTable.back().Code, 9999);
  EXPECT_STREQ(CountryTable.back().Name, "Unknown");
  EXPECT_EQ(LanguageTable[71].Code, 72);
  EXPECT_STREQ(LanguageTable[71].Name, "Belorussian");
  EXPECT_EQ(LanguageTable.back().Code, 255);
  EXPECT_EQ(PastTable.back().Code, 399);
  EXPECT_STREQ(AffiliationTable[18].Name, "Volunteer Org.");
  EXPECT_EQ(AffiliationTable.back().Code, 299);
  EXPECT_STREQ(ChatGroupTable[10].Name, "Woman requesting man");
  for (size_t I = 0; I < InterestTable.size(); ++I) EXPECT_EQ(InterestTable[I].Code, 100 + I);
  for (size_t I = 0; I < OccupationTable.size(); ++I) EXPECT_EQ(OccupationTable[I].Code, 1 + I);
  for (size_t I = 0; I < ChatGroupTable.size(); ++I) EXPECT_EQ(ChatGroupTable[I].Code, 1 + I);
}

// An unknown code gives an empty name and an unknown name gives code 0. Names match exactly, with
// case. Interest codes 100 and 150 are named while 99 and 151 are not, and the codes run without
// gaps, so the interest table has 51 rows.
TEST(ReferenceTables, LookupsBothWays) {
  EXPECT_EQ(CountryNameByCode(9999), "Unknown");
  EXPECT_EQ(CountryNameByCode(0), "");
  EXPECT_EQ(CountryNameByCode(994), "Azerbaijan");
  EXPECT_EQ(CountryNameByCode(389), "F.Y.R.O.M. (Former Yugoslav Republic of Macedonia)");
  EXPECT_EQ(CountryCodeByName("USA"), 1);
  EXPECT_EQ(CountryCodeByName("usa"), 0);  // exact match only
  EXPECT_EQ(CountryCodeByName("Micronesia, Federated States of"), 691);
  EXPECT_EQ(LanguageCodeByName("Azerbaijani"), 68);
  EXPECT_EQ(LanguageCodeByName("Klingon"), 0);
  EXPECT_EQ(LanguageNameByCode(255), "Unknown");
  EXPECT_EQ(LanguageNameByCode(73), "");
  EXPECT_EQ(OccupationNameByCode(13), "ICQ - Providing Help");
  EXPECT_EQ(OccupationNameByCode(0), "");
  EXPECT_EQ(OccupationNameByCode(18), "");
  EXPECT_EQ(OccupationCodeByName("Medical/Health"), 17);
  EXPECT_EQ(InterestNameByCode(100), "Art");
  EXPECT_EQ(InterestNameByCode(150), "Home automation");
  EXPECT_EQ(InterestNameByCode(99), "");
  EXPECT_EQ(InterestNameByCode(151), "");
  EXPECT_EQ(PastCodeByName("Other"), 399);
  EXPECT_EQ(PastNameByCode(306), "Past Organization");
  // Each lookup searches only its own table, so "Other" gives 299 among affiliations and 399 among
  // past entries.
  EXPECT_EQ(AffiliationCodeByName("Other"), 299);  // not the past table's Other
  EXPECT_EQ(AffiliationNameByCode(217), "Union");
  EXPECT_EQ(AffiliationNameByCode(300), "");
}

// The high 16 bits do not change the result: 0x00080013 is DND like 0x13, and 0x00010001 is away.
// All ones means offline. 0x13 maps to DND although it holds the 0x10 and 0x01 bits. 0x120 stays
// invisible, while 0x101 maps to away.
TEST(Presence, NormalizeStatus) {
  const std::pair<uint32_t, uint32_t> Cases[] = {
      {0xFFFFFFFF, S_OFFLINE},  {0x00000000, S_ONLINE},    {0x00000001, S_AWAY},
      {0x00000005, S_NA},       {0x00000004, S_NA},        {0x00000011, S_OCCUPIED},
      {0x00000010, S_OCCUPIED}, {0x00000012, S_OCCUPIED},  {0x00000013, S_DND},
      {0x00000020, S_FFC},      {0x00000100, S_INVISIBLE}, {0x00000101, S_AWAY},
      {0x00010001, S_AWAY},     {0x00080000, S_ONLINE},    {0x00080013, S_DND},
      {0x00000002, S_ONLINE},   {0x00000120, S_INVISIBLE},
  };
  // The status is streamed in hex so that a failed case shows which input it was.
  for (auto [Status, Expected] : Cases)
    EXPECT_EQ(NormalizeStatus(Status), Expected) << std::hex << Status;
}

// The high word does not change the text, as with 0x00020000 and 0x00080001. 0x10 alone reads
// "Online" here, although NormalizeStatus maps it to occupied.
TEST(Presence, StatusText) {
  const std::pair<uint32_t, const char*> Cases[] = {
      {0x00000000, "Online"}, {0x00020000, "Online"}, {0x00000010, "Online"},
      {0x00000001, "Away"},   {0x00000005, "N/A"},    {0x00000011, "Occupied"},
      {0x00000013, "DND"},    {0x00000020, "FFC"},    {0x00000100, "Invisible"},
      {0x00080001, "Away"},
  };
  for (auto [Status, Expected] : Cases)
    EXPECT_EQ(StatusText(Status), Expected) << std::hex << Status;
}

}  // namespace
}  // namespace icq
