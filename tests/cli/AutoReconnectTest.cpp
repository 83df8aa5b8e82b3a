// SPDX-License-Identifier: GPL-3.0-or-later
// --reconnect inside one process: the wait announced after a drop starts
// over with every sign-on instead of going on doubling across sessions.

#include "cli/AutoReconnect.h"
#include "tests/client/ClientHarness.h"

namespace {

using clienttest::TClientHarness;
using oscartest::OscarTestServer;
using oscartest::ServerRole;

class AutoReconnect : public ::testing::Test {
 protected:
  void SetUp() override {
    h.UseServer(server);
    // No spread: every announced wait is a whole number of seconds.
    reconnect = std::make_unique<velmo::cli::TAutoReconnect>(
        h.Client, h.Loop, [this](const std::string& line) { lines.push_back(line); },
        icq::TReconnectPolicy({}, [] { return 0.0; }));
  }
  void TearDown() override { reconnect.reset(); }

  bool SignOn(size_t logins) {
    h.Client.Login(icq::S_ONLINE, false);
    return h.WaitFor([&] { return h.Count("OnLogin") == logins; });
  }
  // Drops the session and returns the announcement of the next try.
  std::string Drop() {
    const size_t before = lines.size();
    server.closeConnection(ServerRole::Messaging);
    EXPECT_TRUE(h.WaitFor([&] { return lines.size() > before; }));
    return lines.size() > before ? lines.back() : "";
  }

  OscarTestServer server;
  TClientHarness h;
  std::vector<std::string> lines;
  std::unique_ptr<velmo::cli::TAutoReconnect> reconnect;
};

// The sign-ons come before the tries are due (the user's own Login), which
// is as much a sign-on as the one a try makes.
TEST_F(AutoReconnect, EverySignOnStartsTheWaitsOver) {
  for (size_t session = 1; session <= 3; ++session) {
    ASSERT_TRUE(SignOn(session)) << testing::PrintToString(h.Events);
    EXPECT_EQ(Drop(), R"({"event":"Reconnecting","InSeconds":10})") << "session " << session;
  }
}

}  // namespace
