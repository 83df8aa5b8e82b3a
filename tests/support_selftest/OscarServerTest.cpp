// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OscarTestServer.h"
#include "tests/support_selftest/RawClient.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace oscartest {
namespace {

// UIN 12345, password "ab" roasted: 0x61^0xf3, 0x62^0x26.
const char* const kIdent =
    "2a 01 00 01 00 13  00 00 00 01  00 01 00 05 31 32 33 34 35  00 02 00 02 92 44";
// The FLAP each port sends first: channel 1, sequence 1, payload 00 00 00 01.
const char* const kGreeting = "2a 01 00 01 00 04 00 00 00 01";

namespace snac = icq::snac;

// {0, 0}, which no SNAC uses, when no frame came.
icq::TSnacId snacOf(const std::optional<Bytes>& frame) {
  return frame ? ClientFrame(*frame).snacId() : icq::TSnacId{};
}

// Covers both letter cases, tabs and newlines, empty input giving no bytes, and four refusals.
// These are a non-hex letter, an odd count, a "0x" prefix (x is no digit) and a comma separator.
TEST(HexBytes, ParsesSpacedAndPackedHexAndRejectsGarbage) {
  EXPECT_EQ(hexBytes("2a 02 00 01"), (Bytes{0x2a, 0x02, 0x00, 0x01}));
  EXPECT_EQ(hexBytes(" 2A0b\n\tFf "), (Bytes{0x2a, 0x0b, 0xff}));
  EXPECT_EQ(hexBytes(""), Bytes{});
  for (const char* bad : {"2g", "2a 0", "0x2a", "2a,02"})
    EXPECT_THROW(hexBytes(bad), std::invalid_argument) << bad;
  // Round-tripping normalises the text to lower case with single spaces.
  EXPECT_EQ(toHex(hexBytes("2A0200")), "2a 02 00");
}

TEST(ClientFrameView, ReadsServerRequestEnvelopeAndSurvivesShortFrames) {
  // CLI_TOICQSRV, type 2000 subtype 1202 (0x04b2), sequence 2, UIN 12345.
  const ClientFrame request(
      hexBytes("2a 02 00 09 00 1e  00 15 00 02 00 00 00 01 00 02"
               "00 01 00 10  0e 00 39 30 00 00 d0 07 02 00 b2 04 39 30 00 00"));
  EXPECT_TRUE(request.isServerRequest());
  // The request id comes big-endian from the SNAC header bytes 00 01 00 02. The inner fields are
  // little-endian: 39 30 00 00 gives 12345, d0 07 gives 2000 and b2 04 gives 1202.
  EXPECT_EQ(request.requestId(), 0x00010002u);
  EXPECT_EQ(request.requestUin(), 12345u);
  EXPECT_EQ(request.requestType(), 2000);
  EXPECT_EQ(request.requestSeq(), 2);
  EXPECT_EQ(request.requestSubtype(), 1202);
  EXPECT_TRUE(FrameMatch::serverRequest(2000, 1202).matches(request));
  EXPECT_FALSE(FrameMatch::serverRequest(2000, 1203).matches(request));

  // Three short inputs: empty, a lone marker, and a frame complete by its length field but with 4
  // payload bytes, too short for a SNAC header. None may throw, and each accessor must report
  // false, 0 or nothing.
  for (const char* shortFrame : {"", "2a", "2a 02 00 01 00 04 00 15 00 02"}) {
    const ClientFrame frame(hexBytes(shortFrame));
    EXPECT_FALSE(frame.isSnac()) << shortFrame;
    EXPECT_EQ(frame.requestSubtype(), 0) << shortFrame;
    EXPECT_FALSE(frame.signOnTlv(1)) << shortFrame;
  }
}

TEST(OscarTestServer, DefaultScriptCarriesAClientThroughLoginAndRedirect) {
  OscarTestServer server;

  RawClient login(server.loginPort());
  EXPECT_EQ(toHex(*login.readFrame()), kGreeting);
  login.send(hexBytes(kIdent));
  const auto answer = login.readFrame();
  ASSERT_TRUE(answer);
  const ClientFrame cookieFrame(*answer);
  EXPECT_EQ(cookieFrame.channel(), 4);
  // The login port numbers its frames from 1, so the answer after the greeting carries sequence 2.
  EXPECT_EQ(cookieFrame.sequence(), 2);
  EXPECT_EQ(tlvTypes(cookieFrame.data()), (std::vector<std::uint16_t>{1, 5, 6}));
  // TLV 1 echoes the UIN from kIdent, TLV 5 points at the messaging port, and TLV 6 is the cookie
  // that port will expect.
  EXPECT_EQ(findTlv(cookieFrame.data(), 0, 1), textBytes("12345"));
  EXPECT_EQ(findTlv(cookieFrame.data(), 0, 5), textBytes(server.messagingAddress()));
  EXPECT_EQ(findTlv(cookieFrame.data(), 0, 6), server.cookie());
  login.send(hexBytes("2a 04 00 02 00 00"));  // CLI_GOODBYE
  login.close();
  const auto loginLog = server.waitForConnection(ServerRole::Login);
  ASSERT_TRUE(loginLog);
  EXPECT_TRUE(server.waitForClose(loginLog->id));

  RawClient bos(server.messagingPort());
  EXPECT_EQ(toHex(*bos.readFrame()), kGreeting);
  // CLI_COOKIE: channel 1 with sequence 3, a BE32 1, then TLV 6 with the cookie the login port
  // handed out.
  bos.send(flap(1, 3, ByteWriter().be32(1).bytes(tlv(6, server.cookie())).take()));  // CLI_COOKIE
  EXPECT_EQ(snacOf(bos.readFrame()), snac::SRV_FAMILIES);
  // A SNAC 0001/0017 listing family and version pairs. Each SNAC reply here is checked only by its
  // id.
  bos.send(
      hexBytes("2a 02 00 04 00 32  00 01 00 17 00 00 00 00 00 00"
               "00 01 00 03 00 13 00 02 00 02 00 01 00 03 00 01 00 15 00 01"
               "00 04 00 01 00 06 00 01 00 09 00 01 00 0a 00 01 00 0b 00 01"));
  EXPECT_EQ(snacOf(bos.readFrame()), snac::SRV_FAMILIES2);
  EXPECT_EQ(snacOf(bos.readFrame()), snac::SRV_MOTD);
  // SNAC 0001/0006, the rates request.
  bos.send(hexBytes("2a 02 00 05 00 0a  00 01 00 06 00 00 00 00 00 00"));
  EXPECT_EQ(snacOf(bos.readFrame()), snac::SRV_RATES);

  // The answer to SRV_RATES in one write: ACKRATES, SETICBM, then the five requests.
  bos.send(
      hexBytes("2a 02 00 06 00 14  00 01 00 08 00 00 00 00 00 00  00 01 00 02 00 03 00 04 00 05"
               "2a 02 00 07 00 1a  00 04 00 02 00 00 00 00 00 00"
               "00 00 00 00 00 03 1f 40 03 e7 03 e7 00 00 00 00"
               "2a 02 00 08 00 0a  00 01 00 0e 00 00 00 00 00 00"
               "2a 02 00 09 00 0a  00 02 00 02 00 00 00 00 00 00"
               "2a 02 00 0a 00 0a  00 03 00 02 00 00 00 00 00 00"
               "2a 02 00 0b 00 0a  00 04 00 04 00 00 00 00 00 00"
               "2a 02 00 0c 00 0a  00 09 00 02 00 00 00 00 00 09"));
  // Four of the five requests are answered in the order sent. The last is read separately below so
  // that its request id can be checked.
  for (const icq::TSnacId expected :
       {snac::SRV_REPLYINFO, snac::SRV_REPLYLOCATION, snac::SRV_REPLYBUDDY, snac::SRV_REPLYICBM})
    EXPECT_EQ(snacOf(bos.readFrame()), expected);
  const auto replyBos = bos.readFrame();
  ASSERT_TRUE(replyBos);
  EXPECT_EQ(snacOf(replyBos), snac::SRV_REPLYBOS);
  // 9 is the id in the last SNAC header of the batch, 00 00 00 09.
  EXPECT_EQ(ClientFrame(*replyBos).requestId(), 9u) << "replies echo the request id";

  // SNAC 0001/0002 followed by family, version and tool entries. The test does not wait for any
  // reply to it.
  const char* const ready =
      "2a 02 00 0d 00 5a  00 01 00 02 00 00 00 00 00 00"
      "00 01 00 03 01 10 04 7b  00 13 00 02 01 10 04 7b  00 02 00 01 01 01 04 7b"
      "00 03 00 01 01 10 04 7b  00 15 00 01 01 10 04 7b  00 04 00 01 01 10 04 7b"
      "00 06 00 01 01 10 04 7b  00 09 00 01 01 10 04 7b  00 0a 00 01 01 10 04 7b"
      "00 0b 00 01 01 10 04 7b";
  bos.send(hexBytes(ready));
  const auto readyFrame =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY));
  ASSERT_TRUE(readyFrame);
  // The server logs the client's frame byte for byte.
  EXPECT_EQ(readyFrame->hex(), toHex(hexBytes(ready)));

  const auto logs = server.connections();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].role, ServerRole::Login);
  EXPECT_FALSE(logs[0].open);
  // The login log holds the sign-on frame and CLI_GOODBYE on channel 4. The close from the client
  // marks it no longer open.
  ASSERT_EQ(logs[0].frames.size(), 2u);
  EXPECT_EQ(logs[0].frames[0].signOnTlv(1), textBytes("12345"));
  EXPECT_EQ(logs[0].frames[1].channel(), 4);
  EXPECT_EQ(logs[1].role, ServerRole::Messaging);
  EXPECT_TRUE(logs[1].open);
  // The count is cookie, families, rates request, the seven frames from the single batched write,
  // and CLI_READY: 1+1+1+7+1 = 11. So frames that arrive in one write are logged one by one.
  EXPECT_EQ(logs[1].frames.size(), 11u);
}

TEST(OscarTestServer, LoginAnswersCoverEveryChannel4Outcome) {
  struct Case {
    LoginAnswer answer;
    std::vector<std::uint16_t> tlvs;
    std::string address;  // TLV 5, "" when absent; "*" = the messaging address
  };
  const Case cases[] = {
      {LoginAnswer::BadPassword, {1, 4, 8}, ""},
      {LoginAnswer::TooOftenLogins, {1, 8, 4}, ""},
      {LoginAnswer::MissingUin, {5, 6}, "*"},
      {LoginAnswer::UnknownSecondTlv, {1, 9, 6}, ""},
      {LoginAnswer::CookieNotType6, {1, 5, 7}, "*"},
      {LoginAnswer::AddressWithoutPort, {1, 5, 6}, "127.0.0.1"},
      {LoginAnswer::PortNotDecimal, {1, 5, 6}, "127.0.0.1:x5190"},
      {LoginAnswer::PortZero, {1, 5, 6}, "127.0.0.1:0"},
  };
  // A fresh server per case keeps one answer setting from leaking into the next case.
  for (const auto& c : cases) {
    OscarTestServer server;
    server.setLoginAnswer(c.answer);
    RawClient client(server.loginPort());
    ASSERT_TRUE(client.readFrame());
    client.send(hexBytes(kIdent));
    const auto frame = client.readFrame();
    ASSERT_TRUE(frame) << static_cast<int>(c.answer);
    const Bytes data = ClientFrame(*frame).data();
    EXPECT_EQ(tlvTypes(data), c.tlvs) << static_cast<int>(c.answer);
    // "*" is resolved here because the messaging address is known only once the server is running.
    // A missing TLV 5 becomes empty bytes and compares equal to "".
    const std::string address = c.address == "*" ? server.messagingAddress() : c.address;
    EXPECT_EQ(bytesText(findTlv(data, 0, 5).value_or(Bytes{})), address)
        << static_cast<int>(c.answer);
  }
}

TEST(OscarTestServer, RegistrationGetsANewUinAndTheBareHelloNoAnswer) {
  OscarTestServer server;
  RawClient client(server.loginPort());
  ASSERT_TRUE(client.readFrame());
  // CLI_HELLO, then a CLI_REGISTERUSER cut short: the server does not examine its body.
  client.send(
      hexBytes("2a 01 00 01 00 04 00 00 00 01"
               "2a 02 00 02 00 0e  00 17 00 04 00 00 00 00 00 00  00 01 00 00"));
  const auto reply = client.readFrame();
  ASSERT_TRUE(reply);
  const ClientFrame newUin(*reply);
  EXPECT_EQ(snacOf(reply), snac::SRV_NEWUIN);
  // As checked, the SNAC data holds a BE16 1, then 44 bytes this test skips, then the new UIN as
  // LE32.
  ByteReader data(newUin.snacData());
  EXPECT_EQ(data.be16(), 1u);
  data.skip(44);
  EXPECT_EQ(data.le32(), OscarTestServer::newUin);
}

TEST(OscarTestServer, SilencePushAndCloseReachTheClientInOrder) {
  OscarTestServer server;
  // The silenced sign-on is still logged (next check), but nothing is sent in answer to it.
  server.silence(ServerRole::Login, FrameMatch::channel(1));
  RawClient client(server.loginPort());
  ASSERT_TRUE(client.readFrame());
  client.send(hexBytes(kIdent));
  ASSERT_TRUE(server.waitForFrame(ServerRole::Login, FrameMatch::channel(1)));
  EXPECT_FALSE(server.waitForFrame(ServerRole::Login, FrameMatch::channel(2),
                                   std::chrono::milliseconds(20)));

  // Nothing answered the sign-on: the next bytes are the pushed ones, then the close.
  ASSERT_TRUE(server.push(ServerRole::Login, hexBytes("2a 05 00 09 00 00")));
  // Raw bytes go out as given, sequence 9 included. The action-built FLAP takes the server's next
  // sequence after the greeting, 2, as the expected bytes below show.
  ASSERT_TRUE(server.push(ServerRole::Login, {ServerAction::flap(5, {})}));
  ASSERT_TRUE(server.closeConnection(ServerRole::Login));
  EXPECT_EQ(toHex(*client.readFrame()), "2a 05 00 09 00 00");
  EXPECT_EQ(toHex(*client.readFrame()), "2a 05 00 02 00 00");
  EXPECT_TRUE(client.waitForEof());
  // After the close, push finds no Login connection and returns false.
  EXPECT_FALSE(server.push(ServerRole::Login, hexBytes("2a 05 00 00 00 00")))
      << "no open connection left";
}

// The onConnect actions take the place of the greeting. Each expected string holds every byte the
// client sees before EOF.
TEST(OscarTestServer, OnConnectHooksSendFaultsAsGiven) {
  struct Case {
    const char* name;
    Actions onConnect;
    const char* expected;  // all bytes before the server closes
  };
  const Case cases[] = {
      {"close at once", {ServerAction::close()}, ""},
      {"over-long frame",
       {ServerAction::raw(overlongFlapHeader()), ServerAction::close()},
       "2a 02 00 00 20 01"},
      {"bad marker",
       {ServerAction::raw(flapWithBadMarker(2, hexBytes("00 01"))), ServerAction::close()},
       "2b 02 00 00 00 02 00 01"},
  };
  for (const auto& c : cases) {
    OscarTestServer server;
    server.onConnect(ServerRole::Login, c.onConnect);
    RawClient client(server.loginPort());
    // "close at once" expects no bytes, so only EOF is checked.
    const std::size_t length = hexBytes(c.expected).size();
    if (length) {
      EXPECT_EQ(toHex(client.read(length).value_or(Bytes{})), c.expected) << c.name;
    }
    EXPECT_TRUE(client.waitForEof()) << c.name;
    const auto log = server.waitForConnection(ServerRole::Login);
    ASSERT_TRUE(log);
    EXPECT_TRUE(server.waitForClose(log->id)) << c.name;
  }
}

TEST(OscarTestServer, ResponderAnswersAServerRequestWithItsSequence) {
  OscarTestServer server;
  server.answer(
      ServerRole::Messaging, FrameMatch::serverRequest(2000, 1202), [](const ClientFrame& request) {
        // 200 is written LE16 (c8 00), followed by the byte 10.
        const Bytes payload = ByteWriter().le16(200).u8(10).take();  // SRV_METAGENERAL, success
        return Actions{ServerAction::snac(
            snac::SRV_FROMICQSRV,
            serverReplyData(request.requestUin(), 2010, request.requestSeq(), payload),
            request.requestId())};
      });
  RawClient client(server.messagingPort());
  ASSERT_TRUE(client.readFrame());
  client.send(
      hexBytes("2a 02 00 09 00 1e  00 15 00 02 00 00 00 01 00 02"
               "00 01 00 10  0e 00 39 30 00 00 d0 07 07 00 b2 04 39 30 00 00"));
  const auto reply = client.readFrame();
  ASSERT_TRUE(reply);
  // The reply has sequence 2 and SNAC 0015/0003 carrying the request id 00 01 00 02. Inside are
  // UIN 39 30 00 00 and type da 07 (2010). The request's sequence 07 00 is echoed, and the payload
  // c8 00 0a ends the frame.
  EXPECT_EQ(toHex(*reply), toHex(hexBytes("2a 02 00 02 00 1b  00 15 00 03 00 00 00 01 00 02"
                                          "00 01 00 0d  0b 00 39 30 00 00 da 07 07 00 c8 00 0a")));
}

}  // namespace
}  // namespace oscartest
