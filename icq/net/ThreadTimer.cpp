#include "icq/net/ThreadTimer.h"

#include "icq/net/Worker.h"

namespace icq {

struct TTHreadTimer::TState {
  explicit TState(TMainThread& Main) : Worker(Main) {}
  TWorker Worker;
  std::atomic<bool> Enabled{false};
  std::atomic<int> Interval{100};
};

TTHreadTimer::TTHreadTimer(TMainThread& Main) : Shared(std::make_shared<TState>(Main)) {}

TTHreadTimer::~TTHreadTimer() { Shared->Worker.Stop(); }

bool TTHreadTimer::Enabled() const { return Shared->Enabled.load(); }

int TTHreadTimer::Interval() const { return Shared->Interval.load(); }

void TTHreadTimer::SetInterval(int Value) { Shared->Interval.store(Value); }

void TTHreadTimer::SetEnabled(bool Value) {
  if (Shared->Enabled.exchange(Value) == Value) return;
  if (!Value) return;  // the worker sees the flag at its next slice and pauses there
  if (Shared->Worker.Started()) {
    Shared->Worker.Wake();
    return;
  }
  Shared->Worker.Start([state = Shared, owner = this] {
    TWorker& worker = state->Worker;
    while (!worker.Terminated()) {
      // Ten slices of a tenth of the interval each; a pause keeps its place.
      for (int slice = 0; slice < 10 && !worker.Terminated();) {
        if (!state->Enabled.load()) {
          worker.Wait(-1, 0, -1);
          continue;
        }
        int ms = state->Interval.load() / 10;
        if (ms < 0) ms = 0;
        if (worker.Wait(-1, 0, ms) == TWorker::TWait::Timeout) ++slice;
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
