// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the Help menus' website and forum entries lead. A build sets them
// (VELMO_WEBSITE_URL, VELMO_FORUM_URL); without them the entries are left
// out rather than shown dead.

#include <QUrl>

namespace velmo {

QUrl ProjectWebsite();
QUrl ProjectForum();

}  // namespace velmo
