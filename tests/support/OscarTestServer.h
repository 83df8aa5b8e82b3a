// SPDX-License-Identifier: GPL-3.0-or-later
// Loopback OSCAR server for tests: plays the login server, the messaging
// server and the HTTP gateway from scripted frames, records every frame the
// client sends, and lets a test wait for frames without sleeping.
//
// Starting
//   OscarTestServer server;             // binds three free ports on 127.0.0.1
//   server.loginPort()                   // give the client 127.0.0.1:loginPort()
//   server.messagingPort()               // where the redirect points
//   server.gatewayPort()                 // HTTP gateway: as the client's HTTP
//                                        // proxy directly, or as the gateway
//                                        // host "127.0.0.1:<port>" behind a
//                                        // real proxy; both request forms work
//   The destructor stops the thread and closes every socket.
//
// Default script (a successful login)
//   Login server: on connect SRV_HELLO (2a 01 .. 00 04 00 00 00 01). CLI_IDENT
//   is answered on channel 4 with TLV 1 (the UIN it carried), TLV 5
//   messagingAddress() and TLV 6 cookie() (256 bytes 00..ff). CLI_HELLO alone
//   gets no answer; CLI_REGISTERUSER gets SRV_NEWUIN for newUin.
//   Messaging server: on connect SRV_HELLO; CLI_COOKIE -> SRV_FAMILIES (without
//   0x0013 unless stored lists are on);
//   CLI_FAMILIES -> SRV_FAMILIES2 + SRV_MOTD; CLI_RATESREQUEST -> SRV_RATES;
//   CLI_REQINFO/REQLOCATION/REQBUDDY/REQICBM/REQBOS -> their replies, the last
//   being SRV_REPLYBOS. Everything else (CLI_ACKRATES, CLI_SETICBM, the
//   uploads, CLI_READY, keep-alives) is recorded and not answered.
//   Frames the server numbers itself carry sequence 1, 2, ... per connection.
//
// Scripting (per role; later rules take precedence over earlier ones)
//   server.answer(ServerRole::Messaging, FrameMatch::snac(snac::CLI_TOICQSRV), {
//       ServerAction::snac(snac::SRV_FROMICQSRV, serverReplyData(uin, 66, 2, {}))});
//   server.answer(role, FrameMatch::serverRequest(2000, 1202), responder);
//       // responder(const ClientFrame&) -> Actions, e.g. to echo requestSeq();
//       // it runs on the server thread and must not call the server.
//   server.silence(role, FrameMatch::channel(1));          // never answer
//   server.setLoginAnswer(LoginAnswer::BadPassword);      // any channel-4 error
//   server.onConnect(role, {ServerAction::close()});       // close at once
//   server.onConnect(role, {ServerAction::raw(overlongFlapHeader())});
//   server.onConnect(role, {});                            // no greeting
//   server.clearScript(role) / resetScript(role)
//   server.setSnacExtraBlock(true);  // flag 0x8000 and an extra block on every SNAC
//   server.setListening(ServerRole::Login, false);  // unreachable until true again
//   server.setStoredLists(true);  // offer family 0x0013 (OscarStoredLists.h):
//       // stored list per UIN, edits with result codes, presence only for
//       // stored contacts, typing relayed; set before the first login
//   server.requireAuthorisation(uin) / setStoredContactLimit(n) /
//   setStoredListChunk(items per SNAC) / storeItem(uin, item) /
//   storedList(uin) / storedListChanged(uin)
//   ServerAction::raw(bytes) goes out as given (hexBytes("2a 02 ..."));
//   ServerAction::flap / snac are numbered by the server; close() closes
//   (over the gateway: a close packet, type 7, after the pending data).
//
// Pushing at any time (to the newest open connection of the role)
//   server.push(ServerRole::Messaging, snacFrame(7, snac::SRV_USERONLINE, body));
//   server.push(ServerRole::Messaging, {ServerAction::snac(snac::SRV_RECVMSG, body)});
//   server.closeConnection(ServerRole::Messaging);
//
// Waiting and recordings (timeouts return std::nullopt / false)
//   auto ready = server.waitForFrame(ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY));
//   EXPECT_EQ(ready->hex(), "2a 02 ...");   // raw bytes, header included
//   ready->channel(), snacId(), requestId(), snacData(),
//   requestType(), requestSubtype(), requestSeq(), signOnTlv(1)
//   auto conn = server.waitForConnection(ServerRole::Login);  // 1st, 2nd, ...
//   server.waitForClose(conn->id);
//   server.connections()      // every connection so far, frames included
//   server.gatewayRequests()  // every HTTP request the gateway received
//   server.waitForGatewayRequest("/monitor", 2);  // the 2nd monitor request
//
// Over the gateway each connect packet (type 3) opens a recorded connection
// whose role follows the port asked for (messagingPort() -> Messaging, any
// other -> Login). A new hello marks the earlier gateway connections closed,
// since the client has begun a new one. Monitor requests are held until the
// connection has data or setMonitorHoldTime() passes (then an empty body).
#pragma once

#include "tests/support/GatewayHttp.h"
#include "tests/support/OscarFrames.h"
#include "tests/support/OscarScript.h"
#include "tests/support/OscarStoredLists.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oscartest {

using namespace std::chrono_literals;

enum class Transport { Tcp, Gateway };

struct ConnectionLog {
  int id = 0;  // 1, 2, ... in order of opening, over all roles
  ServerRole role = ServerRole::Login;
  Transport transport = Transport::Tcp;
  bool open = true;
  std::string gatewayTarget;  // "host:port" of the connect packet (gateway only)
  std::vector<ClientFrame> frames;
};

class OscarTestServer {
 public:
  OscarTestServer();  // throws std::runtime_error when it cannot listen
  ~OscarTestServer();
  OscarTestServer(const OscarTestServer&) = delete;
  OscarTestServer& operator=(const OscarTestServer&) = delete;

  std::uint16_t loginPort() const;
  std::uint16_t messagingPort() const;
  std::uint16_t gatewayPort() const;
  std::string messagingAddress() const;  // "127.0.0.1:<messagingPort>"
  const Bytes& cookie() const;
  static constexpr std::uint32_t newUin = 123456789;

  void onConnect(ServerRole role, Actions actions);
  void answer(ServerRole role, FrameMatch match, Actions actions);
  void answer(ServerRole role, FrameMatch match, Responder responder);
  void silence(ServerRole role, FrameMatch match);
  void setLoginAnswer(LoginAnswer answer);
  void resetScript(ServerRole role);  // back to the default script
  void clearScript(ServerRole role);  // no greeting, no answers

  // HTTP status line of every gateway response ("200 OK" by default).
  void setGatewayStatus(std::string status);
  void setMonitorHoldTime(std::chrono::milliseconds hold);
  // Every SNAC the server sends gets flag 0x8000 and an extra block
  // (00 06 00 01 00 02 00 07) before its data, unless it has the flag.
  void setSnacExtraBlock(bool on);
  // Stored lists (off by default: SRV_FAMILIES then lists no 0x0013).
  void setStoredLists(bool on);
  void requireAuthorisation(std::uint32_t uin);
  void setStoredContactLimit(std::uint16_t limit);
  void setStoredListChunk(std::size_t items);
  void storeItem(std::uint32_t uin, StoredItem item);
  std::vector<StoredItem> storedList(std::uint32_t uin) const;
  std::uint32_t storedListChanged(std::uint32_t uin) const;

  // Closes (false) or reopens (true) the role's listening port: the server
  // is unreachable meanwhile. Open connections stay.
  void setListening(ServerRole role, bool on);

  bool push(ServerRole role, Bytes bytes);
  bool push(ServerRole role, Actions actions);
  bool pushTo(int connectionId, Actions actions);
  bool closeConnection(ServerRole role);

  std::vector<ConnectionLog> connections() const;
  std::vector<HttpRequest> gatewayRequests() const;

  std::optional<ClientFrame> waitForFrame(ServerRole role, FrameMatch match,
                                          std::chrono::milliseconds timeout = 5s,
                                          std::size_t occurrence = 1);
  std::optional<ConnectionLog> waitForConnection(ServerRole role,
                                                 std::chrono::milliseconds timeout = 5s,
                                                 std::size_t occurrence = 1);
  bool waitForClose(int connectionId, std::chrono::milliseconds timeout = 5s);
  std::optional<HttpRequest> waitForGatewayRequest(const std::string& path,
                                                   std::size_t occurrence = 1,
                                                   std::chrono::milliseconds timeout = 5s);

  struct State;  // shared with the server thread

 private:
  std::unique_ptr<State> FState;
};

}  // namespace oscartest
