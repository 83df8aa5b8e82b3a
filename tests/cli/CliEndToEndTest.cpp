// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-cli as a user drives it: commands on standard input, events as JSON
// lines on standard output, against the loopback OSCAR server.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

// The next line, skipping frame dumps unless asked for.
std::string NextLine(TChildProcess& cli, bool keepDumps = false) {
  // Each read may wait up to 10 s. End of output or a timeout gives an empty string, which
  // NextEvent turns into a null json, so comparisons fail instead of parsing throwing.
  for (;;) {
    const auto line = cli.ReadLine(10s);
    if (!line) return {};
    if (keepDumps || line->find(R"("event":"OnPktParse")") == std::string::npos) return *line;
  }
}

json NextEvent(TChildProcess& cli, bool keepDumps = false) {
  const std::string line = NextLine(cli, keepDumps);
  return line.empty() ? json() : json::parse(line);
}

TEST(VelmoCli, LogsInChangesStatusAndLogsOff) {
  OscarTestServer server;
  TChildProcess cli(CliArgs(server));
  cli.Write("login\n");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnLogin"}}));

  cli.Write("status away\n");
  // The final 2 waits for the second status frame, because signing on already sends one, as
  // LoginStatus in the direct-connection test relies on.
  const auto status =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SETSTATUS), 10s, 2);
  ASSERT_TRUE(status) << "the status change reaches the server";
  EXPECT_EQ(oscartest::toHex(status->snacData()), "00 06 00 04 00 00 00 01");

  cli.Write("status sleepy\n");
  // A status word ParseStatus does not know is reported on standard error. The next event read is
  // still the log-off's, so nothing reached standard output.
  EXPECT_NE(cli.ReadErrors(10s).find("unknown status: sleepy"), std::string::npos);

  cli.Write("logoff\n");
  // Log-off is expected to produce two OnConnectionFailed events and then OnLogOff, in exactly
  // this order.
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnLogOff"}}));
  EXPECT_TRUE(server.waitForFrame(ServerRole::Messaging, FrameMatch::channel(1), 10s, 2))
      << "the log-off frame";

  // End of standard input ends the program with exit code 0. Its output then stays at end of file,
  // so ReadLine gives nullopt.
  cli.CloseInput();
  EXPECT_EQ(cli.Wait(10s), 0);
  EXPECT_FALSE(cli.ReadLine(1s)) << "nothing after the end";
}

TEST(VelmoCli, ReportsALoginErrorAndDumpsFrames) {
  OscarTestServer server;
  server.setLoginAnswer(oscartest::LoginAnswer::BadPassword);
  TChildProcess cli(CliArgs(server, {"--dump"}));
  cli.Write("login online\n");
  // With --dump every frame appears as an OnPktParse line carrying its direction and hex bytes.
  // keepDumps lets the test read them in arrival order.
  const json greeting = NextEvent(cli, true);
  EXPECT_EQ(greeting,
            json({{"event", "OnPktParse"}, {"Incoming", true}, {"Hex", "2a010001000400000001"}}))
      << "the server's greeting, as it came";
  const json ident = NextEvent(cli, true);
  EXPECT_EQ(ident["Incoming"], false);
  // The first outgoing frame must start with the same two bytes as the greeting. The next NextLine
  // skips further dumps, and comparing the raw line also fixes the order of the keys.
  EXPECT_EQ(ident["Hex"].get<std::string>().substr(0, 4), "2a01");
  EXPECT_EQ(NextLine(cli),
            R"({"event":"OnError","ErrorType":"ERR_LOGIN","ErrorMsg":"Bad password"})");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
}

TEST(VelmoCli, PrintsErrorTextsOfOtherLanguagesAsUtf8) {
  OscarTestServer server;
  server.setLoginAnswer(oscartest::LoginAnswer::BadPassword);
  TChildProcess cli(CliArgs(server, {"--lang", "ru"}));
  cli.Write("login\n");
  // Compared as the raw line, so the Russian text must be written as UTF-8 bytes rather than JSON
  // escapes.
  EXPECT_EQ(NextLine(cli),
            R"({"event":"OnError","ErrorType":"ERR_LOGIN","ErrorMsg":"Неверный пароль"})");
}

// --reconnect announces a try after a drop, none after a refused password
// or a log-off.
TEST(VelmoCli, ReconnectAnnouncesTheNextTryAfterADropOnly) {
  OscarTestServer server;
  TChildProcess cli(CliArgs(server, {"--reconnect"}));
  cli.Write("login\n");
  ASSERT_EQ(NextEvent(cli), json({{"event", "OnLogin"}}));
  server.closeConnection(ServerRole::Messaging);
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnError"},
                                  {"ErrorType", "ERR_SOCKET"},
                                  {"ErrorMsg", "Connection closed by the server"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  const json next = NextEvent(cli);
  EXPECT_EQ(next["event"], "Reconnecting");
  // The announced wait may land anywhere from 8 to 10 seconds, the spread that AutoReconnectTest
  // removes to get exactly 10. Size 2 means the announcement holds only event and InSeconds.
  EXPECT_GE(next["InSeconds"].get<int>(), 8) << next.dump();
  EXPECT_LE(next["InSeconds"].get<int>(), 10) << next.dump();
  EXPECT_EQ(next.size(), 2u) << next.dump();

  cli.Write("logoff\n");  // cancels the try
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnLogOff"}}));

  // After a refused password no Reconnecting line may follow. The ReadLine after the exit confirms
  // that none was written.
  server.setLoginAnswer(oscartest::LoginAnswer::BadPassword);
  cli.Write("login\n");
  EXPECT_EQ(NextEvent(cli)["ErrorMsg"], "Bad password");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
  EXPECT_FALSE(cli.ReadLine(1s)) << "no try is announced";
}

TEST(VelmoCli, RefusesBadOptionsAndEndsAtEndOfInput) {
  {
    TChildProcess cli({VELMO_CLI_PATH, "--proxy", "carrier-pigeon"});
    // A bad option value ends the program with exit code 2 before it reads any input, and the
    // message goes to standard error.
    EXPECT_EQ(cli.Wait(10s), 2);
    EXPECT_NE(cli.ReadErrors(1s).find("bad value for --proxy"), std::string::npos);
  }
  {
    TChildProcess cli({VELMO_CLI_PATH});
    cli.Write("fly away\n");
    // With no options at all the program still reads commands. An unknown command is refused
    // without ending it, and no output follows.
    EXPECT_NE(cli.ReadErrors(10s).find("unknown command: fly"), std::string::npos);
    cli.CloseInput();
    EXPECT_EQ(cli.Wait(10s), 0);
    EXPECT_FALSE(cli.ReadLine(1s)) << "a refused command changes nothing";
  }
}

}  // namespace
}  // namespace clitest
