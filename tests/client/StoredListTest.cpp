// SPDX-License-Identifier: GPL-3.0-or-later
// The server-stored list against the loopback server: asked for and merged
// at sign-on, not sent again while unchanged, every edit with its result,
// and the client-side list untouched where the server keeps none.

#include "icq/client/StoredListModel.h"
#include "tests/client/StoredListSession.h"

namespace clienttest {
namespace {

using oscartest::ByteReader;

icq::TSsiItem Item(std::string name, uint16_t type, uint16_t group, uint16_t id) {
  icq::TSsiItem item;
  item.Name = std::move(name);
  item.ItemType = type;
  item.GroupID = group;
  item.ItemID = id;
  item.HasMembers = type == icq::SSI_GROUP;
  return item;
}

std::string ContactsOf(const icq::TServerRoster& roster) {
  std::string out;
  for (const auto& c : roster.Contacts)
    out += c.UIN + ":" + c.Nick + "@" + c.Group + (c.AwaitingAuth ? "(auth)" : "") + " ";
  return out;
}

TEST_F(StoredListSession, ListIsAskedForMergedAndActivatedBeforeReady) {
  SeedList();
  h.Client.ContactList = {"555"};  // a local contact stays local
  SignOn();
  ASSERT_EQ(Rosters.size(), 1u);
  const icq::TServerRoster& roster = Rosters[0];
  EXPECT_FALSE(roster.UpToDate);
  EXPECT_EQ(roster.Changed, server.storedListChanged(kOwnUin));
  EXPECT_EQ(ContactsOf(roster), "1001:Ann@Friends 1002:Bob@Friends(auth) ");
  ASSERT_EQ(roster.Groups.size(), 1u);
  EXPECT_EQ(roster.Groups[0].Name, "Friends");
  EXPECT_EQ(roster.Visible, std::vector<std::string>{"2001"});
  EXPECT_EQ(roster.Invisible, std::vector<std::string>{"2002"});
  EXPECT_EQ(h.Client.ContactList, (std::vector<std::string>{"555", "1001", "1002"}));
  EXPECT_EQ(h.Client.VisibleList, std::vector<std::string>{"2001"});
  EXPECT_EQ(h.Client.InvisibleList, std::vector<std::string>{"2002"});
  EXPECT_TRUE(h.Client.ServerListOffered());

  // Sign-on order: the list asked for with an empty copy (time 0, no
  // items), activated before CLI_READY; no client-side list upload.
  const auto request =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQROSTER));
  ASSERT_TRUE(request);
  EXPECT_EQ(oscartest::toHex(request->snacData()), "00 00 00 00 00 00");
  std::vector<std::string> order;
  const auto connections = server.connections();
  for (const auto& frame : connections.back().frames)
    if (frame.isSnac() &&
        (frame.snacId() == snac::CLI_UNKNOWN1 || frame.snacId() == snac::CLI_READY ||
         frame.snacId() == snac::CLI_ADDCONTACT))
      order.push_back(frame.snacId() == snac::CLI_READY      ? "ready"
                      : frame.snacId() == snac::CLI_UNKNOWN1 ? "activate"
                                                             : "add");
  EXPECT_EQ(order, (std::vector<std::string>{"activate", "ready"}));
  // Typing notices are asked for from a server that keeps lists.
  const auto icbm = server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SETICBM));
  ASSERT_TRUE(icbm);
  EXPECT_EQ(oscartest::toHex(icbm->snacData()).substr(0, 17), "00 00 00 00 00 0b");
}

TEST_F(StoredListSession, UnchangedListIsNotSentAgain) {
  SeedList();
  SignOn();
  const icq::TSsiList first = h.Client.ServerList;
  ASSERT_EQ(first.Items.size(), 7u);
  SignOff();

  SignOn();
  ASSERT_EQ(Rosters.size(), 2u);
  EXPECT_TRUE(Rosters[1].UpToDate);
  EXPECT_EQ(ContactsOf(Rosters[1]), ContactsOf(Rosters[0]));
  EXPECT_EQ(h.Client.ServerList, first);
  // Asked with the copy's time and count; the second session got no list.
  const auto request =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQROSTER), 1s, 2);
  ASSERT_TRUE(request);
  ByteReader r(request->snacData());
  EXPECT_EQ(r.be32(), server.storedListChanged(kOwnUin));
  EXPECT_EQ(r.be16(), 7u);
  SignOff();

  // Changed behind the client's back: the whole list comes again.
  server.storeItem(kOwnUin, Contact("1003", 1, 9, "Cy"));
  SignOn();
  ASSERT_EQ(Rosters.size(), 3u);
  EXPECT_FALSE(Rosters[2].UpToDate);
  EXPECT_EQ(ContactsOf(Rosters[2]), "1001:Ann@Friends 1002:Bob@Friends(auth) 1003:Cy@Friends ");
}

// A copy kept for another UIN is not offered as this one's, even where its
// time and count would match.
TEST_F(StoredListSession, CopyOfAnotherUinIsNotUsed) {
  server.storeItem(kOwnUin, Contact("1001", 1, 7, "Ann"));
  h.Client.ServerList.UIN = 999;
  h.Client.ServerList.Changed = server.storedListChanged(kOwnUin);
  h.Client.ServerList.Items = {Item("7777", icq::SSI_CONTACT, 1, 7)};
  SignOn();
  ASSERT_EQ(Rosters.size(), 1u);
  EXPECT_FALSE(Rosters[0].UpToDate);
  EXPECT_EQ(h.Client.ContactList, std::vector<std::string>{"1001"});
  EXPECT_EQ(h.Client.ServerList.UIN, kOwnUin);
}

TEST_F(StoredListSession, ListInSeveralPartsIsGatheredWhole) {
  SeedList();
  server.setStoredListChunk(2);  // four SNACs, three flagged "more follows"
  SignOn();
  ASSERT_EQ(Rosters.size(), 1u);
  EXPECT_EQ(h.Client.ServerList.Items.size(), 7u);
  EXPECT_EQ(ContactsOf(Rosters[0]), "1001:Ann@Friends 1002:Bob@Friends(auth) ");
  EXPECT_EQ(h.Count("OnLogin"), 1u);
}

// Each edit with the result the server gives and the list it leaves.
TEST_F(StoredListSession, EditsKeepGroupsMemberListsAndReportResults) {
  SeedList();
  SignOn();
  h.Events.clear();

  EXPECT_TRUE(h.Client.AddContact(3001));
  EXPECT_TRUE(h.Client.RenameContact(1001, "Annie"));
  EXPECT_TRUE(h.Client.AddGroup("Work"));
  EXPECT_EQ(Edits(3), (std::vector<std::string>{
                          "OnServerListEdit Edit=LE_ADD_CONTACT UIN=3001 Name= Group=Friends "
                          "Result=LR_OK Code=0",
                          "OnServerListEdit Edit=LE_RENAME_CONTACT UIN=1001 Name=Annie "
                          "Group=Friends Result=LR_OK Code=0",
                          "OnServerListEdit Edit=LE_ADD_GROUP UIN= Name=Work Group=Work "
                          "Result=LR_OK Code=0"}));
  EXPECT_TRUE(h.Client.MoveContact(1001, "Work"));
  h.Client.RemoveContact(1002);
  EXPECT_TRUE(h.Client.AddToVisibleList(3001));
  EXPECT_TRUE(h.Client.RemoveFromInvisibleList(2002));
  EXPECT_TRUE(h.Client.RenameGroup("Friends", "Pals"));
  const auto edits = Edits(8);
  ASSERT_EQ(edits.size(), 8u);
  for (size_t i = 3; i < 8; ++i)
    EXPECT_NE(edits[i].find("Result=LR_OK"), std::string::npos) << edits[i];

  // The server's list: master group with both groups, each group listing
  // exactly its contacts' item ids.
  EXPECT_EQ(ServerItems(), (std::vector<std::string>{
                               "1/0/0  00 c8 00 04 00 01 00 02",
                               "1/1/0 Pals 00 c8 00 02 00 01",
                               "2/0/20 2001 ",
                               "4/0/30  00 ca 00 01 01",
                               "0/1/1 3001 ",
                               "1/2/0 Work 00 c8 00 02 00 02",
                               "0/2/2 1001 01 31 00 05 41 6e 6e 69 65",
                               "2/0/3 3001 ",
                           }));
  // The client's copy is the server's list.
  const auto roster = h.Client.ServerRoster();
  EXPECT_EQ(ContactsOf(roster), "3001:@Pals 1001:Annie@Work ");
  EXPECT_EQ(roster.Visible, (std::vector<std::string>{"2001", "3001"}));
  EXPECT_TRUE(roster.Invisible.empty());
  EXPECT_EQ(h.Client.ServerList.Items.size(), 8u);

  // A group goes with its contacts, and leaves the master group.
  EXPECT_TRUE(h.Client.RemoveGroup("Work"));
  ASSERT_EQ(Edits(9).size(), 9u);
  EXPECT_EQ(ServerItems()[0], "1/0/0  00 c8 00 02 00 01");
  EXPECT_EQ(ContactsOf(h.Client.ServerRoster()), "3001:@Pals ");
}

// Results the server gives where the client's copy is behind it: each code
// reaches OnServerListEdit by its name, and the copy keeps what was refused
// out of it.
TEST_F(StoredListSession, ServerResultCodesAreNamed) {
  SeedList();
  SignOn();
  h.Events.clear();
  server.storeItem(kOwnUin, Contact("4001", 1, 40, "Dee"));  // unseen by the client
  EXPECT_TRUE(h.Client.AddContact(4001));                    // 3 already there
  // Gone from the server only: renaming it finds nothing (2).
  auto& items = h.Client.ServerList.Items;
  items.push_back(Item("4002", icq::SSI_CONTACT, 1, 41));
  EXPECT_TRUE(h.Client.RenameContact(4002, "Eve"));
  // A group the server does not have: the contact is invalid there (0x0A).
  items.push_back(Item("Ghost", icq::SSI_GROUP, 9, 0));
  EXPECT_TRUE(h.Client.AddContact(4003, "", "Ghost"));
  ASSERT_EQ(Edits(3).size(), 3u);
  server.setStoredContactLimit(2);  // lowered after sign-on: the server refuses (0x0C)
  EXPECT_TRUE(h.Client.AddContact(4004));
  EXPECT_EQ(Edits(4), (std::vector<std::string>{
                          "OnServerListEdit Edit=LE_ADD_CONTACT UIN=4001 Name= Group=Friends "
                          "Result=LR_ALREADY_EXISTS Code=3",
                          "OnServerListEdit Edit=LE_RENAME_CONTACT UIN=4002 Name=Eve Group=Friends "
                          "Result=LR_NOT_FOUND Code=2",
                          "OnServerListEdit Edit=LE_ADD_CONTACT UIN=4003 Name= Group=Ghost "
                          "Result=LR_INVALID Code=10",
                          "OnServerListEdit Edit=LE_ADD_CONTACT UIN=4004 Name= Group=Friends "
                          "Result=LR_LIMIT Code=12"}));
  EXPECT_EQ(icq::FindContact(h.Client.ServerList, 4001), nullptr);
  EXPECT_EQ(icq::FindContact(h.Client.ServerList, 4004), nullptr);

  // Refused before sending: nothing goes to the server, the event says why.
  const size_t framesBefore = server.connections().back().frames.size();
  EXPECT_FALSE(h.Client.AddContact(1001));
  EXPECT_FALSE(h.Client.RenameContact(9999, "x"));
  EXPECT_FALSE(h.Client.AddGroup("Friends"));
  EXPECT_FALSE(h.Client.RemoveGroup("Nope"));
  EXPECT_FALSE(h.Client.MoveContact(1001, ""));
  const auto refused = Edits(9);
  ASSERT_EQ(refused.size(), 9u);
  EXPECT_EQ(refused[4],
            "OnServerListEdit Edit=LE_ADD_CONTACT UIN=1001 Name= Group=Friends "
            "Result=LR_ALREADY_EXISTS Code=0");
  EXPECT_EQ(refused[5],
            "OnServerListEdit Edit=LE_RENAME_CONTACT UIN=9999 Name=x Group= "
            "Result=LR_NOT_FOUND Code=0");
  EXPECT_EQ(refused[8],
            "OnServerListEdit Edit=LE_MOVE_CONTACT UIN=1001 Name=Ann Group= "
            "Result=LR_INVALID Code=0");
  EXPECT_EQ(server.connections().back().frames.size(), framesBefore);
}

// A contact that needs authorisation: refused (0x0E), added again as
// waiting for it in a transaction that allows that, then asked.
TEST_F(StoredListSession, AuthorisationRequiredAddsAwaitingAndAsks) {
  SeedList();
  server.requireAuthorisation(5005);
  SignOn();
  h.Events.clear();
  EXPECT_TRUE(h.Client.AddContact(5005));
  EXPECT_EQ(Edits(2), (std::vector<std::string>{
                          "OnServerListEdit Edit=LE_ADD_CONTACT UIN=5005 Name= Group=Friends "
                          "Result=LR_AUTH_REQUIRED Code=14",
                          "OnServerListEdit Edit=LE_ADD_AWAITING_AUTH UIN=5005 Name= "
                          "Group=Friends Result=LR_OK Code=0"}));
  const auto* contact = icq::FindContact(h.Client.ServerList, 5005);
  ASSERT_NE(contact, nullptr);
  EXPECT_TRUE(contact->AwaitingAuth);
  const auto ask = server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQAUTH));
  ASSERT_TRUE(ask);
  EXPECT_EQ(oscartest::toHex(ask->snacData()), "04 35 30 30 35 00 00 00 00");
  const auto start =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_ADDSTART), 1s, 2);
  ASSERT_TRUE(start);
  EXPECT_EQ(oscartest::toHex(start->snacData()), "00 01 00 00");
  bool stored = false;
  for (const auto& item : server.storedList(kOwnUin))
    if (item.name == "5005") stored = oscartest::findTlv(item.tlvs, 0, 0x0066).has_value();
  EXPECT_TRUE(stored);
}

TEST_F(StoredListSession, TypingNoticesBothWays) {
  SignOn();
  h.Events.clear();
  h.Client.SendTyping(777, icq::TYPING_BEGUN);
  const auto sent = server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_TYPING));
  ASSERT_TRUE(sent);
  EXPECT_EQ(oscartest::toHex(sent->snacData()), "00 00 00 00 00 00 00 00 00 01 03 37 37 37 00 02");

  const auto notice = [](const std::string& uin, uint16_t state) {
    oscartest::ByteWriter w;
    w.hex("01 02 03 04 05 06 07 08 00 01").u8(uin.size()).text(uin).be16(state);
    return oscartest::ServerAction::snac(snac::SRV_TYPING, w.take());
  };
  const uint32_t malformedBefore = h.Client.MalformedFrames();
  server.push(ServerRole::Messaging, {notice("888", 2), notice("888", 1), notice("888", 0),
                                      notice("888", 7),    // no such state: dropped
                                      notice("88x", 2)});  // no UIN: malformed
  h.WaitFor([&] { return h.Events.size() >= 3; }, 5s);
  h.Settle(100ms);
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnTyping UIN=888 State=TYPING_BEGUN",
                                                "OnTyping UIN=888 State=TYPING_PAUSED",
                                                "OnTyping UIN=888 State=TYPING_FINISHED"}));
  EXPECT_EQ(h.Client.MalformedFrames(), malformedBefore + 1);
}

// Where the server offers no stored list, nothing of it is sent and the
// list methods leave the client-side list as it was.
TEST(StoredListAbsent, ClientSideListAsBefore) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.ContactList = {"1001"};
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  EXPECT_FALSE(h.Client.ServerListOffered());
  EXPECT_FALSE(h.Client.RenameContact(1001, "x"));
  EXPECT_FALSE(h.Client.AddGroup("G"));
  EXPECT_TRUE(h.Client.AddContact(1002));
  ASSERT_TRUE(
      h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_ADDCONTACT), 2));
  const auto connections = server.connections();
  for (const auto& frame : connections.back().frames)
    EXPECT_NE(frame.snacId().Family, 0x0013) << frame.hex();
}

}  // namespace
}  // namespace clienttest
