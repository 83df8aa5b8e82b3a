// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/MainThread.h"

namespace icq {

// The state lives in a shared_ptr so that queued tasks can outlive this hand-off.
THandOff::THandOff(TMainThread& Main) : FMain(Main), FShared(std::make_shared<TState>()) {}

void THandOff::PostCall(TMainThread& Main, const std::shared_ptr<TState>& State,
                        std::function<void()> Fn, std::function<void()> Done) {
  // The posted task keeps the state alive: it may sit in the queue after the
  // socket that posted it is gone, and must then find the cancel flag.
  Main.Post([state = State, fn = std::move(Fn), done = std::move(Done)] {
    {
      std::lock_guard lock(state->Lock);
      // The cancel check and the Running flag are set under one lock, so a Cancel either stops
      // this call or sees it running.
      if (state->Cancelled) return;
      state->Running = true;
    }
    // Runs without the lock, so Fn may call Cancel or InsideCall on this hand-off.
    fn();
    {
      std::lock_guard lock(state->Lock);
      state->Running = false;
      // Done runs under the lock, so a waiting Synchronize reads call->Done consistently.
      if (done) done();
    }
    state->Changed.notify_all();
  });
}

bool THandOff::Synchronize(std::function<void()> Fn) {
  struct TCall {
    bool Done = false;
    bool Ran = false;
  };
  // Shared because the Done callback may outlive this frame when the wait ends by cancellation.
  auto call = std::make_shared<TCall>();
  {
    std::lock_guard lock(FShared->Lock);
    if (FShared->Cancelled) return false;
  }
  PostCall(FMain, FShared, std::move(Fn), [call] { call->Done = call->Ran = true; });
  std::unique_lock lock(FShared->Lock);
  // Waits for the call to finish, or for a cancel with no call running. After a Cancel from inside
  // the call, the worker still waits for that call to finish, and Ran is then true.
  FShared->Changed.wait(lock,
                        [&] { return call->Done || (FShared->Cancelled && !FShared->Running); });
  return call->Ran;
}

void THandOff::Announce(std::function<void()> Fn) {
  {
    std::lock_guard lock(FShared->Lock);
    if (FShared->Cancelled) return;
  }
  PostCall(FMain, FShared, std::move(Fn), nullptr);
}

void THandOff::Cancel() {
  {
    std::lock_guard lock(FShared->Lock);
    FShared->Cancelled = true;
  }
  FShared->Changed.notify_all();
}

bool THandOff::Cancelled() const {
  std::lock_guard lock(FShared->Lock);
  return FShared->Cancelled;
}

bool THandOff::InsideCall() const {
  std::lock_guard lock(FShared->Lock);
  return FShared->Running;
}

}  // namespace icq
