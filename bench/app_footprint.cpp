// SPDX-License-Identifier: GPL-3.0-or-later
// What the user feels of the running program, against an empty Qt window
// (bench_empty_window) started the same way in the same run, on an Xvfb
// and session bus of the benchmark's own (see README.md):
// - BM_StartUp/N: start to the main window mapped and painted (the X
//   server's map and damage events), N contacts,
//   offline; warm, then with the programs' files dropped from the cache;
// - BM_Memory: resident memory once signed on to a loopback server with
//   no and with 1,000 contacts, all pushed online, and the program quiet.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/ContactRec.h"
#include "app/ContactsFile.h"
#include "app/SettingsFile.h"
#include "app/SettingsRec.h"
#include "bench/BenchServer.h"
#include "bench/DesktopProcesses.h"
#include "bench/MapWatcher.h"

namespace {

using bench::Median;

constexpr uint32_t kFirstUin = 100000000;
constexpr int kRuns = 5;
constexpr double kStartTarget = 1.3;
constexpr double kMemoryFactor = 1.25;
constexpr double kKilobytesPerContact = 2;

bench::TDesktop& Desktop() {
  static bench::TDesktop desktop;
  return desktop;
}

// VELMO_BENCH_APP measures another build of the program (an older one, to
// compare in the same run).
QString VelmoPath() {
  const QString other = qEnvironmentVariable("VELMO_BENCH_APP");
  return other.isEmpty() ? bench::OwnDirectory() + QStringLiteral("/../app/velmo") : other;
}
QString EmptyWindowPath() { return bench::OwnDirectory() + QStringLiteral("/bench_empty_window"); }
QString ListWindowPath() { return bench::OwnDirectory() + QStringLiteral("/bench_list_window"); }

// A data directory with `contacts` contacts; `status` -1 starts offline.
bool WriteDataDir(const QString& dir, int contacts, int32_t status, uint16_t port) {
  velmo::TSettingsRec rec;
  rec.Account.UIN = 123456;
  rec.Account.Password = "secret";
  rec.Connection.ICQServer = "127.0.0.1";
  rec.Connection.ICQPort = port;
  rec.Account.LastStatus = status;
  rec.Window.Transparent = false;
  rec.Window.Left = 10;
  rec.Window.Top = 10;
  rec.Window.Width = 160;
  rec.Window.Height = 600;
  if (velmo::SaveSettings(dir, rec)) return false;
  QFile file(velmo::ContactsFilePath(dir));
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (int i = 0; i < contacts; ++i) {
    velmo::TContactRec contact;
    contact.UIN = kFirstUin + static_cast<uint32_t>(i);
    contact.Nick = "Contact " + std::to_string(i);
    file.write(velmo::ContactRecToBytes(contact));
  }
  return true;
}

// One started program, shown on the benchmark's desktop; stopped with it.
class TShownProgram {
 public:
  TShownProgram(const QString& program, const QString& dataDir)
      : FWatcher(Desktop().Display().toStdString()) {
    QProcessEnvironment env = Desktop().Environment();
    if (!dataDir.isEmpty()) env.insert(QStringLiteral("VELMO_DATA_DIR"), dataDir);
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = bench::TMapWatcher::TClock::now();
    FProcess.start(program, {});
    if (!FWatcher.Connected() || !FProcess.waitForStarted(10000)) return;
    FShown = FWatcher.WaitShown(static_cast<pid_t>(FProcess.processId()), 60);
    FMappedMs = Ms(FShown.Mapped - start);
    FUsableMs = Ms(FShown.Painted - start);
  }
  ~TShownProgram() { bench::StopProcess(FProcess); }

  bool Shown() const { return FShown.Ok; }
  double MappedMs() const { return FMappedMs; }
  double UsableMs() const { return FUsableMs; }
  qint64 Pid() const { return FProcess.processId(); }
  // Resident memory in MB once nothing is left to do: quiet for 3 s, as a
  // program left alone is (the heap is trimmed after 2 s of quiet).
  double QuietResidentMb() {
    bench::WaitQuiet(Pid(), 30, 3000);
    return bench::StatusKilobytes(Pid(), "VmRSS") / 1024.0;
  }

 private:
  static double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }
  bench::TMapWatcher FWatcher;
  QProcess FProcess;
  bench::TMapWatcher::TShown FShown;
  double FMappedMs = 0, FUsableMs = 0;
};

struct TStartTimes {
  std::vector<double> Empty, App, EmptyMapped, AppMapped;
  QStringList Files;  // what the two programs mapped
};

// Alternates the empty window and the program, so both see the same machine.
bool MeasureStarts(int contacts, bool cold, TStartTimes& times) {
  QTemporaryDir dir;
  if (!WriteDataDir(dir.path(), contacts, -1, 1))
    return std::fputs("no data directory\n", stderr), false;
  // Warm: a first pair, not counted, fills the cache.
  for (int run = cold ? 0 : -1; run < kRuns; ++run) {
    if (cold) bench::EvictFromCache(times.Files);
    {
      TShownProgram empty(EmptyWindowPath(), {});
      if (!empty.Shown()) return std::fputs("the empty window did not show\n", stderr), false;
      if (run < 0) {
        times.Files += bench::MappedFiles(empty.Pid());
      } else {
        times.Empty.push_back(empty.UsableMs());
        times.EmptyMapped.push_back(empty.MappedMs());
      }
    }
    if (cold) bench::EvictFromCache(times.Files);
    TShownProgram app(VelmoPath(), dir.path());
    if (!app.Shown()) return std::fputs("velmo did not show\n", stderr), false;
    if (run < 0) {
      times.Files += bench::MappedFiles(app.Pid());
      continue;
    }
    times.App.push_back(app.UsableMs());
    times.AppMapped.push_back(app.MappedMs());
  }
  times.Files.removeDuplicates();
  return true;
}

void BM_StartUp(benchmark::State& state) {
  if (!Desktop().Ready()) return state.SkipWithError("no Xvfb or dbus-daemon");
  const int contacts = static_cast<int>(state.range(0));
  TStartTimes warm, cold;
  for (auto _ : state) {
    if (!MeasureStarts(contacts, false, warm)) return state.SkipWithError("a window did not show");
    cold.Files = warm.Files;
    if (!MeasureStarts(contacts, true, cold)) return state.SkipWithError("a window did not show");
    state.SetIterationTime(Median(warm.App) / 1000);
  }
  const double ratio = Median(warm.App) / Median(warm.Empty);
  state.counters["empty_ms"] = Median(warm.Empty);
  state.counters["app_ms"] = Median(warm.App);
  state.counters["ratio"] = ratio;
  state.counters["empty_mapped_ms"] = Median(warm.EmptyMapped);
  state.counters["app_mapped_ms"] = Median(warm.AppMapped);
  state.counters["cold_empty_ms"] = Median(cold.Empty);
  state.counters["cold_app_ms"] = Median(cold.App);
  state.counters["cold_ratio"] = Median(cold.App) / Median(cold.Empty);
  std::printf(
      "start-up, %d contacts: %.2f x the empty window warm (target <= %.2f: %s), "
      "%.2f x cold\n",
      contacts, ratio, kStartTarget, ratio <= kStartTarget ? "met" : "NOT met",
      Median(cold.App) / Median(cold.Empty));
}
BENCHMARK(BM_StartUp)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The program signed on with `contacts` contacts, each pushed online.
// `codeMb`, when given, gets what of it is the program's own executable.
double SignedOnResidentMb(int contacts, double* codeMb = nullptr) {
  bench::TBenchServer server;
  QTemporaryDir dir;
  if (!WriteDataDir(dir.path(), contacts, 0, server.LoginPort())) return -1;
  TShownProgram app(VelmoPath(), dir.path());
  if (!app.Shown()) return -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (server.ReadyFrames() == 0) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  bench::TBytes burst;
  for (int i = 0; i < contacts; ++i) {
    const bench::TBytes frame = bench::UserOnlineFrame(
        static_cast<uint16_t>(i), std::to_string(kFirstUin + static_cast<uint32_t>(i)), 0);
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  server.Push(burst);
  const double residentMb = app.QuietResidentMb();
  if (codeMb) *codeMb = bench::MappedFileKilobytes(app.Pid(), VelmoPath()) / 1024;
  return residentMb;
}

void BM_Memory(benchmark::State& state) {
  if (!Desktop().Ready()) return state.SkipWithError("no Xvfb or dbus-daemon");
  const int contacts = 1000;
  std::vector<double> empty, none, full, code;
  for (auto _ : state) {
    for (int run = 0; run < 3; ++run) {
      TShownProgram window(EmptyWindowPath(), {});
      if (!window.Shown()) return state.SkipWithError("the empty window did not show");
      empty.push_back(window.QuietResidentMb());
      none.push_back(SignedOnResidentMb(0));
      full.push_back(SignedOnResidentMb(contacts, &code.emplace_back()));
      if (none.back() < 0 || full.back() < 0) return state.SkipWithError("no sign-on");
    }
    state.SetIterationTime(1);
  }
  const double target = kMemoryFactor * Median(empty) + kKilobytesPerContact * contacts / 1024;
  state.counters["empty_mb"] = Median(empty);
  state.counters["app_0_mb"] = Median(none);
  state.counters["app_1000_mb"] = Median(full);
  state.counters["kb_per_contact"] = (Median(full) - Median(none)) * 1024 / contacts;
  state.counters["ratio"] = Median(full) / Median(empty);
  state.counters["target_mb"] = target;
  state.counters["app_code_mb"] = Median(code);
  std::printf(
      "memory, %d contacts online: %.2f x the empty window, %.1f MB against a target "
      "of %.1f MB (%s); %.2f x with no contacts; the program's own executable %.1f MB of it\n",
      contacts, Median(full) / Median(empty), Median(full), target,
      Median(full) <= target ? "met" : "NOT met", Median(none) / Median(empty), Median(code));
}
BENCHMARK(BM_Memory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// What any Qt Widgets program pays for a shown list of 1,000 text rows
// (fonts, text shaping, the item views), measured like the program: the
// part of the goals that is the toolkit's, not ours.
void BM_ListWindowFloor(benchmark::State& state) {
  if (!Desktop().Ready()) return state.SkipWithError("no Xvfb or dbus-daemon");
  std::vector<double> emptyMs, listMs, emptyMb, listMb;
  for (auto _ : state) {
    // The first pair fills the cache and is not counted.
    for (int run = -1; run < kRuns; ++run) {
      for (const bool isList : {false, true}) {
        TShownProgram window(isList ? ListWindowPath() : EmptyWindowPath(), {});
        if (!window.Shown()) return state.SkipWithError("a window did not show");
        if (run < 0) continue;
        (isList ? listMs : emptyMs).push_back(window.UsableMs());
        (isList ? listMb : emptyMb).push_back(window.QuietResidentMb());
      }
    }
    state.SetIterationTime(Median(listMs) / 1000);
  }
  state.counters["start_ratio"] = Median(listMs) / Median(emptyMs);
  state.counters["memory_ratio"] = Median(listMb) / Median(emptyMb);
  state.counters["list_mb"] = Median(listMb);
  std::printf(
      "a bare Qt list window with 1000 rows: start-up %.2f x the empty window warm, "
      "memory %.2f x (%.1f MB)\n",
      Median(listMs) / Median(emptyMs), Median(listMb) / Median(emptyMb), Median(listMb));
}
BENCHMARK(BM_ListWindowFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QCoreApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
