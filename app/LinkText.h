// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Web addresses inside message texts: detected for display, and checked
// before they are handed to the desktop to open.

#include <QString>
#include <QUrl>
#include <optional>

namespace velmo {

// The text as HTML with every detected address (http, https, ftp, mailto,
// or starting with "www.") turned into a link; line breaks kept.
QString LinkifiedHtml(const QString& text);

// The address to open for a link or URL text, or nothing for schemes other
// than http, https, ftp and mailto: a peer's text must not make the desktop
// open local files or programs.
std::optional<QUrl> WebAddress(const QString& text);

}  // namespace velmo
