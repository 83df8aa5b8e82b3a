// SPDX-License-Identifier: GPL-3.0-or-later
// Internal state of OscarTestServer, shared by its OSCAR side
// (OscarTestServer.cpp) and its HTTP gateway side (OscarGatewayFront.cpp).
// Everything is guarded by `mutex`; sockets are only read, written and
// closed on the server thread, API calls only fill buffers and wake it.
#pragma once

#include "tests/support/OscarStoredLists.h"
#include "tests/support/OscarTestServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace oscartest {

struct OscarTestServer::State {
  using Clock = std::chrono::steady_clock;

  struct Connection {
    int id = 0;
    ServerRole role = ServerRole::Login;
    Transport transport = Transport::Tcp;
    int fd = -1;      // TCP only
    std::string sid;  // gateway only
    Bytes inbox;      // client bytes not yet forming a whole frame
    std::uint16_t seq = 1;
    bool closed = false;  // closed by the server: still recorded, no longer answered
  };

  struct Socket {
    int fd = -1;
    bool http = false;
    int connectionId = 0;  // OSCAR sockets
    Bytes out;
    bool shutAfterFlush = false;
    bool writeShut = false;
    HttpRequestReader reader;
    bool responded = false;
    std::string heldSid;  // a monitor request waiting for data
    Clock::time_point heldSince;
  };

  struct GatewaySession {
    Bytes sid;
    int connectionId = 0;
    Bytes pending;  // FLAP bytes for the next monitor response
    bool closePending = false;
  };

  mutable std::mutex mutex;
  std::condition_variable changed;

  int loginListener = -1;
  int messagingListener = -1;
  int gatewayListener = -1;
  std::uint16_t loginPort = 0;
  std::uint16_t messagingPort = 0;
  std::uint16_t gatewayPort = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  bool stopping = false;
  std::thread thread;

  ScriptSettings settings;
  RoleScript scripts[2];
  std::string gatewayStatus = "200 OK";
  std::chrono::milliseconds monitorHold{10000};
  bool snacExtraBlock = false;
  bool storedListsOn = false;
  StoredLists storedLists;

  std::vector<ConnectionLog> logs;  // logs[id - 1]
  std::map<int, Connection> connections;
  std::map<int, Socket> sockets;                   // by descriptor
  std::map<std::string, GatewaySession> sessions;  // by sid as sent in requests
  std::vector<HttpRequest> httpRequests;
  std::uint32_t sessionCounter = 0;

  RoleScript& script(ServerRole role) { return scripts[role == ServerRole::Login ? 0 : 1]; }
  void wake();

  // Server thread.
  void run();
  void acceptOn(int listener);
  void readSocket(int fd);
  void flushSocket(int fd);
  void dropSocket(int fd);

  // Connections, TCP or gateway.
  int openConnection(ServerRole role, Transport transport, int fd, std::string sid,
                     std::string target);
  void receiveBytes(int connectionId, const std::uint8_t* data, std::size_t length);
  bool deliver(int connectionId, const Actions& actions);
  void markClosed(int connectionId);
  int newestOpen(ServerRole role) const;

  // Gateway.
  void handleHttp(Socket& socket, HttpRequest request);
  void respond(Socket& socket, const Bytes& body, const std::string& status = {});
  void serviceMonitor(const std::string& sid);
  void expireMonitors(Clock::time_point now);
  int pollTimeoutMs(Clock::time_point now) const;
};

}  // namespace oscartest
