// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/client/ReconnectPolicy.h"

#include <algorithm>
#include <random>

namespace icq {

// An empty clock or random source is replaced by a default, so the members are always callable
// afterwards.
TReconnectPolicy::TReconnectPolicy(TClock Clock, TRandom Random)
    : FClock(std::move(Clock)), FRandom(std::move(Random)) {
  if (!FClock) FClock = [] { return std::chrono::steady_clock::now(); };
  if (!FRandom) {
    // The engine is seeded once and captured by value in a mutable lambda, so each call advances
    // the same engine rather than reseeding.
    FRandom = [engine = std::mt19937(std::random_device{}())]() mutable {
      return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    };
  }
}

// Only SE_DROPPED counts; every other end, including log-off, gives no try.
bool TReconnectPolicy::RetryHelps(TSessionEnd End) { return End == SE_DROPPED; }

std::optional<std::chrono::milliseconds> TReconnectPolicy::ConnectionEnded(TSessionEnd End) {
  if (!RetryHelps(End)) {
    Reset();
    return std::nullopt;
  }
  // The share lies in (0.8, 1.0]; with FWait 10 s and a draw of 0.5 it is 0.9, giving 9000 ms.
  const double share = 1.0 - kSpread * std::clamp(FRandom(), 0.0, 1.0);
  const auto wait = std::chrono::milliseconds(
      static_cast<std::chrono::milliseconds::rep>(static_cast<double>(FWait.count()) * share));
  FNextTry = FClock() + wait;
  // Doubling happens after the wait is taken, so waits run 10, 20, 40, 80, 160, then 300 s, since
  // 320 is capped.
  FWait = std::min<std::chrono::milliseconds>(FWait * 2, kLongestWait);
  return wait;
}

void TReconnectPolicy::Reset() {
  FWait = kFirstWait;
  FNextTry.reset();
}

std::chrono::milliseconds TReconnectPolicy::TimeLeft() const {
  if (!FNextTry) return std::chrono::milliseconds(0);
  // A negative result means the try is overdue; the next line turns it into zero.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*FNextTry - FClock());
  return std::max(left, std::chrono::milliseconds(0));
}

bool TReconnectPolicy::TakeDueTry() {
  // FWait is left as it is, so a failed due try that ends again waits twice as long.
  if (!FNextTry || FClock() < *FNextTry) return false;
  FNextTry.reset();
  return true;
}

}  // namespace icq
