// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmo {

THeapTrim::THeapTrim(QObject* parent) : QObject(parent) {
  FTimer.setSingleShot(true);
  FTimer.setInterval(kQuietMs);
  connect(&FTimer, &QTimer::timeout, this, &THeapTrim::Trim);
}

void THeapTrim::Request() {
  // A running timer is not restarted, so a steady stream still trims 2000 ms after its first
  // request.
  if (!FTimer.isActive()) FTimer.start();
}

void THeapTrim::Trim() {
  if (BeforeTrim) BeforeTrim();
#if defined(__GLIBC__)
  // Without glibc, only BeforeTrim runs.
  malloc_trim(0);
#endif
}

}  // namespace velmo
