// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Compositing.h"

#include <QGuiApplication>

// Xlib's macros (Status, Bool, None) collide with Qt's headers: last.
#include <X11/Xlib.h>

namespace velmo {

bool DesktopComposites() {
  const QString platform = QGuiApplication::platformName();
  // Wayland platform names can carry a suffix, such as wayland-egl, hence the prefix test.
  if (platform.startsWith(QLatin1String("wayland"))) return true;
  // Any platform other than X11 or Wayland counts as not compositing.
  if (platform != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return false;
  // The selection is built for the default screen: screen 0 gives _NET_WM_CM_S0.
  const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
  const Atom atom = XInternAtom(display, selection.constData(), False);
  // Tests ownership at the moment of the call; a compositor started later is seen only by a later
  // call.
  return XGetSelectionOwner(display, atom) != None;
}

}  // namespace velmo
