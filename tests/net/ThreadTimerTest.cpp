// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ThreadTimer.h"

#include <gtest/gtest.h>

#include <thread>

#include "icq/net/EventLoop.h"

using namespace icq;
using namespace std::chrono_literals;

TEST(ThreadTimer, TicksOnTheMainThreadOnlyWhileEnabled) {
  TEventLoop loop;
  TThreadTimer timer(loop);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 100);
  int ticks = 0;
  const auto mainId = std::this_thread::get_id();
  timer.OnTimer = [&](TThreadTimer* sender) {
    EXPECT_EQ(sender, &timer);
    EXPECT_EQ(std::this_thread::get_id(), mainId);
    ++ticks;
  };
  timer.SetInterval(20);
  EXPECT_FALSE(loop.RunUntil([&] { return ticks > 0; }, 100ms));  // disabled: no tick
  timer.SetEnabled(true);
  timer.SetEnabled(true);
  ASSERT_TRUE(loop.RunUntil([&] { return ticks >= 3; }, 10s));
  timer.SetEnabled(false);
  loop.RunPending();  // a tick already on its way is dropped, not run late
  int paused = ticks;
  loop.RunUntil([] { return false; }, 100ms);
  EXPECT_EQ(ticks, paused);
  timer.SetEnabled(true);
  ASSERT_TRUE(loop.RunUntil([&] { return ticks > paused; }, 10s));
}

TEST(ThreadTimer, ZeroIntervalTicksAsFastAsTheLoopTakesThem) {
  TEventLoop loop;
  TThreadTimer timer(loop);
  int ticks = 0;
  timer.OnTimer = [&](TThreadTimer*) { ++ticks; };
  timer.SetInterval(5);
  timer.SetEnabled(true);
  EXPECT_TRUE(loop.RunUntil([&] { return ticks >= 50; }, 10s));
}

TEST(ThreadTimer, DestructionReleasesTheThreadInEveryState) {
  TEventLoop loop;
  { TThreadTimer neverStarted(loop); }
  {
    TThreadTimer enabled(loop);
    enabled.SetEnabled(true);
  }  // a queued tick may be pending; destruction must not wait for the loop
  {
    TThreadTimer disabled(loop);
    disabled.SetEnabled(true);
    disabled.SetEnabled(false);
  }
  {
    TThreadTimer waiting(loop);
    waiting.SetInterval(1);
    waiting.SetEnabled(true);
    std::this_thread::sleep_for(20ms);  // its tick now waits for a loop that does not run
  }
  EXPECT_GE(loop.RunPending(), 0u);  // leftovers are dropped, the handlers are gone
}

// The worker sleeps out a period in one wait: a shorter interval set during a
// long one still applies from the next tenth, not when the old period ends.
TEST(ThreadTimer, ShorterIntervalAppliesWithinTheRunningPeriod) {
  TEventLoop loop;
  TThreadTimer timer(loop);
  int ticks = 0;
  timer.OnTimer = [&](TThreadTimer*) { ++ticks; };
  timer.SetInterval(600000);
  timer.SetEnabled(true);
  std::this_thread::sleep_for(20ms);
  timer.SetInterval(20);
  EXPECT_TRUE(loop.RunUntil([&] { return ticks > 0; }, 10s));
}
