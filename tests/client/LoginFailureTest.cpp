// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a login or a session can end badly: each case must report its
// events exactly once, leave the client offline and not hang.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "tests/client/ClientHarness.h"

namespace clienttest {
namespace {

using oscartest::Bytes;
using oscartest::LoginAnswer;
using oscartest::ServerAction;

// Event texts as the harness records them. Several answers share these, because different
// malformed replies end in the same error.
const std::string kMalformedLogin =
    "OnError ErrorType=ERR_PROTOCOL ErrorMsg=Received malformed login packet";
const std::string kTooLong =
    "OnError ErrorType=ERR_PROTOCOL ErrorMsg=Length of incoming packet exceeds maximum supported "
    "by protocol";
const std::string kBadMarker = "OnError ErrorType=ERR_PROTOCOL ErrorMsg=Received malformed packet";
const std::string kServerClosed =
    "OnError ErrorType=ERR_SOCKET ErrorMsg=Connection closed by the server";

// A loopback port with nobody listening.
uint16_t ClosedPort() {
  // The socket is bound to port 0 on loopback, so the system picks a free port; getsockname reads
  // which one.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  // Closing releases the port, so a connect to it finds nobody listening and is refused.
  close(fd);
  return ntohs(addr.sin_port);
}

// Setup runs before Login on the server and the harness. Events is the complete list expected, in
// order.
struct TFailureCase {
  const char* Name;
  std::function<void(OscarTestServer&, TClientHarness&)> Setup;
  // Done once online (empty: the login itself fails).
  std::function<void(OscarTestServer&)> WhileOnline;
  std::vector<std::string> Events;
};

// Lets gtest print a case by its Name instead of its raw bytes.
void PrintTo(const TFailureCase& c, std::ostream* os) { *os << c.Name; }

class LoginFailure : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(LoginFailure, ReportsOnceAndEndsOffline) {
  const TFailureCase& c = GetParam();
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  c.Setup(server, h);
  h.Client.Login(icq::S_ONLINE, false);
  // Online cases wait for OnLogin first. It stays in h.Events, which is why their expected lists
  // begin with "OnLogin".
  if (c.WhileOnline) {
    ASSERT_TRUE(h.WaitForEvent("OnLogin"));
    ASSERT_TRUE(h.Client.LoggedIn());
    c.WhileOnline(server);
  }
  // Waits until at least as many events as expected have arrived. Settle then gives late events
  // time to land, so a second report would show up in the comparison.
  ASSERT_TRUE(h.WaitFor([&] { return h.Events.size() >= c.Events.size(); }))
      << "events so far: " << testing::PrintToString(h.Events);
  h.Settle();
  EXPECT_EQ(h.Events, c.Events);
  EXPECT_FALSE(h.Client.LoggedIn());
}

// A case that only changes the login server's answer; the login itself fails, so there is no
// WhileOnline step.
TFailureCase Answer(const char* name, LoginAnswer answer, std::vector<std::string> events) {
  return {name, [answer](OscarTestServer& s, TClientHarness&) { s.setLoginAnswer(answer); },
          nullptr, std::move(events)};
}

// A case that logs in normally and then acts through the server.
TFailureCase Online(const char* name, std::function<void(OscarTestServer&)> act,
                    std::vector<std::string> events) {
  return {name, [](OscarTestServer&, TClientHarness&) {}, std::move(act), std::move(events)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginFailure,
    ::testing::Values(
        Answer("BadPassword", LoginAnswer::BadPassword,
               {"OnError ErrorType=ERR_LOGIN ErrorMsg=Bad password", "OnConnectionFailed"}),
        // Error texts leave the engine in UTF-8 (Hungarian is kept in Windows-1250).
        TFailureCase{"BadPasswordInHungarian",
                     [](OscarTestServer& s, TClientHarness& h) {
                       s.setLoginAnswer(LoginAnswer::BadPassword);
                       // The language is set before Login, so the error raised during it already
                       // uses Hungarian.
                       h.Client.SetErrorLanguage(icq::LANG_HU);
                     },
                     nullptr,
                     {"OnError ErrorType=ERR_LOGIN ErrorMsg=Hibás jelszó", "OnConnectionFailed"}},
        Answer("TooOftenLogins", LoginAnswer::TooOftenLogins,
               {"OnError ErrorType=ERR_LOGIN ErrorMsg=Too often logins", "OnConnectionFailed"}),
        Answer("MissingUin", LoginAnswer::MissingUin, {kMalformedLogin, "OnConnectionFailed"}),
        Answer("UnknownSecondTlv", LoginAnswer::UnknownSecondTlv,
               {kMalformedLogin, "OnConnectionFailed"}),
        Answer("CookieNotType6", LoginAnswer::CookieNotType6,
               {kMalformedLogin, "OnConnectionFailed"}),
        Answer("AddressWithoutPort", LoginAnswer::AddressWithoutPort,
               {kMalformedLogin, "OnConnectionFailed"}),
        Answer("PortNotDecimal", LoginAnswer::PortNotDecimal,
               {kMalformedLogin, "OnConnectionFailed"}),
        Answer("PortZero", LoginAnswer::PortZero, {kMalformedLogin, "OnConnectionFailed"}),
        TFailureCase{"ConnectionRefused",
                     [](OscarTestServer&, TClientHarness& h) { h.Client.ICQPort = ClosedPort(); },
                     nullptr,
                     {"OnConnectionFailed"}},
        TFailureCase{"WatchdogExpires",
                     [](OscarTestServer& s, TClientHarness& h) {
                       // The server accepts the connection and sends nothing, so only the watchdog
                       // can end the login; a timeout of 1 keeps the wait short.
                       s.onConnect(ServerRole::Login, {});  // no greeting ever
                       h.Client.ConnectionTimeout = 1;
                     },
                     nullptr,
                     {"OnError ErrorType=ERR_CONNTIMEOUT ErrorMsg=Connection timed out",
                      "OnConnectionFailed"}},
        TFailureCase{"LoginServerClosesAtOnce",
                     [](OscarTestServer& s, TClientHarness&) {
                       s.onConnect(ServerRole::Login, {ServerAction::close()});
                     },
                     nullptr,
                     {kServerClosed, "OnConnectionFailed"}},
        TFailureCase{"LoginServerClosesAfterItsGreeting",
                     [](OscarTestServer& s, TClientHarness&) {
                       // A greeting on channel 1 followed by a close reports the same as closing
                       // at once.
                       s.onConnect(ServerRole::Login,
                                   {ServerAction::flap(1, oscartest::hexBytes("00 00 00 01")),
                                    ServerAction::close()});
                     },
                     nullptr,
                     {kServerClosed, "OnConnectionFailed"}},
        TFailureCase{"ServerClosesInGerman",
                     [](OscarTestServer& s, TClientHarness& h) {
                       s.onConnect(ServerRole::Login, {ServerAction::close()});
                       h.Client.SetErrorLanguage(icq::LANG_DE);
                     },
                     nullptr,
                     {"OnError ErrorType=ERR_SOCKET ErrorMsg=Verbindung vom Server geschlossen",
                      "OnConnectionFailed"}},
        TFailureCase{"MessagingServerClosesDuringNegotiation",
                     [](OscarTestServer& s, TClientHarness& h) {
                       // The messaging server closes as soon as it sees the client's family list,
                       // before the login completes.
                       s.answer(ServerRole::Messaging, FrameMatch::snac(snac::CLI_FAMILIES),
                                {ServerAction::close()});
                       h.Client.ConnectionTimeout = 30;  // the close ends it first
                     },
                     nullptr,
                     {kServerClosed, "OnConnectionFailed"}},
        TFailureCase{"OverlongFrameDuringLogin",
                     [](OscarTestServer& s, TClientHarness&) {
                       // The overlong header arrives on the messaging connection, so the login has
                       // already passed the login server.
                       s.onConnect(ServerRole::Messaging,
                                   {ServerAction::raw(oscartest::overlongFlapHeader())});
                     },
                     nullptr,
                     {kTooLong, "OnConnectionFailed"}},
        TFailureCase{"FrameWithoutMarkerDuringLogin",
                     [](OscarTestServer& s, TClientHarness&) {
                       s.onConnect(ServerRole::Login,
                                   {ServerAction::raw(oscartest::flapWithBadMarker(
                                       1, oscartest::hexBytes("00 00 00 01")))});
                     },
                     nullptr,
                     {kBadMarker, "OnConnectionFailed"}},
        Online("ServerClosesWhileOnline",
               [](OscarTestServer& s) { s.closeConnection(ServerRole::Messaging); },
               {"OnLogin", kServerClosed, "OnConnectionFailed"}),
        Online("ServerSaysGoodbyeWhileOnline",
               [](OscarTestServer& s) {
                 // An empty frame on channel 4 is reported the same as the server closing the
                 // connection.
                 s.push(ServerRole::Messaging, {ServerAction::flap(4, {})});
               },
               {"OnLogin", kServerClosed, "OnConnectionFailed"}),
        Online("OverlongFrameWhileOnline",
               [](OscarTestServer& s) {
                 s.push(ServerRole::Messaging, oscartest::overlongFlapHeader());
               },
               {"OnLogin", kTooLong, "OnConnectionFailed"}),
        Online("FrameWithoutMarkerWhileOnline",
               [](OscarTestServer& s) {
                 s.push(ServerRole::Messaging,
                        oscartest::flapWithBadMarker(2, oscartest::hexBytes("00 0b 00 02")));
               },
               {"OnLogin", kBadMarker, "OnConnectionFailed"})),
    [](const auto& info) { return std::string(info.param.Name); });

// A refused connection raises no OnError; the client still tells why the
// server was not reached, in its error language, and nothing once it was.
TEST(LoginFailureReason, UnreachableServerIsNamed) {
  // Expected is what UnreachableMsg must return; it is empty when the server was reached.
  struct TCase {
    const char* Name;
    icq::TICQLangType Language;
    bool Refused;
    std::string Expected;
  };
  for (const TCase& c : {TCase{"refused", icq::LANG_EN, true, "Could not connect"},
                         TCase{"refused, Russian", icq::LANG_RU, true, "Невозможно подключиться"},
                         TCase{"reached, bad password", icq::LANG_EN, false, ""}}) {
    SCOPED_TRACE(c.Name);
    OscarTestServer server;
    TClientHarness h;
    h.UseServer(server);
    h.Client.SetErrorLanguage(c.Language);
    if (c.Refused)
      h.Client.ICQPort = ClosedPort();
    else
      server.setLoginAnswer(LoginAnswer::BadPassword);
    h.Client.Login(icq::S_ONLINE, false);
    // UnreachableMsg is read only after OnConnectionFailed, once the login has ended.
    ASSERT_TRUE(h.WaitForEvent("OnConnectionFailed"));
    EXPECT_EQ(h.Client.UnreachableMsg(), c.Expected);
  }
}

}  // namespace
}  // namespace clienttest
