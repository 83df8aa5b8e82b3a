// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/Worker.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace icq {

TWorker::TState::TState(TMainThread& Main)
    : HandOff(Main), WakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TWorker::TState::~TState() {
  if (WakeFd >= 0) close(WakeFd);
}

TWorker::TWorker(TMainThread& Main) : FShared(std::make_shared<TState>(Main)) {}

TWorker::~TWorker() { Stop(); }

void TWorker::Start(std::function<void()> Body) {
  if (Started()) return;
  // The thread holds the state too, so a detached body never outlives it.
  FThread = std::thread([state = FShared, body = std::move(Body)] { body(); });
}

void TWorker::RequestTerminate() {
  FShared->Terminated.store(true);
  FShared->HandOff.Cancel();
  Wake();
}

void TWorker::Stop() {
  RequestTerminate();
  if (!FThread.joinable()) return;
  // Joining from inside this worker's own notification would wait for a
  // thread that waits for us; it ends by itself once the call returns.
  if (FShared->HandOff.InsideCall() || FThread.get_id() == std::this_thread::get_id()) {
    FThread.detach();
    FDetached = true;
  } else {
    FThread.join();
  }
}

void TWorker::Wake() const {
  uint64_t one = 1;
  // A full counter already means "woken".
  [[maybe_unused]] ssize_t n = write(FShared->WakeFd, &one, sizeof one);
}

TWorker::TWait TWorker::Wait(int Fd, short Events, int TimeoutMs) const {
  pollfd fds[2] = {{FShared->WakeFd, POLLIN, 0}, {Fd, Events, 0}};
  int count = Fd >= 0 ? 2 : 1;
  for (;;) {
    int n = poll(fds, count, TimeoutMs);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return TWait::Timeout;
    if (n > 0 && (fds[0].revents & POLLIN)) {
      uint64_t value;
      [[maybe_unused]] ssize_t r = read(FShared->WakeFd, &value, sizeof value);
      return TWait::Woken;
    }
    // Errors on Fd (and poll failures) are left to the caller's next call on Fd.
    return TWait::Ready;
  }
}

}  // namespace icq
