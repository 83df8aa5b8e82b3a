// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BringToFront.h"

#include <QWidget>

namespace velmo {

void BringToFront(QWidget& window) {
  // Clears only the minimized bit, so a maximized or full-screen window comes back in that state
  // rather than as a normal one.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace velmo
