// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-cli's contact-list, directory and account commands: what they
// refuse, and what reaches the server when a user types them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CommandTable.h"
#include "cli/PresenceCommands.h"
#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliArgs.h"
#include "tests/support/OscarTestServer.h"

namespace clitest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using oscartest::FrameMatch;
using oscartest::OscarTestServer;
using oscartest::ServerRole;
namespace snac = icq::snac;
using velmo::cli::TCommandTable;

TEST(PresenceCommands, RefuseBadArgumentsAndAcceptGoodOnes) {
  const TCommandTable table = TCommandTable::Standard();
  // Everything after the command is taken as one UIN, hence "not a UIN: 12 34". search-name is
  // refused with one name and with four. search-wp needs at least one KEY=VALUE and checks both
  // keys and values.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"add", "usage: add UIN"},
      {"add abc", "not a UIN: abc"},
      {"add 4294967296", "not a UIN: 4294967296"},
      {"remove 0", "not a UIN: 0"},
      {"roster now", "usage: roster"},
      {"auth-grant 12 34", "not a UIN: 12 34"},
      {"info", "usage: info UIN"},
      {"search-name Ann", "usage: search-name"},
      {"search-name Ann Lee Nick Extra", "usage: search-name"},
      {"search-random 256", "not a group number"},
      {"search-wp", "usage: search-wp"},
      {"search-wp Planet=Mars", "unknown white-pages key: Planet"},
      {"search-wp MinAge=old", "bad value for MinAge: old"},
      {"search-wp Gender=3", "bad value for Gender: 3"},
      {"search-wp Texas", "expected KEY=VALUE, got: Texas"},
      {"setauth maybe", "usage: setauth on|off"},
      {"password", "usage: password NEW"},
      {"unregister", "usage: unregister PASSWORD"},
  };
  for (const auto& [line, message] : refused) {
    std::string error;
    EXPECT_FALSE(table.Parse(line, error)) << line;
    EXPECT_EQ(error.substr(0, message.size()), message) << line;
  }
  // search-name takes three fields, where "-" leaves one empty. Reasons may hold blanks, and a
  // white-pages value may span a blank, as in New York.
  for (const std::string line :
       {"add 1111", "remove 1111", "roster", "auth-request 1111", "auth-request 1111 let me in",
        "auth-grant 1111", "auth-deny 1111 no thanks", "info 1111", "search-uin 1111",
        "search-mail a@b", "search-name - - Nick", "search-random 0",
        "search-wp City=New York OnlineOnly=1", "setauth off", "password new one",
        "unregister old"}) {
    std::string error;
    EXPECT_TRUE(table.Parse(line, error)) << line << ": " << error;
  }
}

TEST(PresenceCommands, WhitePagesValuesMayHoldBlanks) {
  icq::TICQClient::TWhitePagesQuery query;
  std::string error;
  // A word without '=' continues the previous value, so "New" and "York" join with a blank. Only
  // the first '=' splits, so Keywords becomes "a=b". OnlineOnly also accepts "on".
  ASSERT_TRUE(
      velmo::cli::ParseWhitePagesQuery({"City=New", "York", "Country=Turkey", "MinAge=18",
                                        "MaxAge=22", "Gender=2", "Keywords=a=b", "OnlineOnly=on"},
                                       query, error))
      << error;
  EXPECT_EQ(query.City, "New York");
  EXPECT_EQ(query.Country, "Turkey");
  EXPECT_EQ(query.MinAge, 18u);
  EXPECT_EQ(query.MaxAge, 22u);
  EXPECT_EQ(query.Gender, 2);
  EXPECT_EQ(query.Keywords, "a=b");
  EXPECT_TRUE(query.OnlineOnly);
}

TEST(VelmoCli, ListAndDirectoryCommandsReachTheServer) {
  OscarTestServer server;
  TChildProcess cli(CliArgs(server));
  cli.Write("login\n");
  ASSERT_EQ(cli.ReadLine(10s).value_or(""), R"({"event":"OnLogin"})");
  // The frame a command makes: the next one matching after those already sent.
  const auto command = [&](const std::string& line, FrameMatch match) {
    size_t seen = 0;
    for (const auto& connection : server.connections())
      for (const auto& frame : connection.frames) seen += match.matches(frame) ? 1 : 0;
    cli.Write(line + "\n");
    return server.waitForFrame(ServerRole::Messaging, match, 10s, seen + 1);
  };

  const auto add = command("add 2222", FrameMatch::snac(snac::CLI_ADDCONTACT));
  ASSERT_TRUE(add);
  // snacData is compared byte for byte, not searched.
  EXPECT_EQ(oscartest::toHex(add->snacData()), "04 32 32 32 32");

  const auto auth = command("auth-request 5555 Привет", FrameMatch::snac(snac::CLI_REQAUTH));
  ASSERT_TRUE(auth);
  EXPECT_EQ(oscartest::toHex(auth->snacData()),
            "04 35 35 35 35 00 0c d0 9f d1 80 d0 b8 d0 b2 d0 b5 d1 82 00 00")
      << "the reason goes out in UTF-8";

  const auto search =
      command("search-wp Country=Turkey OnlineOnly=1", FrameMatch::serverRequest(2000, 1375));
  ASSERT_TRUE(search);
  EXPECT_EQ(oscartest::toHex(search->requestData()), "5f 05 a4 01 02 00 5a 00 30 02 01 00 01");

  // The "-" fields go out empty, and only the middle field is given.
  const auto byName = command("search-name - Lee -", FrameMatch::serverRequest(2000, 1375));
  ASSERT_TRUE(byName);
  EXPECT_EQ(oscartest::toHex(byName->requestData()), "5f 05 4a 01 06 00 04 00 4c 65 65 00");

  // A name Windows-1251 cannot hold goes out in UTF-8; the reply's texts,
  // one in UTF-8 and one in the code page, are printed in UTF-8.
  const auto azeri = command("search-name - - Şəhla", FrameMatch::serverRequest(2000, 1375));
  ASSERT_TRUE(azeri);
  EXPECT_EQ(oscartest::toHex(azeri->requestData()),
            "5f 05 54 01 0a 00 08 00 c5 9e c9 99 68 6c 61 00");
  // A hand-built directory reply whose nick is in UTF-8 and whose first name is in the code page;
  // both must be printed in UTF-8.
  oscartest::ByteWriter found;
  found.le16(430).u8(10).le16(0x30).le32(7001);
  found.zText("\xC5\x9E\xC9\x99hla").zText("\xCC\xE8\xF0").zText("").zText("");
  found.u8(0).le16(1).u8(2).u8(30);
  server.push(ServerRole::Messaging,
              oscartest::snacFrame(49, snac::SRV_FROMICQSRV,
                                   oscartest::serverReplyData(123456, 2010, 9, found.data())));
  // value_or("null") parses to a null json on a timeout, so the field checks fail instead of
  // parsing an empty line.
  const json user = json::parse(cli.ReadLine(10s).value_or("null"));
  EXPECT_EQ(user["event"], "OnUserFound");
  EXPECT_EQ(user["Nick"], "Şəhla");
  EXPECT_EQ(user["FirstName"], "Мир");

  // A server-side list with a nick in UTF-8 is printed in UTF-8.
  server.push(ServerRole::Messaging,
              oscartest::snacFrame(50, snac::SRV_REPLYROSTER,
                                   oscartest::hexBytes("00 06 00 01 00 02 00 07 00 00 01"
                                                       " 00 04 31 31 31 31 00 01 00 0a 00 00 00 08"
                                                       " 01 31 00 04 d0 a1 d0 b0"),
                                   0, 0x8000));
  const json roster = json::parse(cli.ReadLine(10s).value_or("null"));
  EXPECT_EQ(roster["event"], "OnServerListRecv");
  // In the server-side list, UIN is printed as a number, and the nick comes out in UTF-8.
  EXPECT_EQ(roster["SrvContactList"][0]["UIN"], 1111);
  EXPECT_EQ(roster["SrvContactList"][0]["Name"], "Са");

  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
}

}  // namespace
}  // namespace clitest
