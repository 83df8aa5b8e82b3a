// SPDX-License-Identifier: GPL-3.0-or-later
// The room a socket's buffers keep between bursts goes back when the owner
// asks, never while a delivery still holds bytes in it.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"
#include "tests/net/NetTestUtil.h"

using namespace icq;
using namespace nettest;

namespace {

std::string Pattern(size_t Size, int Seed) {
  std::string bytes(Size, '\0');
  for (size_t i = 0; i < Size; ++i) bytes[i] = static_cast<char>((i + Seed) % 251);
  return bytes;
}

}  // namespace

TEST(SocketSpareRoom, ABurstsRoomGoesBackAndTheConnectionGoesOn) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  const std::string in = Pattern(3u << 20, 0);
  const std::string out = Pattern(512u << 10, 7);
  std::string received;
  c.Socket->OnDataReceived = [&](TEventSocket*, const uint8_t* data, uint32_t length) {
    received.append(reinterpret_cast<const char*>(data), length);
  };
  c.Socket->SendText(out);
  std::string echoed;
  std::thread writer([&] { WriteAll(c.Peer, in); });
  std::thread reader([&] { echoed = ReadExactly(c.Peer, out.size(), 10000); });
  const bool all = c.Loop.RunUntil([&] { return received.size() >= in.size(); }, kWait);
  writer.join();
  reader.join();
  ASSERT_TRUE(all);
  ASSERT_TRUE(received == in);
  ASSERT_TRUE(echoed == out);
  ASSERT_GT(c.Socket->KeptBufferBytes(), 0u);

  c.Socket->ReleaseSpareMemory();
  // The worker gives its send room back at its next turn.
  EXPECT_TRUE(c.Loop.RunUntil([&] { return c.Socket->KeptBufferBytes() == 0; }, kWait));

  received.clear();
  WriteAll(c.Peer, "ping");
  ASSERT_TRUE(c.Loop.RunUntil([&] { return received.size() >= 4; }, kWait));
  EXPECT_EQ(received, "ping");
  c.Socket->SendText("pong");
  EXPECT_EQ(ReadExactly(c.Peer, 4, 10000), "pong");
}

// A handler's nested loop (a modal dialog) asks for the room back while its
// bytes are still being delivered and more arrive behind them.
TEST(SocketSpareRoom, ACallInsideADeliveryFreesNothingInUse) {
  TConnected c;
  ASSERT_GE(c.Peer, 0);
  const std::string sent = Pattern(300u << 10, 3);
  std::string received;
  bool nested = false;
  bool intact = false;
  size_t keptInside = 0;
  size_t firstLength = 0;
  c.Socket->OnDataReceived = [&](TEventSocket* s, const uint8_t* data, uint32_t length) {
    const bool first = received.empty();
    received.append(reinterpret_cast<const char*>(data), length);
    if (!first) return;
    nested = true;
    s->ReleaseSpareMemory();
    WriteAll(c.Peer, "later");
    c.Loop.RunUntil([&] { return false; }, std::chrono::milliseconds(200));
    s->ReleaseSpareMemory();
    keptInside = s->KeptBufferBytes();
    intact = std::memcmp(data, sent.data(), length) == 0;
    firstLength = length;
  };
  std::thread peer([&] { WriteAll(c.Peer, sent); });
  const bool all = c.Loop.RunUntil([&] { return received.size() >= sent.size() + 5; }, kWait);
  peer.join();
  ASSERT_TRUE(all);
  ASSERT_TRUE(nested);
  EXPECT_TRUE(intact);
  // The chunk in delivery kept its room.
  EXPECT_GE(keptInside, firstLength);
  EXPECT_TRUE(received == sent + "later");
}
