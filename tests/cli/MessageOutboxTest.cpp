// SPDX-License-Identifier: GPL-3.0-or-later
// Messages typed while velmo-cli has no session: with --reconnect they wait
// for the next sign-on, without it they are refused, and every fate shows as
// an event line.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/MessageOutbox.h"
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

// Reads one line within ten seconds and parses it. On a timeout it returns a null json, so the
// comparison that follows fails instead of dereferencing an empty optional.
json NextEvent(TChildProcess& cli) {
  const auto line = cli.ReadLine(10s);
  return line ? json::parse(*line) : json();
}

// The Occurrence-th CLI_SENDMSG carries Text.
void ExpectSent(OscarTestServer& server, const std::string& text, size_t occurrence) {
  // The occurrence counts CLI_SENDMSG frames on the messaging role from 1, and the count runs
  // across reconnects. Callers must therefore number every send in the test in order.
  const auto frame = server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SENDMSG),
                                         10s, occurrence);
  ASSERT_TRUE(frame) << text;
  // The text's bytes are looked for anywhere in the frame's hex, so only their presence is
  // checked, not their offset.
  EXPECT_NE(frame->hex().find(oscartest::toHex(oscartest::textBytes(text))), std::string::npos)
      << frame->hex();
}

TEST(MessageOutbox, WithReconnectMessagesWaitForTheNextSignOn) {
  OscarTestServer server;
  TChildProcess cli(CliArgs(server, {"--reconnect"}));
  cli.Write("msg 5555 first\n");
  // Ids start at 1, and Waiting counts the queue including the new message.
  EXPECT_EQ(NextEvent(cli),
            json({{"event", "MessageQueued"}, {"Id", 1}, {"UIN", 5555}, {"Waiting", 1}}));
  cli.Write("login\n");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnLogin"}}));
  // The queued message is sent only after OnLogin is printed, and its own event follows that line.
  EXPECT_EQ(NextEvent(cli), json({{"event", "QueuedMessageSent"}, {"Id", 1}, {"UIN", 5555}}));
  ExpectSent(server, "first", 1);

  // Dropped: waiting for the next try, messages queue again in order.
  server.closeConnection(ServerRole::Messaging);
  // A closed messaging connection shows as this error, then OnConnectionFailed, then Reconnecting;
  // only the name of the Reconnecting event is compared.
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnError"},
                                  {"ErrorType", "ERR_SOCKET"},
                                  {"ErrorMsg", "Connection closed by the server"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  EXPECT_EQ(NextEvent(cli)["event"], "Reconnecting");
  cli.Write("msg 5555 second\nurl 6666 http://a.example a site\n");
  // Ids keep rising across sessions (2 after 1), while Waiting starts again from 1 because the
  // earlier queue was emptied when it was sent.
  EXPECT_EQ(NextEvent(cli),
            json({{"event", "MessageQueued"}, {"Id", 2}, {"UIN", 5555}, {"Waiting", 1}}));
  EXPECT_EQ(NextEvent(cli),
            json({{"event", "MessageQueued"}, {"Id", 3}, {"UIN", 6666}, {"Waiting", 2}}));
  cli.Write("login\n");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnLogin"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "QueuedMessageSent"}, {"Id", 2}, {"UIN", 5555}}));
  // Both waiting messages go out in the order they were typed, and a url waits and is sent just as
  // a msg is.
  EXPECT_EQ(NextEvent(cli), json({{"event", "QueuedMessageSent"}, {"Id", 3}, {"UIN", 6666}}));
  ExpectSent(server, "second", 2);
  ExpectSent(server, "http://a.example", 3);

  // Signed on, a message goes at once, with no event of its own.
  cli.Write("msg 5555 third\n");
  // Occurrence 4 follows the three frames already sent, and the test reads no event line for this
  // send.
  ExpectSent(server, "third", 4);

  // No further try after a refused password: what waits is dropped.
  server.closeConnection(ServerRole::Messaging);
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnError"},
                                  {"ErrorType", "ERR_SOCKET"},
                                  {"ErrorMsg", "Connection closed by the server"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  EXPECT_EQ(NextEvent(cli)["event"], "Reconnecting");
  cli.Write("msg 5555 fourth\n");
  EXPECT_EQ(NextEvent(cli)["event"], "MessageQueued");
  // The next sign-on is answered with a bad password. The CLI then plans no further try, so
  // message 4 is dropped right after OnConnectionFailed.
  server.setLoginAnswer(oscartest::LoginAnswer::BadPassword);
  cli.Write("login\n");
  EXPECT_EQ(NextEvent(cli)["ErrorMsg"], "Bad password");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnConnectionFailed"}}));
  EXPECT_EQ(NextEvent(cli), json({{"event", "MessageDropped"},
                                  {"Id", 4},
                                  {"UIN", 5555},
                                  {"Reason", "no further sign-on planned"}}));

  // And what still waits at the end is reported too.
  cli.Write("msg 5555 fifth\nquit\n");
  // quit with message 5 still waiting must report it dropped before the process exits with status
  // 0.
  EXPECT_EQ(NextEvent(cli)["event"], "MessageQueued");
  EXPECT_EQ(
      NextEvent(cli),
      json({{"event", "MessageDropped"}, {"Id", 5}, {"UIN", 5555}, {"Reason", "velmo-cli ended"}}));
  EXPECT_EQ(cli.Wait(10s), 0);
}

TEST(MessageOutbox, WithoutReconnectMessagesAreRefusedAtOnce) {
  OscarTestServer server;
  TChildProcess cli(CliArgs(server));
  cli.Write("msg 5555 early\n");
  // Without --reconnect the refusal carries no Id and no Waiting, and the message is not kept.
  EXPECT_EQ(NextEvent(cli),
            json({{"event", "MessageRefused"}, {"UIN", 5555}, {"Reason", "not signed on"}}));
  cli.Write("login\n");
  EXPECT_EQ(NextEvent(cli), json({{"event", "OnLogin"}}));
  cli.Write("msg 5555 on time\n");
  ExpectSent(server, "on time", 1);
  // A 200 ms wait for a second CLI_SENDMSG must find none; a kept "early" message would have shown
  // up here.
  EXPECT_FALSE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SENDMSG), 200ms, 2))
      << "the refused message never goes";
  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
}

TEST(MessageOutbox, RefusesPastItsLimit) {
  OscarTestServer server;
  TChildProcess cli(CliArgs(server, {"--reconnect"}));
  std::string lines;
  // The loop runs from 0 to kMaxWaiting inclusive, so it writes one more message than the limit.
  for (size_t i = 0; i <= velmo::cli::TMessageOutbox::kMaxWaiting; ++i) lines += "msg 5555 m\n";
  cli.Write(lines);
  for (size_t i = 1; i <= velmo::cli::TMessageOutbox::kMaxWaiting; ++i)
    ASSERT_EQ(NextEvent(cli)["Waiting"], i);
  EXPECT_EQ(
      NextEvent(cli),
      json({{"event", "MessageRefused"}, {"UIN", 5555}, {"Reason", "too many messages waiting"}}));
  // Closing standard input ends the CLI as quit does: every waiting message is reported dropped,
  // then the exit status is 0.
  cli.CloseInput();
  for (size_t i = 1; i <= velmo::cli::TMessageOutbox::kMaxWaiting; ++i)
    ASSERT_EQ(NextEvent(cli)["event"], "MessageDropped");
  EXPECT_EQ(cli.Wait(10s), 0);
}

}  // namespace
}  // namespace clitest
