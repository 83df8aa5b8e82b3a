// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the desktop draws windows through a compositor, the only place a
// window's opacity shows: on X11 a compositing manager owns the
// _NET_WM_CM_S<screen> selection; Wayland always composites.

namespace velmo {

bool DesktopComposites();

}  // namespace velmo
