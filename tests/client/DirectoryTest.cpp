// SPDX-License-Identifier: GPL-3.0-or-later
// Replies of the ICQ meta service written out by hand: user details matched
// to their requests, searches, and the account changes.

#include "tests/client/OnlineClient.h"

namespace clienttest {
namespace {

using Events = std::vector<std::string>;
using oscartest::Bytes;
using oscartest::ByteWriter;

// Result byte of a successful meta reply. The failure test feeds other values, and the
// bad-password test uses 20.
constexpr uint8_t kOk = 10;

class Directory : public OnlineClient {
 protected:
  // Asks for UIN's details and returns the request's meta sequence.
  uint16_t RequestInfo(uint32_t uin) {
    h.Client.RequestInfo(uin);
    const auto request = Next(FrameMatch::serverRequest(2000, 1202), ++InfoRequests);
    EXPECT_TRUE(request);
    if (!request) return 0;
    ByteWriter uinBytes;
    uinBytes.le16(1202).le32(uin);
    EXPECT_EQ(request->requestData(), uinBytes.data());
    return request->requestSeq();
  }
  // Reply subtype 230 for Seq: the success byte, then the text as written by zText.
  Bytes About(uint16_t seq, const std::string& text) {
    ByteWriter w;
    w.u8(kOk);
    return MetaReply(seq, 230, w.zText(text).data());
  }
  // How many info requests this fixture has sent; it picks the occurrence to wait for.
  size_t InfoRequests = 0;
};

TEST_F(Directory, RepliesAnsweredInReverseOrderKeepTheirUins) {
  const uint16_t first = RequestInfo(1111);
  const uint16_t second = RequestInfo(2222);
  EXPECT_NE(first, second);
  // Each reply is matched to its request by meta sequence, not by arrival order. Sequence 999 was
  // never requested, so its event has an empty UIN.
  EXPECT_EQ(Feed({About(second, "b"), About(first, "a"), About(999, "c")}),
            (Events{"OnUserInfoAbout UIN=2222 About=b", "OnUserInfoAbout UIN=1111 About=a",
                    "OnUserInfoAbout UIN= About=c"}))
      << "a reply without a request still arrives, with an empty UIN";
}

// The meta sequence is set back to 2 once the offline messages are done, so
// a sequence number can be used twice: the newer request owns it.
TEST_F(Directory, ReusedSequenceBelongsToTheNewestRequest) {
  h.Client.RequestOfflineMessages();
  const uint16_t before = RequestInfo(1111);
  // Server reply of type 66 to the pending offline-message request. The client answers with a
  // request of type 62, which the next line waits for, before the sequence is reused.
  server.push(
      ServerRole::Messaging,
      oscartest::snacFrame(++Seq, snac::SRV_FROMICQSRV,
                           oscartest::serverReplyData(123456, 66, 2, oscartest::hexBytes("00"))));
  ASSERT_TRUE(Next(FrameMatch::serverRequest(62)));
  const uint16_t after = RequestInfo(2222);
  ASSERT_EQ(before, after);
  EXPECT_EQ(Feed({About(after, "x")}), Events{"OnUserInfoAbout UIN=2222 About=x"});
}

TEST_F(Directory, UserDetailRepliesAreDecoded) {
  const uint16_t seq = RequestInfo(1111);
  ByteWriter general;
  general.u8(kOk);
  for (const char* text :
       {"Nick", "First", "Last", "n@x.az", "Baku", "AB", "123", "456", "Street 1", "789", "AZ1000"})
    general.zText(text);
  // Country 90 decodes to Turkey, 4 is the time zone, and 1 sets PublishEmail=true.
  general.le16(90).u8(4).u8(1);
  ByteWriter work;
  work.u8(kOk);
  for (const char* text : {"WCity", "WState", "WPhone", "WFax", "WAddr", "WZip"}) work.zText(text);
  // The first 7 is the work country (Russia) and the second, after the company fields, the
  // occupation (Education).
  work.le16(7);
  for (const char* text : {"Corp", "Dept", "Boss"}) work.zText(text);
  work.le16(7);
  work.zText("http://corp");
  ByteWriter more;
  more.u8(kOk).le16(30).u8(2);
  // Age 30 and gender 2 come first. Then the home page, birth year, month and day, and three
  // language codes: 12 and 7 map to English and Chinese, and 0 gives an empty Lang3.
  more.zText("http://home").le16(1990).u8(5).u8(17).u8(12).u8(7).u8(0);
  ByteWriter emails;
  // Count 2 follows the success byte; each address is preceded by one byte that does not appear in
  // the event.
  emails.u8(kOk).u8(2).u8(0);
  emails.zText("a@x").u8(1);
  emails.zText("b@y");
  ByteWriter noInterests;
  noInterests.u8(kOk).u8(0);
  ByteWriter interests;
  interests.u8(kOk).u8(1).le16(100);
  interests.zText("paint");
  ByteWriter background;
  // One past entry (code 300, Elementary School) followed by one affiliation (code 200, Alumni
  // Org.) with an empty text.
  background.u8(kOk).u8(1).le16(300);
  background.zText("school").u8(1).le16(200);
  background.zText("");
  ByteWriter badBackground;  // a code above 8190 ends the reply
  badBackground.u8(kOk).u8(1).le16(9000);
  badBackground.zText("x").u8(0);

  // Eight replies give seven events: the background reply with code 9000 raises none, and the rest
  // arrive in order.
  EXPECT_EQ(
      Feed({MetaReply(seq, 200, general.data()), MetaReply(seq, 210, work.data()),
            MetaReply(seq, 220, more.data()), MetaReply(seq, 235, emails.data()),
            MetaReply(seq, 240, noInterests.data()), MetaReply(seq, 240, interests.data()),
            MetaReply(seq, 250, background.data()), MetaReply(seq, 250, badBackground.data())}),
      (Events{
          "OnUserGeneralInfo UIN=1111 NickName=Nick FirstName=First LastName=Last "
          "Email=n@x.az City=Baku State=AB Phone=123 Fax=456 Street=Street 1 Cellular=789 "
          "Zip=AZ1000 Country=Turkey TimeZone=4 PublishEmail=true",
          "OnUserWorkInfo UIN=1111 WCity=WCity WState=WState WPhone=WPhone WFax=WFax "
          "WAddress=WAddr WZip=WZip WCountry=Russia WCompany=Corp WDepartment=Dept "
          "WPosition=Boss WOccupation=Education WHomePage=http://corp",
          "OnUserInfoMore UIN=1111 Age=30 Gender=2 HomePage=http://home BirthYear=1990 "
          "BirthMonth=5 BirthDay=17 Lang1=English Lang2=Chinese Lang3=",
          "OnUserInfoMoreEmails UIN=1111 Emails=[a@x|b@y]",
          "OnUserInfoInterests UIN=1111 Interests=[]",
          "OnUserInfoInterests UIN=1111 Interests=[Art=paint]",
          "OnUserInfoBackground UIN=1111 Pasts=[Elementary School=school] "
          "Affiliations=[Alumni Org.=]",
      }));
}

// A reply cut in its fields is malformed: no event with the missing fields
// read as empty.
TEST_F(Directory, CutReplyRaisesNothing) {
  const uint16_t seq = RequestInfo(1111);
  ByteWriter about;
  about.u8(kOk);
  // Dropping the last three bytes cuts the reply inside its text field. No event may be raised,
  // and the malformed-frame counter must rise by exactly one.
  Bytes cut = about.zText("about me").take();
  cut.resize(cut.size() - 3);
  const uint32_t before = h.Client.MalformedFrames();
  EXPECT_EQ(Feed({MetaReply(seq, 230, cut)}), Events{});
  EXPECT_EQ(h.Client.MalformedFrames(), before + 1);
}

struct TFailedReply {
  uint16_t Subtype;
  Events Expected;
};

// Failure replies by subtype: info replies raise nothing, and search replies report not found.
// Change replies report ChangedOk=false, and subtype 180 raises nothing here.
TEST_F(Directory, RepliesWithAResultOtherThanTenAreFailures) {
  const TFailedReply cases[] = {
      {200, {}},
      {210, {}},
      {220, {}},
      {230, {}},
      {235, {}},
      {240, {}},
      {250, {}},
      {260,
       {"OnUserInfoShort UIN= NickName= FirstName= LastName= Email= UserFound=false "
        "AuthRequired=false"}},
      {420, {"OnUserNotFound"}},
      {430, {"OnUserNotFound"}},
      {870, {"OnUserNotFound"}},
      {100, {"OnInfoChanged InfoType=INFO_GENERAL ChangedOk=false"}},
      {120, {"OnInfoChanged InfoType=INFO_MORE ChangedOk=false"}},
      {130, {"OnInfoChanged InfoType=INFO_ABOUT ChangedOk=false"}},
      {170, {"OnInfoChanged InfoType=INFO_PASSWORD ChangedOk=false"}},
      {160, {"OnAuthorizationChangedOk"}},  // no result examined
      {180, {}},
  };
  const uint16_t seq = RequestInfo(1111);
  // Three non-success results. 0x14 + 1 is 21, right next to the 20 that makes subtype 180 report
  // a bad password, yet with it subtype 180 must still raise nothing.
  for (const uint8_t result : {0x00, 0x14 + 1, 0x32}) {
    for (const auto& c : cases) {
      // Fields a success would carry follow, so only the result byte decides.
      ByteWriter payload;
      payload.u8(result);
      payload.zText("Nick").zText("First").le32(0).le32(0);
      EXPECT_EQ(Feed({MetaReply(seq, c.Subtype, payload.data())}), c.Expected)
          << "subtype " << c.Subtype << " result " << int(result);
    }
  }
}

TEST_F(Directory, SearchResultsCarryTheLastResultFlag) {
  // Search hit with meta sequence 3, which was never requested. The UIN comes from the payload.
  // The auth byte is inverted in the event: 0 gives Authorize=true and 1 gives false.
  const auto found = [&](uint16_t subtype, uint32_t uin, uint8_t auth) {
    ByteWriter w;
    w.u8(kOk).le16(0x30).le32(uin);
    for (const char* text : {"Nick", "Ann", "Lee", "ann@x"}) w.zText(text);
    w.u8(auth).le16(1).u8(1).u8(25);
    return MetaReply(3, subtype, w.data());
  };
  ByteWriter random;
  random.u8(kOk).le32(4242);
  ByteWriter shortInfo;
  shortInfo.u8(kOk);
  for (const char* text : {"N", "F", "L", "e"}) shortInfo.zText(text);
  shortInfo.u8(0);
  // Subtype 420 leaves SearchComplete=false while 430 and 870 set it true. The random hit (870)
  // carries only a UIN, so its other fields are empty or zero. Short info with a zero final byte
  // gives AuthRequired=true and has no UIN.
  EXPECT_EQ(Feed({found(420, 7001, 0), found(430, 7002, 1), MetaReply(3, 870, random.data()),
                  MetaReply(3, 260, shortInfo.data())}),
            (Events{"OnUserFound UIN=7001 Nick=Nick FirstName=Ann LastName=Lee Email=ann@x "
                    "Status=1 Gender=1 Age=25 SearchComplete=false Authorize=true",
                    "OnUserFound UIN=7002 Nick=Nick FirstName=Ann LastName=Lee Email=ann@x "
                    "Status=1 Gender=1 Age=25 SearchComplete=true Authorize=false",
                    "OnUserFound UIN=4242 Nick= FirstName= LastName= Email= Status=0 Gender=0 "
                    "Age=0 SearchComplete=true Authorize=false",
                    "OnUserInfoShort UIN= NickName=N FirstName=F LastName=L Email=e "
                    "UserFound=true AuthRequired=true"}));
}

TEST_F(Directory, AccountChangesAreConfirmed) {
  const Bytes ok = {kOk};
  // With the success byte these subtypes confirm the change: 170 the password, 160 the
  // authorization, 100 the general info. The replies need no prior request.
  EXPECT_EQ(
      Feed({MetaReply(4, 170, ok), MetaReply(4, 160, ok), MetaReply(4, 100, ok)}),
      (Events{"OnInfoChanged InfoType=INFO_PASSWORD ChangedOk=true", "OnAuthorizationChangedOk",
              "OnInfoChanged InfoType=INFO_GENERAL ChangedOk=true"}));
}

TEST_F(Directory, UnregistrationWithABadPasswordSendsNothing) {
  // Result 20 on subtype 180 reports the bad password, and the client sends nothing in response.
  EXPECT_EQ(Feed({MetaReply(5, 180, {20})}), Events{"OnUnregisterBadPassword"});
  EXPECT_EQ(SentBy([] {}), Events{});
}

TEST_F(Directory, UnregistrationSaysGoodbye) {
  EXPECT_EQ(Feed({MetaReply(5, 180, {kOk})}), Events{"OnUnregisterOk"});
  // The goodbye is the second channel-1 frame: a FLAP header with channel 1, the sequence blanked
  // and a zero data length.
  const auto bye = Next(FrameMatch::channel(1), 2);
  ASSERT_TRUE(bye);
  EXPECT_EQ(HexWithoutSeq(*bye), "2a 01 __ __ 00 00");
}

TEST_F(Directory, RequestsCarryTheirCriteria) {
  const auto requestData = [&](const std::function<void()>& send, uint16_t subtype) {
    send();
    const auto frame = Next(FrameMatch::serverRequest(2000, subtype));
    return frame ? oscartest::toHex(frame->requestData()) : std::string("none");
  };
  // Subtypes go out little-endian: 1385 = 0x0569 gives "69 05". The UIN 0x01020304 ends the data
  // as "04 03 02 01".
  EXPECT_EQ(requestData([&] { h.Client.SearchByUIN(0x01020304); }, 1385),
            "69 05 36 01 04 00 04 03 02 01");
  EXPECT_EQ(requestData([&] { h.Client.SearchByMail("a@b"); }, 1395),
            "73 05 5e 01 06 00 04 00 61 40 62 00");
  EXPECT_EQ(requestData([&] { h.Client.SearchRandom(3); }, 1870), "4e 07 03 00");
  icq::TICQClient::TWhitePagesQuery query;
  query.Country = "Turkey";
  query.Language = "Nowhere";  // not in the table: left out
  query.MinAge = 60;
  // MinAge 60 and MaxAge 10000 appear as "3c 00 10 27". The unknown language adds nothing, and
  // OnlineOnly closes the data.
  query.MaxAge = 10000;
  query.OnlineOnly = true;
  EXPECT_EQ(requestData([&] { h.Client.SearchWhitePages(query); }, 1375),
            "5f 05 68 01 04 00 3c 00 10 27 a4 01 02 00 5a 00 30 02 01 00 01");
  EXPECT_EQ(requestData([&] { h.Client.SetAuthorization(true, true); }, 1060), "24 04 00 01 01 00");
  // After the subtype, 1070 = 0x042E, comes the length 3 (the password plus its terminating zero),
  // then "70 77 00".
  EXPECT_EQ(requestData([&] { h.Client.ChangePassword("pw"); }, 1070), "2e 04 03 00 70 77 00");
  EXPECT_EQ(requestData([&] { h.Client.UnregisterUIN("pw"); }, 1220),
            "c4 04 40 e2 01 00 03 00 70 77 00");
}

// Directory texts carry no character set: a search goes in the code page
// when it holds the text and in UTF-8 otherwise, and a reply's text is UTF-8
// when it is valid UTF-8, the code page otherwise.
TEST_F(Directory, TextsGoAndComeInTheCodePageOrUtf8) {
  // The name and white-pages searches share a subtype: `nth` tells them apart.
  const auto requestData = [&](const std::function<void()>& send, uint16_t subtype,
                               size_t nth = 1) {
    send();
    const auto frame = Next(FrameMatch::serverRequest(2000, subtype), nth);
    return frame ? oscartest::toHex(frame->requestData()) : std::string("none");
  };
  // "Şəhla" has letters Windows-1251 lacks; "Мир" fits it.
  EXPECT_EQ(requestData([&] { h.Client.SearchByName("Мир", "", "Şəhla", ""); }, 1375),
            "5f 05 40 01 06 00 04 00 cc e8 f0 00 54 01 0a 00 08 00 c5 9e c9 99 68 6c 61 00");
  EXPECT_EQ(requestData([&] { h.Client.SearchByMail("ş@x"); }, 1395),
            "73 05 5e 01 07 00 05 00 c5 9f 40 78 00");
  icq::TICQClient::TWhitePagesQuery query;
  query.City = "Bakı";
  query.Keywords = "çay";
  // SearchByName already sent the first subtype-1375 request, so the white-pages search is the
  // second one.
  EXPECT_EQ(requestData([&] { h.Client.SearchWhitePages(query); }, 1375, 2),
            "5f 05 90 01 08 00 06 00 42 61 6b c4 b1 00 26 02 07 00 05 00 c3 a7 61 79 00");

  ByteWriter found;
  found.u8(kOk).le16(0x30).le32(7001);
  // The nick is valid UTF-8 and is read as such. The first-name bytes are not valid UTF-8, so they
  // are read in the code page as "Мир".
  found.zText("\xC5\x9E\xC9\x99hla").zText("\xCC\xE8\xF0").zText("Lee").zText("s@x");
  found.u8(0).le16(1).u8(2).u8(30);
  const uint16_t seq = RequestInfo(7001);
  ByteWriter about;
  // The mixed text is not valid UTF-8 as a whole, so all of it is read in the code page: the UTF-8
  // bytes C3 A7 come out as "Г§".
  about.u8(kOk).zText("\xD7\xE0\xE9 i\xC3\xA7ir\xC9\x99m");  // both in one: the code page
  ByteWriter general;
  general.u8(kOk).zText("\xC5\x9E\xC9\x99hla").zText("\xCC\xE8\xF0");
  // Nine empty texts fill the remaining general fields; country 0 then leaves Country empty in the
  // event.
  for (int i = 0; i < 9; ++i) general.zText("");
  general.le16(0).u8(0).u8(0);
  EXPECT_EQ(Feed({MetaReply(3, 430, found.data()), MetaReply(seq, 230, about.data()),
                  MetaReply(seq, 200, general.data())}),
            (Events{"OnUserFound UIN=7001 Nick=Şəhla FirstName=Мир LastName=Lee Email=s@x "
                    "Status=1 Gender=2 Age=30 SearchComplete=true Authorize=true",
                    "OnUserInfoAbout UIN=7001 About=Чай iГ§irЙ™m",
                    "OnUserGeneralInfo UIN=7001 NickName=Şəhla FirstName=Мир LastName= Email= "
                    "City= State= Phone= Fax= Street= Cellular= Zip= Country= TimeZone=0 "
                    "PublishEmail=false"}));
}

}  // namespace
}  // namespace clienttest
