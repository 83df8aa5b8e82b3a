// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moves an online user to away and then N/A when idle, screen-saving or
// locked, and back when active. Tick() runs every kTickSeconds while the
// main window's timer is on.

#include "app/ActivitySources.h"
#include "app/SettingsRec.h"

#include <QPoint>
#include <cstdint>

namespace velmo {

// The client side of the switch, supplied by the main window.
class TAutoAwayTarget {
 public:
  virtual ~TAutoAwayTarget() = default;
  virtual bool LoggedIn() = 0;
  // The client's current status through NormalizeStatus.
  virtual std::uint32_t NormalizedStatus() = 0;
  // The main window's ApplyStatus: changes the status, re-expands the status
  // messages and updates the tray, without touching the remembered status.
  virtual void ApplyStatus(std::uint32_t status) = 0;
};

class TAutoAway {
 public:
  static constexpr int kTickSeconds = 5;
  static constexpr std::uint32_t kOnline = 0x00;
  static constexpr std::uint32_t kAway = 0x01;
  static constexpr std::uint32_t kNA = 0x05;
  static constexpr std::uint32_t kFreeForChat = 0x20;

  TAutoAway(TAutoAwayTarget& target, TIdleSource& idle, TScreenStateSource& screen,
            TCursorSource& cursor, TClock& clock);

  void SetSettings(const TAwaySettings& settings) { FSettings = settings; }
  void Tick();

  // Kept for the whole run, also across log-offs.
  bool AwaySet() const { return FAwaySet; }
  bool NASet() const { return FNaSet; }

 private:
  unsigned IdleSeconds();

  TAutoAwayTarget& FTarget;
  TIdleSource& FIdle;
  TScreenStateSource& FScreen;
  TCursorSource& FCursor;
  TClock& FClock;
  TAwaySettings FSettings;

  unsigned FPolledIdleSeconds = 0;  // only while the cursor is polled
  QPoint FLastCursor;
  bool FAwaySet = false;
  bool FNaSet = false;
  std::uint32_t FSavedStatus = kOnline;
};

}  // namespace velmo
