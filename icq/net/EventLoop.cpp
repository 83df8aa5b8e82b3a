// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/EventLoop.h"

#include <algorithm>

namespace icq {

void TEventLoop::Post(std::function<void()> Fn) {
  {
    std::lock_guard lock(FLock);
    FQueue.push_back(std::move(Fn));
  }
  FPosted.notify_one();
}

// Runs the first queued task outside the lock; the lock is held on entry and exit.
bool TEventLoop::RunOne(std::unique_lock<std::mutex>& held) {
  if (FQueue.empty()) return false;
  auto task = std::move(FQueue.front());
  FQueue.pop_front();
  held.unlock();
  task();
  task = nullptr;  // release captures outside the lock as well
  held.lock();
  return true;
}

size_t TEventLoop::RunPending() {
  std::unique_lock lock(FLock);
  size_t count = FQueue.size();
  size_t ran = 0;
  while (ran < count && RunOne(lock)) ++ran;
  return ran;
}

bool TEventLoop::RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout) {
  auto deadline = std::chrono::steady_clock::now() + Timeout;
  std::unique_lock lock(FLock);
  for (;;) {
    lock.unlock();
    bool done = Done();
    lock.lock();
    if (done) return true;
    // Done() may also turn true by another thread's doing: look again now and then.
    auto until =
        std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
    if (FPosted.wait_until(lock, until, [&] { return !FQueue.empty(); })) {
      RunOne(lock);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      lock.unlock();
      return Done();
    }
  }
}

void TEventLoop::Run() {
  std::unique_lock lock(FLock);
  bool ranSinceIdle = false;
  while (!FStopRequested) {
    if (FQueue.empty() && ranSinceIdle && OnIdle) {
      ranSinceIdle = false;
      lock.unlock();
      OnIdle();
      lock.lock();
      continue;
    }
    FPosted.wait(lock, [&] { return FStopRequested || !FQueue.empty(); });
    if (!FStopRequested && RunOne(lock)) ranSinceIdle = true;
  }
  FStopRequested = false;
}

void TEventLoop::Stop() {
  {
    std::lock_guard lock(FLock);
    FStopRequested = true;
  }
  FPosted.notify_all();
}

}  // namespace icq
