#include "app/AutoAway.h"

namespace velmo {

TAutoAwaySettings AutoAwaySettingsOf(const TSettingsRec& rec) {
  return TAutoAwaySettings{rec.AwayOnScreenSaver, rec.AwayOnLock, rec.AutoAway, rec.AutoNA,
                           rec.AwayMinutes,       rec.NAMinutes};
}

TAutoAway::TAutoAway(TAutoAwayTarget& target, TIdleSource& idle, TScreenStateSource& screen,
                     TCursorSource& cursor, TClock& clock)
    : target_(target), idle_(idle), screen_(screen), cursor_(cursor), clock_(clock) {}

unsigned TAutoAway::IdleSeconds() {
  if (const std::optional<std::uint64_t> lastInput = idle_.LastInputMs()) {
    const std::uint64_t now = clock_.NowMs();
    return *lastInput >= now ? 0 : static_cast<unsigned>((now - *lastInput) / 1000);
  }
  const QPoint pos = cursor_.CursorPos();
  if (pos == lastCursor_) {
    polledIdleSeconds_ += kTickSeconds;
  } else {
    lastCursor_ = pos;
    polledIdleSeconds_ = 0;
  }
  return polledIdleSeconds_;
}

void TAutoAway::Tick() {
  if (!target_.LoggedIn()) return;

  bool away = false;
  bool na = false;
  if ((settings_.AwayOnScreenSaver && screen_.ScreenSaverActive()) ||
      (settings_.AwayOnLock && screen_.SessionLocked())) {
    away = true;
  } else {
    const unsigned long idle = IdleSeconds();
    away = settings_.AutoAway && idle >= settings_.AwayMinutes * 60UL;
    na = settings_.AutoNA && idle >= settings_.NAMinutes * 60UL;
    if (na) away = false;
  }

  // A status the user chose by hand (away, N/A, occupied, DND, invisible)
  // is never touched: only online and free for chat are moved.
  const std::uint32_t cur = target_.NormalizedStatus();
  const bool movable = cur == kOnline || cur == kFreeForChat;
  if (away && !awaySet_ && movable) {
    target_.ApplyStatus(kAway);
    awaySet_ = true;
    savedStatus_ = cur;
  } else if (!away && awaySet_ && !na) {
    target_.ApplyStatus(savedStatus_);
    awaySet_ = false;
  } else if (na && !naSet_ && (movable || awaySet_)) {
    target_.ApplyStatus(kNA);
    naSet_ = true;
    if (!awaySet_) savedStatus_ = cur;
  } else if (!na && naSet_) {
    target_.ApplyStatus(savedStatus_);
    naSet_ = false;
  }
}

}  // namespace velmo
