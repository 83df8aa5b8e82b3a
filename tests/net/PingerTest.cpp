// SPDX-License-Identifier: GPL-3.0-or-later
// The ICMP echo worker on loopback. Whether the echo itself can be checked
// depends on net.ipv4.ping_group_range; each test says which case it ran.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "icq/net/EventLoop.h"
#include "icq/net/Pinger.h"

using namespace icq;
using namespace std::chrono_literals;

namespace {

// Upper bound for each wait on the event loop; Finish returns false once it passes without the
// condition holding.
constexpr auto kWait = 10s;

// Collects one ping result. Each test declares it before its pinger, so it outlives the callback
// that Done hands out, which captures this.
struct TPingRun {
  TEventLoop Loop;
  std::optional<TPingResult> Result;

  std::function<void(TPingResult)> Done() {
    return [this](TPingResult r) { Result = r; };
  }
  // Waits for a delivered result and for no ping running anywhere in the program, since Running is
  // asked of the class, not of one pinger.
  bool Finish() {
    return Loop.RunUntil([this] { return Result.has_value() && !TPinger::Running(); }, kWait);
  }
};

}  // namespace

TEST(Pinger, LoopbackAnswersOrTheSystemRefuses) {
  const bool supported = TPinger::Supported();
  std::printf("[ ping     ] ICMP datagram sockets %s\n",
              supported ? "allowed: checking the echo reply of 127.0.0.1"
                        : "refused by the system: checking \"not supported\"");
  TPingRun run;
  TPinger pinger(run.Loop);
  // Start succeeds whether or not the system allows the socket; a refusal shows only as the result
  // kind.
  ASSERT_TRUE(pinger.Start("127.0.0.1", run.Done()));
  ASSERT_TRUE(run.Finish());
  if (supported) {
    EXPECT_EQ(run.Result->Kind, TPingResult::PING_REPLY);
    EXPECT_GE(run.Result->Milliseconds, 0);
  } else {
    EXPECT_EQ(run.Result->Kind, TPingResult::PING_NOT_SUPPORTED);
  }
}

TEST(Pinger, TextsThatAreNoIPv4AddressAreNotPinged) {
  // Each text fails as an IPv4 address (empty, a host name, three parts, a trailing space, IPv6),
  // yet Start accepts it and answers with no reply.
  for (const char* text : {"", "localhost", "127.0.0", "127.0.0.1 ", "::1", "<not specified>"}) {
    TPingRun run;
    TPinger pinger(run.Loop);
    ASSERT_TRUE(pinger.Start(text, run.Done())) << text;
    ASSERT_TRUE(run.Finish()) << text;
    EXPECT_EQ(run.Result->Kind, TPingResult::PING_NO_REPLY) << text;
  }
}

TEST(Pinger, OnlyOnePingRunsInTheProgram) {
  TPingRun run;
  TPinger first(run.Loop);
  TPinger second(run.Loop);
  ASSERT_TRUE(first.Start("127.0.0.1", run.Done()));
  // The first result waits for the loop, so the first ping is still running.
  EXPECT_FALSE(second.Start("127.0.0.1", run.Done()));
  EXPECT_TRUE(TPinger::Running());
  ASSERT_TRUE(run.Finish());
  // Clears the first result; otherwise Finish would return at once on the stale value.
  run.Result.reset();
  EXPECT_TRUE(second.Start("127.0.0.1", run.Done()));
  EXPECT_TRUE(run.Finish());
}

TEST(Pinger, DestroyedPingerDropsItsResultWithoutHanging) {
  TEventLoop loop;
  bool delivered = false;
  {
    TPinger pinger(loop);
    ASSERT_TRUE(pinger.Start("127.0.0.1", [&](TPingResult) { delivered = true; }));
  }
  // Destroying a running pinger clears the program-wide running flag at once, and its pending
  // result is dropped rather than delivered.
  EXPECT_FALSE(TPinger::Running());
  loop.RunPending();
  EXPECT_FALSE(delivered);
}
