// Two velmo-cli processes on one loopback server that relays between their
// sessions: a message with Cyrillic text each way, and status changes.

#include <gtest/gtest.h>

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

// SRV_RECVMSG on channel 1 from Sender, for the text of a CLI_SENDMSG.
std::optional<Bytes> RelayedMessage(const ClientFrame& sent, const std::string& sender) {
  ByteReader r(sent.snacData());
  r.skip(8);
  if (r.be16() != 1) return std::nullopt;
  r.skip(r.u8());  // recipient
  if (r.be16() != 2) return std::nullopt;
  r.be16();
  r.skip(4 + 1);   // capabilities fragment
  if (r.be16() != 0x0101) return std::nullopt;
  const size_t length = r.be16();
  r.skip(4);       // character set
  const Bytes text = r.bytes(length - 4);
  ByteWriter w;
  w.hex("11 22 33 44 55 66 00 00").be16(1).u8(sender.size()).text(sender).be16(0).be16(0);
  w.be16(2).be16(4 + 1 + 4 + 4 + text.size());
  w.hex("05 01 00 01 01 01 01").be16(text.size() + 4).be16(0).be16(0).bytes(text);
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
        for (; done < sessions[i].frames.size(); ++done) Forward(sessions[i].frames[done], Uins[i], other);
      }
      if (sessions.size() < 2)
        for (const auto& session : sessions) Done[session.id] = session.frames.size();
    }
  }
  void Forward(const ClientFrame& frame, const std::string& sender, int to) {
    std::optional<Bytes> body;
    uint16_t subtype = 0;
    if (frame.isSnac() && frame.family() == 4 && frame.subtype() == 6) {
      body = RelayedMessage(frame, sender);
      subtype = 7;
    } else if (frame.isSnac() && frame.family() == 1 && frame.subtype() == 0x1E) {
      body = RelayedStatus(frame, sender);
      subtype = 0x0B;
    }
    if (body) Server.pushTo(to, {ServerAction::snac(subtype == 7 ? 4 : 3, subtype, *body)});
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

TEST(VelmoCli, TwoUsersExchangeCyrillicMessagesAndSeeStatusChanges) {
  OscarTestServer server;
  TRelay relay(server, {"111111", "222222"});
  auto alice = StartCli(server, "111111");
  alice->Write("login\n");
  ASSERT_FALSE(NextEventNamed(*alice, "OnLogin").is_null());
  auto bob = StartCli(server, "222222");
  bob->Write("login\n");
  ASSERT_FALSE(NextEventNamed(*bob, "OnLogin").is_null());

  alice->Write("msg 222222 Привет, мир!\n");
  EXPECT_EQ(NextEventNamed(*bob, "OnMessageRecv"),
            json({{"event", "OnMessageRecv"}, {"Msg", "Привет, мир!"}, {"UIN", "111111"}}));
  bob->Write("msg 111111 Салам, как дела?\n");
  EXPECT_EQ(NextEventNamed(*alice, "OnMessageRecv"),
            json({{"event", "OnMessageRecv"}, {"Msg", "Салам, как дела?"}, {"UIN", "222222"}}));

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
