// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worker thread that can always be stopped from the main thread: it blocks
// only in poll() on its own descriptor together with a wake-up descriptor.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "icq/net/MainThread.h"

namespace icq {

class TWorker {
 public:
  enum class TWait { Ready, Woken, Timeout };

  explicit TWorker(TMainThread& Main);
  ~TWorker();
  TWorker(const TWorker&) = delete;
  TWorker& operator=(const TWorker&) = delete;

  // Main thread. Body must capture only state it shares by ownership: when
  // the worker is stopped from inside its own notification it is detached.
  void Start(std::function<void()> Body);
  bool Started() const { return FThread.joinable() || FDetached; }

  // Main thread: ask the body to end, cancel its pending notification and
  // wake it. Never blocks.
  void RequestTerminate();
  // Main thread: RequestTerminate, then wait for the body to end.
  void Stop();

  // Any thread.
  bool Terminated() const { return FShared->Terminated.load(); }
  void Wake() const;

  // Worker thread.
  bool Synchronize(std::function<void()> Fn) { return FShared->HandOff.Synchronize(std::move(Fn)); }
  void Announce(std::function<void()> Fn) { FShared->HandOff.Announce(std::move(Fn)); }
  // Waits until Fd reports one of Events, the worker is woken, or TimeoutMs
  // passes (-1: no limit). A pending wake-up is consumed.
  TWait Wait(int Fd, short Events, int TimeoutMs) const;

 private:
  struct TState {
    explicit TState(TMainThread& Main);
    ~TState();
    THandOff HandOff;
    std::atomic<bool> Terminated{false};
    int WakeFd = -1;
  };
  std::shared_ptr<TState> FShared;
  std::thread FThread;
  bool FDetached = false;
};

}  // namespace icq
