// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UiLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void InitTranslationResource() { Q_INIT_RESOURCE(velmo_translations); }

namespace velmo {
namespace {

QString& Current() {
  static QString language;
  return language;
}

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

QLocale::Language LocaleLanguage(const QString& language) {
  if (language == u"az") return QLocale::Azerbaijani;
  if (language == u"ru") return QLocale::Russian;
  return QLocale::English;
}

}  // namespace

QStringList UiLanguages() {
  return {QStringLiteral("az"), QStringLiteral("en"), QStringLiteral("ru")};
}

QString LanguageForLocale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Azerbaijani: return QStringLiteral("az");
    case QLocale::Russian: return QStringLiteral("ru");
    default: return QStringLiteral("en");
  }
}

QString ChosenLanguage(const QString& setting, const QLocale& desktop) {
  const QString wanted = ChosenLanguageSetting(setting);
  return wanted == QLatin1String(kAutoLanguage) ? LanguageForLocale(desktop) : wanted;
}

QString ChosenLanguageSetting(const QString& setting) {
  const QString wanted = setting.trimmed().toLower();
  return UiLanguages().contains(wanted) ? wanted : QString::fromLatin1(kAutoLanguage);
}

QLocale LocaleForLanguage(const QString& language, const QLocale& desktop) {
  const QLocale::Language wanted = LocaleLanguage(language);
  if (desktop.language() == wanted) return desktop;
  // Azerbaijani in its Latin alphabet, as the translation writes it.
  if (wanted == QLocale::Azerbaijani)
    return QLocale(QLocale::Azerbaijani, QLocale::LatinScript, QLocale::Azerbaijan);
  return QLocale(wanted);
}

bool ApplyUiLanguage(const QString& language, const QLocale& desktop) {
  if (Installed()) QCoreApplication::removeTranslator(Installed().get());
  Installed().reset();
  Current() = language;
  QLocale::setDefault(LocaleForLanguage(language, desktop));
  static const bool kResourceReady = (InitTranslationResource(), true);
  (void)kResourceReady;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/velmo_%1.qm").arg(language))) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed() = std::move(translator);
  return true;
}

QString CurrentUiLanguage() { return Current(); }

QString LanguageName(const QString& language) {
  // Each in its own language, the same in every translation.
  if (language == u"az") return QCoreApplication::translate("Velmo", "Azərbaycanca");
  if (language == u"ru") return QCoreApplication::translate("Velmo", "Русский");
  // Told apart from the directory's language of the same name, which is
  // translated.
  return QCoreApplication::translate("Velmo", "English", "language's own name");
}

}  // namespace velmo
