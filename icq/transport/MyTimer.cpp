// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/transport/MyTimer.h"

#include "icq/net/ThreadTimer.h"

namespace icq {

TMyTimer::TMyTimer(TMainThread& mainThread) : FMainThread(mainThread) {}

TMyTimer::~TMyTimer() = default;

void TMyTimer::SetInterval(uint32_t milliseconds) {
  if (milliseconds == FInterval) return;
  FInterval = milliseconds;
  Rearm();
}

void TMyTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Rearm();
}

void TMyTimer::SetOnTimer(std::function<void()> onTimer) {
  FOnTimer = std::move(onTimer);
  Rearm();
}

void TMyTimer::Rearm() {
  // A new thread timer starts a whole interval afresh; the old one (even
  // when it is running this tick right now) ends without another tick.
  FTimer.reset();
  if (FInterval == 0 || !FEnabled || !FOnTimer) return;
  FTimer = std::make_unique<TThreadTimer>(FMainThread);
  FTimer->SetInterval(static_cast<int>(FInterval));
  FTimer->OnTimer = [this](TThreadTimer*) {
    try {
      FOnTimer();
    } catch (...) {
      // A failing handler must not take the timer down with it.
    }
  };
  FTimer->SetEnabled(true);
}

}  // namespace icq
