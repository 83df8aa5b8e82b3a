// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectLinks.h"

namespace velmo {

// Both links are fixed when the code is compiled, from the build's macros.
QUrl ProjectWebsite() { return QUrl(QStringLiteral(VELMO_WEBSITE_URL)); }

QUrl ProjectForum() { return QUrl(QStringLiteral(VELMO_FORUM_URL)); }

}  // namespace velmo
