// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMyTimer: a periodic timer whose ticks run on the main thread, used as the
// login watchdog. Changing Interval, Enabled or OnTimer re-arms it, so a
// re-enabled timer always waits a whole interval before its next tick.

#include <cstdint>
#include <functional>
#include <memory>

namespace icq {

class TMainThread;
class TThreadTimer;

class TMyTimer {
 public:
  explicit TMyTimer(TMainThread& mainThread);
  ~TMyTimer();
  TMyTimer(const TMyTimer&) = delete;
  TMyTimer& operator=(const TMyTimer&) = delete;

  uint32_t Interval() const { return FInterval; }  // milliseconds
  bool Enabled() const { return FEnabled; }
  void SetInterval(uint32_t milliseconds);
  void SetEnabled(bool enabled);
  void SetOnTimer(std::function<void()> onTimer);

 private:
  void Rearm();

  TMainThread& FMainThread;
  uint32_t FInterval = 1000;
  bool FEnabled = true;
  std::function<void()> FOnTimer;
  std::unique_ptr<TThreadTimer> FTimer;
};

}  // namespace icq
