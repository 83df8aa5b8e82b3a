// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Last-input time from the X server's screen-saver extension. Without an X
// display or without the extension it reports nothing, and the auto-away
// tick polls the cursor instead.

#include "app/ActivitySources.h"

namespace velmo {

class TX11IdleSource final : public TIdleSource {
 public:
  // Asks over the X connection the GUI already holds, so that no second
  // connection (and no Xlib display of its own) is opened for it. The
  // extension is looked up when first asked: the auto-away tick needs it
  // only once signed on.
  explicit TX11IdleSource(TClock& clock);
  TX11IdleSource(const TX11IdleSource&) = delete;
  TX11IdleSource& operator=(const TX11IdleSource&) = delete;

  bool Available() const;
  std::optional<std::uint64_t> LastInputMs() override;

 private:
  void Open() const;

  TClock& FClock;
  mutable bool FOpened = false;
  mutable void* FConnection = nullptr;  // xcb_connection_t*, owned by the GUI
  mutable std::uint32_t FRoot = 0;
};

}  // namespace velmo
