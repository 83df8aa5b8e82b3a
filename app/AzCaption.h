// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions typed for a font that drew Azerbaijani letters in the places of
// Cyrillic ones: "&Gşndÿr" was meant to read "&Göndər". AzCaption gives the
// text that font showed. Plain ASCII captions come back unchanged. The
// windows show such a caption's translation (the Azerbaijani one writes the
// letters directly); AzCaption is the fallback without one (QtText.h TA()).

#include <QString>

namespace velmo {

// Each character is taken as its Windows-1254 byte, that byte as the
// Windows-1251 character, and a Cyrillic letter as the Azerbaijani letter
// drawn in its place. Characters outside Windows-1254 are kept.
QString AzCaption(const QString& typed);
// The same for a caption typed in the source as UTF-8.
inline QString AzCaption(const char* typed) { return AzCaption(QString::fromUtf8(typed)); }

}  // namespace velmo
