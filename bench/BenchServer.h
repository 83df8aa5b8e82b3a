// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the benchmarks: a lean loopback OSCAR server that logs a client
// in, pushes pre-built frames at it and counts what it sends back; the frame
// builders for those pushes; raw-socket baselines that move the same bytes
// through a plain loopback connection; CPU and memory readings.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "icq/core/SnacIds.h"

namespace bench {

namespace snac = icq::snac;

using TBytes = std::vector<uint8_t>;

inline void Put16(TBytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
inline void Put32(TBytes& out, uint32_t v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xFFFF);
}
inline void PutText(TBytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}
inline void PutTlv(TBytes& out, uint16_t type, const TBytes& value) {
  Put16(out, type);
  Put16(out, static_cast<uint32_t>(value.size()));
  out.insert(out.end(), value.begin(), value.end());
}

inline TBytes Flap(uint8_t channel, uint16_t seq, const TBytes& data) {
  TBytes frame = {0x2A, channel};
  Put16(frame, seq);
  Put16(frame, static_cast<uint32_t>(data.size()));
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}
inline TBytes SnacData(icq::TSnacId id, const TBytes& body = {}) {
  TBytes data;
  Put16(data, id.Family);
  Put16(data, id.SubType);
  Put16(data, 0);
  Put32(data, 0);
  data.insert(data.end(), body.begin(), body.end());
  return data;
}

// SRV_RECVMSG on channel 1 as a server sends it: user info, then the text.
inline TBytes RecvMsgFrame(uint16_t seq, const std::string& uin, const std::string& text) {
  TBytes body(8, 0x11);  // cookie
  Put16(body, 1);
  body.push_back(static_cast<uint8_t>(uin.size()));
  PutText(body, uin);
  Put16(body, 0);  // warning level
  Put16(body, 3);  // user-info TLVs
  PutTlv(body, 0x01, {0x00, 0x50});
  PutTlv(body, 0x06, {0x00, 0x00, 0x00, 0x00});
  PutTlv(body, 0x0F, {0x00, 0x00, 0x01, 0x00});
  TBytes fragment = {0x05, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01};
  Put16(fragment, static_cast<uint32_t>(text.size() + 4));
  Put16(fragment, 0);  // character set: code page
  Put16(fragment, 0);
  PutText(fragment, text);
  PutTlv(body, 0x02, fragment);
  return Flap(2, seq, SnacData(snac::SRV_RECVMSG, body));
}

// SRV_USERONLINE with status, direct-connection data and capabilities.
inline TBytes UserOnlineFrame(uint16_t seq, const std::string& uin, uint32_t status) {
  TBytes body;
  body.push_back(static_cast<uint8_t>(uin.size()));
  PutText(body, uin);
  Put16(body, 0);
  Put16(body, 6);
  PutTlv(body, 0x01, {0x00, 0x50});
  TBytes dc = {192, 168, 1, 2};
  Put32(dc, 5000);
  dc.push_back(4);
  Put16(dc, 8);
  Put32(dc, 0x12345678);
  dc.insert(dc.end(), 8, 0);
  Put32(dc, 0);
  Put32(dc, 0);
  dc.insert(dc.end(), 6, 0);
  PutTlv(body, 0x0C, dc);
  PutTlv(body, 0x0A, {10, 0, 0, 1});
  TBytes st;
  Put32(st, status);
  PutTlv(body, 0x06, st);
  PutTlv(body, 0x0D,
         TBytes{0x09, 0x46, 0x13, 0x49, 0x4C, 0x7F, 0x11, 0xD1, 0x82, 0x22, 0x44, 0x45, 0x53, 0x54,
                0x00, 0x00});
  PutTlv(body, 0x03, {0x40, 0x00, 0x00, 0x00});
  return Flap(2, seq, SnacData(snac::SRV_USERONLINE, body));
}

inline TBytes UserOfflineFrame(uint16_t seq, const std::string& uin) {
  TBytes body;
  body.push_back(static_cast<uint8_t>(uin.size()));
  PutText(body, uin);
  Put16(body, 0);
  Put16(body, 0);
  return Flap(2, seq, SnacData(snac::SRV_USEROFFLINE, body));
}

inline void SendAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

inline int ListenLoopback(uint16_t& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(fd, 16);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// The throughput benchmarks' load: this many messages from one peer.
inline constexpr int kMessages = 100000;
inline constexpr uint32_t kPeer = 987654321;

inline std::string MessageText(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "message number %06d", i);
  return text;
}

// velmo-cli of the same build tree as the running benchmark.
inline std::string CliPath() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
  return path.substr(0, path.rfind('/')) + "/../cli/velmo-cli";
}

// Just enough of a login and a messaging server to log a client in; after
// that it counts what the client sends on the messaging connection.
class TBenchServer {
 public:
  TBenchServer() {
    FLogin = ListenLoopback(FLoginPort);
    FMessaging = ListenLoopback(FMessagingPort);
    FAcceptors.emplace_back([this] { Accept(FLogin, true); });
    FAcceptors.emplace_back([this] { Accept(FMessaging, false); });
  }
  ~TBenchServer() {
    FStop = true;
    shutdown(FLogin, SHUT_RDWR);
    shutdown(FMessaging, SHUT_RDWR);
    for (auto& thread : FAcceptors) thread.join();
    {
      std::lock_guard lock(FLock);
      for (int fd : FConnections) shutdown(fd, SHUT_RDWR);
    }
    for (auto& thread : FThreads) thread.join();
    for (int fd : FConnections) close(fd);
    close(FLogin);
    close(FMessaging);
  }
  uint16_t LoginPort() const { return FLoginPort; }

  // Sends Data on the newest messaging connection; blocks until it is out.
  void Push(const TBytes& data) {
    int fd;
    {
      std::lock_guard lock(FLock);
      fd = FNewestMessaging;
    }
    std::lock_guard lock(FSendLock);
    SendAll(fd, data.data(), data.size());
  }
  // TBytes the client sent on messaging connections since the last reset.
  uint64_t ReceivedBytes() const { return FReceived.load(); }
  void ResetReceived() { FReceived = 0; }
  // Called on the server's thread after each read from a messaging
  // connection: lets a waiting loop look at ReceivedBytes at once rather
  // than at its next poll. Set before the client connects.
  void OnReceived(std::function<void()> Wake) { FOnReceived = std::move(Wake); }
  // UINs carried by all CLI_ADDCONTACT frames so far.
  size_t ContactUins() const { return FContactUins.load(); }
  // CLI_READY frames seen so far: the sign-on uploads lie before it.
  size_t ReadyFrames() const { return FReady.load(); }

 private:
  void Accept(int listener, bool login) {
    while (!FStop) {
      const int fd = accept(listener, nullptr, nullptr);
      if (fd < 0) return;
      const int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      std::lock_guard lock(FLock);
      FConnections.push_back(fd);
      if (!login) FNewestMessaging = fd;
      FThreads.emplace_back([this, fd, login] { Serve(fd, login); });
    }
  }

  void Reply(int fd, uint16_t& seq, uint8_t channel, const TBytes& data) {
    const TBytes frame = Flap(channel, seq++, data);
    std::lock_guard lock(FSendLock);
    SendAll(fd, frame.data(), frame.size());
  }

  void CountContacts(const uint8_t* body, size_t len) {
    size_t pos = 0, count = 0;
    while (pos < len) {
      pos += 1 + body[pos];
      if (pos <= len) ++count;
    }
    FContactUins += count;
  }

  void Serve(int fd, bool login) {
    uint16_t seq = 1;
    Reply(fd, seq, 1, {0, 0, 0, 1});
    TBytes buffer;
    size_t start = 0;
    std::vector<uint8_t> chunk(65536);
    for (;;) {
      const ssize_t n = recv(fd, chunk.data(), chunk.size(), 0);
      if (n <= 0) break;
      if (!login) {
        FReceived += static_cast<uint64_t>(n);
        if (FOnReceived) FOnReceived();
      }
      buffer.insert(buffer.end(), chunk.begin(), chunk.begin() + n);
      while (buffer.size() - start >= 6) {
        const uint8_t* f = buffer.data() + start;
        const size_t len = static_cast<size_t>(f[4] << 8 | f[5]);
        if (buffer.size() - start < 6 + len) break;
        const uint8_t channel = f[1];
        const icq::TSnacId id = len >= 4 ? icq::TSnacId{static_cast<uint16_t>(f[6] << 8 | f[7]),
                                                        static_cast<uint16_t>(f[8] << 8 | f[9])}
                                         : icq::TSnacId{};
        if (login && channel == 1 && len > 4) {
          TBytes answer;
          PutTlv(answer, 1, TBytes{'1', '2', '3', '4', '5', '6'});
          const std::string address = "127.0.0.1:" + std::to_string(FMessagingPort);
          PutTlv(answer, 5, TBytes(address.begin(), address.end()));
          PutTlv(answer, 6, TBytes(16, 'c'));
          Reply(fd, seq, 4, answer);
        } else if (!login && channel == 1) {
          Reply(fd, seq, 2, SnacData(snac::SRV_FAMILIES));
        } else if (!login && channel == 2) {
          if (id == snac::CLI_FAMILIES) Reply(fd, seq, 2, SnacData(snac::SRV_MOTD));
          if (id == snac::CLI_RATESREQUEST) Reply(fd, seq, 2, SnacData(snac::SRV_RATES));
          if (id == snac::CLI_REQBOS) Reply(fd, seq, 2, SnacData(snac::SRV_REPLYBOS));
          if (id == snac::CLI_ADDCONTACT && len >= 10) CountContacts(f + 16, len - 10);
          if (id == snac::CLI_READY) ++FReady;
        }
        start += 6 + len;
      }
      if (start > 1 << 20 || start == buffer.size()) {
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<long>(start));
        start = 0;
      }
    }
  }

  int FLogin = -1, FMessaging = -1;
  uint16_t FLoginPort = 0, FMessagingPort = 0;
  std::atomic<bool> FStop{false};
  std::mutex FLock;      // connections and threads
  std::mutex FSendLock;  // one writer at a time per server
  std::vector<int> FConnections;
  int FNewestMessaging = -1;
  std::vector<std::thread> FAcceptors;
  std::vector<std::thread> FThreads;
  std::atomic<uint64_t> FReceived{0};
  std::function<void()> FOnReceived;
  std::atomic<size_t> FContactUins{0};
  std::atomic<size_t> FReady{0};
};

// A connected loopback pair: Client() is the connecting end.
class TLoopbackPair {
 public:
  TLoopbackPair() {
    uint16_t port = 0;
    const int listener = ListenLoopback(port);
    FClient = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    connect(FClient, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    FServer = accept(listener, nullptr, nullptr);
    close(listener);
    const int one = 1;
    setsockopt(FClient, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(FServer, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  ~TLoopbackPair() {
    close(FClient);
    close(FServer);
  }
  int Client() const { return FClient; }
  int Server() const { return FServer; }

 private:
  int FClient = -1, FServer = -1;
};

inline double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

inline double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Wall and process CPU seconds of one transfer.
struct TCost {
  double Wall = 0;
  double Cpu = 0;
  TCost& operator+=(const TCost& other) {
    Wall += other.Wall;
    Cpu += other.Cpu;
    return *this;
  }
};

// Starts measuring at construction; Stop gives the cost so far.
class TMeter {
 public:
  TCost Stop() const { return {Seconds(FWall), ProcessCpuSeconds() - FCpu}; }

 private:
  std::chrono::steady_clock::time_point FWall = std::chrono::steady_clock::now();
  double FCpu = ProcessCpuSeconds();
};

// Reads Data through a plain loopback socket (written by the peer in one
// blocking send, read with 64 KB recv calls).
inline TCost RawReceive(const TBytes& data) {
  TLoopbackPair pair;
  std::vector<uint8_t> area(65536);
  const TMeter meter;
  std::thread writer([&] { SendAll(pair.Server(), data.data(), data.size()); });
  size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = recv(pair.Client(), area.data(), area.size(), 0);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  writer.join();
  return meter.Stop();
}

// Writes Data through a plain loopback socket in 64 KB send calls until the
// peer has read it all.
inline TCost RawSend(const TBytes& data) {
  TLoopbackPair pair;
  const TMeter meter;
  std::thread reader([&] {
    std::vector<uint8_t> area(65536);
    size_t got = 0;
    while (got < data.size()) {
      const ssize_t n = recv(pair.Server(), area.data(), area.size(), 0);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
  });
  for (size_t pos = 0; pos < data.size(); pos += 65536)
    SendAll(pair.Client(), data.data() + pos, std::min<size_t>(65536, data.size() - pos));
  reader.join();
  return meter.Stop();
}

// Reports message rates of the raw socket and of the path measured, and
// their ratios by wall time and by CPU time (the fairer one on a busy
// machine).
template <class TState>
void ReportRatio(TState& state, const TCost& raw, const TCost& measured, double messages) {
  state.counters["raw_Mmsg_s"] = messages / raw.Wall / 1e6;
  state.counters["Mmsg_s"] = messages / measured.Wall / 1e6;
  state.counters["ratio_wall"] = raw.Wall / measured.Wall;
  state.counters["cpu_ns_msg"] = measured.Cpu / messages * 1e9;
  state.counters["ratio_cpu"] = raw.Cpu / measured.Cpu;
}

inline double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace bench
