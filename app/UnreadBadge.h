// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icon while messages wait unread: the status icon with the
// message envelope over it and the number of unread messages in a red dot.

#include <QIcon>

namespace velmo {

QIcon UnreadBadge(const QIcon& status, int count);

}  // namespace velmo
