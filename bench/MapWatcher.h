// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches an X display for the first top-level window of a process to be
// mapped, and then to be painted (DAMAGE): the window is on screen with
// its content, its program's event loop past the first expose.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>

namespace bench {

class TMapWatcher {
 public:
  using TClock = std::chrono::steady_clock;

  // Connects before the program starts, so no window is missed.
  explicit TMapWatcher(const std::string& display) : FDisplay(XOpenDisplay(display.c_str())) {
    int error = 0;
    if (!FDisplay || !XDamageQueryExtension(FDisplay, &FDamageEvent, &error)) return;
    // Windows of other programs may be gone before we watch them.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    FRoot = DefaultRootWindow(FDisplay);
    FPidAtom = XInternAtom(FDisplay, "_NET_WM_PID", False);
    XSelectInput(FDisplay, FRoot, SubstructureNotifyMask);
    XSync(FDisplay, False);
    FReady = true;
  }
  ~TMapWatcher() {
    if (FDisplay) XCloseDisplay(FDisplay);
  }
  TMapWatcher(const TMapWatcher&) = delete;
  TMapWatcher& operator=(const TMapWatcher&) = delete;

  bool Connected() const { return FReady; }

  struct TShown {
    bool Ok = false;
    TClock::time_point Mapped;
    TClock::time_point Painted;
  };

  // Waits up to `seconds` for a window of `pid` to map and be painted.
  TShown WaitShown(pid_t pid, int seconds) {
    TShown shown;
    Window mapped = 0;
    const auto deadline = TClock::now() + std::chrono::seconds(seconds);
    while (Next(deadline)) {
      if (FEvent.type == CreateNotify) {
        // Watched from its creation: it may be painted before we see it mapped.
        FDamage[FEvent.xcreatewindow.window] =
            XDamageCreate(FDisplay, FEvent.xcreatewindow.window, XDamageReportNonEmpty);
      } else if (!mapped && FEvent.type == MapNotify && PidOf(FEvent.xmap.window) == pid) {
        shown.Mapped = TClock::now();
        mapped = FEvent.xmap.window;
        if (FPainted.count(mapped)) break;
      } else if (FEvent.type == FDamageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(FEvent);
        FPainted.insert({damage.drawable, TClock::now()});
        if (damage.drawable == mapped) break;
      }
    }
    if (mapped && FPainted.count(mapped)) {
      shown.Painted = std::max(shown.Mapped, FPainted[mapped]);
      shown.Ok = true;
    }
    for (const auto& [window, damage] : FDamage) XDamageDestroy(FDisplay, damage);
    FDamage.clear();
    XSync(FDisplay, False);
    return shown;
  }

 private:
  bool Next(TClock::time_point deadline) {
    while (!XPending(FDisplay)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
      if (left <= 0) return false;
      pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left));
    }
    XNextEvent(FDisplay, &FEvent);
    return true;
  }

  pid_t PidOf(Window window) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(FDisplay, window, FPidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data && format == 32 && items == 1)
      pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
  }

  Display* FDisplay;
  bool FReady = false;
  int FDamageEvent = 0;
  Window FRoot = 0;
  Atom FPidAtom = None;
  XEvent FEvent{};
  std::map<Window, Damage> FDamage;
  std::map<Window, TClock::time_point> FPainted;
};

}  // namespace bench
