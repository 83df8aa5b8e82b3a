// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the engine's error texts for the language of the windows:
// the engine's table has Russian and English; Azerbaijani windows get the
// English texts, which the application's translation turns into
// Azerbaijani (EngineErrorText()).

#include "icq/core/Types.h"

#include <QString>

namespace velmo {

// `uiLanguage` is one of UiLanguages() (UiLanguage.h).
icq::TICQLangType ErrorLanguageFor(const QString& uiLanguage);

// An engine error text in the language of the windows: the English texts
// of the engine's table are translated, anything else is kept.
QString EngineErrorText(const QString& engineText);

}  // namespace velmo
