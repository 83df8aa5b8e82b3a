// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TReconnectPolicy: when to sign on again by itself after a login or session
// ended. The first try waits 10 s, each failed one doubles the wait up to
// 5 minutes, and every wait is shortened by a random part of up to 20% so
// that many clients dropped at once do not return at once. No try follows a
// log-off, nor an end that retrying cannot mend (bad password, logging in
// too often, another client with the same UIN, a registration). A sign-on
// resets the wait.
//
// The policy only keeps time; the front-end arms its own timer for
// TimeLeft() and logs in once TakeDueTry() says so. Clock and random source
// can be replaced (tests).

#include <chrono>
#include <functional>
#include <optional>

#include "icq/client/ClientTypes.h"

namespace icq {

class TReconnectPolicy {
 public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;
  // A number in [0, 1).
  using TRandom = std::function<double()>;

  static constexpr std::chrono::seconds kFirstWait{10};
  static constexpr std::chrono::seconds kLongestWait{300};
  static constexpr double kSpread = 0.2;

  explicit TReconnectPolicy(TClock Clock = {}, TRandom Random = {});

  static bool RetryHelps(TSessionEnd End);

  // A login or session ended for End: the wait before the next try, or none
  // (then nothing is pending).
  std::optional<std::chrono::milliseconds> ConnectionEnded(TSessionEnd End);
  // Signed on, or the user chose to stay offline: nothing pending, and the
  // next end waits the first wait again.
  void Reset();

  bool Pending() const { return FNextTry.has_value(); }
  // Until the pending try (zero once due, or with none pending).
  std::chrono::milliseconds TimeLeft() const;
  // True once when the pending try is due; it is then no longer pending.
  bool TakeDueTry();

 private:
  TClock FClock;
  TRandom FRandom;
  std::chrono::milliseconds FWait{kFirstWait};
  std::optional<std::chrono::steady_clock::time_point> FNextTry;
};

}  // namespace icq
