// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When to tell a contact that the user is typing to them: "begun" on the
// first keystroke, "paused" after kPauseMs without one, "finished" when the
// text is cleared, sent or its window closes. While typing goes on, "begun"
// is repeated every kRepeatMs and no oftener: a peer drops its typing mark
// when notices stop for a few seconds (a lost "finished" must not leave it
// for ever), so one "begun" alone would vanish under a long message.

#include "app/ActivitySources.h"
#include "icq/packets/StoredListPackets.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace velmo {

class TTypingNotifier {
 public:
  static constexpr std::uint64_t kPauseMs = 5'000;
  static constexpr std::uint64_t kRepeatMs = 5'000;

  // `send` returns false when the notice could not go (signed off, turned
  // off): then nothing counts as told.
  using TSend = std::function<bool(icq::TTypingState)>;

  TTypingNotifier(TClock& clock, TSend send);

  // A keystroke left the text empty or not.
  void Edited(bool empty);
  // The text was sent or its window closes: "finished" if the contact was
  // told anything else.
  void Finish();
  // Sends "paused" once the pause is due.
  void Tick();
  // Clock time at which Tick() has something to do, if any.
  std::optional<std::uint64_t> TickDueMs() const;

  // The last state the contact was told; TYPING_FINISHED when none.
  icq::TTypingState Told() const { return FTold; }
  // Tests wait less.
  void SetPauseMs(std::uint64_t milliseconds) { FPauseMs = milliseconds; }

 private:
  void Tell(icq::TTypingState state);

  TClock& FClock;
  TSend FSend;
  std::uint64_t FPauseMs = kPauseMs;
  icq::TTypingState FTold = icq::TYPING_FINISHED;
  std::uint64_t FLastKeyMs = 0;
  std::uint64_t FLastBegunMs = 0;
};

}  // namespace velmo
