// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen saver and session lock from the desktop's org.freedesktop.ScreenSaver
// service on the session bus. Its GetActive is true while the screen saver
// or the lock screen is up, so both questions share that answer. The lock is
// also asked of logind, for desktops that lock without that service.
// Without either (or without the buses) both are false.

#include "app/ActivitySources.h"
#include "app/LoginSessionLock.h"

namespace velmo {

class TScreenSaverState final : public TScreenStateSource {
 public:
  // An empty address means the system bus.
  explicit TScreenSaverState(QString loginBusAddress = {})
      : FLoginSession(std::move(loginBusAddress)) {}

  bool ScreenSaverActive() override;
  bool SessionLocked() override;

 private:
  bool GetActive();

  TLoginSessionLock FLoginSession;
};

}  // namespace velmo
