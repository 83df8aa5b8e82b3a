#include "icq/net/MainThread.h"

namespace icq {

THandOff::THandOff(TMainThread& Main) : Main(Main), Shared(std::make_shared<State>()) {}

bool THandOff::Synchronize(std::function<void()> Fn) {
  struct Call {
    bool Done = false;
    bool Ran = false;
  };
  auto call = std::make_shared<Call>();
  {
    std::lock_guard lock(Shared->Lock);
    if (Shared->Cancelled) return false;
  }
  // The posted task keeps the state alive: it may sit in the queue after the
  // socket that posted it is gone, and must then find the cancel flag.
  Main.Post([state = Shared, call, fn = std::move(Fn)] {
    {
      std::lock_guard lock(state->Lock);
      if (state->Cancelled) return;
      state->Running = true;
    }
    fn();
    {
      std::lock_guard lock(state->Lock);
      state->Running = false;
      call->Done = true;
      call->Ran = true;
    }
    state->Changed.notify_all();
  });
  std::unique_lock lock(Shared->Lock);
  Shared->Changed.wait(lock, [&] { return call->Done || (Shared->Cancelled && !Shared->Running); });
  return call->Ran;
}

void THandOff::Cancel() {
  {
    std::lock_guard lock(Shared->Lock);
    Shared->Cancelled = true;
  }
  Shared->Changed.notify_all();
}

bool THandOff::Cancelled() const {
  std::lock_guard lock(Shared->Lock);
  return Shared->Cancelled;
}

bool THandOff::InsideCall() const {
  std::lock_guard lock(Shared->Lock);
  return Shared->Running;
}

}  // namespace icq
