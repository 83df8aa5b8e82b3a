// SPDX-License-Identifier: GPL-3.0-or-later
// Replies of the meta service parsed from byte vectors: user details,
// searches, SMS acknowledgements and the reply header. A reply cut short is
// malformed, never a record whose missing fields read as empty.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "icq/packets/incoming/MetaParsers.h"
#include "tests/incoming/MessageBodies.h"
#include "tests/incoming/ParserCase.h"

// Records as one line each: gtest prints them so, and the tables expect them.
namespace icq {

// The meta records print as one line each, in the form the tables and gtest expect.
inline void PrintTo(const TMetaHeader& h, std::ostream* os) {
  *os << "type " << h.Type << " seq " << h.Seq << " subtype " << h.SubType;
}
// Fields are joined by "|" in reading order, so an empty field still leaves its separator. The
// failed lines count on this.
inline void PrintTo(const TMetaGeneral& reply, std::ostream* os) {
  const auto& r = reply.Record;
  *os << (reply.Success ? "ok" : "failed") << " " << r.NickName << "|" << r.FirstName << "|"
      << r.LastName << "|" << r.Email << "|" << r.City << "|" << r.State << "|" << r.Phone << "|"
      << r.Fax << "|" << r.Street << "|" << r.Cellular << "|" << r.Zip << "|" << r.Country << " tz "
      << +r.TimeZone << (r.PublishEmail ? " publish" : "");
}
inline void PrintTo(const TMetaWork& reply, std::ostream* os) {
  const auto& r = reply.Record;
  *os << (reply.Success ? "ok" : "failed") << " " << r.WCity << "|" << r.WState << "|" << r.WPhone
      << "|" << r.WFax << "|" << r.WAddress << "|" << r.WZip << "|" << r.WCountry << "|"
      << r.WCompany << "|" << r.WDepartment << "|" << r.WPosition << "|" << r.WOccupation << "|"
      << r.WHomePage;
}
inline void PrintTo(const TMetaMore& reply, std::ostream* os) {
  const auto& r = reply.Record;
  *os << (reply.Success ? "ok" : "failed") << " age " << r.Age << " gender " << +r.Gender << " "
      << r.HomePage << " born " << r.BirthYear << "-" << +r.BirthMonth << "-" << +r.BirthDay << " "
      << r.Lang1 << "|" << r.Lang2 << "|" << r.Lang3;
}
inline void PrintTo(const TMetaAbout& r, std::ostream* os) {
  *os << (r.Success ? "ok" : "failed") << " " << r.About;
}
// Joins lines with "|" inside brackets; an empty list prints "[]".
inline void PrintLines(const std::vector<std::string>& lines, std::ostream* os) {
  *os << "[";
  for (size_t i = 0; i < lines.size(); ++i) *os << (i ? "|" : "") << lines[i];
  *os << "]";
}
inline void PrintTo(const TMetaLines& r, std::ostream* os) {
  *os << (r.Success ? "ok " : "failed ");
  PrintLines(r.Lines, os);
}
inline void PrintTo(const TMetaBackground& r, std::ostream* os) {
  *os << (r.Success ? "ok " : "failed ");
  PrintLines(r.Pasts, os);
  *os << " ";
  PrintLines(r.Affiliations, os);
}
inline void PrintTo(const TMetaShortInfo& reply, std::ostream* os) {
  const auto& r = reply.Record;
  *os << (reply.Success ? "ok" : "failed") << " " << r.NickName << "|" << r.FirstName << "|"
      << r.LastName << "|" << r.Email << (r.AuthRequired ? " auth" : "");
}
inline void PrintTo(const TMetaFound& reply, std::ostream* os) {
  const auto& r = reply.Record;
  *os << (reply.Success ? "ok" : "failed") << " " << r.UIN << " " << r.Nick << "|" << r.FirstName
      << "|" << r.LastName << "|" << r.Email << " status " << r.Status << " gender " << +r.Gender
      << " age " << +r.Age << (r.Authorize ? " authorize" : "");
}
inline void PrintTo(const TSmsAck& r, std::ostream* os) {
  *os << (r.Success ? "ok" : "failed") << " " << r.Source << "|" << r.Network << "|" << r.MsgId
      << (r.Deliverable ? " deliverable" : "");
}
inline void PrintTo(const TNewUin& r, std::ostream* os) {
  *os << (r.Carried ? "uin " : "none ") << r.UIN;
}

}  // namespace icq

namespace incomingtest {
namespace {

using namespace icq;

// Writes the result byte, each text zero-terminated, then the raw tail bytes.
Bytes Reply(uint8_t result, std::initializer_list<std::string_view> texts, const Bytes& tail = {}) {
  ByteWriter w;
  w.u8(result);
  for (const auto text : texts) w.bytes(ZText(text));
  return w.bytes(tail).take();
}

// Drops the last drop bytes, which must not exceed the size.
Bytes Cut(Bytes bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// Eleven texts followed by four raw bytes. The expected line reads them as country Turkey, time
// zone 4 and the publish mark.
const Bytes kGeneral = Reply(
    10,
    {"Nick", "First", "Last", "n@x.az", "Baku", "AB", "123", "456", "Street 1", "789", "AZ1000"},
    hexBytes("5a 00 04 01"));
// Each 16-bit 7 prints differently: Russia after the address fields and Education after the
// position. The two codes go through different lookups.
const Bytes kWork = [] {
  ByteWriter w;
  w.bytes(Reply(10, {"WCity", "WState", "WPhone", "WFax", "WAddr", "WZip"})).le16(7);
  w.bytes(ZText("Corp")).bytes(ZText("Dept")).bytes(ZText("Boss")).le16(7);
  return w.bytes(ZText("http://corp")).take();
}();
// Age 30, gender 2, home page, then birth year 1990, month 5, day 17. Language bytes 12, 7 and 0
// print as English, Chinese and an empty name.
const Bytes kMore = [] {
  ByteWriter w;
  w.u8(10).le16(30).u8(2).bytes(ZText("http://home")).le16(1990).u8(5).u8(17).u8(12).u8(7).u8(0);
  return w.take();
}();

// Each directory reply whole, failed, cut in its last field, and empty.
TEST(UserDetails, WholeFailedAndCut) {
  // Every reply is checked four ways: whole, with a failure result, cut by one byte, and empty. A
  // failure must print only empty or zero fields even though the rest of the bytes are still
  // there.
  const auto check = [](const char* name, auto parse, const Bytes& whole,
                        const std::string& expected, const std::string& failed) {
    EXPECT_EQ(ParseToText(whole, parse), expected) << name;
    Bytes failure = whole;
    // 0x32 in the result byte makes each parser report failure; 10 in these tables reports
    // success.
    failure[0] = 0x32;
    EXPECT_EQ(ParseToText(failure, parse), failed) << name << " failed";
    EXPECT_EQ(ParseToText(Cut(whole, 1), parse), kMalformed) << name << " cut";
    EXPECT_EQ(ParseToText({}, parse), kMalformed) << name << " empty";
  };
  check("general", ParseMetaGeneral, kGeneral,
        "ok Nick|First|Last|n@x.az|Baku|AB|123|456|Street 1|789|AZ1000|Turkey tz 4 publish",
        "failed ||||||||||| tz 0");
  check("work", ParseMetaWork, kWork,
        "ok WCity|WState|WPhone|WFax|WAddr|WZip|Russia|Corp|Dept|Boss|Education|http://corp",
        "failed |||||||||||");
  check("more", ParseMetaMore, kMore,
        "ok age 30 gender 2 http://home born 1990-5-17 English|Chinese|",
        "failed age 0 gender 0  born 0-0-0 ||");
  check("about", ParseMetaAbout, Reply(10, {"about me"}), "ok about me", "failed ");
  // A count of 2, then each address as a flag byte and a zero-terminated text.
  check("emails", ParseMetaMoreEmails,
        ByteWriter().u8(10).u8(2).u8(0).bytes(ZText("a@x")).u8(1).bytes(ZText("b@y")).take(),
        "ok [a@x|b@y]", "failed []");
  // A count, then a 16-bit code and a text per entry; code 100 prints as Art.
  check("interests", ParseMetaInterests,
        ByteWriter().u8(10).u8(1).le16(100).bytes(ZText("paint")).take(), "ok [Art=paint]",
        "failed []");
  // Two lists, each with its own count, with code and text entries. Codes 300 and 200 print as
  // Elementary School and Alumni Org.
  check("background", ParseMetaBackground,
        ByteWriter()
            .u8(10)
            .u8(1)
            .le16(300)
            .bytes(ZText("school"))
            .u8(1)
            .le16(200)
            .bytes(ZText("club"))
            .take(),
        "ok [Elementary School=school] [Alumni Org.=club]", "failed [] []");
  // The zero byte after the four texts is what the expected line shows as the auth mark.
  check("short info", ParseMetaShortInfo, Reply(10, {"N", "F", "L", "e"}, hexBytes("00")),
        "ok N|F|L|e auth", "failed |||");
  // The 16-bit 0x30 comes before the UIN. The last five bytes print as status 1, gender 1, age 25
  // and authorize.
  check("found", ParseMetaFound,
        ByteWriter()
            .u8(10)
            .le16(0x30)
            .le32(7001)
            .bytes(ZText("Nick"))
            .bytes(ZText("Ann"))
            .bytes(ZText("Lee"))
            .bytes(ZText("ann@x"))
            .hex("00 01 00 01 19")
            .take(),
        "ok 7001 Nick|Ann|Lee|ann@x status 1 gender 1 age 25 authorize",
        "failed  ||| status 0 gender 0 age 0");
  // The random-contact reply carries only a UIN, so every other found field stays empty or zero.
  check("random", ParseMetaRandom, ByteWriter().u8(10).le32(4242).take(),
        "ok 4242 ||| status 0 gender 0 age 0", "failed  ||| status 0 gender 0 age 0");
}

TEST(UserDetails, EdgesOfTheLists) {
  // A count of zero gives an empty list, not malformed.
  EXPECT_EQ(ParseToText(hexBytes("0a 00"), ParseMetaInterests), "ok []");
  // A code above 8190 makes the background reply inconsistent.
  EXPECT_EQ(ParseToText(ByteWriter().u8(10).u8(1).le16(9000).bytes(ZText("x")).u8(0).take(),
                        ParseMetaBackground),
            kMalformed);
  // An empty last text written as two zero bytes has no terminator to skip.
  EXPECT_EQ(ParseToText(hexBytes("0a 00 00"), ParseMetaAbout), "ok ");
  // A length of 1 that covers only the terminator also gives an empty text.
  EXPECT_EQ(ParseToText(hexBytes("0a 01 00 00"), ParseMetaAbout), "ok ");
  // A length of 3 with a single byte left is cut short, hence malformed.
  EXPECT_EQ(ParseToText(hexBytes("0a 03 00 61"), ParseMetaAbout), kMalformed);
}

TEST(MetaReplies, HeaderResultSmsAndRegistration) {
  // TLV 1, its length, chunk length, UIN 123456, type, sequence, subtype.
  EXPECT_EQ(
      ParseToText(hexBytes("00 01 00 10 0e 00 40 e2 01 00 da 07 03 00 c8 00"), ParseMetaHeader),
      "type 2010 seq 3 subtype 200");
  // With type 66 the bytes end after the sequence and the subtype reads 0. The rows that follow
  // show that TLV 2 in place of 1, or type 2010 cut inside its subtype, is malformed.
  EXPECT_EQ(ParseToText(hexBytes("00 01 00 10 0e 00 40 e2 01 00 42 00 02 00"), ParseMetaHeader),
            "type 66 seq 2 subtype 0");
  EXPECT_EQ(ParseToText(hexBytes("00 02 00 10 0e 00 40 e2 01 00 42 00 02 00"), ParseMetaHeader),
            kMalformed);
  EXPECT_EQ(ParseToText(hexBytes("00 01 00 10 0e 00 40 e2 01 00 da 07 03 00 c8"), ParseMetaHeader),
            kMalformed);
  EXPECT_EQ(ParseToText(hexBytes("14"), ParseMetaResult), "20");
  EXPECT_EQ(ParseToText({}, ParseMetaResult), kMalformed);

  const std::string xml =
      "<source>airbites</source><deliverable>Yes</deliverable>"
      "<network>Azercell</network><message_id>42</message_id>";
  // A result byte, twelve zero bytes, a 16-bit text length, then the text. Lowercase "yes" does
  // not mark the ack deliverable, and absent elements print as empty.
  const auto smsAck = [](uint8_t result, std::string_view text) {
    return ByteWriter()
        .u8(result)
        .bytes(Bytes(12, 0))
        .le16(static_cast<uint32_t>(text.size()))
        .text(text)
        .take();
  };
  EXPECT_EQ(ParseToText(smsAck(10, xml), ParseSmsAck), "ok airbites|Azercell|42 deliverable");
  EXPECT_EQ(ParseToText(smsAck(10, "<deliverable>yes</deliverable>"), ParseSmsAck), "ok ||");
  EXPECT_EQ(ParseToText(smsAck(0x32, xml), ParseSmsAck), "failed ||");
  EXPECT_EQ(ParseToText(Cut(smsAck(10, xml), 1), ParseSmsAck), kMalformed);

  // Bytes 46 to 49, 15 CD 5B 07, read little-endian as 0x075BCD15 = 123456789. Byte 1 set to 1
  // marks that a UIN is carried; "00 02" carries none and parses to 0.
  Bytes newUin(50, 0);
  newUin[1] = 1;
  newUin[46] = 0x15;
  newUin[47] = 0xCD;
  newUin[48] = 0x5B;
  newUin[49] = 0x07;
  EXPECT_EQ(ParseToText(newUin, ParseNewUin), "uin 123456789");
  EXPECT_EQ(ParseToText(hexBytes("00 02"), ParseNewUin), "none 0");
  EXPECT_EQ(ParseToText(Cut(newUin, 2), ParseNewUin), kMalformed);
}

}  // namespace
}  // namespace incomingtest
