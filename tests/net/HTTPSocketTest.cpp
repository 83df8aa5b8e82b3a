// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/HTTPSocket.h"

#include <gtest/gtest.h>

#include "icq/net/EventLoop.h"
#include "tests/net/NetTestUtil.h"
#include "tests/support/ProxyLauncher.h"

using namespace icq;
using namespace nettest;

namespace {

// Authentication is switched on, and all other fields keep their defaults.
TProxySettings WithCredentials(const std::string& User, const std::string& Pass) {
  TProxySettings Proxy;
  Proxy.ProxyAuth = true;
  Proxy.ProxyUserID = User;
  Proxy.ProxyPass = Pass;
  return Proxy;
}

}  // namespace

// The request line carries the full URL. A length of 0 leaves out content-length, and
// authentication off leaves out Proxy-Authorization. When present, both come right after
// user-agent in that order, with Basic credentials made from the user and password.
TEST(GatewayRequest, Texts) {
  EXPECT_EQ(BuildGatewayRequest("GET", "http://gw.example/hello", "gw.example", {}, 0),
            "GET http://gw.example/hello HTTP/1.0\r\n"
            "user-agent: Mozilla/4.08 [en] (WinNT; U ;Nav)\r\n"
            "cache-control: no-store, no-cache\r\n"
            "host: gw.example\r\n"
            "connection: close\r\n"
            "pragma: no-cache\r\n\r\n");
  EXPECT_EQ(BuildGatewayRequest("POST", "http://h/data?sid=ab&seq=1", "h",
                                WithCredentials("user", "pass"), 20),
            "POST http://h/data?sid=ab&seq=1 HTTP/1.0\r\n"
            "user-agent: Mozilla/4.08 [en] (WinNT; U ;Nav)\r\n"
            "content-length: 20\r\n"
            "Proxy-Authorization: Basic dXNlcjpwYXNz\r\n"
            "cache-control: no-store, no-cache\r\n"
            "host: h\r\n"
            "connection: close\r\n"
            "pragma: no-cache\r\n\r\n");
}

namespace {

// Events keeps callback names in order; each data delivery replaces Body rather than appending to
// it.
struct TOutcome {
  std::vector<std::string> Events;
  std::string Body;
};

// Sends Response from a loopback server to a THTTPSocket that asked for it.
TOutcome Exchange(const std::string& Response, bool Bytewise) {
  // The peer reads the request sent from OnConnect up to the blank line, then answers whole or one
  // byte at a time. The loop runs only until the first event, so each case expects a single event:
  // the whole body or an error.
  TEventLoop loop;
  TListener server;
  THTTPSocket s(loop);
  s.Host = "127.0.0.1";
  s.Port = server.Port;
  TOutcome out;
  bool connected = false;
  s.OnConnect = [&](TEventSocket* sender) {
    connected = true;
    sender->SendText(BuildGatewayRequest("GET", "http://gw/hello", "gw", {}, 0));
  };
  s.OnError = [&](TEventSocket*, TErrorType t, const std::string& m) {
    out.Events.push_back("error:" + std::to_string(t) + ":" + m);
  };
  s.OnDataReceived = [&](TEventSocket*, const uint8_t* b, uint32_t n) {
    out.Events.push_back("data");
    out.Body.assign(reinterpret_cast<const char*>(b), n);
  };
  s.Connect();
  int peer = server.Accept();
  EXPECT_TRUE(loop.RunUntil([&] { return connected; }, kWait));
  EXPECT_EQ(ReadUntil(peer, "\r\n\r\n").substr(0, 25), "GET http://gw/hello HTTP/");
  Bytewise ? WriteBytewise(peer, Response) : WriteAll(peer, Response);
  EXPECT_TRUE(loop.RunUntil([&] { return !out.Events.empty(); }, kWait));
  close(peer);
  return out;
}

}  // namespace

// Header names match in any case and with extra spaces, and any reason phrase and HTTP/1.1 are
// accepted. A missing length delivers an empty body, and a zero length drops what follows. A
// refused status appends its status line to the error text. A 65000-byte body arrives whole, while
// a 65300-byte length after a long header overflows.
TEST(HTTPSocket, ResponseBodyArrivesInOnePiece) {
  struct Case {
    const char* Name;
    std::string Response;
    bool Bytewise;
    std::vector<std::string> Events;
    std::string Body;
  };
  const std::string big(65000, 'b');
  const Case cases[] = {
      {"whole", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, {"data"}, "hello"},
      {"byte by byte",
       "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello world",
       true,
       {"data"},
       "hello world"},
      {"lower-case header",
       "HTTP/1.0 200 OK\r\ncontent-length: 3\r\n\r\nabc",
       false,
       {"data"},
       "abc"},
      {"reason phrase differs",
       "HTTP/1.0 200 Connection OK\r\nCONTENT-LENGTH:  2\r\n\r\nok",
       false,
       {"data"},
       "ok"},
      {"no length", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\n", false, {"data"}, ""},
      {"zero length, bytes after it dropped",
       "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\nrest",
       false,
       {"data"},
       ""},
      {"largest body",
       "HTTP/1.0 200 OK\r\nContent-Length: 65000\r\n\r\n" + big,
       false,
       {"data"},
       big},
      {"refused status",
       "HTTP/1.0 403 Forbidden\r\n\r\n",
       false,
       {"error:0:Http proxy returned invalid status: 403 Forbidden"},
       ""},
      {"overflow",
       "HTTP/1.0 200 OK\r\nContent-Length: 65300\r\n" + std::string(250, 'h') + "\r\n\r\n",
       false,
       {"error:0:Http proxy buffer overflow"},
       ""},
  };
  // Exchange builds a new loop, listener and socket for each case.
  for (const Case& c : cases) {
    TOutcome out = Exchange(c.Response, c.Bytewise);
    EXPECT_EQ(out.Events, c.Events) << c.Name;
    EXPECT_EQ(out.Body, c.Body) << c.Name;
  }
}

// The request goes through a local tinyproxy that requires these credentials, to a gateway thread
// that answers once.
TEST(HTTPSocket, RequestThroughTinyproxy) {
  auto tiny = velmo::test::StartTinyproxy("velmo", "s3cret");
  // The gateway: answers one request with a body.
  TListener gateway;
  std::string request;
  std::thread server([&] {
    int c = gateway.Accept();
    if (c < 0) return;
    request = ReadUntil(c, "\r\n\r\n");
    // The explicit size 6 keeps the bytes after the leading NUL, which a C string would end at.
    WriteAll(c, "HTTP/1.0 200 OK\r\nContent-Type: application/x-icq\r\nContent-Length: 6\r\n\r\n" +
                    std::string("\x00\x04gate", 6));
    close(c);
  });
  TEventLoop loop;
  THTTPSocket s(loop);
  s.Host = "127.0.0.1";
  s.Port = tiny->Port();
  std::string url = "http://127.0.0.1:" + std::to_string(gateway.Port) + "/hello";
  s.OnConnect = [&](TEventSocket* sender) {
    sender->SendText(
        BuildGatewayRequest("GET", url, "127.0.0.1", WithCredentials("velmo", "s3cret"), 0));
  };
  std::string body;
  std::string error;
  s.OnDataReceived = [&](TEventSocket*, const uint8_t* b, uint32_t n) {
    body.assign(reinterpret_cast<const char*>(b), n);
  };
  s.OnError = [&](TEventSocket*, TErrorType, const std::string& m) { error = m; };
  s.Connect();
  // The wait ends on either outcome, so a failure shows as an error rather than a timeout. Joining
  // afterwards means request is fully written before it is read.
  EXPECT_TRUE(loop.RunUntil([&] { return !body.empty() || !error.empty(); }, kWait));
  server.join();
  EXPECT_EQ(error, "");
  EXPECT_EQ(body, std::string("\x00\x04gate", 6));
  // The gateway sees a path-only request line, so the proxy turned the absolute URL into a path.
  EXPECT_EQ(request.substr(0, 11), "GET /hello ");
}
