// SPDX-License-Identifier: GPL-3.0-or-later
// Successful logins against the loopback server over a direct connection:
// the exact frames of the sign-on, the redirect and the session set-up, the
// routing of frames once online, status changes, log-off and registration.

#include "tests/client/LoggedInClient.h"
#include "tests/client/LoginSequence.h"

namespace clienttest {
namespace {

using oscartest::hexBytes;
using oscartest::ServerAction;
using oscartest::serverReplyData;
using oscartest::snacFrame;

// Follows one sign-on through both connections: the login connection must carry exactly CLI_IDENT
// and CLI_GOODBYE, and the messaging connection opened after the redirect must present the cookie
// the server issued.
TEST(Login, SignOnFramesOnTheLoginServer) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  // The goodbye leaves from the old socket while the new one signs on: it is
  // complete only once that socket has closed.
  const int loginId = server.connections().front().id;
  // Polling with a zero timeout inside WaitUntil repeats the check until it holds; counting the
  // frames before the close could see only CLI_IDENT and fail the size check below.
  ASSERT_TRUE(h.WaitUntil([&] { return server.waitForClose(loginId, 0ms); }))
      << "the login connection is closed at the redirect";

  // Read again after the close so the copy holds the final frame list; the earlier copy only
  // served to find the id.
  const auto login = server.connections().front();
  ASSERT_EQ(login.role, ServerRole::Login);
  ASSERT_EQ(login.frames.size(), 2u);
  // CLI_IDENT for 123456 / "secret" (roasted: 80 43 e2 b6 5c f2).
  EXPECT_EQ(
      HexWithoutSeq(login.frames[0]),
      "2a 01 __ __ 00 81 00 00 00 01"
      " 00 01 00 06 31 32 33 34 35 36"
      " 00 02 00 06 80 43 e2 b6 5c f2"
      " 00 03 00 33 49 43 51 20 49 6e 63 2e 20 2d 20 50 72 6f 64 75 63 74 20 6f 66 20"
      " 49 43 51 20 28 54 4d 29 2e 32 30 30 33 62 2e 35 2e 35 36 2e 31 2e 33 39 31 36 2e 38 35"
      " 00 16 00 02 01 0a 00 17 00 02 00 05 00 18 00 02 00 25 00 19 00 02 00 01"
      " 00 1a 00 02 0e 90 00 14 00 04 00 00 00 55 00 0f 00 02 65 6e 00 0e 00 02 75 73");
  // In every expected hex string "__ __" stands where the two bytes HexWithoutSeq leaves out would
  // be, so only the channel, length and body are compared.
  EXPECT_EQ(HexWithoutSeq(login.frames[1]), "2a 04 __ __ 00 00") << "CLI_GOODBYE";

  const auto messaging = server.waitForConnection(ServerRole::Messaging);
  ASSERT_TRUE(messaging);
  const auto cookieFrame = server.waitForFrame(ServerRole::Messaging, FrameMatch::channel(1));
  ASSERT_TRUE(cookieFrame);
  // The expected body is a fixed eight-byte prefix followed by the server's own cookie, so a
  // cookie cut short, padded or altered by the client fails the byte-for-byte comparison.
  oscartest::Bytes expected = hexBytes("00 00 00 01 00 06 01 00");
  expected.insert(expected.end(), server.cookie().begin(), server.cookie().end());
  EXPECT_EQ(cookieFrame->data(), expected) << "CLI_COOKIE carries the redirect's cookie";
}

// One sign-on scenario: Status and BirthDay go to Login, the three lists are set on the client
// beforehand, and Uploads holds the hex, sequence left out, of each frame the lists, idle state
// and status should produce.
struct TSessionCase {
  const char* Name;
  uint32_t Status;
  bool BirthDay;
  std::vector<std::string> Contacts, Visible, Invisible;
  std::vector<std::string> Uploads;  // frames between CLI_SETUSERINFO and CLI_READY
};

// Lets GoogleTest name a failing case by its Name rather than dumping the struct's bytes.
void PrintTo(const TSessionCase& c, std::ostream* os) { *os << c.Name; }

class LoginSession : public ::testing::TestWithParam<TSessionCase> {};

// Compares the messaging connection's complete frame list with the expected sign-on sequence, so
// an extra, missing or reordered frame fails as well as a wrong one.
TEST_P(LoginSession, UploadsListsIdleAndStatusThenReady) {
  const TSessionCase& c = GetParam();
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  // The status then announces no direct connections: their address, port
  // and cookie vary from run to run.
  h.Client.DisableDirectConnections = true;
  h.Client.ContactList = c.Contacts;
  h.Client.VisibleList = c.Visible;
  h.Client.InvisibleList = c.Invisible;
  h.Client.Login(c.Status, c.BirthDay);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  EXPECT_TRUE(h.Client.LoggedIn());
  // Exactly one event: sign-on raises nothing besides OnLogin, whatever the lists hold.
  EXPECT_EQ(h.Events, std::vector<std::string>{"OnLogin"});

  // CLI_READY closes the session set-up, so once it has arrived every frame the comparison below
  // expects is already recorded.
  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY)));
  const auto connections = server.connections();
  std::vector<std::string> sent;
  // The messaging connection is the last one opened, after the redirect away from the login
  // connection.
  for (const auto& frame : connections.back().frames) sent.push_back(HexWithoutSeq(frame));
  // MessagingSequence places the case's uploads among the fixed set-up frames, between
  // CLI_SETUSERINFO and CLI_READY as the Uploads field says.
  EXPECT_EQ(sent, MessagingSequence(c.Uploads));
  // The login connection's goodbye may still be on its way.
  const int loginId = connections.front().id;
  ASSERT_TRUE(h.WaitUntil([&] { return server.waitForClose(loginId, 0ms); }));
  // Run only after the login connection has closed, so its goodbye is among the frames
  // ExpectConsecutiveSequence looks at.
  ExpectConsecutiveSequence(server.connections());
}

// Read across the cases: when not invisible the invisible list is uploaded and the visible one is
// not, when invisible it is the other way round; an empty list still goes out as an empty frame;
// away turns idle on; and a contact that is not a number is left out, so only 1111 goes up. The
// status words differ per case: 00 00 00 00 online, 00 08 00 01 away with the birthday flag, 00 00
// 01 00 invisible.
INSTANTIATE_TEST_SUITE_P(Cases, LoginSession,
                         ::testing::Values(TSessionCase{"OnlineWithContactsAndInvisibleList",
                                                        icq::S_ONLINE,
                                                        false,
                                                        {"1111", "2222"},
                                                        {"4444"},
                                                        {"3333"},
                                                        {kAddContact1111And2222, kAddInvisible3333,
                                                         kIdleOff, FullStatus("00 00 00 00")}},
                                           TSessionCase{"AwayOnBirthdayWithEmptyLists",
                                                        icq::S_AWAY,
                                                        true,
                                                        {},
                                                        {},
                                                        {},
                                                        {kAddInvisibleEmpty, kIdleOn,
                                                         FullStatus("00 08 00 01")}},
                                           TSessionCase{"InvisibleSkipsAContactThatIsNoNumber",
                                                        icq::S_INVISIBLE,
                                                        false,
                                                        {"1111", "not-a-uin"},
                                                        {"4444"},
                                                        {"3333"},
                                                        {kAddContact1111, kAddVisible4444, kIdleOff,
                                                         FullStatus("00 00 01 00")}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Lists longer than one packet holds go out over as many frames as they
// need, whole, at sign-on and when going invisible.
TEST(Login, LongListsReachTheServerWhole) {
  // Every number has nine digits, so each entry takes ten bytes: 5000 contacts make 50000 bytes
  // and 1500 visible entries 15000, both over the 8192-byte frame limit checked below, so at least
  // seven and two frames are needed.
  std::vector<std::string> contacts, visible;
  for (uint32_t i = 0; i < 5000; ++i) contacts.push_back(std::to_string(100000000 + i));
  for (uint32_t i = 0; i < 1500; ++i) visible.push_back(std::to_string(200000000 + i));
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.DisableDirectConnections = true;
  h.Client.ContactList = contacts;
  h.Client.VisibleList = visible;
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY)));
  // Going invisible is what uploads the visible list; the sign-on as online sends only the
  // contacts, as the first session case shows.
  h.Client.ChangeStatus(icq::S_INVISIBLE);
  // Count 2: the first CLI_SETSTATUS went out at sign-on, the second belongs to this change.
  ASSERT_TRUE(
      h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_SETSTATUS), 2));

  // Collects the numbers from every channel-2 frame with the given SNAC id on the messaging
  // connection, in the order sent, checking on the way that no frame exceeds 8192 bytes.
  const auto uinsIn = [&](icq::TSnacId id) {
    std::vector<std::string> uins;
    const auto connections = server.connections();
    for (const auto& frame : connections.back().frames) {
      if (frame.channel() != 2 || frame.snacId() != id) continue;
      EXPECT_LE(frame.raw().size(), 8192u);
      const oscartest::Bytes data = frame.snacData();
      // Entries are a length byte followed by that many characters: for "100000000" the byte is 9,
      // so at advances by 10 to the next entry.
      for (size_t at = 0; at < data.size(); at += 1 + data[at])
        uins.emplace_back(reinterpret_cast<const char*>(data.data() + at + 1), data[at]);
    }
    return uins;
  };
  // Exact equality means each number went out once and in order: nothing was lost at a frame
  // boundary, and neither list was sent a second time.
  EXPECT_EQ(uinsIn(snac::CLI_ADDCONTACT), contacts);
  EXPECT_EQ(uinsIn(snac::CLI_ADDVISIBLE), visible);
  // PrintToString shows the recorded events when anything besides OnLogin was raised.
  EXPECT_TRUE(h.Events == std::vector<std::string>{"OnLogin"}) << testing::PrintToString(h.Events);
  // The goodbye leaves from the login connection, which keeps its own pace.
  const int loginId = server.connections().front().id;
  ASSERT_TRUE(h.WaitUntil([&] { return server.waitForClose(loginId, 0ms); }));
  ExpectConsecutiveSequence(server.connections());
}

using OnlineSession = LoggedInClient;

// Each frame is pushed in order and only the last raises an event, so once it is seen the earlier
// ones have been read; Settle then gives stray events time to show.
TEST_F(OnlineSession, IgnoresUnknownFramesAndRoutesKnownOnes) {
  server.push(ServerRole::Messaging, hexBytes("2a 05 00 63 00 00"));  // keep-alive
  server.push(ServerRole::Messaging, snacFrame(100, snac::SRV_SETINTERVAL, hexBytes("00 3c")));
  // A SNAC id with no handler: it must be skipped without ending the session or raising anything.
  constexpr icq::TSnacId kUnrouted{0x0003, 0x000F};
  server.push(ServerRole::Messaging, snacFrame(101, kUnrouted, {}));
  // A meta reply whose first TLV is not 1 is dropped whole.
  server.push(
      ServerRole::Messaging,
      snacFrame(102, snac::SRV_FROMICQSRV, hexBytes("00 02 00 0a 08 00 40 e2 01 00 42 00 02 00")));
  server.push(ServerRole::Messaging,
              snacFrame(103, snac::SRV_USEROFFLINE, hexBytes("04 37 37 37 37 00 00")));
  ASSERT_TRUE(h.WaitForEvent("OnUserOffline UIN=7777"));
  h.Settle();
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnUserOffline UIN=7777"}));
  // A zero wait checks the frames already recorded: the dropped meta reply must not have led to
  // any request to the server.
  EXPECT_FALSE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_TOICQSRV), 0ms));
}

// The reply quotes 3, the sequence the second request carried, yet the acknowledgement still goes
// out with 2, so its sequence is not copied from the reply.
TEST_F(OnlineSession, DoneOfflineMessagesAcknowledgesWithSequenceTwo) {
  h.Client.RequestOfflineMessages();
  h.Client.RequestOfflineMessages();
  const auto second = Next(FrameMatch::serverRequest(60), 2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->requestSeq(), 3);
  server.push(ServerRole::Messaging,
              snacFrame(100, snac::SRV_FROMICQSRV, serverReplyData(123456, 66, 3, hexBytes("00"))));
  const auto ack = Next(FrameMatch::serverRequest(62));
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->requestSeq(), 2);
}

// Each step's frames are compared exactly, so a status change must send only the idle or list
// frame it needs: flags alone send nothing, going invisible sends an empty visible list, leaving
// it an empty invisible list.
TEST_F(OnlineSession, ChangeStatusSendsOnlyWhatTheChangeNeeds) {
  struct TStep {
    uint32_t Status;
    std::vector<std::string> Frames;
  };
  const std::vector<TStep> steps = {
      {icq::S_AWAY, {kIdleOn, ShortStatus("00 00 00 01")}},
      {icq::S_AWAY | 0x10000000, {}},  // flags alone are not sent
      {icq::S_ONLINE, {kIdleOff, ShortStatus("00 00 00 00")}},
      {icq::S_INVISIBLE, {kAddVisibleEmpty, ShortStatus("00 00 01 00")}},
      {icq::S_OCCUPIED, {kAddInvisibleEmpty, ShortStatus("00 00 00 11")}},
  };
  size_t before = server.connections().back().frames.size();
  for (const auto& step : steps) {
    h.Client.ChangeStatus(step.Status);
    h.Client.SendKeepAlive();  // a marker after the step's frames
    // Waits for this step's keep-alive: for the third step the pointer difference is 2, so the
    // third channel-5 frame is wanted.
    const auto marker = Next(FrameMatch::channel(5), &step - &steps[0] + 1);
    ASSERT_TRUE(marker);
    const auto frames = server.connections().back().frames;
    std::vector<std::string> sent;
    // From the first frame after the previous marker up to, but not including, this step's marker;
    // an empty range is what the flags-only step expects.
    for (size_t i = before; i + 1 < frames.size(); ++i) sent.push_back(HexWithoutSeq(frames[i]));
    EXPECT_EQ(sent, step.Frames) << "status " << std::hex << step.Status;
    EXPECT_EQ(HexWithoutSeq(frames.back()), "2a 05 __ __ 00 00");
    // Counts the marker just checked, so the next step starts after it.
    before = frames.size();
  }
  // The reported status is exactly the last one asked for, with no flag left from the second step.
  EXPECT_EQ(h.Client.CurrentStatus(), icq::S_OCCUPIED);
}

TEST_F(OnlineSession, LogOffSendsTheLogOffFrameAndReportsTheEnd) {
  const int id = server.connections().back().id;
  h.Client.LogOff();
  // Checked straight after the call, without waiting: LogOff clears the logged-in state and raises
  // its three events before it returns.
  EXPECT_FALSE(h.Client.LoggedIn());
  EXPECT_EQ(h.Events,
            (std::vector<std::string>{"OnConnectionFailed", "OnConnectionFailed", "OnLogOff"}));
  const auto logOff = Next(FrameMatch::channel(1), 2);
  ASSERT_TRUE(logOff);
  EXPECT_EQ(HexWithoutSeq(*logOff), "2a 01 __ __ 00 00");
  EXPECT_TRUE(h.WaitUntil([&] { return server.waitForClose(id, 0ms); }));
  h.Settle();
  // After Settle the count is still three: closing the socket later raises no further event.
  EXPECT_EQ(h.Events.size(), 3u) << "nothing follows the log-off";
}

// Runs a registration against the server's default answer: the client reports the new number, says
// goodbye and closes the connection itself.
TEST(Registration, NewUinIsReported) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  h.Client.RegisterNewUIN("newpass");
  ASSERT_TRUE(h.WaitForEvent("OnNewUINRegistered UIN=123456789"));
  // The answer ends the registration: the client says goodbye and closes,
  // whether or not the server would.
  const int id = server.connections().front().id;
  ASSERT_TRUE(h.WaitUntil([&] { return server.waitForClose(id, 0ms); }));
  h.Settle();
  EXPECT_EQ(h.Events,
            (std::vector<std::string>{"OnNewUINRegistered UIN=123456789", "OnConnectionFailed"}));
  // SE_REGISTRATION marks the end as the registration finishing, even though OnConnectionFailed
  // was raised.
  EXPECT_EQ(h.Client.SessionEnd(), icq::SE_REGISTRATION) << "nothing to retry";
  const auto frames = server.connections().front().frames;
  // Exactly CLI_HELLO, CLI_REGISTERUSER and CLI_GOODBYE, in that order, on the one connection.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(HexWithoutSeq(frames[2]), "2a 04 __ __ 00 00") << "CLI_GOODBYE";
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(HexWithoutSeq(frames[0]), "2a 01 __ __ 00 04 00 00 00 01") << "CLI_HELLO";
  EXPECT_EQ(frames[1].snacId(), snac::CLI_REGISTERUSER);
  // These are the ASCII bytes of "newpass", the password given to RegisterNewUIN.
  EXPECT_NE(frames[1].hex().find("6e 65 77 70 61 73 73"), std::string::npos)
      << "CLI_REGISTERUSER carries the password";
  EXPECT_FALSE(h.Client.LoggedIn());
}

TEST(Registration, RefusalIsReportedAndTheServersGoodbyeEndsTheConnection) {
  OscarTestServer server;
  // Replaces the server's answer to CLI_REGISTERUSER with a refusal followed by a channel-4 frame,
  // so here the server ends the connection.
  server.answer(ServerRole::Login, FrameMatch::snac(snac::CLI_REGISTERUSER),
                {ServerAction::snac(snac::SRV_REGREFUSED, {}), ServerAction::flap(4, {})});
  TClientHarness h;
  h.UseServer(server);
  h.Client.RegisterNewUIN("newpass");
  ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
  h.Settle();
  // The refusal event comes before OnConnectionFailed, and no new number is reported.
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnNewUINRefused", "OnConnectionFailed"}));
}

}  // namespace
}  // namespace clienttest
