// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <utility>

namespace velmo {

TFontWarmUp::TFontWarmUp() : FThread([this] { Run(); }) {}

TFontWarmUp::~TFontWarmUp() { Finish(); }

void TFontWarmUp::Continue(QList<QFont> fonts) {
  const std::lock_guard lock(FMutex);
  FFonts = std::move(fonts);
  FGo = true;
  FChanged.notify_one();
}

void TFontWarmUp::Finish() {
  {
    const std::lock_guard lock(FMutex);
    FStop = true;
    FChanged.notify_one();
  }
  if (FThread.joinable()) FThread.join();
}

void TFontWarmUp::Run() {
  // The configuration Qt's font database then finds loaded (fontconfig
  // keeps one per process).
  FcInit();
  QList<QFont> fonts;
  {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FGo || FStop; });
    if (!FGo) return;
    fonts = std::move(FFonts);
  }
  // Qt guards its font database with a lock of its own; what the main
  // thread asks meanwhile waits for it, or finds it done.
  QFontDatabase::families();
  for (const QFont& font : std::as_const(fonts)) {
    // The common and the Latin script each look for the family.
    const QFontMetrics metrics(font);
    metrics.height();
    metrics.horizontalAdvance(QStringLiteral("W"));
  }
}

}  // namespace velmo
