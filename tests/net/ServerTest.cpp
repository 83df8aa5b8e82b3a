// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "icq/net/EventLoop.h"
#include "icq/net/MySocket.h"
#include "icq/net/SrvSocket.h"
#include "icq/net/TCPServer.h"
#include "tests/net/NetTestUtil.h"
#include "tests/support/ProxyLauncher.h"

using namespace icq;
using namespace nettest;

namespace {

// Restores the process-wide range after a test.
struct TPortRangeGuard {
  // Copies the process-wide range when it is constructed; the destructor writes it back, so ranges
  // a test sets do not leak into later tests.
  uint16_t First = PortRangeFirst, Last = PortRangeLast;
  ~TPortRangeGuard() {
    PortRangeFirst = First;
    PortRangeLast = Last;
  }
};

}  // namespace

TEST(FindFreePort, ChoosesInsideTheRange) {
  TPortRangeGuard guard;
  // Binding port 0 gets a free port from the system; listening on it keeps it busy for
  // FindFreePort.
  int any = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = 0;
  bind(any, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(any, reinterpret_cast<sockaddr*>(&a), &len);
  listen(any, 1);
  uint16_t busy = ntohs(a.sin_port);

  struct Case {
    uint16_t First, Last, Expected;
  };
  // Both cases return 0: the only candidate is taken, or Last is below First so nothing is tried.
  const Case cases[] = {
      {busy, busy, 0},                             // the only port is taken
      {busy, static_cast<uint16_t>(busy - 1), 0},  // empty range: nothing tried
  };
  for (const Case& c : cases) {
    PortRangeFirst = c.First;
    PortRangeLast = c.Last;
    EXPECT_EQ(FindFreePort(), c.Expected) << c.First << ".." << c.Last;
  }
  PortRangeFirst = busy;
  // Up to 200 ports above the busy one, capped at 65535 near the top; the busy port itself must be
  // skipped.
  PortRangeLast = static_cast<uint16_t>(busy < 65000 ? busy + 200 : 65535);
  uint16_t found = FindFreePort();
  EXPECT_GT(found, busy);
  EXPECT_LE(found, PortRangeLast);
  close(any);
  EXPECT_NE(LocalAddress(), 0u);
}

TEST(SrvSocket, HandsEachAcceptedConnectionOver) {
  TEventLoop loop;
  TSrvSocket srv(loop);
  std::vector<std::unique_ptr<TMySocket>> clients;
  std::vector<std::pair<int, std::string>> received;
  // The server gives up ownership of each accepted socket here. The test keeps them in clients,
  // and each gets its own data handler.
  srv.OnClientConnected = [&](TSrvSocket* sender, std::unique_ptr<TMySocket> socket) {
    EXPECT_EQ(sender, &srv);
    socket->OnDataReceived = [&](TMySocket* s, int handle, const uint8_t* b, uint32_t n) {
      // The handle passed with the data is the connection it came from, which CurrentHandle also
      // reports.
      EXPECT_EQ(handle, s->CurrentHandle());
      received.emplace_back(handle, std::string(reinterpret_cast<const char*>(b), n));
    };
    clients.push_back(std::move(socket));
  };
  int errors = 0;
  srv.OnError = [&](TTCPServer*, TErrorType, const std::string&) { ++errors; };
  uint16_t port = velmo::test::FreeLoopbackPort();
  srv.StartServer(port);
  ASSERT_TRUE(srv.Active);

  int a = ConnectTo(port), b = ConnectTo(port);
  ASSERT_TRUE(loop.RunUntil([&] { return clients.size() == 2; }, kWait));
  EXPECT_NE(clients[0]->CurrentHandle(), clients[1]->CurrentHandle());
  EXPECT_EQ(clients[0]->CurrentHandle(), clients[0]->Handle);
  WriteAll(a, "from a");
  // Waiting after each write keeps the two deliveries in a known order.
  ASSERT_TRUE(loop.RunUntil([&] { return received.size() == 1; }, kWait));
  WriteAll(b, "from b");
  ASSERT_TRUE(loop.RunUntil([&] { return received.size() == 2; }, kWait));
  EXPECT_EQ(received[0].second, "from a");
  EXPECT_EQ(received[1].second, "from b");
  EXPECT_NE(received[0].first, received[1].first);

  // Answers go back on the connection they came from.
  clients[1]->SendData("to b", 4);
  EXPECT_EQ(ReadWhileRunning(loop, b, 4), "to b");

  // After StopServer, connecting to the port fails.
  srv.StopServer();
  EXPECT_FALSE(srv.Active);
  EXPECT_LT(ConnectTo(port), 0);
  // Runs the loop briefly with a condition that never holds, so a late error still has time to be
  // counted.
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(errors, 0);
  close(a);
  close(b);
}

TEST(SrvSocket, UnclaimedConnectionsAreClosed) {
  TEventLoop loop;
  TSrvSocket srv(loop);
  // No OnClientConnected handler is set, so no one claims the accepted connection.
  uint16_t port = velmo::test::FreeLoopbackPort();
  srv.StartServer(port);
  ASSERT_TRUE(srv.Active);
  int c = ConnectTo(port);
  ASSERT_GE(c, 0);
  // The accept notification runs, finds nobody, closes: the client reads the end.
  std::atomic<bool> ended{false};
  // The read blocks, so it runs on its own thread while the main thread drives the loop; an empty
  // read means the server closed the connection.
  std::thread reader([&] { ended = ReadExactly(c, 1).empty(); });
  loop.RunUntil([&] { return ended.load(); }, kWait);
  reader.join();
  EXPECT_TRUE(ended);
  close(c);
}

TEST(SrvSocket, BindFailureIsReported) {
  TEventLoop loop;
  int any = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  // The zeroed address leaves port 0, so the system picks a port, which listening then holds.
  bind(any, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(any, reinterpret_cast<sockaddr*>(&a), &len);
  listen(any, 1);
  TSrvSocket srv(loop);
  std::string error;
  srv.OnError = [&](TTCPServer*, TErrorType t, const std::string& m) {
    error = std::to_string(t) + ":" + m;
  };
  srv.StartServer(ntohs(a.sin_port));
  EXPECT_FALSE(srv.Active);
  // Binding a port already in use reports error type 0 with this text, and the server stays
  // inactive.
  EXPECT_EQ(error, "0:Could not bind server");
  close(any);
}

TEST(MySocket, ConnectsAndRelaysWithItselfAsSender) {
  TEventLoop loop;
  TListener server;
  TMySocket s(loop);
  s.Host = "127.0.0.1";
  s.Port = server.Port;
  std::vector<std::string> events;
  // Each handler records ? when the sender is not the socket itself, so the sequence check also
  // proves the sender.
  s.OnConnect = [&](TMySocket* sender) { events.push_back(sender == &s ? "connect" : "?"); };
  s.OnDisconnect = [&](TMySocket* sender) { events.push_back(sender == &s ? "disconnect" : "?"); };
  s.OnDataReceived = [&](TMySocket*, int handle, const uint8_t*, uint32_t) {
    events.push_back(handle >= 0 && handle == s.CurrentHandle() ? "data" : "?");
  };
  s.Connect();
  int peer = server.Accept();
  ASSERT_TRUE(loop.RunUntil([&] { return s.IsConnected(); }, kWait));
  WriteAll(peer, "x");
  ASSERT_TRUE(loop.RunUntil([&] { return events.size() == 2; }, kWait));
  close(peer);
  ASSERT_TRUE(loop.RunUntil([&] { return events.size() == 3; }, kWait));
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "data", "disconnect"}));
  // After the disconnect the socket reports no current handle.
  EXPECT_EQ(s.CurrentHandle(), -1);
}

TEST(MySocket, CloseWhileConnectingStopsIt) {
  TEventLoop loop;
  TListener server;
  TMySocket s(loop);
  s.Host = "127.0.0.1";
  s.Port = server.Port;
  bool any = false;
  s.OnConnect = s.OnDisconnect = s.OnConnectError = [&](TMySocket*) { any = true; };
  s.Connect();
  s.Close();
  // Gives any notification still queued from the connect a chance to run; Close must have
  // cancelled all of them.
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_FALSE(any);
}
