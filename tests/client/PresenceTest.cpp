// SPDX-License-Identifier: GPL-3.0-or-later
// Presence and list notices from the server, written out by hand, and the
// list and authorisation frames the client sends.

#include "tests/client/OnlineClient.h"

namespace clienttest {
namespace {

using Events = std::vector<std::string>;

// The TLV 0x0c block is 0x25 = 37 bytes. Its fields read as the internal address c0 a8 01 02, the
// port 0x1388 = 5000, the type byte 4 and the 16-bit protocol 0x0008. After those come four bytes
// the test does not check, eight zero bytes, and the two words 0xffffff42 and 0x30001 that the
// client reports as ICQVersion and MirandaVersion.
const std::string kDirectInfo =  // 192.168.1.2:5000, type 4, protocol 8
    "00 0c 00 25 c0 a8 01 02 00 00 13 88 04 00 08 78 56 34 12"
    " 00 00 00 00 00 00 00 00 ff ff ff 42 00 03 00 01 00 00 00 00 00 00";

// Builds the OnOnlineInfo line in which every field is zero except OnlineTime, which is whatever
// the caller passes; with no argument that field is left empty.
std::string NoDetails(const std::string& extra = "") {
  return "OnOnlineInfo UIN=1234 Port=0 InternalIP=0.0.0.0 ExternalIP=0.0.0.0 OnlineTime=" + extra +
         " Idle=0 ICQVersion=0 MirandaVersion=0 ProtoVer=0 UserCaps=0";
}

// One parameter row; Tlvs is appended after the fixed UIN and warning-level header that the test
// writes.
struct TOnlineCase {
  const char* Name;
  std::string Tlvs;  // TLV count and TLVs
  Events Expected;
};

// gtest prints a failing parameter by this name rather than dumping its bytes.
void PrintTo(const TOnlineCase& c, std::ostream* os) { *os << c.Name; }

class UserOnline : public OnlineClient, public ::testing::WithParamInterface<TOnlineCase> {};

// The header is UIN length 4, "1234", then a 16-bit warning level of 0; c.Tlvs supplies the TLV
// count and the TLVs.
TEST_P(UserOnline, RaisesStatusAndOnlineInfo) {
  const auto& c = GetParam();
  EXPECT_EQ(Feed({Snac(snac::SRV_USERONLINE, "04 31 32 33 34 00 00 " + c.Tlvs)}), c.Expected);
}

// OnlineTime counts days, with the Unix epoch at 25569.0000. For example, TLV 0x03 holding
// 0x00034bc0 = 216000 s = 2.5 days gives 25571.5000. TLV 0x04 carries idle time: a value of 5
// raises Idle=5.
INSTANTIATE_TEST_SUITE_P(
    Tlvs, UserOnline,
    ::testing::Values(
        TOnlineCase{"no TLVs", "00 00", {}},
        TOnlineCase{"no status TLV reports 0",
                    "00 01 00 04 00 02 00 05",
                    {"OnStatusChange UIN=1234 Status=0",
                     "OnOnlineInfo UIN=1234 Port=0 InternalIP=0.0.0.0 ExternalIP=0.0.0.0 "
                     "OnlineTime=0.0000 Idle=5 ICQVersion=0 MirandaVersion=0 ProtoVer=0 "
                     "UserCaps=0"}},
        TOnlineCase{"online since the epoch",
                    "00 01 00 03 00 04 00 00 00 00",
                    {"OnStatusChange UIN=1234 Status=0", NoDetails("25569.0000")}},
        TOnlineCase{"online since two and a half days later",
                    "00 01 00 03 00 04 00 03 4b c0",
                    {"OnStatusChange UIN=1234 Status=0", NoDetails("25571.5000")}},
        TOnlineCase{"direct-connection data and external address",
                    "00 03 00 06 00 04 00 01 00 01 " + kDirectInfo + " 00 0a 00 04 0a 00 00 07",
                    // Status 0x10001, versions 0xffffff42 and 0x30001.
                    {"OnStatusChange UIN=1234 Status=65537",
                     "OnOnlineInfo UIN=1234 Port=5000 InternalIP=192.168.1.2 ExternalIP=10.0.0.7 "
                     "OnlineTime=0.0000 Idle=0 ICQVersion=4294967106 MirandaVersion=196609 "
                     "ProtoVer=8 UserCaps=0"}},
        // Cut or claiming more TLVs than it holds: malformed, nothing raised.
        TOnlineCase{"more TLVs announced than sent", "00 05 00 06 00 04 00 00 00 13", {}}));

// Three frames that claim more than they hold: an offline UIN of length 5 with 2 bytes sent, an
// added-you UIN of length 4 with 1 byte sent, and an online notice announcing 2 TLVs but sending
// one. Each raises nothing and adds one to the counter.
TEST_F(OnlineClient, MalformedFramesRaiseNothingAndAreCounted) {
  const uint32_t before = h.Client.MalformedFrames();
  EXPECT_EQ(
      Feed({Snac(snac::SRV_USEROFFLINE, "05 31 32"), Snac(snac::SRV_ADDEDYOU, "04 36"),
            Snac(snac::SRV_USERONLINE, "04 31 32 33 34 00 00 00 02 00 06 00 04 00 00 00 01")}),
      Events{});
  EXPECT_EQ(h.Client.MalformedFrames(), before + 3);
  // A SNAC this client does not route is not malformed, nor is a whole one.
  EXPECT_EQ(Feed({Snac(snac::SRV_SETINTERVAL, "00 3c"), Snac(snac::SRV_USEROFFLINE, "02 37 37")}),
            Events{"OnUserOffline UIN=77"});
  EXPECT_EQ(h.Client.MalformedFrames(), before + 3);
}

// The intent-level away-message request: its kind follows the status the
// contact last announced; nothing goes out while none is known.
TEST_F(OnlineClient, AwayMessageRequestFollowsTheContactsLastStatus) {
  // The client has seen no online notice for 1234 yet, so it has no status to pick a request kind
  // from.
  EXPECT_FALSE(h.Client.RequestAwayMessage(1234)) << "no status known yet";
  // Each row gives the status TLV value to announce, the status the client should then store, and
  // a hex fragment that must appear in the single frame sent. A null fragment means no request is
  // expected.
  const std::tuple<const char*, uint32_t, const char*> cases[] = {
      {"00 05", icq::S_NA, " ea 03 "},
      {"00 13", icq::S_DND, " eb 03 "},
      {"00 00", icq::S_ONLINE, nullptr},  // no away message to ask for
  };
  // Each round announces 1234 again with a 4-byte TLV 0x06 whose low word is the row's value. The
  // next request must follow that latest status, not an earlier one.
  for (const auto& [tlv, status, kindAndFlags] : cases) {
    Feed({Snac(snac::SRV_USERONLINE,
               std::string("04 31 32 33 34 00 00 00 01 00 06 00 04 00 00 ") + tlv)});
    EXPECT_EQ(h.Client.ContactStatus(1234), status);
    bool requested = false;
    const auto sent = SentBy([&] { requested = h.Client.RequestAwayMessage(1234); });
    EXPECT_EQ(requested, kindAndFlags != nullptr) << tlv;
    if (!kindAndFlags) {
      EXPECT_TRUE(sent.empty()) << tlv;
      continue;
    }
    // Exactly one frame, so a request neither goes out twice nor drags other frames along with it.
    ASSERT_EQ(sent.size(), 1u) << tlv;
    EXPECT_NE(sent[0].find(kindAndFlags), std::string::npos) << sent[0];
  }
  // The offline notice clears the stored status, so a later request is refused just as before any
  // status was known.
  Feed({Snac(snac::SRV_USEROFFLINE, "04 31 32 33 34")});
  EXPECT_EQ(h.Client.ContactStatus(1234), std::nullopt);
  EXPECT_FALSE(h.Client.RequestAwayMessage(1234)) << "gone offline";
}

// An idle program takes back the room a sign-on burst left in the
// connection's buffers; the connection then reads and writes as before.
TEST_F(OnlineClient, RoomLeftByABurstIsGivenBackAndTheConnectionGoesOn) {
  // Announces 1234 with status 1. Each such notice raises two events, a status change and online
  // info, so 1000 notices give 2000 events.
  const std::string notice = "04 31 32 33 34 00 00 00 01 00 06 00 04 00 00 00 01";
  std::vector<oscartest::Bytes> burst;
  for (int i = 0; i < 1000; ++i) burst.push_back(Snac(snac::SRV_USERONLINE, notice));
  EXPECT_EQ(Feed(burst).size(), 2000u);
  // The burst must have left buffer room behind, or the release below would prove nothing.
  ASSERT_GT(h.Client.KeptBufferBytes(), 0u);
  h.Client.ReleaseSpareMemory();
  // The worker gives its send room back at its next turn.
  EXPECT_TRUE(h.WaitFor([&] { return h.Client.KeptBufferBytes() == 0; }));
  // Reading still works after the release; the keep-alive below shows that writing does too.
  const Events after = Feed({Snac(snac::SRV_USERONLINE, notice)});
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), "OnStatusChange UIN=1234 Status=1");
  h.Client.SendKeepAlive();
  EXPECT_TRUE(Next(FrameMatch::channel(5)));
}

// The UIN is length-prefixed (5, "12345"); the two trailing zero bytes do not change it.
TEST_F(OnlineClient, UserOfflineCarriesTheUin) {
  EXPECT_EQ(Feed({Snac(snac::SRV_USEROFFLINE, "05 31 32 33 34 35 00 00")}),
            Events{"OnUserOffline UIN=12345"});
}

// Each item is a length-prefixed name, group ID, item ID, type, then a length-prefixed TLV block.
// For 1111 the block is 24 bytes: nick TLV 0x0131 (8), an empty TLV 0x0066 that turns Authorized
// false, and SMS TLV 0x013a (4). A TLV that overruns its block leaves the name empty but keeps the
// item.
TEST_F(OnlineClient, RosterKeepsKnownItemTypesAndDecodesNames) {
  const std::string items =
      "00 06"
      // contact 1111, nick "Саша" in UTF-8, awaiting authorisation, SMS number
      " 00 04 31 31 31 31 00 01 00 0a 00 00 00 18"
      " 01 31 00 08 d0 a1 d0 b0 d1 88 d0 b0 00 66 00 00 01 3a 00 04 2b 31 32 33"
      // group 1 "Friends"
      " 00 07 46 72 69 65 6e 64 73 00 01 00 00 00 01 00 00"
      // type 4: left out
      " 00 04 32 32 32 32 00 01 00 0b 00 04 00 00"
      // visible-list entry whose name is not a number
      " 00 03 61 62 63 00 00 00 0c 00 02 00 00"
      // ignore-list entry whose TLV runs past its block
      " 00 04 33 33 33 33 00 00 00 0d 00 0e 00 06 01 31 00 08 41 42"
      // contact 4444 "Bob"
      " 00 04 34 34 34 34 00 01 00 0e 00 00 00 07 01 31 00 03 42 6f 62";
  const Events expected{
      "OnServerListRecv SrvContactList=["
      "{UIN=1111 Name=Саша ItemType=0 ItemID=10 GroupID=1 SMSNumber=+123 Authorized=false}|"
      "{UIN=1 Name=Friends ItemType=1 ItemID=0 GroupID=1 SMSNumber= Authorized=true}|"
      "{UIN=0 Name= ItemType=2 ItemID=12 GroupID=0 SMSNumber= Authorized=true}|"
      "{UIN=3333 Name= ItemType=14 ItemID=13 GroupID=0 SMSNumber= Authorized=true}|"
      "{UIN=4444 Name=Bob ItemType=0 ItemID=14 GroupID=1 SMSNumber= Authorized=true}]"};
  // The extra block is there exactly when flag 0x8000 says so, with any length.
  EXPECT_EQ(Feed({Snac(snac::SRV_REPLYROSTER, "00 06 00 01 00 02 00 07 00 " + items, 0x8000)}),
            expected);
  // Without flag 0x8000 the data starts directly with the version byte 0 and then the item count.
  // With the flag, a length-prefixed block comes first.
  EXPECT_EQ(Feed({Snac(snac::SRV_REPLYROSTER, "00 " + items)}), expected) << "no flag, no block";
  EXPECT_EQ(Feed({Snac(snac::SRV_REPLYROSTER, "00 00 00 " + items, 0x8000)}), expected)
      << "empty block";
}

// A count of zero raises nothing, whether or not the extra block is present.
TEST_F(OnlineClient, RosterRaisesOnlyTheItemsItHolds) {
  EXPECT_EQ(Feed({Snac(snac::SRV_REPLYROSTER, "00 00 00 00 00 00 00"),
                  Snac(snac::SRV_REPLYROSTER, "00 06 00 01 00 02 00 07 00 00 00", 0x8000)}),
            Events{});
  // The count claims 5, but the single whole item that was sent is still reported.
  EXPECT_EQ(
      Feed({Snac(snac::SRV_REPLYROSTER, "00 00 05 00 04 31 31 31 31 00 00 00 01 00 00 00 00")}),
      Events{"OnServerListRecv SrvContactList=[{UIN=1111 Name= ItemType=0 ItemID=1 GroupID=0 "
             "SMSNumber= Authorized=true}]"})
      << "a count larger than the items sent makes up none";
  // Without a handler the list is dropped quietly.
  h.Client.OnServerListRecv = nullptr;
  EXPECT_EQ(
      Feed({Snac(snac::SRV_REPLYROSTER, "00 00 01 00 04 31 31 31 31 00 00 00 01 00 00 00 00")}),
      Events{});
}

// Codes 0, 2, 3 and 14 pass through unchanged; 10 and every other value are reported as 10.
TEST_F(OnlineClient, UpdateAckReportsUnknownCodesAsTen) {
  const std::pair<std::string, uint16_t> cases[] = {{"00 00", 0},  {"00 02", 2},  {"00 03", 3},
                                                    {"00 0e", 14}, {"00 0a", 10}, {"00 05", 10},
                                                    {"ff ff", 10}};
  for (const auto& [code, reported] : cases) {
    EXPECT_EQ(Feed({Snac(snac::SRV_UPDATEACK, "00 06 00 01 00 02 00 07 " + code, 0x8000)}),
              Events{"OnSSLChangeResponse ErrorCode=" + std::to_string(reported)})
        << code;
  }
}

// Authorisation replies: a flag byte of 1 means granted, while 0 and 2 both report Granted=false.
// The reason is length-prefixed and may be empty. The extra block is read only when flag 0x8000 is
// set.
TEST_F(OnlineClient, AuthorisationRequestsRepliesAndAddedYou) {
  const std::string block = "00 06 00 01 00 02 00 07 ";
  constexpr uint16_t kExtra = 0x8000;
  EXPECT_EQ(
      Feed({
          // reason "Привет" in UTF-8
          Snac(snac::SRV_AUTHORIZATION_REQUEST,
               block + "04 35 35 35 35 00 0c d0 9f d1 80 d0 b8 d0 b2 d0 b5 d1 82 00 00", kExtra),
          Snac(snac::SRV_AUTH_RESPONSE, block + "04 35 35 35 35 01 00 02 6f 6b", kExtra),
          Snac(snac::SRV_AUTH_RESPONSE, "04 35 35 35 35 00 00 02 6e 6f"),
          Snac(snac::SRV_AUTH_RESPONSE, block + "04 35 35 35 35 02 00 00", kExtra),
          Snac(snac::SRV_ADDEDYOU, block + "04 36 36 36 36", kExtra),
          Snac(snac::SRV_ADDEDYOU, "04 37 37 37 37"),
      }),
      (Events{"OnAuthRequest UIN=5555 Reason=Привет",
              "OnAuthResponse UIN=5555 Granted=true Reason=ok",
              "OnAuthResponse UIN=5555 Granted=false Reason=no",
              "OnAuthResponse UIN=5555 Granted=false Reason=", "OnAddedYou UIN=6666",
              "OnAddedYou UIN=7777"}));
}

// Frames are matched with the sequence number blanked. Each add or remove is SNAC family 0x0003
// carrying one length-prefixed UIN; the frame length 0x0f = 10-byte SNAC header + 1 + 4.
TEST_F(OnlineClient, ListAndAuthorisationFramesOnTheWire) {
  h.Client.ContactList = {"1111"};
  EXPECT_EQ(SentBy([&] { EXPECT_FALSE(h.Client.AddContact(1111)); }), Events{})
      << "a contact already in the list is not sent again";
  EXPECT_EQ(SentBy([&] { EXPECT_TRUE(h.Client.AddContact(2222)); }),
            Events{"2a 02 __ __ 00 0f 00 03 00 04 00 00 00 00 00 00 04 32 32 32 32"});
  EXPECT_EQ(SentBy([&] { h.Client.RemoveContact(3333); }),
            Events{"2a 02 __ __ 00 0f 00 03 00 05 00 00 00 00 00 00 04 33 33 33 33"})
      << "removal is sent even for a UIN not in the list";
  // The removal of 3333 left the list untouched, while the add of 2222 appended it.
  EXPECT_EQ(h.Client.ContactList, (std::vector<std::string>{"1111", "2222"}));
  EXPECT_EQ(SentBy([&] {
              // 2222 is already listed and 4444 appears twice in the call, so only one frame, for
              // 4444, goes out.
              h.Client.AddContacts({2222, 4444, 4444});
            }),
            Events{"2a 02 __ __ 00 0f 00 03 00 04 00 00 00 00 00 00 04 34 34 34 34"})
      << "many at once: each new one sent once";
  EXPECT_EQ(h.Client.ContactList, (std::vector<std::string>{"1111", "2222", "4444"}));
  EXPECT_EQ(SentBy([&] { h.Client.RequestContactList(); }),
            Events{"2a 02 __ __ 00 0a 00 13 00 04 00 00 00 01 00 04"});
  EXPECT_EQ(SentBy([&] { h.Client.RequestAuthorization(5555, "Привет"); }),
            Events{"2a 02 __ __ 00 1f 00 13 00 18 00 00 00 00 00 18 04 35 35 35 35"
                   " 00 0c d0 9f d1 80 d0 b8 d0 b2 d0 b5 d1 82 00 00"});
  // When granting, the text is dropped: the reason length is 0 and is followed by two zero bytes.
  // A refusal carries its reason "no".
  EXPECT_EQ(
      SentBy([&] { h.Client.SendAuthResponse(5555, true, "ignored"); }),
      Events{"2a 02 __ __ 00 14 00 13 00 1a 00 00 00 00 00 1a 04 35 35 35 35 01 00 00 00 00"});
  EXPECT_EQ(SentBy([&] { h.Client.SendAuthResponse(5555, false, "no"); }),
            Events{"2a 02 __ __ 00 16 00 13 00 1a 00 00 00 00 00 1a 04 35 35 35 35 00 00 02 6e 6f"
                   " 00 00"});
}

// With no server, only the local list changes. New UINs are appended in the order they first
// appear, and 1111's repeat and the existing 2222 are skipped.
TEST(SignedOffClient, AddContactsListsEachUinOnceInOrder) {
  icq::TEventLoop loop;
  icq::TICQClient client{loop};
  client.ContactList = {"2222"};
  client.AddContacts({1111, 2222, 3333, 1111});
  EXPECT_EQ(client.ContactList, (std::vector<std::string>{"2222", "1111", "3333"}));
}

}  // namespace
}  // namespace clienttest
