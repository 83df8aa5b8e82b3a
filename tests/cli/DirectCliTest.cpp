// SPDX-License-Identifier: GPL-3.0-or-later
// Two velmo-cli processes with direct connections on: the server announces
// each to the other with the port from its status, and a test peer calls one
// of them as the other and delivers a message over the direct connection.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliArgs.h"
#include "tests/support/OscarTestServer.h"
#include "tests/support/PeerClient.h"

namespace clitest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using oscartest::ByteReader;
using oscartest::Bytes;
using oscartest::ByteWriter;
using oscartest::ClientFrame;
using oscartest::FrameMatch;
using oscartest::OscarTestServer;
using oscartest::ServerAction;
using oscartest::ServerRole;
namespace snac = icq::snac;

std::unique_ptr<TChildProcess> StartDirectCli(const OscarTestServer& server,
                                              const std::string& uin) {
  auto args = CliArgs(server, {}, uin);
  args.erase(std::find(args.begin(), args.end(), "--no-direct"));
  return std::make_unique<TChildProcess>(args);
}

json NextLine(TChildProcess& cli, const std::function<bool(const json&)>& wanted) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto line = cli.ReadLine(10s);
    if (!line) break;
    const json parsed = json::parse(*line);
    if (wanted(parsed)) return parsed;
  }
  return json();
}
json NextEvent(TChildProcess& cli, const std::string& name) {
  return NextLine(cli, [&](const json& j) { return j.value("event", "") == name; });
}
json NextPeers(TChildProcess& cli) {
  cli.Write("peers\n");
  return NextLine(cli, [](const json& j) { return j.contains("peers"); });
}

// The direct-connection block of a session's login status.
struct TAnnounced {
  int Connection = 0;
  Bytes DirectInfo;  // TLV 0x0C's value
  uint16_t Port = 0;
  uint32_t Cookie = 0;  // as a receiver reads it (little-endian)
};

TAnnounced LoginStatus(OscarTestServer& server, int sessionIndex) {
  TAnnounced out;
  const auto frame =
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_SETSTATUS), 10s,
                          static_cast<size_t>(sessionIndex + 1));
  if (!frame) return out;
  int index = 0;
  for (const auto& connection : server.connections()) {
    if (connection.role != ServerRole::Messaging) continue;
    if (index++ == sessionIndex) out.Connection = connection.id;
  }
  out.DirectInfo = oscartest::findTlv(frame->snacData(), 0, 0x0C).value_or(Bytes{});
  ByteReader r(out.DirectInfo, 4);
  out.Port = static_cast<uint16_t>(r.be32());
  r.skip(3);
  out.Cookie = r.le32();
  return out;
}

// SRV_USERONLINE of Uin with its announced block, reachable on loopback.
Bytes UserOnline(const std::string& uin, const TAnnounced& announced) {
  ByteWriter w;
  w.u8(uin.size()).text(uin).be16(0).be16(2);
  w.bytes(oscartest::tlv(0x0C, announced.DirectInfo));
  w.bytes(oscartest::tlv(0x0A, oscartest::hexBytes("7f 00 00 01")));
  return w.take();
}

TEST(VelmoCli, MessageOverADirectConnection) {
  OscarTestServer server;
  auto alice = StartDirectCli(server, "111111");
  alice->Write("login\n");
  ASSERT_FALSE(NextEvent(*alice, "OnLogin").is_null());
  const TAnnounced aliceStatus = LoginStatus(server, 0);
  auto bob = StartDirectCli(server, "222222");
  bob->Write("login\n");
  ASSERT_FALSE(NextEvent(*bob, "OnLogin").is_null());
  const TAnnounced bobStatus = LoginStatus(server, 1);
  ASSERT_NE(aliceStatus.Port, 0);
  ASSERT_NE(bobStatus.Port, 0);
  ASSERT_NE(aliceStatus.Port, bobStatus.Port);

  server.pushTo(bobStatus.Connection,
                {ServerAction::snac(snac::SRV_USERONLINE, UserOnline("111111", aliceStatus))});
  server.pushTo(aliceStatus.Connection,
                {ServerAction::snac(snac::SRV_USERONLINE, UserOnline("222222", bobStatus))});
  ASSERT_FALSE(NextEvent(*bob, "OnOnlineInfo").is_null());
  ASSERT_FALSE(NextEvent(*alice, "OnOnlineInfo").is_null());
  const json expected = {{"peers",
                          {{{"UIN", 111111},
                            {"ExternalIP", "127.0.0.1"},
                            {"InternalIP", "127.0.0.1"},
                            {"Port", aliceStatus.Port},
                            {"Established", false}}}}};
  auto bobPeers = NextPeers(*bob);
  bobPeers["peers"][0]["InternalIP"] = "127.0.0.1";  // the host's own address
  EXPECT_EQ(bobPeers, expected);
  EXPECT_EQ(NextPeers(*alice)["peers"][0]["Port"], bobStatus.Port);

  // The peer calls Bob as Alice, with the cookie the server announced for her.
  peertest::TPeerClient peer;
  ASSERT_TRUE(peer.Connect(bobStatus.Port));
  ASSERT_TRUE(peer.Handshake({.RecipientUIN = 222222,
                              .Port = aliceStatus.Port,
                              .SenderUIN = 111111,
                              .Cookie = aliceStatus.Cookie}));
  EXPECT_EQ(NextPeers(*bob)["peers"][0]["Established"], true);

  peer.SendBody(peertest::ScrambledTextMessage(42, "Salam, Bob"));
  EXPECT_EQ(NextEvent(*bob, "OnMessageRecv"),
            json({{"event", "OnMessageRecv"}, {"Msg", "Salam, Bob"}, {"UIN", "111111"}}));
  auto ack = peer.ReadBody();
  ASSERT_TRUE(ack);
  EXPECT_EQ(peertest::UnscrambleMsg(*ack)->Seq, 42);

  bob->Write("away-text Bu gun yoxam\n");
  // Commands run in order: once the peers answer is out, the text is set.
  // The peer's request travels another road and could overtake it.
  ASSERT_TRUE(NextPeers(*bob).contains("peers"));
  peer.SendBody(peertest::Scrambled(peertest::PeerMsgBody(2030, 43, 0x03E8, {0, 0, 1, 0, 0})));
  auto reply = peer.ReadBody();
  ASSERT_TRUE(reply);
  const auto decoded = peertest::UnscrambleMsg(*reply);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Seq, 43);
  ASSERT_GE(decoded->Payload.size(), 5u);
  const std::string payload(decoded->Payload.begin() + 4, decoded->Payload.end() - 1);
  EXPECT_EQ(payload, "Bu gun yoxam");

  alice->Write("quit\n");
  bob->Write("quit\n");
  EXPECT_EQ(alice->Wait(10s), 0);
  EXPECT_EQ(bob->Wait(10s), 0);
}

}  // namespace
}  // namespace clitest
