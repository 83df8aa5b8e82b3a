// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/ServerRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/HexBytes.h"

namespace icq {
namespace {

using testhex::Ascii;
using testhex::Norm;
using testhex::Sent;

// Every envelope in the expected bytes carries this UIN little-endian, right after the chunk
// length.
constexpr uint32_t kOwnUin = 1001;  // E9 03 00 00

// Only the offline-message request sent at MetaSeq 2 is expected with SNAC request id 00 01 00 02;
// the ack that follows it, and every request built by ExpectMetaRequests, is expected with request
// id 0.
TEST(ServerRequests, FirstRequestOfASessionGetsItsOwnRequestId) {
  TPacketBuffer Pkt;
  uint16_t FlapSeq = 0x1234;
  uint16_t MetaSeq = 2;
  BuildCliReqOfflineMsgs(Pkt, FlapSeq, MetaSeq, kOwnUin);
  // FLAP length 0x18 is 24: 10 bytes of SNAC header, 4 of TLV header and a 10-byte envelope whose
  // chunk length 08 00 counts UIN, type 0x3C and sequence 02 00.
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 12 34 00 18 | 00 15 00 02 00 00 00 01 00 02"
                            "| 00 01 00 0A | 08 00 E9 03 00 00 3C 00 02 00"));
  // One call advances both counters by one: MetaSeq 2 to 3 and FlapSeq 0x1234 to 0x1235.
  EXPECT_EQ(MetaSeq, 3);
  EXPECT_EQ(FlapSeq, 0x1235);

  // The ack is built from the counters the request left, so it goes out with FLAP sequence 0x1235,
  // envelope sequence 3 and type 0x3E.
  BuildCliAckOfflineMsgs(Pkt, FlapSeq, MetaSeq, kOwnUin);
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 12 35 00 18 | 00 15 00 02 00 00 00 00 00 00"
                            "| 00 01 00 0A | 08 00 E9 03 00 00 3E 00 03 00"));
  EXPECT_EQ(MetaSeq, 4);
}

// One type-2000 meta request; Build binds the UIN and its arguments in a lambda, so every case has
// the same three-counter signature.
struct TMetaCase {
  const char* Name;
  std::function<void(TPacketBuffer&, uint16_t&, uint16_t&)> Build;
  // Lengths (FLAP, TLV, envelope LE) and the request data after the sequence.
  const char* Lengths;
  // Bytes after the envelope's D0 07 03 00, starting with the subtype little-endian.
  std::string Data;
};

// Every case starts from FlapSeq 0x1234 and MetaSeq 3, and its expected frame is assembled from
// fixed header bytes plus the case's three lengths and data.
void ExpectMetaRequests(const std::vector<TMetaCase>& Cases) {
  for (const TMetaCase& C : Cases) {
    TPacketBuffer Pkt;
    uint16_t FlapSeq = 0x1234;
    uint16_t MetaSeq = 3;
    C.Build(Pkt, FlapSeq, MetaSeq);
    const std::string L = Norm(C.Lengths);  // "FF FF TT TT DD DD"
    // The slices at 0, 6 and 12, five characters each, assume Norm writes two hex digits and one
    // space per byte, so each picks one 16-bit length; request id is 0 and the envelope is always
    // type 2000, sequence 3.
    std::string Expected =
        Norm("2A 02 12 34 " + L.substr(0, 5) + "| 00 15 00 02 00 00 00 00 00 00 | 00 01 " +
             L.substr(6, 5) + "|" + L.substr(12, 5) + "| E9 03 00 00 D0 07 03 00 |" + C.Data);
    EXPECT_EQ(Sent(Pkt), Expected) << C.Name;
    // Each builder takes exactly one meta sequence number.
    EXPECT_EQ(MetaSeq, 4) << C.Name;
  }
}

// Lengths follow from the data, e.g. full info has 6 data bytes: envelope chunk 8 + 6 = 0x0E, TLV
// 0x0E + 2 = 0x10, FLAP 10 + 4 + 0x10 = 0x1E.
TEST(ServerRequests, AccountAndDirectoryRequests) {
  // Text goes as an LE16 length counting a trailing zero ("aя" becomes 03 00 61 FF 00); an empty
  // mail still sends TLV 015E with length 0, while empty name parts leave their TLVs out, so "by
  // name, empty" ends at the subtype.
  ExpectMetaRequests({
      {"full info",
       [](auto& P, auto& F, auto& M) { BuildCliMetaReqFullInfo(P, F, M, kOwnUin, 0x12345678); },
       "00 1E 00 10 0E 00", "B2 04 78 56 34 12"},
      {"auth required",
       [](auto& P, auto& F, auto& M) { BuildCliSetAuth(P, F, M, kOwnUin, true, true); },
       "00 1E 00 10 0E 00", "24 04 00 01 01 00"},
      {"auth free",
       [](auto& P, auto& F, auto& M) { BuildCliSetAuth(P, F, M, kOwnUin, false, false); },
       "00 1E 00 10 0E 00", "24 04 01 00 01 00"},
      {"password", [](auto& P, auto& F, auto& M) { BuildCliMetaSetPass(P, F, M, kOwnUin, "aя"); },
       "00 1F 00 11 0F 00", "2E 04 03 00 61 FF 00"},
      {"unregister", [](auto& P, auto& F, auto& M) { BuildCliMetaUnreg(P, F, M, kOwnUin, "ab"); },
       "00 23 00 15 13 00", "C4 04 E9 03 00 00 03 00 61 62 00"},
      {"by UIN",
       [](auto& P, auto& F, auto& M) { BuildCliSearchByUin(P, F, M, kOwnUin, 0x12345678); },
       "00 22 00 14 12 00", "69 05 36 01 04 00 78 56 34 12"},
      {"by mail, empty",
       [](auto& P, auto& F, auto& M) { BuildCliSearchByMail(P, F, M, kOwnUin, ""); },
       "00 1E 00 10 0E 00", "73 05 5E 01 00 00"},
      {"by mail", [](auto& P, auto& F, auto& M) { BuildCliSearchByMail(P, F, M, kOwnUin, "a@b"); },
       "00 24 00 16 14 00", "73 05 5E 01 06 00 04 00 61 40 62 00"},
      {"by name, empty",
       [](auto& P, auto& F, auto& M) { BuildCliSearchByName(P, F, M, kOwnUin, "", "", "", ""); },
       "00 1A 00 0C 0A 00", "5F 05"},
      {"by name",
       [](auto& P, auto& F, auto& M) { BuildCliSearchByName(P, F, M, kOwnUin, "A", "", "N", ""); },
       "00 2A 00 1C 1A 00", "5F 05 | 40 01 04 00 02 00 41 00 | 54 01 04 00 02 00 4E 00"},
      {"random", [](auto& P, auto& F, auto& M) { BuildCliSearchRandom(P, F, M, kOwnUin, 3); },
       "00 1C 00 0E 0C 00", "4E 07 03 00"},
  });
}

TEST(ServerRequests, WhitePagesSearch) {
  TWhitePagesQuery Full;
  Full.FirstName = "A";
  Full.LastName = "B";
  Full.NickName = "C";
  Full.Email = "D";
  Full.Gender = 2;
  Full.MinAge = 18;
  Full.MaxAge = 22;
  Full.City = "E";
  Full.Country = "Azerbaijan";
  Full.Language = "Russian";
  Full.Company = "F";
  Full.Department = "G";
  Full.Position = "H";
  Full.Occupation = "Computers";
  Full.Organization = "Union";
  Full.PastAffiliation = "Other";
  Full.PastAffiliationKeywords = "x";
  Full.Keywords = "K";
  Full.OnlineOnly = true;

  TWhitePagesQuery OnlineOnly;
  OnlineOnly.OnlineOnly = true;
  TWhitePagesQuery PastNoKeywords;
  PastNoKeywords.PastAffiliation = "College";
  // Copied, so the two queries differ only in the keywords.
  TWhitePagesQuery PastKeywords = PastNoKeywords;
  PastKeywords.PastAffiliationKeywords = "ab";
  // Unknown names, one age alone and an unknown gender leave their fields out.
  TWhitePagesQuery Unknown;
  Unknown.Country = "Atlantis";
  // Lower-case "russian" is expected to be dropped while "Russian" is encoded, so name lookup is
  // case-sensitive.
  Unknown.Language = "russian";
  Unknown.Occupation = "Pirate";
  Unknown.Organization = "Guild";
  // Keywords are dropped together with the unknown organization they belong to.
  Unknown.OrganizationKeywords = "kw";
  Unknown.MinAge = 18;
  Unknown.Gender = 3;

  // The inner lambda captures the query by value, so each std::function owns its own copy.
  auto With = [](const TWhitePagesQuery& Q) {
    return [Q](TPacketBuffer& P, uint16_t& F, uint16_t& M) {
      BuildCliSearchWhitePages(P, F, M, kOwnUin, Q);
    };
  };
  // Ages go as two LE16 values (18 → 12 00, 22 → 16 00), gender as one byte, past affiliation and
  // organization as an LE16 code followed by keywords as zero-terminated text or 00 00 when there
  // are none; the TLV order is the builder's, not ascending type (017C before 0168).
  ExpectMetaRequests({
      {"all fields", With(Full), "00 98 00 8A 88 00",
       "5F 05"
       "| 40 01 04 00 02 00 41 00 | 4A 01 04 00 02 00 42 00"
       "| 54 01 04 00 02 00 43 00 | 5E 01 04 00 02 00 44 00"
       "| 7C 01 01 00 02 | 68 01 04 00 12 00 16 00"
       "| 90 01 04 00 02 00 45 00 | A4 01 02 00 E2 03 | 86 01 02 00 26 00"
       "| AE 01 04 00 02 00 46 00 | B8 01 04 00 02 00 47 00"
       "| CC 01 02 00 05 00 | C2 01 04 00 02 00 48 00"
       "| D6 01 06 00 8F 01 02 00 78 00 | FE 01 04 00 D9 00 00 00"
       "| 26 02 04 00 02 00 4B 00 | 30 02 01 00 01"},
      {"online only", With(OnlineOnly), "00 1F 00 11 0F 00", "5F 05 | 30 02 01 00 01"},
      {"past, no keywords", With(PastNoKeywords), "00 22 00 14 12 00",
       "5F 05 | D6 01 04 00 2E 01 00 00"},
      {"past with keywords", With(PastKeywords), "00 25 00 17 15 00",
       "5F 05 | D6 01 07 00 2E 01 03 00 61 62 00"},
      {"unknown names", With(Unknown), "00 1A 00 0C 0A 00", "5F 05"},
  });
}

// Special characters in destination and text are expected as entities, and the Cyrillic letter as
// UTF-8 D0 B0 even though a codepage number is passed; that number only fills its element.
TEST(ServerRequests, SmsIsEscapedUtf8Xml) {
  TPacketBuffer Pkt;
  uint16_t FlapSeq = 0x1234;
  uint16_t MetaSeq = 3;
  BuildCliSendSms(Pkt, FlapSeq, MetaSeq, kOwnUin, "+99450&1", "a<b & c>а",
                  "29 Feb 2024 23:59:59 GMT", 1251);
  const std::string Xml =
      "<icq_sms_message><destination>+99450&amp;1</destination>"
      "<text>a&lt;b &amp; c&gt;\xD0\xB0</text><codepage>1251</codepage>"
      "<senders_UIN>1001</senders_UIN><senders_name>TICQClient</senders_name>"
      "<delivery_receipt>Yes</delivery_receipt><time>29 Feb 2024 23:59:59 GMT</time>"
      "</icq_sms_message>";
  // The XML is 279 bytes, so with its trailing zero the word before it is 01 18 (280); envelope
  // chunk 0x013A = 8 + 2 subtype + 4 + 16 zeros + 4 + 280, TLV 0x013C, FLAP 0x014A = 10 + 4 +
  // 0x013C.
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 12 34 01 4A | 00 15 00 02 00 00 00 00 00 00 | 00 01 01 3C"
                            "| 3A 01 E9 03 00 00 D0 07 03 00 | 82 14 | 00 01 00 16"
                            "| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                            "| 00 00 01 18" +
                            Ascii(Xml) + "00"));
  EXPECT_EQ(MetaSeq, 4);
}

// Registration takes no meta sequence and goes on SNAC family 0x17 subtype 4; its password "ab" is
// sent as 03 00 61 62 00.
TEST(ServerRequests, RegisterUser) {
  TPacketBuffer Pkt;
  uint16_t FlapSeq = 0x1234;
  BuildCliRegisterUser(Pkt, FlapSeq, "ab");
  // FLAP length 0x43 is 10 SNAC header bytes plus the 4-byte TLV header plus TLV length 0x35.
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 12 34 00 43 | 00 17 00 04 00 00 00 00 00 00 | 00 01 00 35"
                            "| 00 00 00 00 | 28 00 03 00 | 00 00 00 00 | 00 00 00 00"
                            "| 9E 27 00 00 | 9E 27 00 00"
                            "| 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                            "| 03 00 61 62 00 | 9E 27 00 00 | 00 00 | 03 02"));
  EXPECT_EQ(FlapSeq, 0x1235);
}

}  // namespace
}  // namespace icq
