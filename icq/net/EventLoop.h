// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain main-thread loop for console programs and tests.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "icq/net/MainThread.h"

namespace icq {

class TEventLoop : public TMainThread {
 public:
  TEventLoop() = default;
  TEventLoop(const TEventLoop&) = delete;
  TEventLoop& operator=(const TEventLoop&) = delete;

  void Post(std::function<void()> Fn) override;

  // Runs the work queued so far (not what it queues in turn); returns the
  // number of tasks run.
  size_t RunPending();

  // Runs tasks until Done() holds (checked after each task and at least every
  // 10 ms) or Timeout has passed; returns Done()'s final value.
  bool RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout);

  // Runs tasks until Stop is called (from any thread or from a task).
  // Whenever the queue has run empty after tasks, OnIdle runs once before
  // the loop waits: the place for work worth doing once per burst, such as
  // flushing buffered output.
  void Run();
  std::function<void()> OnIdle;
  void Stop();

 private:
  bool RunOne(std::unique_lock<std::mutex>& held);

  std::mutex FLock;
  std::condition_variable FPosted;
  std::deque<std::function<void()>> FQueue;
  bool FStopRequested = false;
};

}  // namespace icq
