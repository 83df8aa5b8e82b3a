// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ProxySockets.h"

#include <gtest/gtest.h>

#include "icq/net/EventLoop.h"
#include "tests/net/FakeProxy.h"
#include "tests/net/NetTestUtil.h"
#include "tests/support/ProxyLauncher.h"

using namespace icq;
using namespace nettest;
using velmo::test::TProxyProcess;

namespace {

// Aggregate order matters for the brace lists below: kind, user, password, whether to
// authenticate, and whether the destination is sent as a name for the proxy to resolve.
struct TProxyConfig {
  TProxyType Kind;
  std::string User = {}, Pass = {};
  bool Auth = false;
  bool Resolve = false;
};

// Host and Port point at the proxy on loopback, while DestHost and DestPort name the target the
// proxy must reach; any kind other than the two SOCKS ones gets the HTTPS socket.
std::unique_ptr<TEventSocket> MakeProxySocket(TEventLoop& Loop, uint16_t ProxyPort,
                                              const std::string& DestHost, uint16_t DestPort,
                                              const TProxyConfig& C) {
  std::unique_ptr<TEventSocket> s;
  switch (C.Kind) {
    case P_SOCKS4: s = std::make_unique<TSOCKS4Socket>(Loop); break;
    case P_SOCKS5: s = std::make_unique<TSOCKS5Socket>(Loop); break;
    default: s = std::make_unique<THTTPSSocket>(Loop); break;
  }
  s->Host = "127.0.0.1";
  s->Port = ProxyPort;
  s->DestHost = DestHost;
  s->DestPort = DestPort;
  s->Proxy.ProxyUserID = C.User;
  s->Proxy.ProxyPass = C.Pass;
  s->Proxy.ProxyAuth = C.Auth;
  s->Proxy.ProxyResolve = C.Resolve;
  return s;
}

// Connects and waits for the first notification other than a drained queue.
std::string FirstOutcome(TEventLoop& Loop, TEventSocket& S, TRecorder& Rec) {
  S.Connect();
  // Events named sent only say the send queue drained, so they are skipped; the first other event
  // decides the outcome.
  auto first = [&]() -> std::string {
    for (auto& e : Rec.Events)
      if (e != "sent") return e;
    return "";
  };
  // Returns timeout rather than an empty string when nothing decisive arrives within kWait.
  if (!Loop.RunUntil([&] { return !first().empty(); }, kWait)) return "timeout";
  return first();
}

// Connects through the proxy and checks that the tunnel carries data both ways.
void ExpectTunnel(TEventLoop& Loop, TEventSocket& S, TRecorder& Rec) {
  ASSERT_EQ(FirstOutcome(Loop, S, Rec), "connect") << S.ErrorMsg;
  EXPECT_TRUE(S.Ready);
  S.SendText("ping through the proxy");
  // 22 is the length of the text sent; the echo server returns it through the tunnel, so the bytes
  // must come back whole and unchanged.
  ASSERT_TRUE(Loop.RunUntil([&] { return Rec.Data.size() >= 22; }, kWait));
  EXPECT_EQ(Rec.Data, "ping through the proxy");
}

// The port comes from a listener destroyed on return, so connections to it are refused.
uint16_t RefusingPort() {
  TListener l;  // bound, then closed: nothing listens there
  return l.Port;
}

}  // namespace

TEST(RealProxy, DantedSocks4AndSocks5WithoutAuthentication) {
  auto danted = velmo::test::StartDanted();
  TEchoServer echo;
  // Two SOCKS4 and two SOCKS5 cases. The resolve case sends the name localhost instead of an
  // address.
  const TProxyConfig configs[] = {
      {P_SOCKS4, "", "", false, false},
      {P_SOCKS4, "someone", "", true, false},  // with a user id (danted lacks the host-name form)
      {P_SOCKS5, "", "", false, false},
      {P_SOCKS5, "", "", false, true},
  };
  for (const auto& c : configs) {
    // Kind is printed as its number; the suffix tells whether the destination went by name or by
    // address.
    SCOPED_TRACE(std::to_string(c.Kind) + (c.Resolve ? " by name" : " by address"));
    TEventLoop loop;
    auto s = MakeProxySocket(loop, danted->Port(), c.Resolve ? "localhost" : "127.0.0.1",
                             echo.Port(), c);
    TRecorder rec(*s);
    ExpectTunnel(loop, *s, rec);
  }
}

TEST(RealProxy, DantedRefusalsGiveConnectErrorWithText) {
  auto danted = velmo::test::StartDanted();
  uint16_t closed = RefusingPort();
  struct Case {
    TProxyConfig Config;
    std::string Text;
  };
  // Brace-initialised configs use the defaults: no user, no password, no authentication, no
  // resolving.
  const Case cases[] = {
      {{P_SOCKS4}, "SOCKS4 server cannot connect to remote server"},
      {{P_SOCKS5}, "SOCKS5 server cannot connect to remote server"},
      // danted is set up without authentication: offering only user/password fails.
      {{P_SOCKS5, "u", "p", true}, "Auth methods are not supported by SOCKS5 server"},
  };
  for (const Case& c : cases) {
    TEventLoop loop;
    auto s = MakeProxySocket(loop, danted->Port(), "127.0.0.1", closed, c.Config);
    TRecorder rec(*s);
    EXPECT_EQ(FirstOutcome(loop, *s, rec), "connecterror") << c.Text;
    // The proxy's refusal reaches the owner as a connect error whose text names the cause.
    EXPECT_EQ(s->ErrorMsg, c.Text);
    // LastError stays 0 because the failure comes from the proxy's reply, not from the system;
    // Handle -1 shows the socket was closed after the refusal.
    EXPECT_EQ(s->LastError, 0);
    EXPECT_EQ(s->Handle, -1);
  }
}

TEST(RealProxy, MicrosocksSocks5WithUserNameAndPassword) {
  auto micro = velmo::test::StartMicrosocks("velmo", "s3cret");
  TEchoServer echo;
  {
    TEventLoop loop;
    auto s = MakeProxySocket(loop, micro->Port(), "127.0.0.1", echo.Port(),
                             {P_SOCKS5, "velmo", "s3cret", true});
    TRecorder rec(*s);
    ExpectTunnel(loop, *s, rec);
  }
  {
    TEventLoop loop;
    auto s = MakeProxySocket(loop, micro->Port(), "127.0.0.1", echo.Port(),
                             {P_SOCKS5, "velmo", "wrong", true});
    TRecorder rec(*s);
    EXPECT_EQ(FirstOutcome(loop, *s, rec), "connecterror");
    // A wrong password gives a connect error with the authentication text, not a tunnel.
    EXPECT_EQ(s->ErrorMsg, "SOCKS5 server cannot authenticate");
  }
}

TEST(RealProxy, TinyproxyConnectWithBasicAuthentication) {
  auto tiny = velmo::test::StartTinyproxy("velmo", "s3cret");
  TEchoServer echo;
  {
    TEventLoop loop;
    auto s = MakeProxySocket(loop, tiny->Port(), "127.0.0.1", echo.Port(),
                             {P_HTTPS, "velmo", "s3cret", true, true});
    TRecorder rec(*s);
    ExpectTunnel(loop, *s, rec);
  }
  struct Case {
    TProxyConfig Config;
    uint16_t Port;
    std::string StatusPrefix;
  };
  // A wrong password should give a 40x status, and an unreachable destination a 5xx one.
  const Case cases[] = {
      {{P_HTTPS, "velmo", "wrong", true, true}, echo.Port(), "40"},
      {{P_HTTPS, "velmo", "s3cret", true, false}, RefusingPort(), "5"},
  };
  for (const Case& c : cases) {
    TEventLoop loop;
    auto s = MakeProxySocket(loop, tiny->Port(), "127.0.0.1", c.Port, c.Config);
    TRecorder rec(*s);
    std::string outcome = FirstOutcome(loop, *s, rec);
    // The recorder formats an error as error, then the type number, then the message; the proxy's
    // status follows this fixed prefix.
    std::string prefix = "error:0:Http proxy returned invalid status: ";
    ASSERT_EQ(outcome.substr(0, prefix.size()), prefix) << outcome;
    EXPECT_EQ(outcome.substr(prefix.size(), c.StatusPrefix.size()), c.StatusPrefix) << outcome;
    std::string status = outcome.substr(prefix.size());
    // Passes only when the reported status text has no uppercase letters.
    EXPECT_EQ(status, [&] {
      std::string lower = status;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return lower;
    }());
    EXPECT_EQ(s->LastError, 0);
  }
}

TEST(FakeProxy, RepliesByteByByteWithServerDataBehind) {
  const std::string socks4Grant = std::string("\0\x5A\0\0\0\0\0\0", 8);
  struct Case {
    const char* Name;
    TProxyConfig Config;
    std::vector<TFakeProxy::TStep> Script;
    std::string ExpectedRequest;
  };
  // Each fake script reads exactly the request length before answering. Reply and HELLO arrive in
  // one write, so the socket must split the handshake from the data that follows it.
  const Case cases[] = {
      {"SOCKS4, user id not sent without auth",
       {P_SOCKS4, "ignored", "", false, false},
       {TFakeProxy::Read(9), TFakeProxy::Write(socks4Grant + "HELLO")},
       std::string("\4\1\x14\x46\x7F\0\0\1\0", 9)},
      {"SOCKS4, host-name form",
       {P_SOCKS4, "me", "", true, true},
       {TFakeProxy::Read(11 + 10), TFakeProxy::Write(socks4Grant + "HELLO")},
       std::string("\4\1\x14\x46\0\0\0\1me\0", 11) + std::string("localhost\0", 10)},
      {"SOCKS5, user and password",
       {P_SOCKS5, "ab", "xyz", true, false},
       {TFakeProxy::Read(3), TFakeProxy::Write(std::string("\5\2", 2)), TFakeProxy::Read(8),
        TFakeProxy::Write(std::string("\1\0", 2)), TFakeProxy::Read(10),
        TFakeProxy::Write(std::string("\5\0\0\1\x7F\0\0\1\x12\x34", 10) + "HELLO")},
       std::string("\5\1\2", 3) + std::string("\1\2ab\3xyz", 8) +
           std::string("\5\1\0\1\x7F\0\0\1\x14\x46", 10)},
      {"SOCKS5, auth offered, server picks none; IPv6 bound address",
       {P_SOCKS5, "ab", "xyz", true, true},
       {TFakeProxy::Read(3), TFakeProxy::Write(std::string("\5\0", 2)), TFakeProxy::Read(16),
        TFakeProxy::Write(std::string("\5\0\0\4", 4) + std::string(16, '\0') + "\x12\x34" +
                          "HELLO")},
       std::string("\5\1\2", 3) + std::string("\5\1\0\3\x09localhost\x14\x46", 16)},
      {"CONNECT answered 200 OK",
       {P_HTTPS, "ab", "xyz", true, true},
       {TFakeProxy::Read(119), TFakeProxy::Write("HTTP/1.1 200 OK\r\nX: y\r\n\r\nHELLO")},
       "CONNECT localhost:5190 HTTP/1.0\r\nUser-Agent: Mozilla/4.08 [en] (WinNT; U ;Nav)\r\n"
       "Proxy-Authorization: Basic YWI6eHl6\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeProxy fake(c.Script);
    TEventLoop loop;
    auto s = MakeProxySocket(loop, fake.Port(), c.Config.Resolve ? "localhost" : "127.0.0.1", 5190,
                             c.Config);
    TRecorder rec(*s);
    s->Connect();
    ASSERT_TRUE(loop.RunUntil([&] { return rec.Data.size() >= 5; }, kWait)) << s->ErrorMsg;
    // Ready comes with OnConnect, then exactly the bytes after the reply.
    EXPECT_EQ(rec.Data, "HELLO");
    std::vector<std::string> significant;
    for (auto& e : rec.Events)
      if (e != "sent") significant.push_back(e);
    // Connect must come before data, so Ready is set before any tunnelled byte is delivered.
    ASSERT_GE(significant.size(), 2u);
    EXPECT_EQ(significant[0], "connect");
    EXPECT_EQ(significant[1], "data");
    // Only a prefix is compared, so anything the fake receives after the request does not matter.
    EXPECT_EQ(fake.ReceivedBytes().substr(0, c.ExpectedRequest.size()), c.ExpectedRequest);
  }
}

TEST(FakeProxy, ProxyClosingMidReplyDisconnects) {
  const std::pair<TProxyType, std::string> cases[] = {
      {P_SOCKS4, std::string("\0\x5A\0", 3)},
      {P_SOCKS5, std::string("\5", 1)},
      {P_HTTPS, "HTTP/1.0 200 Connection established\r\n"},
  };
  for (const auto& [kind, partial] : cases) {
    // Read(3) takes the start of any request kind; the fake then sends part of a reply and closes.
    TFakeProxy fake({TFakeProxy::Read(3), TFakeProxy::Write(partial), TFakeProxy::Close()});
    TEventLoop loop;
    auto s = MakeProxySocket(loop, fake.Port(), "127.0.0.1", 5190, {kind});
    TRecorder rec(*s);
    // A reply cut short ends as a disconnect, not a connect error, and Ready stays false.
    EXPECT_EQ(FirstOutcome(loop, *s, rec), "disconnect") << kind;
    EXPECT_FALSE(s->Ready);
  }
}

TEST(FakeProxy, OverLongCredentialsAreRefusedBeforeSending) {
  // SOCKS4 with a 248-byte user, SOCKS5 with 200 plus 54 bytes, and SOCKS5 with a 256-byte user.
  const TProxyConfig cases[] = {
      {P_SOCKS4, std::string(248, 'u'), "", true, false},
      {P_SOCKS5, std::string(200, 'u'), std::string(54, 'p'), true, false},
      {P_SOCKS5, std::string(256, 'u'), "", true, false},
  };
  for (const auto& c : cases) {
    TFakeProxy fake({TFakeProxy::Read(1)});
    TEventLoop loop;
    auto s = MakeProxySocket(loop, fake.Port(), "127.0.0.1", 5190, c);
    TRecorder rec(*s);
    EXPECT_EQ(FirstOutcome(loop, *s, rec), "connecterror");
    EXPECT_EQ(s->ErrorMsg, "Proxy user name or password is too long");
    // Destroys the socket before the fake's bytes are read; the empty result shows the check
    // failed before anything went out.
    s.reset();
    EXPECT_EQ(fake.ReceivedBytes(), "");
  }
  // A destination name too long for a SOCKS5 request.
  TFakeProxy fake({TFakeProxy::Read(1)});
  TEventLoop loop;
  auto s = MakeProxySocket(loop, fake.Port(), std::string(250, 'h'), 5190,
                           {P_SOCKS5, "", "", false, true});
  TRecorder rec(*s);
  EXPECT_EQ(FirstOutcome(loop, *s, rec), "connecterror");
  EXPECT_EQ(s->ErrorMsg, "Destination host name is too long for the proxy");
  s.reset();
  EXPECT_EQ(fake.ReceivedBytes(), "");
}

TEST(FakeProxy, ConnectHeaderTooLongFails) {
  TEventLoop loop;
  TListener server;
  auto s = MakeProxySocket(loop, server.Port, "127.0.0.1", 5190, {P_HTTPS});
  TRecorder rec(*s);
  s->Connect();
  int peer = server.Accept();
  // 9000 bytes follow the status line with no blank line, so the header never ends inside the
  // proxy buffer.
  WriteAll(peer, "HTTP/1.0 200 OK\r\n" + std::string(9000, 'x'));
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("error:0:Http proxy buffer overflow"); }, kWait));
  // The overflow stops the handshake, so no connect is reported.
  EXPECT_FALSE(rec.Has("connect"));
  close(peer);
}
