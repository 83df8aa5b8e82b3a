// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace velmo {

// Shows a window, out of the tray or the task bar, raised and active.
void BringToFront(QWidget& window);

}  // namespace velmo
