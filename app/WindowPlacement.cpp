// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"

#include <algorithm>

namespace velmo {
namespace {

// A window with less than this on a screen cannot be grabbed to move it.
constexpr int kVisibleEdge = 48;

QSize FitInto(QSize size, const QRect& area) {
  return size.boundedTo(area.size()).expandedTo(QSize(1, 1));
}

}  // namespace

QRect FirstStartGeometry(const QRect& primaryAvailable, const QSize& wanted) {
  const QSize size = FitInto(wanted, primaryAvailable);
  QRect placed(QPoint(0, 0), size);
  placed.moveCenter(primaryAvailable.center());
  return placed;
}

QRect ClampToScreens(const QRect& saved, const QList<QRect>& screensAvailable,
                     const QRect& primaryAvailable) {
  for (const QRect& screen : screensAvailable) {
    const QRect common = screen.intersected(saved);
    if (common.width() < kVisibleEdge || common.height() < kVisibleEdge) continue;
    QRect kept(saved.topLeft(), FitInto(saved.size(), screen));
    // Pulled in whole when it hangs over the edge.
    kept.moveLeft(std::clamp(kept.left(), screen.left(), screen.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), screen.top(), screen.bottom() - kept.height() + 1));
    return kept;
  }
  return FirstStartGeometry(primaryAvailable, saved.size());
}

}  // namespace velmo
