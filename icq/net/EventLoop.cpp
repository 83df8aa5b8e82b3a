#include "icq/net/EventLoop.h"

#include <algorithm>

namespace icq {

void TEventLoop::Post(std::function<void()> Fn) {
  {
    std::lock_guard lock(Lock);
    Queue.push_back(std::move(Fn));
  }
  Posted.notify_one();
}

// Runs the first queued task outside the lock; the lock is held on entry and exit.
bool TEventLoop::RunOne(std::unique_lock<std::mutex>& Lock) {
  if (Queue.empty()) return false;
  auto task = std::move(Queue.front());
  Queue.pop_front();
  Lock.unlock();
  task();
  task = nullptr;  // release captures outside the lock as well
  Lock.lock();
  return true;
}

size_t TEventLoop::RunPending() {
  std::unique_lock lock(Lock);
  size_t count = Queue.size();
  size_t ran = 0;
  while (ran < count && RunOne(lock)) ++ran;
  return ran;
}

bool TEventLoop::RunUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout) {
  auto deadline = std::chrono::steady_clock::now() + Timeout;
  std::unique_lock lock(Lock);
  for (;;) {
    lock.unlock();
    bool done = Done();
    lock.lock();
    if (done) return true;
    // Done() may also turn true by another thread's doing: look again now and then.
    auto until =
        std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
    if (Posted.wait_until(lock, until, [&] { return !Queue.empty(); })) {
      RunOne(lock);
    } else if (std::chrono::steady_clock::now() >= deadline) {
      lock.unlock();
      return Done();
    }
  }
}

void TEventLoop::Run() {
  std::unique_lock lock(Lock);
  bool ranSinceIdle = false;
  while (!StopRequested) {
    if (Queue.empty() && ranSinceIdle && OnIdle) {
      ranSinceIdle = false;
      lock.unlock();
      OnIdle();
      lock.lock();
      continue;
    }
    Posted.wait(lock, [&] { return StopRequested || !Queue.empty(); });
    if (!StopRequested && RunOne(lock)) ranSinceIdle = true;
  }
  StopRequested = false;
}

void TEventLoop::Stop() {
  {
    std::lock_guard lock(Lock);
    StopRequested = true;
  }
  Posted.notify_all();
}

}  // namespace icq
