// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loopback helpers for the transport tests: a listening socket, blocking
// reads and writes with time limits, an echo server and an event recorder.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"

namespace nettest {

using namespace std::chrono_literals;
constexpr auto kWait = std::chrono::milliseconds(10000);

inline sockaddr_in Loopback(uint16_t Port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(Port);
  return a;
}

inline bool WaitFd(int Fd, short Events, int TimeoutMs) {
  pollfd p{Fd, Events, 0};
  return poll(&p, 1, TimeoutMs) > 0;
}

class TListener {
 public:
  TListener() {
    Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    setsockopt(Fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a = Loopback(0);
    socklen_t len = sizeof a;
    bind(Fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(Fd, 64);
    getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &len);
    Port = ntohs(a.sin_port);
  }
  ~TListener() { close(Fd); }
  // -1 when nobody connects within the limit.
  int Accept(int TimeoutMs = 10000) {
    if (!WaitFd(Fd, POLLIN, TimeoutMs)) return -1;
    int c = accept4(Fd, nullptr, nullptr, SOCK_CLOEXEC);
    int on = 1;
    if (c >= 0) setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return c;
  }
  int Fd = -1;
  uint16_t Port = 0;
};

inline int ConnectTo(uint16_t Port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = Loopback(Port);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

inline std::string ReadExactly(int Fd, size_t Count, int TimeoutMs = 10000) {
  std::string out;
  char buf[4096];
  while (out.size() < Count && WaitFd(Fd, POLLIN, TimeoutMs)) {
    ssize_t n = recv(Fd, buf, std::min(sizeof buf, Count - out.size()), 0);
    if (n <= 0) break;
    out.append(buf, n);
  }
  return out;
}

// Reads while the loop keeps running: a socket worker may be waiting to hand
// over a notification before it sends what was queued.
inline std::string ReadWhileRunning(icq::TEventLoop& Loop, int Fd, size_t Count) {
  std::string out;
  char buf[4096];
  Loop.RunUntil(
      [&] {
        while (out.size() < Count && WaitFd(Fd, POLLIN, 0)) {
          ssize_t n = recv(Fd, buf, std::min(sizeof buf, Count - out.size()), 0);
          if (n <= 0) return true;
          out.append(buf, n);
        }
        return out.size() >= Count;
      },
      kWait);
  return out;
}

inline std::string ReadUntil(int Fd, const std::string& End, int TimeoutMs = 10000) {
  std::string out;
  char c;
  while (out.find(End) == std::string::npos && WaitFd(Fd, POLLIN, TimeoutMs) &&
         recv(Fd, &c, 1, 0) == 1)
    out += c;
  return out;
}

inline void WriteAll(int Fd, const std::string& Data) {
  size_t sent = 0;
  while (sent < Data.size()) {
    ssize_t n = send(Fd, Data.data() + sent, Data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += n;
  }
}

// Paced so that the reader sees one byte per read.
inline void WriteBytewise(int Fd, const std::string& Data) {
  for (char c : Data) {
    send(Fd, &c, 1, MSG_NOSIGNAL);
    std::this_thread::sleep_for(3ms);
  }
}

// Closes with a reset instead of an orderly shutdown.
inline void Reset(int Fd) {
  linger l{1, 0};
  setsockopt(Fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  close(Fd);
}

// Echoes every connection back until it closes; stops on destruction.
class TEchoServer {
 public:
  TEchoServer() {
    Thread = std::thread([this] {
      std::vector<std::thread> peers;
      while (!Stop) {
        int c = Listener.Accept(50);
        if (c < 0) continue;
        peers.emplace_back([this, c] {
          char buf[4096];
          while (!Stop) {
            if (!WaitFd(c, POLLIN, 50)) continue;
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            WriteAll(c, std::string(buf, n));
          }
          close(c);
        });
      }
      for (auto& p : peers) p.join();
    });
  }
  ~TEchoServer() {
    Stop = true;
    Thread.join();
  }
  uint16_t Port() const { return Listener.Port; }

 private:
  TListener Listener;
  std::atomic<bool> Stop{false};
  std::thread Thread;
};

// Records the events of one socket, in order.
struct TRecorder {
  explicit TRecorder(icq::TEventSocket& S) {
    S.OnConnect = [this](icq::TEventSocket*) { Events.push_back("connect"); };
    S.OnError = [this](icq::TEventSocket*, icq::TErrorType t, const std::string& m) {
      Events.push_back("error:" + std::to_string(t) + ":" + m);
    };
    S.OnDisconnect = [this](icq::TEventSocket*) { Events.push_back("disconnect"); };
    S.OnConnectError = [this](icq::TEventSocket*) { Events.push_back("connecterror"); };
    S.OnDataReceived = [this](icq::TEventSocket*, const uint8_t* b, uint32_t n) {
      Events.push_back("data");
      Data.append(reinterpret_cast<const char*>(b), n);
    };
    S.OnDataSent = [this](icq::TEventSocket*) { Events.push_back("sent"); };
  }
  bool Has(const std::string& E) const {
    for (auto& e : Events)
      if (e == E) return true;
    return false;
  }
  size_t Count(const std::string& E) const {
    size_t n = 0;
    for (auto& e : Events) n += e == E;
    return n;
  }
  std::vector<std::string> Events;
  std::string Data;
};

// An event socket connected to a listener of the test's own, with the
// accepted end at hand as a plain descriptor.
struct TConnected {
  icq::TEventLoop Loop;
  TListener Server;
  std::unique_ptr<icq::TEventSocket> Socket = std::make_unique<icq::TEventSocket>(Loop);
  int Peer = -1;

  TConnected() {
    Socket->Host = "127.0.0.1";
    Socket->Port = Server.Port;
    Socket->Ready = true;
    Socket->Connect();
    Peer = Server.Accept();
  }
  ~TConnected() {
    Socket.reset();
    if (Peer >= 0) close(Peer);
  }
};

}  // namespace nettest
