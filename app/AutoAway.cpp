// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AutoAway.h"

namespace velmo {

TAutoAway::TAutoAway(TAutoAwayTarget& target, TIdleSource& idle, TScreenStateSource& screen,
                     TCursorSource& cursor, TClock& clock)
    : FTarget(target), FIdle(idle), FScreen(screen), FCursor(cursor), FClock(clock) {}

// With a system idle time, the result is whole seconds since the last input, or 0 if that stamp is
// not in the past. For example, now 130500 and last 70000 give 60. Otherwise each call with an
// unmoved cursor adds kTickSeconds, which assumes one call per tick.
unsigned TAutoAway::IdleSeconds() {
  if (const std::optional<std::uint64_t> lastInput = FIdle.LastInputMs()) {
    const std::uint64_t now = FClock.NowMs();
    return *lastInput >= now ? 0 : static_cast<unsigned>((now - *lastInput) / 1000);
  }
  const QPoint pos = FCursor.CursorPos();
  if (pos == FLastCursor) {
    FPolledIdleSeconds += kTickSeconds;
  } else {
    FLastCursor = pos;
    FPolledIdleSeconds = 0;
  }
  return FPolledIdleSeconds;
}

// A screen saver or lock means away, never N/A, and N/A wins when both thresholds are met.
// FSavedStatus keeps the status from before the first automatic move, so passing from away to N/A
// still restores online or free for chat.
void TAutoAway::Tick() {
  if (!FTarget.LoggedIn()) return;

  bool away = false;
  bool na = false;
  if ((FSettings.AwayOnScreenSaver && FScreen.ScreenSaverActive()) ||
      (FSettings.AwayOnLock && FScreen.SessionLocked())) {
    away = true;
  } else {
    const unsigned long idle = IdleSeconds();
    away = FSettings.AutoAway && idle >= FSettings.AwayMinutes * 60UL;
    na = FSettings.AutoNA && idle >= FSettings.NAMinutes * 60UL;
    if (na) away = false;
  }

  // A status the user chose by hand (away, N/A, occupied, DND, invisible)
  // is never touched: only online and free for chat are moved.
  const std::uint32_t cur = FTarget.NormalizedStatus();
  const bool movable = cur == kOnline || cur == kFreeForChat;
  if (away && !FAwaySet && movable) {
    FTarget.ApplyStatus(kAway);
    FAwaySet = true;
    FSavedStatus = cur;
  } else if (!away && FAwaySet && !na) {
    FTarget.ApplyStatus(FSavedStatus);
    FAwaySet = false;
  } else if (na && !FNaSet && (movable || FAwaySet)) {
    FTarget.ApplyStatus(kNA);
    FNaSet = true;
    if (!FAwaySet) FSavedStatus = cur;
  } else if (!na && FNaSet) {
    FTarget.ApplyStatus(FSavedStatus);
    FNaSet = false;
  }
}

}  // namespace velmo
