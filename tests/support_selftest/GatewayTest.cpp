// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OscarTestServer.h"
#include "tests/support_selftest/RawClient.h"

#include <gtest/gtest.h>

namespace oscartest {
namespace {

// A FLAP on channel 1, sequence 1, with the 4-byte payload 00 00 00 01. It comes first on every
// connection, and the gateway wraps it in a data packet.
const char* const kGreeting = "2a 01 00 01 00 04 00 00 00 01";
const char* const kIdent =
    "2a 01 00 01 00 13  00 00 00 01  00 01 00 05 31 32 33 34 35  00 02 00 02 92 44";

// Requests as a messenger writes them, through a proxy or straight to the gateway.
std::string httpRequest(const std::string& method, const std::string& target,
                        const std::string& host, std::size_t contentLength = 0) {
  // Uses HTTP/1.0 with connection: close, so each request needs its own connection. content-length
  // is added only when nonzero, so the GETs carry none.
  std::string text = method + " " + target +
                     " HTTP/1.0\r\n"
                     "user-agent: Mozilla/4.08 [en] (WinNT; U ;Nav)\r\n";
  if (contentLength) text += "content-length: " + std::to_string(contentLength) + "\r\n";
  return text + "cache-control: no-store, no-cache\r\nhost: " + host +
         "\r\nconnection: close\r\npragma: no-cache\r\n\r\n";
}

class GatewayTest : public ::testing::Test {
 protected:
  // The gateway's host:port. It serves as the Host header and in absolute targets, and must match
  // the address returned in the hello reply.
  std::string gw() const { return "127.0.0.1:" + std::to_string(server.gatewayPort()); }

  // Sends hello and returns the session id as it goes into later requests.
  std::string hello() {
    RawClient client(server.gatewayPort());
    client.send(httpRequest("GET", "http://" + gw() + "/hello", gw()));
    const auto reply = client.readHttpResponse();
    // On no reply the session id is empty, which the callers' size check catches.
    if (!reply) return {};
    ByteReader r(reply->body);
    // The first BE16 is the length of what follows it, so it equals body size − 2.
    EXPECT_EQ(r.be16(), reply->body.size() - 2);
    EXPECT_EQ(r.be16(), 0x0443u);
    EXPECT_EQ(r.be16(), 2u);
    // The next six bytes are skipped unchecked. The 16-byte session id follows, then a
    // BE16-prefixed host string, then the port as little-endian.
    r.skip(6);
    const Bytes sid = r.bytes(16);
    EXPECT_EQ(bytesText(r.bytes(r.be16())), gw());
    EXPECT_EQ(r.le16(), server.gatewayPort());
    // The 16 bytes become 32 lower-case hex digits without spaces, the form the sid query
    // parameter uses.
    std::string text = toHex(sid);
    std::erase(text, ' ');
    return text;
  }

  // The reply is left unread, so the returned client is a pending long poll that the test reads
  // once data is due.
  std::unique_ptr<RawClient> monitor(const std::string& sid, bool proxyForm = false) {
    auto client = std::make_unique<RawClient>(server.gatewayPort());
    const std::string path = "/monitor?sid=" + sid;
    client->send(httpRequest("GET", proxyForm ? "http://" + gw() + path : path, gw()));
    return client;
  }

  // Headers and body go out in two writes. content-length tells the gateway how many body bytes
  // follow the blank line.
  std::optional<HttpReply> post(const std::string& sid, int seq, const Bytes& body) {
    RawClient client(server.gatewayPort());
    client.send(httpRequest("POST",
                            "http://" + gw() + "/data?sid=" + sid + "&seq=" + std::to_string(seq),
                            gw(), body.size()));
    client.send(body);
    return client.readHttpResponse();
  }

  // No reply gives an empty list, so the size assertions fail cleanly instead of dereferencing
  // nothing.
  static std::vector<GatewayPacket> packetsOf(const std::optional<HttpReply>& reply) {
    return reply ? parseGatewayPackets(reply->body) : std::vector<GatewayPacket>{};
  }

  OscarTestServer server;
};

TEST_F(GatewayTest, CarriesALoginSessionThroughHelloMonitorAndData) {
  const std::string sid = hello();
  ASSERT_EQ(sid.size(), 32u);

  auto poll1 = monitor(sid);
  // Waiting for the monitor to reach the gateway first makes sure the greeting is delivered on
  // poll1.
  ASSERT_TRUE(server.waitForGatewayRequest("/monitor"));
  const auto connect =
      post(sid, 1,
           gatewayPacket(GatewayConnect, gatewayConnectPayload("127.0.0.1", server.loginPort())));
  ASSERT_TRUE(connect);
  EXPECT_EQ(connect->statusLine, "HTTP/1.0 200 OK");
  // The POST answer is empty. Data from the server comes back only through monitor replies.
  EXPECT_NE(connect->head.find("Content-Length: 0"), std::string::npos);
  const auto greeting = poll1->readHttpResponse();
  ASSERT_TRUE(greeting);
  EXPECT_EQ(toHex(greeting->body), toHex(gatewayPacket(GatewayData, hexBytes(kGreeting))));

  // The sign-on frame split over two POSTs is reassembled.
  auto poll2 = monitor(sid, true);
  const Bytes ident = hexBytes(kIdent);
  // The 25-byte frame is cut after 9 bytes, inside its payload. The log check below proves the
  // server received exactly one whole frame.
  const Bytes firstHalf(ident.begin(), ident.begin() + 9),
      secondHalf(ident.begin() + 9, ident.end());
  ASSERT_TRUE(post(sid, 2, gatewayPacket(GatewayData, firstHalf)));
  ASSERT_TRUE(post(sid, 3, gatewayPacket(GatewayData, secondHalf)));
  const auto answer = packetsOf(poll2->readHttpResponse());
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].type, GatewayData);
  const ClientFrame cookieFrame(answer[0].payload);
  EXPECT_EQ(cookieFrame.channel(), 4);
  EXPECT_EQ(tlvTypes(cookieFrame.data()), (std::vector<std::uint16_t>{1, 5, 6}));

  const auto logs = server.connections();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].transport, Transport::Gateway);
  EXPECT_EQ(logs[0].role, ServerRole::Login);
  EXPECT_EQ(logs[0].gatewayTarget, "127.0.0.1:" + std::to_string(server.loginPort()));
  ASSERT_EQ(logs[0].frames.size(), 1u);
  EXPECT_EQ(logs[0].frames[0].hex(), toHex(ident));
  EXPECT_EQ(server.waitForGatewayRequest("/data", 3)->queryParam("seq"), "3");

  // A full-size frame is cut into packets a client accepts (at most 8192
  // bytes after the length field); the close packet follows the data.
  const Bytes big = flap(2, 0, Bytes(8192, 0x55));
  ASSERT_TRUE(server.push(ServerRole::Login, big));
  ASSERT_TRUE(server.closeConnection(ServerRole::Login));
  auto poll3 = monitor(sid);
  const auto tail = packetsOf(poll3->readHttpResponse());
  ASSERT_EQ(tail.size(), 3u);
  EXPECT_EQ(tail[0].type, GatewayData);
  EXPECT_EQ(tail[1].type, GatewayData);
  Bytes joined = tail[0].payload;
  joined.insert(joined.end(), tail[1].payload.begin(), tail[1].payload.end());
  EXPECT_EQ(joined, big);
  EXPECT_EQ(tail[2].type, GatewayClose);
  // Closing the login connection at the server ends the session's connection, which shows up as
  // the close packet above.
  EXPECT_TRUE(server.waitForClose(logs[0].id));
}

TEST_F(GatewayTest, ConnectToTheMessagingPortOpensAMessagingConnection) {
  const std::string sid = hello();
  auto poll = monitor(sid);
  ASSERT_TRUE(post(
      sid, 1,
      gatewayPacket(GatewayConnect, gatewayConnectPayload("127.0.0.1", server.messagingPort()))));
  EXPECT_EQ(toHex(poll->readHttpResponse()->body),
            toHex(gatewayPacket(GatewayData, hexBytes(kGreeting))));
  const auto log = server.waitForConnection(ServerRole::Messaging);
  ASSERT_TRUE(log);
  EXPECT_EQ(log->transport, Transport::Gateway);

  // A new hello means the client dropped what it had.
  hello();
  // The connection made under the first session is expected to close once the client sends another
  // hello.
  EXPECT_TRUE(server.waitForClose(log->id));
}

TEST_F(GatewayTest, IdlePollsUnknownSessionsAndRefusals) {
  // A short hold makes the idle monitor return an empty 200 quickly instead of waiting for data.
  server.setMonitorHoldTime(std::chrono::milliseconds(30));
  const std::string sid = hello();
  const auto idle = monitor(sid)->readHttpResponse();
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->statusLine, "HTTP/1.0 200 OK");
  EXPECT_TRUE(idle->body.empty());

  // A session id that no hello returned gets a close packet with an empty payload.
  const auto unknown = monitor(std::string(32, '0'))->readHttpResponse();
  EXPECT_EQ(toHex(unknown->body), toHex(gatewayPacket(GatewayClose, {})));

  // The status applies to later gateway requests and appears unchanged in the status line of the
  // hello reply.
  server.setGatewayStatus("403 Forbidden");
  RawClient client(server.gatewayPort());
  client.send(httpRequest("GET", "http://" + gw() + "/hello", gw()));
  const auto refused = client.readHttpResponse();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->statusLine, "HTTP/1.0 403 Forbidden");
}

}  // namespace
}  // namespace oscartest
