// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short names for the two conversions every window makes: a source text in
// the code, marked with QT_TRANSLATE_NOOP("Velmo", ...), in the language of
// the windows, and an engine text (UTF-8) to QString.

#include "app/AzCaption.h"
#include "app/TextBridge.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace velmo {

// The context of every text kept in a table of the code.
inline constexpr char kTextContext[] = "Velmo";

inline QString T(const char* text) { return QCoreApplication::translate(kTextContext, text); }

// A caption typed for the old font (AzCaption.h): its translation, or, when
// no translation is loaded, the letters that font drew.
inline QString TA(const char* text) {
  const QString translated = T(text);
  return translated == QString::fromUtf8(text) ? AzCaption(translated) : translated;
}

inline QString Q(const std::string& text) { return FromUtf8(text); }

}  // namespace velmo
