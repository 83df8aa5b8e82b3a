// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Last-input time from the X server's screen-saver extension. Without an X
// display or without the extension it reports nothing, and the auto-away
// tick polls the cursor instead.

#include "app/ActivitySources.h"

namespace velmo {

class TX11IdleSource final : public TIdleSource {
 public:
  // Opens its own connection to the display named by $DISPLAY when first
  // asked: the auto-away tick needs it only once signed on, and opening it
  // costs the start round trips to the X server.
  explicit TX11IdleSource(TClock& clock);
  ~TX11IdleSource() override;
  TX11IdleSource(const TX11IdleSource&) = delete;
  TX11IdleSource& operator=(const TX11IdleSource&) = delete;

  bool Available() const;
  std::optional<std::uint64_t> LastInputMs() override;

 private:
  void Open() const;

  TClock& FClock;
  mutable bool FOpened = false;
  mutable void* FDisplay = nullptr;  // Display*, kept out of this header's includes
  mutable void* FInfo = nullptr;     // XScreenSaverInfo*
};

}  // namespace velmo
