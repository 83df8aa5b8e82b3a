// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen saver and session lock from the desktop's org.freedesktop.ScreenSaver
// service on the session bus. Its GetActive is true while the screen saver
// or the lock screen is up, so both questions share that answer. Without
// the service (or without a session bus) both are false.

#include "app/ActivitySources.h"

namespace velmo {

class TScreenSaverState final : public TScreenStateSource {
 public:
  bool ScreenSaverActive() override;
  bool SessionLocked() override;

 private:
  bool GetActive();
};

}  // namespace velmo
