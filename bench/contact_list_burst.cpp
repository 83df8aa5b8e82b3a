// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a burst of presence, offscreen (see README.md):
// - BM_OnlineBurst/N: N contacts, logged in; a loopback server pushes one
//   SRV_USERONLINE per contact at once; time and process CPU until the last
//   row shows online and the window has painted;
// - BM_IdleMainWindow: 1,000 contacts online, CPU over 10 s of an idle event
//   loop and the resident memory.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <thread>

#include "bench/WindowSession.h"

namespace {

using bench::kFirstUin;
using bench::kOnline;
using bench::ProcessUntil;

// Pushes the presence bursts of a signed-on main window.
class TBurstSession : public bench::TWindowSession {
 public:
  using TWindowSession::TWindowSession;

  bench::TBytes Burst(bool online) const {
    bench::TBytes stream;
    for (int i = 0; i < Contacts(); ++i) {
      const std::string uin = std::to_string(kFirstUin + static_cast<uint32_t>(i));
      const bench::TBytes frame =
          online ? bench::UserOnlineFrame(static_cast<uint16_t>(i), uin, kOnline)
                 : bench::UserOfflineFrame(static_cast<uint16_t>(i), uin);
      stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
  }

  // Pushes Stream and runs the loop until the last row shows Status and
  // every paint it caused is done.
  bool Deliver(const bench::TBytes& stream, uint32_t status) {
    const QString last = QString::number(kFirstUin + static_cast<uint32_t>(Contacts() - 1));
    QListWidgetItem* row = Form->ContactList().FindRow(last);
    if (!row) return false;
    std::thread pusher([&] { Server.Push(stream); });
    const bool done = ProcessUntil([&] { return velmo::RowStatus(*row) == status; }, 120);
    pusher.join();
    QApplication::processEvents();
    return done;
  }
};

void BM_OnlineBurst(benchmark::State& state) {
  const int contacts = static_cast<int>(state.range(0));
  TBurstSession session(contacts);
  if (!session.LogIn()) return state.SkipWithError("no login");
  const bench::TBytes online = session.Burst(true), offline = session.Burst(false);
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!session.Deliver(offline, velmo::TContactRec::kOffline))
      return state.SkipWithError("offline notices lost");
    state.ResumeTiming();
    const double cpu0 = bench::ProcessCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    if (!session.Deliver(online, kOnline)) return state.SkipWithError("online notices lost");
    state.SetIterationTime(bench::Seconds(t0));
    cpu += bench::ProcessCpuSeconds() - cpu0;
  }
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OnlineBurst)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_IdleMainWindow(benchmark::State& state) {
  TBurstSession session(1000);
  if (!session.LogIn()) return state.SkipWithError("no login");
  if (!session.Deliver(session.Burst(true), kOnline)) return state.SkipWithError("notices lost");
  double cpuMs = 0;
  for (auto _ : state) {
    const double cpu0 = bench::ProcessCpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(10000, &idle, &QEventLoop::quit);
    idle.exec();
    cpuMs += 1000 * (bench::ProcessCpuSeconds() - cpu0);
    state.SetIterationTime(10);
  }
  state.counters["cpu_ms_per_10s"] = cpuMs / static_cast<double>(state.iterations());
  state.counters["rss_mb"] = bench::ResidentMegabytes();
}
BENCHMARK(BM_IdleMainWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv); }
