// SPDX-License-Identifier: GPL-3.0-or-later
// Sign-on against servers that differ in what they send: with or without a
// message of the day, with an extra block on every SNAC, and servers that
// fall silent at some step (the watchdog must end the attempt, never wait).

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdlib>

#include "tests/client/ClientHarness.h"
#include "tests/client/LoginSequence.h"

namespace clienttest {
namespace {

using oscartest::Bytes;
using oscartest::ByteWriter;
using oscartest::hexBytes;
using oscartest::ServerAction;

// The versions answer to CLI_FAMILIES; it is used alone, after the message of the day, and as the
// held-back answer that the watchdog test pushes by hand.
const ServerAction kFamilyVersions =
    ServerAction::snac(snac::SRV_FAMILIES2, hexBytes("00 01 00 03 00 13 00 02 00 02 00 01"));
// A message-of-the-day SNAC made of a big-endian 16-bit value and one text TLV; the cases send it
// alone or before the versions, and the client must reach OnLogin either way.
const ServerAction kMessageOfTheDay = ServerAction::snac(
    snac::SRV_MOTD, ByteWriter().be16(4).bytes(oscartest::tlvText(0x0B, "Hi")).take());

// One server variant: Name labels the test instance and its printed value, and Setup changes the
// server before the client connects.
struct TServerCase {
  const char* Name;
  std::function<void(OscarTestServer&)> Setup;
};

// Lets gtest print a failing case by its name rather than by the bytes of the struct.
void PrintTo(const TServerCase& c, std::ostream* os) { *os << c.Name; }

class SignOnVariant : public ::testing::TestWithParam<TServerCase> {};

TEST_P(SignOnVariant, SignsOnWithOneRatesRequest) {
  OscarTestServer server;
  // Setup runs before UseServer and Login, so every answer it installs is in place before the
  // client sends its first frame.
  GetParam().Setup(server);
  TClientHarness h;
  h.UseServer(server);
  // The status then announces no direct connections: their address, port
  // and cookie vary from run to run.
  h.Client.DisableDirectConnections = true;
  // This one contact is why kAddContact1111 appears in the expected sequence.
  h.Client.ContactList = {"1111"};
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin")) << testing::PrintToString(h.Events);
  // OnLogin alone does not show that CLI_READY has reached the server; waiting for it before
  // reading the frames keeps the comparison below from racing the client.
  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY)));
  // The pause gives a second OnLogin or a late extra request time to show up, so the exact checks
  // below can catch it.
  h.Settle(100ms);
  EXPECT_EQ(h.Events, std::vector<std::string>{"OnLogin"});

  // Every frame of the last connection is rendered with HexWithoutSeq, and the whole list must
  // equal the expected sequence, so an extra or repeated frame, such as a second rates request,
  // fails the test.
  const auto connections = server.connections();
  std::vector<std::string> sent;
  for (const auto& frame : connections.back().frames) sent.push_back(HexWithoutSeq(frame));
  EXPECT_EQ(sent, MessagingSequence(
                      {kAddContact1111, kAddInvisibleEmpty, kIdleOff, FullStatus("00 00 00 00")}))
      << "one rates request, whatever the server sent before SRV_RATES";
}

// The first case leaves the server's default answers; the next three replace the CLI_FAMILIES
// answer, and the last adds a block to every SNAC. The final lambda names each instance after
// Name.
INSTANTIATE_TEST_SUITE_P(
    Servers, SignOnVariant,
    ::testing::Values(TServerCase{"VersionsAndMessageOfTheDay", [](OscarTestServer&) {}},
                      TServerCase{"NoMessageOfTheDay",
                                  [](OscarTestServer& s) {
                                    // The server sends only the versions in answer to
                                    // CLI_FAMILIES.
                                    s.answer(ServerRole::Messaging,
                                             FrameMatch::snac(snac::CLI_FAMILIES),
                                             {kFamilyVersions});
                                  }},
                      TServerCase{"MessageOfTheDayOnly",
                                  [](OscarTestServer& s) {
                                    // The server sends only the message of the day in answer to
                                    // CLI_FAMILIES.
                                    s.answer(ServerRole::Messaging,
                                             FrameMatch::snac(snac::CLI_FAMILIES),
                                             {kMessageOfTheDay});
                                  }},
                      TServerCase{"MessageOfTheDayBeforeVersions",
                                  [](OscarTestServer& s) {
                                    // The message of the day comes first here, so the client
                                    // receives it before the versions.
                                    s.answer(ServerRole::Messaging,
                                             FrameMatch::snac(snac::CLI_FAMILIES),
                                             {kMessageOfTheDay, kFamilyVersions});
                                  }},
                      TServerCase{"ExtraBlockOnEverySnac",
                                  [](OscarTestServer& s) { s.setSnacExtraBlock(true); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// A server that never answers one step of the sign-on or registration.
struct TSilentCase {
  const char* Name;
  // Silence picks the step the server withholds; it runs before the client connects.
  std::function<void(OscarTestServer&)> Silence;
  // Register makes the test call RegisterNewUIN instead of Login, and it expects SE_REGISTRATION
  // instead of SE_DROPPED.
  bool Register;
};

void PrintTo(const TSilentCase& c, std::ostream* os) { *os << c.Name; }

class SilentServer : public ::testing::TestWithParam<TSilentCase> {};

TEST_P(SilentServer, TimesOutReportsAndCloses) {
  const TSilentCase& c = GetParam();
  OscarTestServer server;
  c.Silence(server);
  TClientHarness h;
  h.UseServer(server);
  h.Client.ConnectionTimeout = 30;  // replaced by the short one below
  // With an 800 ms watchdog, each silent step ends the attempt after 800 ms rather than after
  // ConnectionTimeout.
  icq::TICQClientTestAccess::SetWatchdogMs(h.Client, 800);
  if (c.Register)
    h.Client.RegisterNewUIN("newpass");
  else
    h.Client.Login(icq::S_ONLINE, false);
  // OnConnectionFailed is the last event expected; Settle afterwards gives a late duplicate time
  // to reach Events before the exact comparison.
  ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed")) << testing::PrintToString(h.Events);
  h.Settle();
  EXPECT_EQ(h.Events, (std::vector<std::string>{
                          "OnError ErrorType=ERR_CONNTIMEOUT ErrorMsg=Connection timed out",
                          "OnConnectionFailed"}));
  EXPECT_FALSE(h.Client.LoggedIn());
  EXPECT_EQ(h.Client.SessionEnd(), c.Register ? icq::SE_REGISTRATION : icq::SE_DROPPED);
  const auto connections = server.connections();
  // back() below needs at least one connection, so the test stops here if the client never
  // connected.
  ASSERT_FALSE(connections.empty());
  const int last = connections.back().id;
  // waitForClose with 0 ms only polls, so WaitUntil repeats it until the close shows or WaitUntil
  // gives up.
  EXPECT_TRUE(h.WaitUntil([&] { return server.waitForClose(last, 0ms); }))
      << "the client closes the connection it gave up on";
}

// role and match are copied into the lambda, so the case stays valid after this call returns; reg
// defaults to a sign-on.
TSilentCase Unanswered(const char* name, ServerRole role, FrameMatch match, bool reg = false) {
  return {name, [role, match](OscarTestServer& s) { s.silence(role, match); }, reg};
}

// An empty onConnect list withholds a greeting, and Unanswered withholds the answer to one client
// frame.
INSTANTIATE_TEST_SUITE_P(
    Steps, SilentServer,
    ::testing::Values(
        TSilentCase{"NoLoginGreeting",
                    [](OscarTestServer& s) { s.onConnect(ServerRole::Login, {}); }, false},
        Unanswered("NoAnswerToSignOn", ServerRole::Login, FrameMatch::channel(1)),
        TSilentCase{"NoMessagingGreeting",
                    [](OscarTestServer& s) { s.onConnect(ServerRole::Messaging, {}); }, false},
        Unanswered("NoAnswerToCookie", ServerRole::Messaging, FrameMatch::channel(1)),
        Unanswered("NoAnswerToFamilies", ServerRole::Messaging,
                   FrameMatch::snac(snac::CLI_FAMILIES)),
        Unanswered("NoAnswerToRatesRequest", ServerRole::Messaging,
                   FrameMatch::snac(snac::CLI_RATESREQUEST)),
        Unanswered("NoAnswerToBosRequest", ServerRole::Messaging,
                   FrameMatch::snac(snac::CLI_REQBOS)),
        TSilentCase{"NoRegistrationGreeting",
                    [](OscarTestServer& s) { s.onConnect(ServerRole::Login, {}); }, true},
        Unanswered("NoAnswerToRegistration", ServerRole::Login,
                   FrameMatch::snac(snac::CLI_REGISTERUSER), true)),
    [](const auto& info) { return std::string(info.param.Name); });

// A slow server that answers every step within the time-out is not cut off,
// however long the whole sign-on takes.
TEST(Watchdog, EachAnsweredStepGetsAWholeTimeOut) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  // Each held-back step below waits 1000 ms, which is under 1500. The two waits together come to
  // more than 2000 ms, so a watchdog that did not restart on each answered step would fire.
  icq::TICQClientTestAccess::SetWatchdogMs(h.Client, 1500);
  // Held back: answers to the steps come only when the test sends them.
  server.silence(ServerRole::Messaging, FrameMatch::snac(snac::CLI_FAMILIES));
  server.silence(ServerRole::Messaging, FrameMatch::snac(snac::CLI_RATESREQUEST));
  h.Client.Login(icq::S_ONLINE, false);
  // The client has now sent CLI_FAMILIES, and the timed wait for its answer starts here.
  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_FAMILIES)));
  h.Settle(1000ms);
  // push sends the held-back answer by hand; the watchdog restarts here, so the next 1000 ms wait
  // stays under the limit.
  server.push(ServerRole::Messaging, {kFamilyVersions});
  ASSERT_TRUE(
      h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_RATESREQUEST)));
  h.Settle(1000ms);
  // A SRV_RATES with a two-byte body is the last held-back answer.
  server.push(ServerRole::Messaging, {ServerAction::snac(snac::SRV_RATES, hexBytes("00 00"))});
  ASSERT_TRUE(h.WaitForEvent("OnLogin")) << testing::PrintToString(h.Events);
  // 1800 ms is longer than the 1500 ms watchdog, so a watchdog still running after OnLogin would
  // add OnError and OnConnectionFailed here.
  h.Settle(1800ms);
  EXPECT_EQ(h.Events, std::vector<std::string>{"OnLogin"}) << "the watchdog ends with the login";
}

// Bad password: the attempt is over, so the client does not wait for the
// server to close the connection.
TEST(LoginAnswer, BadPasswordClosesTheLoginConnection) {
  OscarTestServer server;
  server.setLoginAnswer(oscartest::LoginAnswer::BadPassword);
  TClientHarness h;
  h.UseServer(server);
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
  EXPECT_EQ(h.Client.SessionEnd(), icq::SE_BAD_PASSWORD);
  // front() is the first connection opened, the one that received the bad-password answer; the
  // client has to close it without help from the server.
  const int id = server.connections().front().id;
  EXPECT_TRUE(h.WaitUntil([&] { return server.waitForClose(id, 0ms); }));
}

// The goodbye that ends a session says why; another client with the same
// UIN is a reason that retrying cannot mend.
TEST(SessionEnd, GoodbyeWhileOnlineTellsWhy) {
  // Each pair holds the body of a channel-4 goodbye and the SessionEnd expected for it; only the
  // second body gives SE_OTHER_CLIENT.
  const std::pair<Bytes, icq::TSessionEnd> cases[] = {
      {{}, icq::SE_DROPPED},
      {hexBytes("00 01 00 06 31 32 33 34 35 36 00 09 00 02 00 01"), icq::SE_OTHER_CLIENT},
      {hexBytes("00 09 00 02 00 02"), icq::SE_DROPPED},
  };
  // Each case gets a fresh server and harness, so every goodbye reaches a session that has just
  // logged on.
  for (const auto& [goodbye, end] : cases) {
    OscarTestServer server;
    TClientHarness h;
    h.UseServer(server);
    h.Client.Login(icq::S_ONLINE, false);
    ASSERT_TRUE(h.WaitForEvent("OnLogin"));
    // The goodbye is sent on FLAP channel 4 as a plain body, not as a SNAC.
    server.push(ServerRole::Messaging, {ServerAction::flap(4, goodbye)});
    ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
    EXPECT_EQ(h.Client.SessionEnd(), end) << oscartest::toHex(goodbye);
  }
}

// The socket of this process whose peer is 127.0.0.1:Port, or -1.
int SocketConnectedTo(uint16_t port) {
  // The open descriptors of this process are listed through /proc; if that directory cannot be
  // opened, the result is -1.
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1;
  while (dirent* entry = readdir(dir)) {
    // Entries that are not numbers give 0 from atoi, and the check below skips them together with
    // descriptors 1 and 2.
    const int fd = std::atoi(entry->d_name);
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    // getpeername fails for anything that is not a connected socket, so only connected sockets go
    // on to the port test.
    if (fd <= 2 || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) continue;
    // If several sockets match, the one listed last is returned.
    if (peer.sin_family == AF_INET && ntohs(peer.sin_port) == port) found = fd;
  }
  closedir(dir);
  return found;
}

// A network that vanishes without a FIN is noticed by TCP keep-alive probes
// within about two minutes.
TEST(ServerConnection, ProbesAnIdleNetwork) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  const int fd = SocketConnectedTo(server.messagingPort());
  ASSERT_GE(fd, 0);
  // If getsockopt fails, value keeps -1, which fails every expectation below.
  const auto option = [fd](int level, int name) {
    int value = -1;
    socklen_t len = sizeof value;
    getsockopt(fd, level, name, &value, &len);
    return value;
  };
  EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
  // 60 s idle, then 6 probes 10 s apart: 60 + 6 × 10 = 120 s, the two minutes named above.
  EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPIDLE), 60);
  EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPINTVL), 10);
  EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPCNT), 6);
}

}  // namespace
}  // namespace clienttest
