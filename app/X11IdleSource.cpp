#include "app/X11IdleSource.h"

// Xlib's macros (Status, Bool, None) collide with other headers: keep them
// in this file only, after everything else.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace velmo {

TX11IdleSource::TX11IdleSource(TClock& clock) : clock_(clock) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  int eventBase = 0;
  int errorBase = 0;
  if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
    XCloseDisplay(display);
    return;
  }
  display_ = display;
  info_ = XScreenSaverAllocInfo();
}

TX11IdleSource::~TX11IdleSource() {
  if (info_) XFree(info_);
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

std::optional<std::uint64_t> TX11IdleSource::LastInputMs() {
  if (!info_) return std::nullopt;
  auto* display = static_cast<Display*>(display_);
  auto* info = static_cast<XScreenSaverInfo*>(info_);
  if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) return std::nullopt;
  const std::uint64_t now = clock_.NowMs();
  const std::uint64_t idle = info->idle;
  return idle >= now ? 0 : now - idle;
}

}  // namespace velmo
