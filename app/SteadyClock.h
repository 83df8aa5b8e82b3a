// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real monotonic clock for the auto-away tick.

#include "app/ActivitySources.h"

#include <chrono>

namespace velmo {

class TSteadyClock final : public TClock {
 public:
  std::uint64_t NowMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace velmo
