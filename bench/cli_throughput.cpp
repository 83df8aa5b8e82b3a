// SPDX-License-Identifier: GPL-3.0-or-later
// Message throughput through velmo-cli against a raw loopback socket moving
// the same bytes in the same run (see README.md):
// - BM_CliReceive: SRV_RECVMSG frames pushed by a loopback server until
//   velmo-cli has printed an OnMessageRecv line for each;
// - BM_CliSend: "msg" lines written to velmo-cli until the server has read
//   every frame.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "bench/BenchServer.h"
#include "icq/packets/MessagePackets.h"

namespace {

using bench::kMessages;
using bench::kPeer;
using bench::MessageText;

// A logged-in velmo-cli on pipes.
class TCli {
 public:
  explicit TCli(uint16_t port) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    FPid = fork();
    if (FPid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      const std::string path = bench::CliPath(), portText = std::to_string(port);
      execl(path.c_str(), path.c_str(), "--server", "127.0.0.1", "--port", portText.c_str(),
            "--uin", "123456", "--password-stdin", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    FIn = in[1];
    FOut = out[0];
    Write("secret\n");
  }
  ~TCli() {
    if (FIn >= 0) close(FIn);  // end of input: velmo-cli logs off and ends
    if (FPid > 0) waitpid(FPid, nullptr, 0);
    if (FOut >= 0) close(FOut);
  }
  void Write(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t n = write(FIn, text.data(), text.size());
      if (n <= 0) return;
      text.remove_prefix(static_cast<size_t>(n));
    }
  }
  // utime + stime of the process so far.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(FPid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // Reads output until Word has appeared Count times; false on a timeout.
  // Words that start with a letter rare in the output keep our own share of
  // the CPU small (a JSON line is full of quotes).
  bool AwaitWord(std::string_view word, int count) {
    int seen = 0;
    char chunk[65536];
    pollfd fd{FOut, POLLIN, 0};
    while (seen < count) {
      if (poll(&fd, 1, 30000) <= 0) return false;
      const ssize_t n = read(FOut, chunk, sizeof chunk);
      if (n <= 0) return false;
      FCarry.append(chunk, static_cast<size_t>(n));
      for (size_t at = 0; (at = FCarry.find(word, at)) != std::string::npos; at += word.size())
        ++seen;
      // Keep a tail that may hold the start of a word cut by the read.
      const size_t keep = std::min(FCarry.size(), word.size() - 1);
      FCarry.erase(0, FCarry.size() - keep);
    }
    return true;
  }

 private:
  pid_t FPid = -1;
  int FIn = -1, FOut = -1;
  std::string FCarry;
};

// Wall time, and the CPU of velmo-cli plus ours (the server's side and the
// reading of the output) over the same stretch.
class TCliMeter {
 public:
  explicit TCliMeter(const TCli& cli) : FCli(cli), FCliCpu(cli.CpuSeconds()) {}
  bench::TCost Stop() const {
    bench::TCost cost = FOwn.Stop();
    cost.Cpu += FCli.CpuSeconds() - FCliCpu;
    return cost;
  }

 private:
  const TCli& FCli;
  bench::TMeter FOwn;
  double FCliCpu;
};

struct TCliSession {
  bench::TBenchServer Server;
  TCli Cli{Server.LoginPort()};

  bool LogIn() {
    Cli.Write("login\n");
    if (!Cli.AwaitWord("OnLogin", 1)) return false;
    for (int i = 0; i < 500 && Server.ReadyFrames() == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Server.ReadyFrames() > 0;
  }
};

void BM_CliReceive(benchmark::State& state) {
  TCliSession session;
  if (!session.LogIn()) return state.SkipWithError("velmo-cli did not log in");
  bench::TBytes stream;
  for (int i = 0; i < kMessages; ++i) {
    const bench::TBytes frame =
        bench::RecvMsgFrame(static_cast<uint16_t>(i), std::to_string(kPeer), MessageText(i));
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  bench::TCost raw, cli;
  for (auto _ : state) {
    raw += bench::RawReceive(stream);
    const TCliMeter meter(session.Cli);
    std::thread pusher([&] { session.Server.Push(stream); });
    const bool done = session.Cli.AwaitWord("OnMessageRecv", kMessages);
    pusher.join();
    const bench::TCost cost = meter.Stop();
    if (!done) return state.SkipWithError("messages lost");
    cli += cost;
    state.SetIterationTime(cost.Wall);
  }
  bench::ReportRatio(state, raw, cli, kMessages * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CliReceive)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CliSend(benchmark::State& state) {
  TCliSession session;
  if (!session.LogIn()) return state.SkipWithError("velmo-cli did not log in");
  std::string lines;
  bench::TBytes stream;
  uint16_t seq = 0;
  for (int i = 0; i < kMessages; ++i) {
    const std::string text = MessageText(i);
    lines += "msg " + std::to_string(kPeer) + " " + text + "\n";
    icq::TPacketBuffer pkt;
    icq::BuildCliSendMsgText(pkt, seq, 0, 0, kPeer, text);
    stream.insert(stream.end(), pkt.Data, pkt.Data + pkt.Len);
  }
  bench::TCost raw, cli;
  for (auto _ : state) {
    raw += bench::RawSend(stream);
    session.Server.ResetReceived();
    const TCliMeter meter(session.Cli);
    const auto t0 = std::chrono::steady_clock::now();
    std::thread writer([&] { session.Cli.Write(lines); });
    bool done = false;
    while (!done && bench::Seconds(t0) < 120) {
      done = session.Server.ReceivedBytes() >= stream.size();
      if (!done) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    writer.join();
    const bench::TCost cost = meter.Stop();
    if (!done) return state.SkipWithError("frames lost");
    cli += cost;
    state.SetIterationTime(cost.Wall);
  }
  bench::ReportRatio(state, raw, cli, kMessages * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CliSend)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
