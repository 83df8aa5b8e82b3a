// SPDX-License-Identifier: GPL-3.0-or-later
// Two velmo-cli processes on a loopback server that keeps stored lists and
// reports presence only for the contacts in them: one adds the other and
// sees its presence, finds it again from a fresh start, and typing notices
// pass between them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliArgs.h"
#include "tests/support/OscarTestServer.h"

namespace clitest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using oscartest::OscarTestServer;

std::unique_ptr<TChildProcess> StartCli(const OscarTestServer& server, const std::string& uin) {
  return std::make_unique<TChildProcess>(CliArgs(server, {}, uin));
}

// The next event of that name; the names of the events skipped on the way
// go to Skipped.
json NextEvent(TChildProcess& cli, const std::string& name,
               std::vector<std::string>* skipped = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto line = cli.ReadLine(10s);
    if (!line) break;
    const json event = json::parse(*line, nullptr, false);
    if (!event.is_object() || !event.contains("event")) continue;
    if (event["event"] == name) return event;
    if (skipped) skipped->push_back(event["event"]);
  }
  return json();
}

json Contact(const std::string& uin, const std::string& nick, const std::string& group,
             uint16_t groupId, uint16_t itemId) {
  return {{"UIN", uin},      {"Nick", nick},  {"Group", group},     {"AwaitingAuth", false},
          {"SMSNumber", ""}, {"Comment", ""}, {"GroupID", groupId}, {"ItemID", itemId}};
}

TEST(VelmoCliStoredList, AddedContactsPresenceRosterFromServerAndTyping) {
  OscarTestServer server;
  server.setStoredLists(true);
  auto alice = StartCli(server, "111111");
  alice->Write("login\n");
  ASSERT_FALSE(NextEvent(*alice, "OnLogin").is_null());
  auto bob = StartCli(server, "222222");
  bob->Write("login\n");
  ASSERT_FALSE(NextEvent(*bob, "OnLogin").is_null());

  // Alice's list is empty: Bob's presence reaches her only once she adds
  // him to it.
  alice->Write("add 222222\n");
  std::vector<std::string> before;
  const json added = NextEvent(*alice, "OnServerListEdit", &before);
  EXPECT_EQ(added, json({{"event", "OnServerListEdit"},
                         {"Edit", "LE_ADD_CONTACT"},
                         {"UIN", "222222"},
                         {"Name", ""},
                         {"Group", "General"},
                         {"Result", "LR_OK"},
                         {"Code", 0}}));
  EXPECT_EQ(std::count(before.begin(), before.end(), "OnStatusChange"), 0);
  EXPECT_EQ(NextEvent(*alice, "OnStatusChange"),
            json({{"event", "OnStatusChange"}, {"UIN", "222222"}, {"Status", 0}}));
  bob->Write("status away\n");
  EXPECT_EQ(NextEvent(*alice, "OnStatusChange"),
            json({{"event", "OnStatusChange"}, {"UIN", "222222"}, {"Status", 1}}));

  // Bob's list does not hold Alice: her change is not reported to him.
  alice->Write("status dnd\n");
  alice->Write("rename 222222 Bobby\n");
  EXPECT_EQ(NextEvent(*alice, "OnServerListEdit")["Result"], "LR_OK");
  bob->Write("roster\n");
  std::vector<std::string> bobSaw;
  ASSERT_FALSE(NextEvent(*bob, "OnServerList", &bobSaw).is_null());
  EXPECT_EQ(std::count(bobSaw.begin(), bobSaw.end(), "OnStatusChange"), 0);

  alice->Write("typing 222222 begun\n");
  EXPECT_EQ(NextEvent(*bob, "OnTyping"),
            json({{"event", "OnTyping"}, {"UIN", "111111"}, {"State", "TYPING_BEGUN"}}));
  alice->Write("typing 222222 finished\n");
  EXPECT_EQ(NextEvent(*bob, "OnTyping")["State"], "TYPING_FINISHED");

  // A fresh start keeps nothing locally: the list comes from the server,
  // with Bob and his presence.
  alice->Write("quit\n");
  EXPECT_EQ(alice->Wait(10s), 0);
  alice = StartCli(server, "111111");
  alice->Write("login\n");
  const json roster = NextEvent(*alice, "OnServerList");
  ASSERT_FALSE(roster.is_null());
  EXPECT_EQ(roster["UpToDate"], false);
  EXPECT_EQ(roster["Contacts"], json::array({Contact("222222", "Bobby", "General", 1, 1)}));
  EXPECT_EQ(roster["Groups"], json::array({{{"Name", "General"}, {"GroupID", 1}}}));
  EXPECT_EQ(NextEvent(*alice, "OnStatusChange"),
            json({{"event", "OnStatusChange"}, {"UIN", "222222"}, {"Status", 1}}));
  alice->Write("groups\n");
  json groups;
  while (const auto line = alice->ReadLine(10s)) {
    groups = json::parse(*line, nullptr, false);
    if (groups.contains("groups")) break;
  }
  EXPECT_EQ(groups,
            json({{"groups", {{{"Name", "General"}, {"GroupID", 1}, {"Contacts", {"222222"}}}}}}));

  bob->Write("quit\n");
  EXPECT_EQ(NextEvent(*alice, "OnUserOffline"),
            json({{"event", "OnUserOffline"}, {"UIN", "222222"}}));
  EXPECT_EQ(bob->Wait(10s), 0);
  alice->Write("quit\n");
  EXPECT_EQ(alice->Wait(10s), 0);
}

}  // namespace
}  // namespace clitest
