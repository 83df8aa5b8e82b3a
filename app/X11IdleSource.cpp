// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/X11IdleSource.h"

#include <utility>

// Xlib's macros (Status, Bool, None) collide with other headers: keep them
// in this file only, after everything else.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace velmo {

TX11IdleSource::TX11IdleSource(TClock& clock) : FClock(clock) {}

void TX11IdleSource::Open() const {
  if (std::exchange(FOpened, true)) return;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  int eventBase = 0;
  int errorBase = 0;
  if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
    XCloseDisplay(display);
    return;
  }
  FDisplay = display;
  FInfo = XScreenSaverAllocInfo();
}

TX11IdleSource::~TX11IdleSource() {
  if (FInfo) XFree(FInfo);
  if (FDisplay) XCloseDisplay(static_cast<Display*>(FDisplay));
}

bool TX11IdleSource::Available() const {
  Open();
  return FInfo != nullptr;
}

std::optional<std::uint64_t> TX11IdleSource::LastInputMs() {
  if (!Available()) return std::nullopt;
  auto* display = static_cast<Display*>(FDisplay);
  auto* info = static_cast<XScreenSaverInfo*>(FInfo);
  if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) return std::nullopt;
  const std::uint64_t now = FClock.NowMs();
  const std::uint64_t idle = info->idle;
  return idle >= now ? 0 : now - idle;
}

}  // namespace velmo
