// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ThreadTimer.h"

#include "icq/net/Worker.h"

#include <algorithm>
#include <chrono>

namespace icq {

struct TThreadTimer::TState {
  explicit TState(TMainThread& Main) : Worker(Main) {}
  TWorker Worker;
  std::atomic<bool> Enabled{false};
  std::atomic<int> Interval{100};
};

TThreadTimer::TThreadTimer(TMainThread& Main) : FShared(std::make_shared<TState>(Main)) {}

TThreadTimer::~TThreadTimer() { FShared->Worker.Stop(); }

bool TThreadTimer::Enabled() const { return FShared->Enabled.load(); }

int TThreadTimer::Interval() const { return FShared->Interval.load(); }

// The worker sleeps through the rest of a period at once: wake it so that it
// sees the change.
void TThreadTimer::SetInterval(int Value) {
  if (FShared->Interval.exchange(Value) != Value && FShared->Worker.Started())
    FShared->Worker.Wake();
}

void TThreadTimer::SetEnabled(bool Value) {
  if (FShared->Enabled.exchange(Value) == Value) return;
  if (FShared->Worker.Started()) {
    FShared->Worker.Wake();
    return;
  }
  if (!Value) return;
  FShared->Worker.Start([state = FShared, owner = this] {
    TWorker& worker = state->Worker;
    while (!worker.Terminated()) {
      // Ten slices of a tenth of the interval each, slept in one wait; woken
      // early, it counts the whole slices that passed, so a pause keeps its
      // place and a new interval takes effect with the next slice. One wait
      // a period keeps an idle program from waking ten times a second.
      for (int slice = 0; slice < 10 && !worker.Terminated();) {
        if (!state->Enabled.load()) {
          worker.Wait(-1, 0, -1);
          continue;
        }
        const int ms = std::max(state->Interval.load() / 10, 0);
        const auto start = std::chrono::steady_clock::now();
        if (worker.Wait(-1, 0, ms * (10 - slice)) == TWorker::TWait::Timeout) break;
        const auto slept = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        if (ms > 0) slice += static_cast<int>(slept.count() / ms);
      }
      if (worker.Terminated()) return;
      worker.Synchronize([owner, state] {
        if (!state->Enabled.load()) return;  // disabled while the tick was on its way
        if (auto handler = owner->OnTimer) handler(owner);
      });
    }
  });
}

}  // namespace icq
