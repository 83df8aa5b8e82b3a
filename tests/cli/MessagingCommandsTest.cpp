// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-cli's messaging and SMS commands: what they refuse, and what reaches
// the loopback server when a logged-in user types them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CommandTable.h"
#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliArgs.h"
#include "tests/support/OscarTestServer.h"

namespace velmo::cli {
namespace {

using namespace std::chrono_literals;
using oscartest::FrameMatch;
using oscartest::OscarTestServer;
using oscartest::ServerRole;
namespace snac = icq::snac;

// Only TCommandTable::Parse is exercised here, with no process started. Errors are compared by
// prefix, so a message may add detail after it. 4294967296 is 2^32, one past the 32-bit range, and
// only its "not a UIN" prefix is checked.
TEST(MessagingCommands, RefuseBadUinsAndMissingArguments) {
  const TCommandTable table = TCommandTable::Standard();
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"msg 12x4 hi", "not a UIN: 12x4"},
      {"msg 0 hi", "not a UIN: 0"},
      {"msg 4294967296 hi", "not a UIN"},
      {"msg 1234", "usage: msg UIN TEXT"},
      {"url 1234 http://a", "usage: url UIN URL DESCRIPTION"},
      {"added", "usage: added UIN"},
      {"away -5", "not a UIN: -5"},
      {"offline now", "usage: offline"},
      {"sms +99450", "usage: sms PHONE TEXT"},
  };
  for (const auto& [line, message] : refused) {
    std::string error;
    EXPECT_FALSE(table.Parse(line, error)) << line;
    EXPECT_EQ(error.substr(0, message.size()), message) << line;
  }
  // The text after the UIN may hold blanks, a url takes a description after the URL, and an sms
  // phone may start with '+'.
  for (const std::string line : {"msg 1234 several words here", "url 1234 http://a a site",
                                 "added 1234", "away 1234", "offline", "sms +99450 hi there"}) {
    std::string error;
    EXPECT_TRUE(table.Parse(line, error)) << line << ": " << error;
  }
}

TEST(MessagingCommands, ReachTheServerInTheCodePage) {
  OscarTestServer server;
  clitest::TChildProcess cli(clitest::CliArgs(server));
  cli.Write("login\n");
  // value_or("") turns a timeout into a failed find instead of dereferencing an empty optional.
  ASSERT_NE(cli.ReadLine(10s).value_or("").find("OnLogin"), std::string::npos);

  cli.Write("msg 5555 Salam \xD0\x90\n");  // Cyrillic A in UTF-8
  const auto msg =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SENDMSG), 10s);
  ASSERT_TRUE(msg);
  // The expected bytes are looked for anywhere in the frame's hex, not at a fixed offset.
  EXPECT_NE(msg->hex().find("53 61 6c 61 6d 20 c0"), std::string::npos) << msg->hex();

  cli.Write("away 5555\n");
  // away for a contact with no known status is refused on standard error.
  EXPECT_NE(cli.ReadErrors(10s).find("away: 5555 has no known status"), std::string::npos);

  cli.Write("offline\n");
  // offline and sms each lead to a server request frame on the messaging connection; each match
  // waits up to ten seconds.
  EXPECT_TRUE(server.waitForFrame(ServerRole::Messaging, FrameMatch::serverRequest(60), 10s));
  cli.Write("sms +99450 hi\n");
  EXPECT_TRUE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 5250), 10s));

  // An incoming message comes back as a JSON line in UTF-8.
  oscartest::ByteWriter body;
  // A hand-built SRV_RECVMSG body is pushed unprompted. The printed line must carry the text
  // converted to UTF-8 and the sender's UIN as a quoted string.
  body.hex("00 00 00 01 00 00 00 02 00 01 04 37 37 37 37 00 00 00 00");
  body.hex("00 02 00 10 05 01 00 01 01 01 01 00 07 00 00 00 00 68 69 c0");
  server.push(ServerRole::Messaging, oscartest::snacFrame(50, snac::SRV_RECVMSG, body.take()));
  const auto line = cli.ReadLine(10s);
  ASSERT_TRUE(line);
  EXPECT_EQ(nlohmann::json::parse(*line),
            nlohmann::json({{"event", "OnMessageRecv"}, {"Msg", "hi\xD0\x90"}, {"UIN", "7777"}}));

  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
}

}  // namespace
}  // namespace velmo::cli
