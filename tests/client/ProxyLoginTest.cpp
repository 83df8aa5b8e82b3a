// SPDX-License-Identifier: GPL-3.0-or-later
// Whole logins through real proxies (danted, microsocks, tinyproxy) and
// through the HTTP gateway behind tinyproxy.

#include "tests/client/ClientHarness.h"
#include "tests/client/LoginSequence.h"
#include "tests/support/ProxyLauncher.h"

namespace clienttest {
namespace {

using velmo::test::TProxyProcess;

struct TProxyCase {
  const char* Name;
  icq::TProxyType Kind;
  std::function<std::unique_ptr<TProxyProcess>()> Start;
  bool Auth;
  bool Resolve;
  std::string ConnectionType;  // of the status's direct-connection block
};

void PrintTo(const TProxyCase& c, std::ostream* os) { *os << c.Name; }

class ProxyLogin : public ::testing::TestWithParam<TProxyCase> {};

TEST_P(ProxyLogin, ReachesOnLoginWithTheWholeSequence) {
  const TProxyCase& c = GetParam();
  std::unique_ptr<TProxyProcess> proxy;
  ASSERT_NO_THROW(proxy = c.Start()) << "the proxy must start for this test";
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.Proxy.ProxyType = c.Kind;
  h.Client.Proxy.ProxyHost = "127.0.0.1";
  h.Client.Proxy.ProxyPort = proxy->Port();
  h.Client.Proxy.ProxyAuth = c.Auth;
  h.Client.Proxy.ProxyUserID = "velmo";
  h.Client.Proxy.ProxyPass = "s3cret";
  h.Client.Proxy.ProxyResolve = c.Resolve;
  h.Client.GatewayHost = "127.0.0.1:" + std::to_string(server.gatewayPort());
  // The status then announces no direct connections: their address, port
  // and cookie vary from run to run.
  h.Client.DisableDirectConnections = true;
  h.Client.InvisibleList = {"3333"};
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin")) << testing::PrintToString(h.Events);
  EXPECT_EQ(h.Events, std::vector<std::string>{"OnLogin"});

  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY)));
  const auto connections = server.connections();
  std::vector<std::string> sent;
  for (const auto& frame : connections.back().frames) sent.push_back(HexWithoutSeq(frame));
  const bool anyType = c.ConnectionType.empty();
  const auto expected = MessagingSequence(
      {kAddInvisible3333, kIdleOff, FullStatus("00 00 00 00", anyType ? "??" : c.ConnectionType)});
  if (anyType) {
    // The connection-type byte (byte 42) has no value of its own for HTTP proxies.
    ASSERT_EQ(sent.size(), expected.size());
    sent[sent.size() - 2].replace(3 * 42, 2, "??");
  }
  EXPECT_EQ(sent, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProxyLogin,
    ::testing::Values(TProxyCase{"Socks4", icq::P_SOCKS4, [] { return velmo::test::StartDanted(); },
                                 false, false, "02"},
                      TProxyCase{"Socks5ResolvedByProxy", icq::P_SOCKS5,
                                 [] { return velmo::test::StartMicrosocks("velmo", "s3cret"); },
                                 true, true, "02"},
                      TProxyCase{"Socks5WithPassword", icq::P_SOCKS5,
                                 [] { return velmo::test::StartMicrosocks("velmo", "s3cret"); },
                                 true, false, "02"},
                      TProxyCase{"HttpsConnect", icq::P_HTTPS,
                                 [] { return velmo::test::StartTinyproxy("velmo", "s3cret"); },
                                 true, false, ""},
                      TProxyCase{"HttpGateway", icq::P_HTTP,
                                 [] { return velmo::test::StartTinyproxy("velmo", "s3cret"); },
                                 true, false, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// The gateway cycle itself: hello, monitor on one connection after another,
// numbered data posts, and frames passing in both directions once online.
TEST(HttpGateway, RunsTheRequestCycle) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  // The loopback gateway also answers as the HTTP proxy itself.
  h.Client.Proxy.ProxyType = icq::P_HTTP;
  h.Client.Proxy.ProxyHost = "127.0.0.1";
  h.Client.Proxy.ProxyPort = server.gatewayPort();
  h.Client.GatewayHost = "127.0.0.1:" + std::to_string(server.gatewayPort());
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));

  h.Client.SendKeepAlive();
  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::channel(5)));
  server.push(ServerRole::Messaging, oscartest::snacFrame(100, snac::SRV_USEROFFLINE,
                                                          oscartest::hexBytes("04 37 37 37 37")));
  ASSERT_TRUE(h.WaitForEvent("OnUserOffline UIN=7777"));

  std::vector<std::string> posts;
  int hellos = 0;
  for (const auto& request : server.gatewayRequests()) {
    if (request.path == "/hello") ++hellos;
    if (request.path == "/data") posts.push_back(request.queryParam("seq"));
  }
  EXPECT_EQ(hellos, 2) << "one gateway session per server connection";
  ASSERT_GE(posts.size(), 2u);
  EXPECT_EQ(posts.front(), "1") << "the first post after a hello is number 1";
}

// The goodbye at the redirect and the log-off are the last frames of their
// gateway sessions: they reach the server although the client drops each
// session right after them.
TEST(HttpGateway, LastFramesReachTheServer) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.Proxy.ProxyType = icq::P_HTTP;
  h.Client.Proxy.ProxyHost = "127.0.0.1";
  h.Client.Proxy.ProxyPort = server.gatewayPort();
  h.Client.GatewayHost = "127.0.0.1:" + std::to_string(server.gatewayPort());
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  const auto goodbye = h.WaitForFrame(server, ServerRole::Login, FrameMatch::channel(4));
  ASSERT_TRUE(goodbye) << "CLI_GOODBYE on the login connection";
  EXPECT_EQ(HexWithoutSeq(*goodbye), "2a 04 __ __ 00 00");

  h.Client.LogOff();
  // The first channel-1 frame there is the cookie.
  const auto logOff = h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::channel(1), 2);
  ASSERT_TRUE(logOff) << "the log-off frame";
  EXPECT_EQ(HexWithoutSeq(*logOff), "2a 01 __ __ 00 00");
}

// A long contact list fills the send queue past what one gateway packet
// holds (8192 bytes after its length field): the post must still reach
// the server whole.
TEST(HttpGateway, LongSendQueueReachesTheServer) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.Proxy.ProxyType = icq::P_HTTP;
  h.Client.Proxy.ProxyHost = "127.0.0.1";
  h.Client.Proxy.ProxyPort = server.gatewayPort();
  h.Client.GatewayHost = "127.0.0.1:" + std::to_string(server.gatewayPort());
  for (uint32_t uin = 100000000; uin < 100000800; ++uin)
    h.Client.ContactList.push_back(std::to_string(uin));
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));

  const auto ready =
      h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY));
  ASSERT_TRUE(ready) << "the frames after the contact list never arrived";
  const auto contacts =
      h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_ADDCONTACT));
  ASSERT_TRUE(contacts);
  EXPECT_EQ(contacts->snacData().size(), 800u * 10);
}

}  // namespace
}  // namespace clienttest
