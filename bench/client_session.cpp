// Session costs of the client against a minimal loopback OSCAR server:
// - BM_LoginToOnLogin: time from Login to OnLogin (login server, redirect,
//   negotiation, uploads), in-process;
// - BM_IdleCliCpu: CPU time (utime + stime from /proc) that a logged-in,
//   idle velmo-cli uses over 10 seconds; the goal is none measurable.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "icq/client/ICQClient.h"
#include "icq/net/EventLoop.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Just enough of a login server and a messaging server to log a client in.
class TMiniOscarServer {
 public:
  TMiniOscarServer() {
    FLogin = Listen(FLoginPort);
    FMessaging = Listen(FMessagingPort);
    FAcceptors.emplace_back([this] { Accept(FLogin, true); });
    FAcceptors.emplace_back([this] { Accept(FMessaging, false); });
  }
  ~TMiniOscarServer() {
    FStop = true;
    shutdown(FLogin, SHUT_RDWR);
    shutdown(FMessaging, SHUT_RDWR);
    for (auto& thread : FAcceptors) thread.join();
    for (int fd : FConnections) shutdown(fd, SHUT_RDWR);
    for (auto& thread : FThreads) thread.join();
    for (int fd : FConnections) close(fd);
    close(FLogin);
    close(FMessaging);
  }
  uint16_t LoginPort() const { return FLoginPort; }

 private:
  static int Listen(uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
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

  void Accept(int listener, bool login) {
    while (!FStop) {
      const int fd = accept(listener, nullptr, nullptr);
      if (fd < 0) return;
      const int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      std::lock_guard lock(FLock);
      FConnections.push_back(fd);
      FThreads.emplace_back([this, fd, login] { Serve(fd, login); });
    }
  }

  static void Put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
  }
  static void Send(int fd, uint16_t& seq, uint8_t channel, const Bytes& data) {
    Bytes frame = {0x2A, channel};
    Put16(frame, seq++);
    Put16(frame, static_cast<uint32_t>(data.size()));
    frame.insert(frame.end(), data.begin(), data.end());
    send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
  }
  static void SendSnac(int fd, uint16_t& seq, uint16_t family, uint16_t subtype) {
    Bytes data;
    Put16(data, family);
    Put16(data, subtype);
    data.insert(data.end(), 6, 0);
    Send(fd, seq, 2, data);
  }
  static void PutTlv(Bytes& out, uint16_t type, const std::string& value) {
    Put16(out, type);
    Put16(out, static_cast<uint32_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
  }

  void Serve(int fd, bool login) {
    uint16_t seq = 1;
    Send(fd, seq, 1, {0, 0, 0, 1});
    Bytes buffer;
    uint8_t chunk[8192];
    for (;;) {
      const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      buffer.insert(buffer.end(), chunk, chunk + n);
      while (buffer.size() >= 6 && buffer.size() >= 6u + (buffer[4] << 8 | buffer[5])) {
        const size_t len = buffer[4] << 8 | buffer[5];
        const uint8_t channel = buffer[1];
        const uint16_t family = len >= 4 ? buffer[6] << 8 | buffer[7] : 0;
        const uint16_t subtype = len >= 4 ? buffer[8] << 8 | buffer[9] : 0;
        if (login && channel == 1 && len > 4) {
          Bytes answer;
          PutTlv(answer, 1, "123456");
          PutTlv(answer, 5, "127.0.0.1:" + std::to_string(FMessagingPort));
          PutTlv(answer, 6, std::string(16, 'c'));
          Send(fd, seq, 4, answer);
        } else if (!login && channel == 1) {
          SendSnac(fd, seq, 1, 3);
        } else if (!login && channel == 2) {
          if (family == 1 && subtype == 0x17) SendSnac(fd, seq, 1, 0x13);
          if (family == 1 && subtype == 6) SendSnac(fd, seq, 1, 7);
          if (family == 9 && subtype == 2) SendSnac(fd, seq, 9, 3);
        }
        buffer.erase(buffer.begin(), buffer.begin() + 6 + static_cast<long>(len));
      }
    }
  }

  int FLogin = -1, FMessaging = -1;
  uint16_t FLoginPort = 0, FMessagingPort = 0;
  std::atomic<bool> FStop{false};
  std::mutex FLock;
  std::vector<int> FConnections;
  std::vector<std::thread> FAcceptors;
  std::vector<std::thread> FThreads;  // one per connection, guarded by FLock
};

void BM_LoginToOnLogin(benchmark::State& state) {
  TMiniOscarServer server;
  icq::TEventLoop loop;
  icq::TICQClient client(loop);
  client.ICQServer = "127.0.0.1";
  client.ICQPort = server.LoginPort();
  client.UIN = 123456;
  client.Password = "secret";
  client.ContactList = {"1111", "2222", "3333"};
  bool online = false;
  client.OnLogin = [&] { online = true; };
  for (auto _ : state) {
    online = false;
    client.Login(0, false);
    if (!loop.RunUntil([&] { return online; }, std::chrono::seconds(10))) {
      state.SkipWithError("no OnLogin within 10 s");
      break;
    }
    state.PauseTiming();
    client.LogOff();
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(5));
    state.ResumeTiming();
  }
  client.OnLogin = nullptr;
}
BENCHMARK(BM_LoginToOnLogin)->Unit(benchmark::kMillisecond)->Iterations(20);

// utime + stime of a process, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

std::string CliPath() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
  return path.substr(0, path.rfind('/')) + "/../cli/velmo-cli";
}

void BM_IdleCliCpu(benchmark::State& state) {
  TMiniOscarServer server;
  for (auto _ : state) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      const std::string path = CliPath(), port = std::to_string(server.LoginPort());
      execl(path.c_str(), path.c_str(), "--server", "127.0.0.1", "--port", port.c_str(), "--uin",
            "123456", "--password", "secret", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    const std::string command = "login\n";
    [[maybe_unused]] ssize_t w = write(in[1], command.data(), command.size());
    std::string output;
    char chunk[1024];
    pollfd fd{out[0], POLLIN, 0};
    while (output.find("OnLogin") == std::string::npos && poll(&fd, 1, 10000) > 0) {
      const ssize_t n = read(out[0], chunk, sizeof chunk);
      if (n <= 0) break;
      output.append(chunk, static_cast<size_t>(n));
    }
    if (output.find("OnLogin") == std::string::npos) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      state.SkipWithError(("velmo-cli did not log in: " + output).c_str());
      return;
    }
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const long after = CpuTicks(pid);
    close(in[1]);  // end of input: velmo-cli logs off and ends
    waitpid(pid, nullptr, 0);
    close(out[0]);
    state.counters["cpu_ms_per_10s"] =
        static_cast<double>(after - before) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
}
BENCHMARK(BM_IdleCliCpu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
