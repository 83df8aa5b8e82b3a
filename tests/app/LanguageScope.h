// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A language of the windows for one test: the test program's other tests
// run, as before, with no translation and the locale they had.

#include "app/UiLanguage.h"

#include <QLocale>
#include <QTest>

namespace apptest {

class TLanguageScope {
 public:
  explicit TLanguageScope(const QString& language) {
    Loaded = velmo::ApplyUiLanguage(language, QLocale::c());
  }
  ~TLanguageScope() {
    velmo::ApplyUiLanguage(QString());  // no such file: only unloads
    QLocale::setDefault(FLocale);
  }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;

  bool Loaded = false;

 private:
  QLocale FLocale;
};

}  // namespace apptest
