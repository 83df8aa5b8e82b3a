// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TypingNotifier.h"

namespace velmo {

TTypingNotifier::TTypingNotifier(TClock& clock, TSend send)
    : FClock(clock), FSend(std::move(send)) {}

void TTypingNotifier::Edited(bool empty) {
  if (empty) {
    Finish();
    return;
  }
  const std::uint64_t now = FClock.NowMs();
  FLastKeyMs = now;
  if (FTold == icq::TYPING_BEGUN && now - FLastBegunMs < kRepeatMs) return;
  if (!FSend(icq::TYPING_BEGUN)) return;
  FTold = icq::TYPING_BEGUN;
  FLastBegunMs = now;
}

void TTypingNotifier::Finish() {
  if (FTold != icq::TYPING_FINISHED) Tell(icq::TYPING_FINISHED);
}

void TTypingNotifier::Tick() {
  const std::optional<std::uint64_t> due = TickDueMs();
  if (due && FClock.NowMs() >= *due) Tell(icq::TYPING_PAUSED);
}

std::optional<std::uint64_t> TTypingNotifier::TickDueMs() const {
  if (FTold != icq::TYPING_BEGUN) return std::nullopt;
  return FLastKeyMs + FPauseMs;
}

// Whether or not it went, the contact is no longer owed this change: after
// a sign-off there is nobody to tell.
void TTypingNotifier::Tell(icq::TTypingState state) {
  FSend(state);
  FTold = state;
}

}  // namespace velmo
