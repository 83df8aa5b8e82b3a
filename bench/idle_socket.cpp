// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time that connected, idle sockets use: the workers must sleep in
// poll() rather than spin. Reports process CPU milliseconds per idle second.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"

namespace {

// Sums the CPU time of every thread in the process, so the event loop's workers count alongside
// the main thread, as seconds with a nanosecond fraction.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

void BM_IdleConnectedSockets(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  icq::TEventLoop loop;
  // The zeroed address has port 0, so the kernel picks a free loopback port, and getsockname then
  // reads it back into a for the sockets to connect to. The backlog of 64 covers the largest run
  // of 50 connections.
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(listener, 64);
  getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);

  std::vector<std::unique_ptr<icq::TEventSocket>> sockets;
  std::vector<int> peers;
  int idle = 0;
  for (int i = 0; i < count; ++i) {
    auto s = std::make_unique<icq::TEventSocket>(loop);
    s->Host = "127.0.0.1";
    s->Port = ntohs(a.sin_port);
    s->Ready = true;
    s->OnDataSent = [&](icq::TEventSocket*) { ++idle; };  // the queue ran empty: now idle
    s->Connect();
    // Each connection is accepted right after its Connect, and the peer ends are kept open, so the
    // sockets stay connected but receive nothing.
    peers.push_back(accept(listener, nullptr, nullptr));
    sockets.push_back(std::move(s));
  }
  // Waits until every socket has reported once, and gives up after ten seconds.
  if (!loop.RunUntil([&] { return idle == count; }, std::chrono::seconds(10))) {
    state.SkipWithError("sockets did not connect");
    return;
  }

  double idleSeconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    double cpu0 = ProcessCpuSeconds();
    auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));  // main thread idle too
    idleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpuSeconds += ProcessCpuSeconds() - cpu0;
    // With manual time, the fixed sleep length is reported as the iteration's time.
    state.SetIterationTime(3);
  }
  // For example, 6 ms of CPU over a 3 s sleep gives 2 ms per idle second.
  state.counters["cpu_ms_per_idle_s"] = 1000 * cpuSeconds / idleSeconds;
  // The sockets go before their peers are closed, and the listener goes last.
  sockets.clear();
  for (int p : peers) close(p);
  close(listener);
}

BENCHMARK(BM_IdleConnectedSockets)
    ->Arg(1)
    ->Arg(50)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
