// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short names for the two conversions every window makes: a source text in
// the code (UTF-8) and an engine text (UTF-8) to QString.

#include "app/TextBridge.h"

#include <QString>
#include <string>

namespace velmo {

inline QString T(const char* text) { return QString::fromUtf8(text); }

inline QString Q(const std::string& text) { return FromUtf8(text); }

}  // namespace velmo
