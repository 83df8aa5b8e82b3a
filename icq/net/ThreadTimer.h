// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer without a window: a worker sleeps for the interval and runs OnTimer
// on the main thread (the worker waits, so ticks never overlap).

#include <atomic>
#include <functional>
#include <memory>

#include "icq/net/MainThread.h"

namespace icq {

class TThreadTimer {
 public:
  explicit TThreadTimer(TMainThread& Main);
  // Ends and releases the worker, whether enabled, disabled or never started.
  ~TThreadTimer();
  TThreadTimer(const TThreadTimer&) = delete;
  TThreadTimer& operator=(const TThreadTimer&) = delete;

  bool Enabled() const;
  // Disabling pauses the wait where it is; enabling again continues it.
  void SetEnabled(bool Value);
  int Interval() const;
  // Milliseconds; takes effect with the next tenth of the period.
  void SetInterval(int Value);

  std::function<void(TThreadTimer* Sender)> OnTimer;

 private:
  struct TState;
  std::shared_ptr<TState> FShared;
};

}  // namespace icq
