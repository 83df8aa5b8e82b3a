// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the engine's error texts for the user's desktop language:
// the table knows English, Russian, Hungarian, Norwegian and German; any
// other language reads English.

#include "icq/core/Types.h"

#include <QLocale>

namespace velmo {

icq::TICQLangType ErrorLanguageOf(const QLocale& locale);

}  // namespace velmo
