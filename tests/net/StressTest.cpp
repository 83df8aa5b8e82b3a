// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"
#include "tests/net/NetTestUtil.h"

using namespace icq;
using namespace nettest;

// Many connections, most closed or destroyed while notifications of theirs
// are still queued: nothing deadlocks, leaks (see the ASan run) or arrives
// after its socket was closed.
TEST(SocketStress, OpenAndCloseManyConnections) {
  TEventLoop loop;
  TEchoServer echo;
  constexpr int kRounds = 15, kPerRound = 20;  // 300 connections
  std::mt19937 random(12345);
  int lateEvents = 0, echoed = 0;

  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::unique_ptr<TEventSocket>> sockets;
    std::vector<bool> closed(kPerRound, false);
    for (int i = 0; i < kPerRound; ++i) {
      auto s = std::make_unique<TEventSocket>(loop);
      s->Host = "127.0.0.1";
      s->Port = echo.Port();
      s->Ready = true;
      auto count = [&, i] {
        if (closed[i]) ++lateEvents;
      };
      s->OnConnect = [&, count](TEventSocket* sender) {
        count();
        sender->SendText("ping");
      };
      s->OnDataReceived = [&, count](TEventSocket*, const uint8_t*, uint32_t) {
        count();
        ++echoed;
      };
      s->OnDataSent = s->OnDisconnect = s->OnConnectError = [count](TEventSocket*) { count(); };
      s->OnError = [count](TEventSocket*, TErrorType, const std::string&) { count(); };
      s->Connect();
      sockets.push_back(std::move(s));
    }
    // Let some notifications queue up without running them, then close a
    // random half and destroy a random quarter while they are pending.
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(5));
    for (int i = 0; i < kPerRound; ++i) {
      switch (random() % 4) {
        case 0:
          sockets[i]->Close();
          closed[i] = true;
          break;
        case 1:
          sockets[i].reset();
          closed[i] = true;
          break;
        case 2:
          TCustomSocket::DeleteLater(std::move(sockets[i]));
          closed[i] = true;
          break;
        default: break;
      }
    }
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(20));
    for (auto& s : sockets) s.reset();  // those still open, closed by destruction
    loop.RunPending();
  }
  loop.RunPending();
  EXPECT_EQ(lateEvents, 0);
  EXPECT_GT(echoed, 0);  // the open ones did talk
}
