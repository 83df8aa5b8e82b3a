// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "icq/net/EventLoop.h"
#include "icq/net/MainThread.h"
#include "icq/net/NetBuffer.h"

using namespace icq;
using namespace std::chrono_literals;

TEST(NetBuffer, BlocksLeaveInOrderAndWholeData) {
  TNetBuffer q;
  std::vector<uint8_t> area(TNetBuffer::kMaxBlock);
  q.AppendBlock("abc", 3);
  q.AppendBlock("", 0);
  q.AppendBlock("de", 2);
  EXPECT_EQ(q.TotalSize(), 5u);
  ASSERT_EQ(q.Peek(area.data()), 3u);
  EXPECT_FALSE(q.Consume(1));
  ASSERT_EQ(q.Peek(area.data()), 2u);
  EXPECT_EQ(std::string(area.begin(), area.begin() + 2), "bc");
  EXPECT_EQ(q.TotalSize(), 5u);  // taken bytes still count until the block goes
  EXPECT_TRUE(q.Consume(2));
  q.DropHead();
  ASSERT_EQ(q.Peek(area.data()), 2u);
  EXPECT_EQ(std::string(area.begin(), area.begin() + 2), "de");
  q.Clear();
  EXPECT_EQ(q.Peek(area.data()), 0u);
  EXPECT_TRUE(q.Consume(1));

  // More than one block's worth is split, not cut.
  std::vector<uint8_t> big(70000, 7);
  q.AppendBlock(big.data(), big.size());
  EXPECT_EQ(q.TotalSize(), 70000u);
  EXPECT_EQ(q.Peek(area.data()), 65535u);
}

TEST(EventLoop, RunPendingRunUntilAndStop) {
  TEventLoop loop;
  int ran = 0;
  loop.Post([&] {
    ++ran;
    loop.Post([&] { ++ran; });
  });
  EXPECT_EQ(loop.RunPending(), 1u);  // not what the task queued itself
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(loop.RunUntil([&] { return ran == 2; }, 5s));
  EXPECT_FALSE(loop.RunUntil([] { return false; }, 20ms));

  std::thread other([&] { loop.Post([&] { loop.Stop(); }); });
  loop.Run();
  other.join();
}

TEST(HandOff, WorkerWaitsForTheMainThread) {
  TEventLoop loop;
  THandOff handOff(loop);
  std::thread::id ranOn;
  std::atomic<bool> result{false}, finished{false};
  std::thread worker([&] {
    result = handOff.Synchronize([&] { ranOn = std::this_thread::get_id(); });
    finished = true;
  });
  EXPECT_TRUE(loop.RunUntil([&] { return finished.load(); }, 5s));
  worker.join();
  EXPECT_TRUE(result);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(HandOff, CancelReleasesTheWorkerAndDropsItsCall) {
  TEventLoop loop;
  THandOff handOff(loop);
  std::atomic<bool> ran{false}, returned{false}, result{true};
  std::thread worker([&] {
    result = handOff.Synchronize([&] { ran = true; });
    returned = true;
  });
  // The call is queued but the main thread never ran it.
  std::this_thread::sleep_for(20ms);  // most likely queued by now; either way it must not run
  handOff.Cancel();
  worker.join();  // would hang if Cancel did not release it
  EXPECT_TRUE(returned);
  EXPECT_FALSE(result);
  loop.RunPending();
  EXPECT_FALSE(ran);
  // Later calls do not even queue.
  EXPECT_FALSE(handOff.Synchronize([&] { ran = true; }));
  loop.RunPending();
  EXPECT_FALSE(ran);
}

TEST(HandOff, CancelFromInsideTheCallLetsItFinish) {
  TEventLoop loop;
  THandOff handOff(loop);
  std::atomic<bool> finished{false}, result{false};
  bool afterCancel = false;
  std::thread worker([&] {
    result = handOff.Synchronize([&] {
      handOff.Cancel();
      std::this_thread::sleep_for(10ms);  // the worker must still be waiting
      afterCancel = !finished;
    });
    finished = true;
  });
  EXPECT_TRUE(loop.RunUntil([&] { return finished.load(); }, 5s));
  worker.join();
  EXPECT_TRUE(afterCancel);
  EXPECT_TRUE(result);
}
