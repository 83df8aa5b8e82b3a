// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorLanguage.h"

namespace velmo {

icq::TICQLangType ErrorLanguageOf(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Russian: return icq::LANG_RU;
    case QLocale::Hungarian: return icq::LANG_HU;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return icq::LANG_NO;
    case QLocale::German: return icq::LANG_DE;
    default: return icq::LANG_EN;
  }
}

}  // namespace velmo
