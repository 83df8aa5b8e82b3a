// SPDX-License-Identifier: GPL-3.0-or-later
// When the client signs on again by itself: the waits of the reconnect
// policy on an injected clock, and whole drops against the loopback server.

#include "icq/client/ReconnectPolicy.h"
#include "tests/client/ClientHarness.h"

namespace clienttest {
namespace {

using oscartest::LoginAnswer;
using std::chrono::milliseconds;

// A clock that moves only when told.
struct TManualClock {
  std::chrono::steady_clock::time_point Now{};
  icq::TReconnectPolicy::TClock Function() {
    return [this] { return Now; };
  }
};

icq::TReconnectPolicy::TRandom Fixed(double value) {
  return [value] { return value; };
}

TEST(ReconnectPolicy, WaitsDoubleUpToFiveMinutesShortenedByTheSpread) {
  const std::pair<double, std::vector<int>> cases[] = {
      {0.0, {10000, 20000, 40000, 80000, 160000, 300000, 300000}},
      {0.5, {9000, 18000, 36000, 72000, 144000, 270000, 270000}},
      {0.999999, {8000, 16000, 32000, 64000, 128000, 240000, 240000}},
  };
  for (const auto& [random, waits] : cases) {
    TManualClock clock;
    icq::TReconnectPolicy policy(clock.Function(), Fixed(random));
    std::vector<int> seen;
    for (size_t i = 0; i < waits.size(); ++i) {
      const auto wait = policy.ConnectionEnded(icq::SE_DROPPED);
      ASSERT_TRUE(wait);
      seen.push_back(static_cast<int>(wait->count() / 1000 * 1000));
    }
    EXPECT_EQ(seen, waits) << "random " << random;
  }
}

TEST(ReconnectPolicy, OnlyADroppedConnectionIsRetried) {
  const std::pair<icq::TSessionEnd, bool> cases[] = {
      {icq::SE_DROPPED, true},    {icq::SE_LOG_OFF, false},      {icq::SE_BAD_PASSWORD, false},
      {icq::SE_TOO_OFTEN, false}, {icq::SE_OTHER_CLIENT, false}, {icq::SE_REGISTRATION, false},
  };
  for (const auto& [end, retried] : cases) {
    TManualClock clock;
    icq::TReconnectPolicy policy(clock.Function(), Fixed(0));
    // A pending try is dropped by an end that needs none.
    policy.ConnectionEnded(icq::SE_DROPPED);
    EXPECT_EQ(policy.ConnectionEnded(end).has_value(), retried) << end;
    EXPECT_EQ(policy.Pending(), retried) << end;
  }
}

TEST(ReconnectPolicy, TryIsDueOnceAtItsTimeAndResetStartsOver) {
  TManualClock clock;
  icq::TReconnectPolicy policy(clock.Function(), Fixed(0));
  policy.ConnectionEnded(icq::SE_DROPPED);
  policy.ConnectionEnded(icq::SE_DROPPED);  // the second wait: 20 s
  clock.Now += milliseconds(19999);
  EXPECT_EQ(policy.TimeLeft(), milliseconds(1));
  EXPECT_FALSE(policy.TakeDueTry());
  clock.Now += milliseconds(1);
  EXPECT_TRUE(policy.TakeDueTry());
  EXPECT_FALSE(policy.TakeDueTry()) << "a try is taken once";
  EXPECT_FALSE(policy.Pending());

  policy.Reset();
  EXPECT_EQ(policy.ConnectionEnded(icq::SE_DROPPED), milliseconds(10000));
  policy.Reset();
  EXPECT_FALSE(policy.Pending()) << "choosing offline cancels the try";
}

// The client, the policy and a front-end's loop on a manual clock.
class ReconnectingClient : public ::testing::Test {
 protected:
  void SetUp() override { h.UseServer(server); }

  // Logs in and waits for the attempt's outcome; true when signed on.
  bool Attempt() {
    const size_t failures = h.Count("OnConnectionFailed");
    const size_t logins = h.Count("OnLogin");
    h.Client.Login(icq::S_ONLINE, false);
    EXPECT_TRUE(h.WaitFor(
        [&] { return h.Count("OnConnectionFailed") > failures || h.Count("OnLogin") > logins; }));
    if (h.Count("OnLogin") == logins) return false;
    policy.Reset();
    return true;
  }
  // Waits the policy's wait on the clock, checking that the try is not due
  // a moment earlier.
  void WaitForTry(milliseconds wait) {
    clock.Now += wait - milliseconds(1);
    EXPECT_FALSE(policy.TakeDueTry());
    clock.Now += milliseconds(1);
    EXPECT_TRUE(policy.TakeDueTry());
  }
  std::optional<milliseconds> Ended() { return policy.ConnectionEnded(h.Client.SessionEnd()); }

  OscarTestServer server;
  TClientHarness h;
  TManualClock clock;
  icq::TReconnectPolicy policy{clock.Function(), Fixed(0)};
};

TEST_F(ReconnectingClient, RetriesADroppedSessionUntilTheServerIsBack) {
  ASSERT_TRUE(Attempt());
  server.setListening(ServerRole::Login, false);
  server.closeConnection(ServerRole::Messaging);
  ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
  auto wait = Ended();
  for (const int expected : {10000, 20000, 40000}) {
    ASSERT_EQ(wait, milliseconds(expected));
    WaitForTry(*wait);
    EXPECT_FALSE(Attempt()) << "the server is unreachable";
    wait = Ended();
  }
  server.setListening(ServerRole::Login, true);
  ASSERT_EQ(wait, milliseconds(80000));
  WaitForTry(*wait);
  EXPECT_TRUE(Attempt()) << testing::PrintToString(h.Events);

  // Signed on again: the next drop waits the first wait.
  server.closeConnection(ServerRole::Messaging);
  ASSERT_TRUE(h.WaitFor([&] { return h.Count("OnConnectionFailed") == 5; }));
  EXPECT_EQ(Ended(), milliseconds(10000));
}

TEST_F(ReconnectingClient, NoTryAfterBadPasswordOrLogOff) {
  server.setLoginAnswer(LoginAnswer::BadPassword);
  EXPECT_FALSE(Attempt());
  EXPECT_EQ(Ended(), std::nullopt);

  server.resetScript(ServerRole::Login);
  ASSERT_TRUE(Attempt());
  h.Client.LogOff();
  EXPECT_EQ(Ended(), std::nullopt);
  EXPECT_FALSE(policy.Pending());
}

}  // namespace
}  // namespace clienttest
