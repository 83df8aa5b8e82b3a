// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the windows: Azerbaijani, English or Russian, from the
// desktop's locale or the choice kept in velmo.ini. Its translation comes
// from the .qm files built into the program; dates follow its locale.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace velmo {

// The setting that follows the desktop.
inline constexpr char kAutoLanguage[] = "auto";

// The languages the program ships, as ISO codes: "az", "en", "ru".
QStringList UiLanguages();

// "az" for Azerbaijani, "ru" for Russian, "en" for everything else.
QString LanguageForLocale(const QLocale& locale);

// The language a setting asks for: one of UiLanguages(), or the desktop's
// for "auto" and anything unknown.
QString ChosenLanguage(const QString& setting, const QLocale& desktop);

// A stored setting as the settings window offers it: "auto" or a language
// of UiLanguages().
QString ChosenLanguageSetting(const QString& setting);

// The locale dates and numbers are written in: the desktop's when it is of
// the chosen language (so en_GB stays British), else the language's own.
QLocale LocaleForLanguage(const QString& language, const QLocale& desktop);

// Loads the language's translation in place of an earlier one and makes
// its locale the default. False when the translation is missing (the
// windows then show the source texts).
bool ApplyUiLanguage(const QString& language, const QLocale& desktop = QLocale::system());

// The language applied last; "en"-less programs (tests) get "" before any.
QString CurrentUiLanguage();

// The name of a language in that language, for the settings window.
QString LanguageName(const QString& language);

}  // namespace velmo
