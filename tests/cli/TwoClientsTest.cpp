// SPDX-License-Identifier: GPL-3.0-or-later
// Two velmo-cli processes on one loopback server that relays between their
// sessions: messages each way in both character sets, and status changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliArgs.h"
#include "tests/support/OscarTestServer.h"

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

// SRV_RECVMSG on channel 1 from Sender, for the text of a CLI_SENDMSG.
std::optional<Bytes> RelayedMessage(const ClientFrame& sent, const std::string& sender) {
  ByteReader r(sent.snacData());
  r.skip(8);
  if (r.be16() != 1) return std::nullopt;
  r.skip(r.u8());  // recipient
  if (r.be16() != 2) return std::nullopt;
  r.be16();
  r.skip(4 + 1);  // capabilities fragment
  if (r.be16() != 0x0101) return std::nullopt;
  const size_t length = r.be16();
  const uint16_t charSet = r.be16();
  const uint16_t subset = r.be16();
  const Bytes text = r.bytes(length - 4);
  ByteWriter w;
  w.hex("11 22 33 44 55 66 00 00").be16(1).u8(sender.size()).text(sender).be16(0).be16(0);
  w.be16(2).be16(4 + 1 + 4 + 4 + text.size());
  w.hex("05 01 00 01 01 01 01").be16(text.size() + 4).be16(charSet).be16(subset).bytes(text);
  return w.take();
}

// SRV_USERONLINE of Sender for the status of a CLI_SETSTATUS. The status of
// the login (with its direct-connection block) is not passed on, so that
// each side sees only the changes the test makes.
std::optional<Bytes> RelayedStatus(const ClientFrame& sent, const std::string& sender) {
  if (oscartest::findTlv(sent.snacData(), 0, 0x0C)) return std::nullopt;
  const auto status = oscartest::findTlv(sent.snacData(), 0, 6);
  if (!status) return std::nullopt;
  ByteWriter w;
  w.u8(sender.size()).text(sender).be16(0).be16(1).bytes(oscartest::tlv(6, *status));
  return w.take();
}

// Passes each session's messages and status changes to the other session;
// the first messaging connection belongs to UINs[0], the second to UINs[1].
class TRelay {
 public:
  TRelay(OscarTestServer& server, std::vector<std::string> uins)
      : Server(server), Uins(std::move(uins)), Thread([this] { Run(); }) {}
  ~TRelay() {
    Stop = true;
    Thread.join();
  }

 private:
  void Run() {
    size_t seen = 0;
    while (!Stop) {
      if (!Server.waitForFrame(ServerRole::Messaging, FrameMatch::any(), 50ms, seen + 1)) continue;
      std::vector<oscartest::ConnectionLog> sessions;
      for (auto& connection : Server.connections())
        if (connection.role == ServerRole::Messaging) sessions.push_back(std::move(connection));
      seen = 0;
      for (size_t i = 0; i < sessions.size(); ++i) {
        seen += sessions[i].frames.size();
        if (sessions.size() < 2 || i > 1) continue;
        const int other = sessions[1 - i].id;
        auto& done = Done[sessions[i].id];
        for (; done < sessions[i].frames.size(); ++done)
          Forward(sessions[i].frames[done], Uins[i], other);
      }
      if (sessions.size() < 2)
        for (const auto& session : sessions) Done[session.id] = session.frames.size();
    }
  }
  void Forward(const ClientFrame& frame, const std::string& sender, int to) {
    std::optional<Bytes> body;
    icq::TSnacId relayed;
    if (frame.snacId() == snac::CLI_SENDMSG) {
      body = RelayedMessage(frame, sender);
      relayed = snac::SRV_RECVMSG;
    } else if (frame.snacId() == snac::CLI_SETSTATUS) {
      body = RelayedStatus(frame, sender);
      relayed = snac::SRV_USERONLINE;
    }
    if (body) Server.pushTo(to, {ServerAction::snac(relayed, *body)});
  }

  OscarTestServer& Server;
  std::vector<std::string> Uins;
  std::map<int, size_t> Done;
  std::atomic<bool> Stop{false};
  std::thread Thread;
};

std::unique_ptr<TChildProcess> StartCli(const OscarTestServer& server, const std::string& uin) {
  return std::make_unique<TChildProcess>(CliArgs(server, {}, uin));
}

// The next event of that name, skipping others (bounded by the timeout).
json NextEventNamed(TChildProcess& cli, const std::string& name) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto line = cli.ReadLine(10s);
    if (!line) break;
    const json event = json::parse(*line);
    if (event["event"] == name) return event;
  }
  return json();
}

// Character set and text bytes of every channel-1 message the server got.
std::vector<std::pair<uint16_t, Bytes>> SentTexts(OscarTestServer& server) {
  std::vector<std::pair<uint16_t, Bytes>> texts;
  for (const auto& connection : server.connections())
    for (const auto& frame : connection.frames) {
      if (frame.snacId() != snac::CLI_SENDMSG) continue;
      ByteReader r(frame.snacData());
      r.skip(8);
      if (r.be16() != 1) continue;
      r.skip(r.u8());
      r.skip(2 + 2 + 4 + 1 + 2);  // TLV 2 header, capabilities fragment, fragment id
      const size_t length = r.be16();
      const uint16_t charSet = r.be16();
      r.skip(2);
      texts.emplace_back(charSet, r.bytes(length - 4));
    }
  return texts;
}

TEST(VelmoCli, TwoUsersExchangeUnicodeAndCodePageMessagesAndSeeStatusChanges) {
  OscarTestServer server;
  TRelay relay(server, {"111111", "222222"});
  auto alice = StartCli(server, "111111");
  alice->Write("login\n");
  ASSERT_FALSE(NextEventNamed(*alice, "OnLogin").is_null());
  auto bob = StartCli(server, "222222");
  bob->Write("login\n");
  ASSERT_FALSE(NextEventNamed(*bob, "OnLogin").is_null());

  const std::string azerbaijani = "Salam, dünya! Şəki, ağ gözəl, ılıq çay — Привет 👋";
  alice->Write("msg 222222 " + azerbaijani + "\n");
  EXPECT_EQ(NextEventNamed(*bob, "OnMessageRecv"),
            json({{"event", "OnMessageRecv"}, {"Msg", azerbaijani}, {"UIN", "111111"}}));
  bob->Write("msg 111111 " + azerbaijani + "\n");
  EXPECT_EQ(NextEventNamed(*alice, "OnMessageRecv"),
            json({{"event", "OnMessageRecv"}, {"Msg", azerbaijani}, {"UIN", "222222"}}));
  alice->Write("msg 222222 Привет, мир\n");
  EXPECT_EQ(NextEventNamed(*bob, "OnMessageRecv"),
            json({{"event", "OnMessageRecv"}, {"Msg", "Привет, мир"}, {"UIN", "111111"}}));

  // The server got the Azerbaijani text twice in UCS-2 and the Russian one
  // once in Windows-1251 (sorted: the log lists one session after the other).
  const std::string ucs2 =  // the wave as a surrogate pair at the end
      "00 53 00 61 00 6c 00 61 00 6d 00 2c 00 20 00 64 00 fc 00 6e 00 79 00 61 00 21 00 20 "
      "01 5e 02 59 00 6b 00 69 00 2c 00 20 00 61 01 1f 00 20 00 67 00 f6 00 7a 02 59 00 6c "
      "00 2c 00 20 01 31 00 6c 01 31 00 71 00 20 00 e7 00 61 00 79 00 20 20 14 00 20 04 1f "
      "04 40 04 38 04 32 04 35 04 42 00 20 d8 3d dc 4b";
  std::vector<std::pair<uint16_t, std::string>> sent;
  for (const auto& [charSet, text] : SentTexts(server))
    sent.emplace_back(charSet, oscartest::toHex(text));
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::pair<uint16_t, std::string>>{
                      {0, "cf f0 e8 e2 e5 f2 2c 20 ec e8 f0"}, {2, ucs2}, {2, ucs2}}));

  alice->Write("status away\n");
  EXPECT_EQ(NextEventNamed(*bob, "OnStatusChange"),
            json({{"event", "OnStatusChange"}, {"UIN", "111111"}, {"Status", 1}}));
  bob->Write("status dnd\n");
  EXPECT_EQ(NextEventNamed(*alice, "OnStatusChange"),
            json({{"event", "OnStatusChange"}, {"UIN", "222222"}, {"Status", 0x13}}));

  alice->Write("quit\n");
  bob->Write("quit\n");
  EXPECT_EQ(alice->Wait(10s), 0);
  EXPECT_EQ(bob->Wait(10s), 0);
}

}  // namespace
}  // namespace clitest
