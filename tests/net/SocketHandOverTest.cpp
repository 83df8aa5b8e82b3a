// SPDX-License-Identifier: GPL-3.0-or-later
// How received bytes and "all sent" reach the main thread: the worker never
// waits for the main thread to handle them, yet the owner still sees every
// byte once, in order, and a slow owner holds the peer back.
#include <gtest/gtest.h>

#include <thread>

#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"
#include "tests/net/NetTestUtil.h"

using namespace icq;
using namespace nettest;

TEST(SocketHandOver, TheWorkerReadsAndSendsWhileTheOwnerIsBusy) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  std::vector<std::string> chunks;
  std::string answeredInside;
  c.Socket->OnDataReceived = [&](TEventSocket* s, const uint8_t* data, uint32_t length) {
    chunks.emplace_back(reinterpret_cast<const char*>(data), length);
    if (chunks.size() > 1) return;
    // Still inside the notification: the reply leaves and later bytes are read.
    s->SendText("pong");
    answeredInside = ReadExactly(c.Peer, 4, 5000);
    for (const char* part : {"a", "b", "c"}) {
      WriteAll(c.Peer, part);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  };
  WriteAll(c.Peer, "ping");
  ASSERT_TRUE(c.Loop.RunUntil([&] { return chunks.size() >= 2; }, kWait));
  EXPECT_EQ(answeredInside, "pong");
  // All read during the busy spell comes in one delivery.
  EXPECT_EQ(chunks, (std::vector<std::string>{"ping", "abc"}));
}

TEST(SocketHandOver, ANestedLoopInsideADeliveryKeepsTheBytesInOrder) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  std::vector<std::string> steps;
  c.Socket->OnDisconnect = [&](TEventSocket*) { steps.push_back("disconnect"); };
  c.Socket->OnDataReceived = [&](TEventSocket*, const uint8_t* data, uint32_t length) {
    const std::string text(reinterpret_cast<const char*>(data), length);
    steps.push_back("begin " + text);
    if (text == "1") {
      // A modal dialog's loop, say, while "2" and the end arrive.
      WriteAll(c.Peer, "2");
      shutdown(c.Peer, SHUT_WR);
      c.Loop.RunUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    steps.push_back("end " + text);
  };
  WriteAll(c.Peer, "1");
  ASSERT_TRUE(c.Loop.RunUntil([&] { return steps.size() >= 5; }, kWait));
  EXPECT_EQ(steps,
            (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2", "disconnect"}));
}

// A server half-closes after its last answer and still reads: the reply to
// that answer leaves before the end is announced, as a goodbye must.
TEST(SocketHandOver, AReplyToThePeersLastWordsLeavesBeforeTheEnd) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  bool ended = false;
  c.Socket->OnDisconnect = [&](TEventSocket* s) {
    ended = true;
    s->Close();
  };
  c.Socket->OnDataReceived = [&](TEventSocket* s, const uint8_t*, uint32_t) {
    s->SendText("goodbye");
  };
  WriteAll(c.Peer, "redirect");
  shutdown(c.Peer, SHUT_WR);
  // The worker has read both the data and the end before the owner runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(c.Loop.RunUntil([&] { return ended; }, kWait));
  EXPECT_EQ(ReadExactly(c.Peer, 7, 5000), "goodbye");
}

// A peer that half-closed and reads no more must not keep its end from
// being heard: what the socket cannot take at once is given up.
TEST(SocketHandOver, APeerThatStoppedReadingStillEnds) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  bool ended = false;
  c.Socket->OnDisconnect = [&](TEventSocket* s) {
    ended = true;
    s->Close();
  };
  c.Socket->OnDataReceived = [&](TEventSocket* s, const uint8_t*, uint32_t) {
    s->SendText(std::string(32u << 20, 'x'));
  };
  WriteAll(c.Peer, "last words");
  shutdown(c.Peer, SHUT_WR);
  EXPECT_TRUE(c.Loop.RunUntil([&] { return ended; }, kWait));
}

TEST(SocketHandOver, AnOwnerFarBehindHoldsThePeerBackAndLosesNothing) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  constexpr size_t kTotal = 6u << 20;
  std::string sent(kTotal, '\0');
  for (size_t i = 0; i < kTotal; ++i) sent[i] = static_cast<char>(i % 251);
  std::string received;
  size_t largest = 0;
  c.Socket->OnDataReceived = [&](TEventSocket*, const uint8_t* data, uint32_t length) {
    const bool first = received.empty();
    received.append(reinterpret_cast<const char*>(data), length);
    largest = std::max<size_t>(largest, length);
    if (first) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  };
  std::thread writer([&] { WriteAll(c.Peer, sent); });
  const bool all = c.Loop.RunUntil([&] { return received.size() >= kTotal; }, kWait);
  writer.join();
  ASSERT_TRUE(all);
  EXPECT_TRUE(received == sent);
  // The worker stops reading at 1 MB not taken; one more read may land.
  EXPECT_LE(largest, (1u << 20) + 262144u);
}
