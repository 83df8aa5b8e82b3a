// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the auto-away tick asks about the user's desktop. Real sources live
// beside this file; tests inject their own.

#include <QPoint>
#include <cstdint>
#include <optional>

namespace velmo {

// A monotonic millisecond clock.
class TClock {
 public:
  virtual ~TClock() = default;
  virtual std::uint64_t NowMs() = 0;
};

class TIdleSource {
 public:
  virtual ~TIdleSource() = default;
  // Clock time of the last keyboard or pointer input, or nullopt when the
  // system cannot tell (then the cursor is polled instead).
  virtual std::optional<std::uint64_t> LastInputMs() = 0;
};

class TScreenStateSource {
 public:
  virtual ~TScreenStateSource() = default;
  virtual bool ScreenSaverActive() = 0;
  virtual bool SessionLocked() = 0;
};

class TCursorSource {
 public:
  virtual ~TCursorSource() = default;
  virtual QPoint CursorPos() = 0;
};

}  // namespace velmo
