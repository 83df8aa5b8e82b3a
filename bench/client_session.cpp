// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "bench/BenchServer.h"
#include "icq/client/ICQClient.h"
#include "icq/net/EventLoop.h"

namespace {

void BM_LoginToOnLogin(benchmark::State& state) {
  bench::TBenchServer server;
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
    // RunUntil drives the event loop until OnLogin sets online or 10 s pass; a false result ends
    // the run with an error instead of timing a stuck login.
    if (!loop.RunUntil([&] { return online; }, std::chrono::seconds(10))) {
      state.SkipWithError("no OnLogin within 10 s");
      break;
    }
    // Logging off and draining are excluded from the timing, so each measured iteration is one
    // full login from a logged-off client.
    state.PauseTiming();
    client.LogOff();
    // The predicate is never true, so this just runs the loop for 5 ms to let the logoff traffic
    // be handled before the next Login.
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(5));
    state.ResumeTiming();
  }
  // online is destroyed before client, so the handler that refers to it is removed first.
  client.OnLogin = nullptr;
}
BENCHMARK(BM_LoginToOnLogin)->Unit(benchmark::kMillisecond)->Iterations(20);

// utime + stime of a process, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The command name in parentheses may itself hold spaces or ')', so parsing starts after the
  // last ')'; skipping ") " lands on field 3, and the loop counts from there.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  // Fields 14 and 15 of /proc/<pid>/stat are utime and stime; the loop stops at 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

void BM_IdleCliCpu(benchmark::State& state) {
  bench::TBenchServer server;
  for (auto _ : state) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      // The child reads stdin from the in pipe and writes stdout to the out pipe, then drops the
      // parent's ends.
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      const std::string path = bench::CliPath(), port = std::to_string(server.LoginPort());
      execl(path.c_str(), path.c_str(), "--server", "127.0.0.1", "--port", port.c_str(), "--uin",
            "123456", "--password-stdin", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // The password is read through --password-stdin, then "login" starts the sign-on.
    const std::string command = "secret\nlogin\n";
    [[maybe_unused]] ssize_t w = write(in[1], command.data(), command.size());
    std::string output;
    char chunk[1024];
    pollfd fd{out[0], POLLIN, 0};
    // Stops on OnLogin, on a 10 s poll timeout, or on end of output.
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
    // Sampling begins only after login, so its cost stays out of the idle figure.
    const long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const long after = CpuTicks(pid);
    close(in[1]);  // end of input: velmo-cli logs off and ends
    waitpid(pid, nullptr, 0);
    close(out[0]);
    // Ticks to milliseconds, e.g. 3 ticks at 100 ticks per second give 30 ms.
    state.counters["cpu_ms_per_10s"] =
        static_cast<double>(after - before) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
}
BENCHMARK(BM_IdleCliCpu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
