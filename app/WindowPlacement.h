// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens: on the first start a size that shows its
// caption and a 20-character nick, on the primary screen; on later starts
// the saved place, kept on a screen that exists now.

#include <QList>
#include <QRect>
#include <QSize>

namespace velmo {

// The wanted size centred on the primary screen's free area, no larger
// than it.
QRect FirstStartGeometry(const QRect& primaryAvailable, const QSize& wanted);

// The saved rectangle when enough of it lies on one of the screens, cut to
// that screen's size; otherwise the same size moved onto the primary one.
QRect ClampToScreens(const QRect& saved, const QList<QRect>& screensAvailable,
                     const QRect& primaryAvailable);

}  // namespace velmo
