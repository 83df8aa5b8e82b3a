// SPDX-License-Identifier: GPL-3.0-or-later
// The running application (offscreen) under a flood of messages from many
// senders, as anyone who knows the UIN can send (see README.md):
// BM_MessageFlood/0 with a window per received message, /1 with a
// conversation window per contact. 10,000 messages from 100 listed UINs
// pushed by a loopback server; reports resident memory idle and after,
// the process CPU until the last one is handled, the top-level windows it
// left, and the longest the event loop was kept from answering input.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <thread>

#include "app/SideSettings.h"
#include "bench/WindowSession.h"

namespace {

constexpr int kMessages = 10000;
constexpr int kSenders = 100;

bench::TBytes Flood() {
  bench::TBytes stream;
  for (int i = 0; i < kMessages; ++i) {
    const std::string uin = std::to_string(bench::kFirstUin + static_cast<uint32_t>(i % kSenders));
    const std::string text = "Flood message " + std::to_string(i) +
                             ": the quick brown fox jumps over the lazy dog, again and again.";
    const bench::TBytes frame = bench::RecvMsgFrame(static_cast<uint16_t>(i), uin, text);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  return stream;
}

void BM_MessageFlood(benchmark::State& state) {
  const bool conversations = state.range(0) != 0;
  bench::TWindowSession session(kSenders, [conversations](const QString& dir) {
    velmo::TSideSettings side(dir);
    side.SetConversationWindows(conversations);
    (void)side.Save();
  });
  if (!session.LogIn()) return state.SkipWithError("no login");
  int received = 0;
  QObject::connect(session.Session.get(), &velmo::TSession::MessageArrived,
                   [&received] { ++received; });
  const bench::TBytes flood = Flood();
  bench::ProcessUntil([] { return false; }, 1);
  const double idleMb = bench::ResidentMegabytes();
  const auto idleWindows = QApplication::topLevelWidgets().size();

  // The event loop's longest gap while the flood is handled: what a key
  // press would have waited.
  QElapsedTimer sinceTick;
  qint64 longestStallMs = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout,
                   [&] { longestStallMs = std::max(longestStallMs, sinceTick.restart()); });
  double cpu = 0;
  for (auto _ : state) {
    const double cpu0 = bench::ProcessCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    sinceTick.start();
    ticker.start();
    std::thread pusher([&] { session.Server.Push(flood); });
    const bool done = bench::ProcessUntil([&] { return received >= kMessages; }, 600);
    pusher.join();
    ticker.stop();
    if (!done) return state.SkipWithError("messages lost");
    state.SetIterationTime(bench::Seconds(t0));
    cpu += bench::ProcessCpuSeconds() - cpu0;
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  bench::ProcessUntil([] { return false; }, 1);
  state.counters["rss_idle_mb"] = idleMb;
  state.counters["rss_after_mb"] = bench::ResidentMegabytes();
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.counters["windows"] =
      static_cast<double>(QApplication::topLevelWidgets().size() - idleWindows);
  state.counters["max_stall_ms"] = static_cast<double>(longestStallMs);
}
BENCHMARK(BM_MessageFlood)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv); }
