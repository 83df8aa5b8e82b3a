// SPDX-License-Identifier: GPL-3.0-or-later
// How a session notices that its server is gone: a reset connection is
// named, and a server that stopped answering while its TCP connection stays
// up is asked once and dropped as timed out.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "tests/client/ClientHarness.h"

namespace clienttest {
namespace {

using oscartest::ServerAction;

const std::string kTimedOut = "OnError ErrorType=ERR_CONNTIMEOUT ErrorMsg=Connection timed out";

// A login server that greets, waits for the client's first frame and then
// aborts the connection with a reset (SO_LINGER 0).
class TResettingServer {
 public:
  TResettingServer() {
    FListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(FListener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(FListener, 1);
    socklen_t len = sizeof addr;
    getsockname(FListener, reinterpret_cast<sockaddr*>(&addr), &len);
    Port = ntohs(addr.sin_port);
    FThread = std::thread([this] {
      const int fd = accept(FListener, nullptr, nullptr);
      if (fd < 0) return;
      const uint8_t hello[] = {0x2a, 0x01, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01};
      send(fd, hello, sizeof hello, MSG_NOSIGNAL);
      uint8_t buffer[512];
      recv(fd, buffer, sizeof buffer, 0);
      const linger abort{1, 0};
      setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
      close(fd);
    });
  }
  ~TResettingServer() {
    shutdown(FListener, SHUT_RDWR);
    FThread.join();
    close(FListener);
  }
  TResettingServer(const TResettingServer&) = delete;
  TResettingServer& operator=(const TResettingServer&) = delete;

  uint16_t Port = 0;

 private:
  int FListener = -1;
  std::thread FThread;
};

TEST(SessionEnd, AResetConnectionIsNamed) {
  for (const auto& [language, expected] :
       {std::pair{icq::LANG_EN, "OnError ErrorType=ERR_SOCKET ErrorMsg=Connection reset"},
        std::pair{icq::LANG_RU, "OnError ErrorType=ERR_SOCKET ErrorMsg=Соединение сброшено"}}) {
    TResettingServer server;
    TClientHarness h;
    h.Client.ICQServer = "127.0.0.1";
    h.Client.ICQPort = server.Port;
    h.Client.UIN = 123456;
    h.Client.SetErrorLanguage(language);
    h.Client.Login(icq::S_ONLINE, false);
    ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
    h.Settle();
    EXPECT_EQ(h.Events, (std::vector<std::string>{expected, "OnConnectionFailed"}));
    EXPECT_EQ(h.Client.SessionEnd(), icq::SE_DROPPED);
  }
}

// A session against the loopback server with a short liveness check.
class Liveness : public ::testing::Test {
 protected:
  void SetUp() override {
    h.UseServer(server);
    h.Client.LivenessIdle = 200ms;
    h.Client.LivenessTimeout = 300ms;
    h.Client.Login(icq::S_ONLINE, false);
    ASSERT_TRUE(h.WaitForEvent("OnLogin"));
    // The sign-on asks for the user's details once.
    ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO)));
  }
  std::optional<ClientFrame> Probe(size_t number) {
    return h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO),
                          number + 1);
  }

  OscarTestServer server;
  TClientHarness h;
};

TEST_F(Liveness, AFrozenServerIsDroppedAsTimedOut) {
  server.silence(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO));
  ASSERT_TRUE(Probe(1));
  ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
  h.Settle();
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnLogin", kTimedOut, "OnConnectionFailed"}));
  EXPECT_EQ(h.Client.SessionEnd(), icq::SE_DROPPED) << "the front-ends' reconnect takes over";
  EXPECT_FALSE(h.Client.LoggedIn());
  const auto messaging = server.waitForConnection(ServerRole::Messaging);
  ASSERT_TRUE(messaging);
  EXPECT_TRUE(server.waitForClose(messaging->id)) << "the dead connection is closed";
  EXPECT_FALSE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO), 0ms, 3))
      << "one probe only";
}

TEST_F(Liveness, AnAnsweringServerKeepsTheSession) {
  for (size_t probe = 1; probe <= 3; ++probe) ASSERT_TRUE(Probe(probe)) << probe;
  h.Settle(500ms);
  EXPECT_EQ(h.Events, std::vector<std::string>{"OnLogin"});
  EXPECT_TRUE(h.Client.LoggedIn());
}

// Any frame is life: a server that talks on its own is never asked, even
// when it would not answer.
TEST_F(Liveness, AnyFrameCountsAsLife) {
  server.silence(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO));
  for (int i = 0; i < 10; ++i) {
    server.push(ServerRole::Messaging, {ServerAction::snac(snac::SRV_USEROFFLINE, {})});
    h.Settle(100ms);
  }
  EXPECT_FALSE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO), 0ms, 2));
  EXPECT_TRUE(h.Client.LoggedIn());
  EXPECT_EQ(h.Count("OnConnectionFailed"), 0u);
}

// A handler's nested loop (a modal dialog, say) holds later frames back:
// the frame it handles is life from its arrival, not from the loop's end.
TEST_F(Liveness, AFrameHandledInANestedLoopCountsFromItsArrival) {
  server.silence(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO));
  bool nested = false;
  h.Client.OnUserOffline = [&](const std::string&) {
    if (nested) return;
    nested = true;
    h.Settle(400ms);
  };
  h.Settle(150ms);
  server.push(
      ServerRole::Messaging,
      {ServerAction::snac(snac::SRV_USEROFFLINE, oscartest::hexBytes("04 37 37 37 37 00 00"))});
  ASSERT_TRUE(h.WaitUntil([&] { return nested; }));
  h.Settle(50ms);
  EXPECT_TRUE(h.Client.LoggedIn());
  EXPECT_EQ(h.Count("OnConnectionFailed"), 0u);
}

TEST_F(Liveness, EndsWithTheSession) {
  h.Client.LogOff();
  h.Settle(800ms);
  EXPECT_FALSE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_REQINFO), 0ms, 2))
      << "no probe after the session";
  EXPECT_EQ(h.Count(kTimedOut), 0u);
}

}  // namespace
}  // namespace clienttest
