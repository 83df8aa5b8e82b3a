// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carrying worker notifications into the main thread.
//
// Every protocol handler runs on one main thread. A worker thread hands each
// notification over and waits until the main thread has run it, so handlers
// never run concurrently. The main thread's loop is abstracted by
// TMainThread so that a console loop and a GUI toolkit can both drive it.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace icq {

class TMainThread {
 public:
  virtual ~TMainThread() = default;
  // Queues Fn to run later on the main thread and wakes its loop.
  // Callable from any thread; never runs Fn inline.
  virtual void Post(std::function<void()> Fn) = 0;
};

// The hand-off of one worker. Synchronize blocks the worker until the main
// thread has run the call; Announce queues a call without waiting for it.
// Cancel (main thread) guarantees that no call queued through this hand-off
// runs any more and releases the worker.
class THandOff {
 public:
  explicit THandOff(TMainThread& Main);

  // Worker thread. True when Fn ran; false when the hand-off was cancelled
  // first (Fn did not run and will not run).
  bool Synchronize(std::function<void()> Fn);
  // Worker thread: for news the worker need not wait on, such as "all sent".
  // Runs on the main thread in order with every other call, unless cancelled.
  void Announce(std::function<void()> Fn);

  // Main thread. Idempotent. When called from inside a call of this
  // hand-off, that call finishes normally and the worker waits for it.
  void Cancel();
  bool Cancelled() const;

  // Main thread: a call of this hand-off is running right now.
  bool InsideCall() const;

 private:
  struct TState {
    mutable std::mutex Lock;
    std::condition_variable Changed;
    bool Cancelled = false;
    bool Running = false;
  };
  // Posts Fn to run on the main thread unless cancelled first; Done (under
  // the lock) after it ran.
  static void PostCall(TMainThread& Main, const std::shared_ptr<TState>& State,
                       std::function<void()> Fn, std::function<void()> Done);
  TMainThread& FMain;
  std::shared_ptr<TState> FShared;
};

}  // namespace icq
