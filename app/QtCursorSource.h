// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointer position polled when the display cannot report idle time.

#include "app/ActivitySources.h"

#include <QCursor>

namespace velmo {

class TQtCursorSource final : public TCursorSource {
 public:
  QPoint CursorPos() override { return QCursor::pos(); }
};

}  // namespace velmo
