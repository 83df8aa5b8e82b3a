// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: chosen from the desktop's locale or the
// setting, its translation complete, the engine's errors and the dates in
// it, and a failure's reason shown whole in the narrow main window.

#include "MainFormFixture.h"
#include "TranslationCatalog.h"
#include "app/ConnectionFailure.h"
#include "app/DateTimeText.h"
#include "app/ErrorLanguage.h"
#include "app/QtText.h"
#include "app/ReferenceTexts.h"
#include "app/SideSettings.h"
#include "app/StatusPanel.h"
#include "app/UiLanguage.h"
#include "app/UserInfoTexts.h"
#include "icq/core/ReferenceTables.h"
#include "icq/net/ErrorText.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>

using namespace apptest;
using namespace velmo;

namespace {

// The %1..%9 a text carries, sorted.
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const QRegularExpressionMatch& m : QRegularExpression("%\\d").globalMatch(text))
    found << m.captured();
  found.sort();
  return found;
}

const QLocale kC = QLocale::c();

}  // namespace

class TestUiLanguage : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ApplyUiLanguage(QStringLiteral("en"), kC); }

  void languageFollowsTheDesktopLocale() {
    const struct {
      const char* Locale;
      const char* Language;
    } cases[] = {
        {"az_AZ", "az"}, {"az_Latn_AZ", "az"}, {"az_Cyrl_AZ", "az"},
        {"ru_RU", "ru"}, {"ru_UA", "ru"},      {"en_GB", "en"},
        {"de_DE", "en"}, {"tr_TR", "en"},      {"C", "en"},
    };
    for (const auto& c : cases)
      QVERIFY2(LanguageForLocale(QLocale(c.Locale)) == c.Language, c.Locale);
  }

  void settingOverridesTheLocale() {
    const struct {
      const char* Setting;
      const char* Desktop;
      const char* Language;
    } cases[] = {
        {"auto", "ru_RU", "ru"}, {"auto", "az_AZ", "az"}, {"", "de_DE", "en"},
        {"en", "az_AZ", "en"},   {"az", "en_US", "az"},   {"ru", "az_AZ", "ru"},
        {" RU ", "en_US", "ru"}, {"fr", "az_AZ", "az"},  // unknown: as auto
    };
    for (const auto& c : cases)
      QVERIFY2(ChosenLanguage(c.Setting, QLocale(c.Desktop)) == c.Language,
               qPrintable(QStringLiteral("%1 on %2").arg(c.Setting, c.Desktop)));
  }

  // Stored in velmo.ini and read back at the next start, it picks the
  // translation the windows then show.
  void storedChoiceTranslatesTheWindows() {
    QTemporaryDir dir;
    {
      TSideSettings side(dir.path());
      QCOMPARE(side.Language(), QString("auto"));
      side.SetLanguage("ru");
      QVERIFY(!side.Save());
    }
    const QString language = ChosenLanguage(TSideSettings(dir.path()).Language(), QLocale("az_AZ"));
    QCOMPARE(language, QString("ru"));
    const char* const close = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
    const struct {
      const char* Language;
      const char* Shown;
    } shown[] = {{"ru", "&Закрыть"}, {"az", "&Bağla"}, {"en", "&Close"}};
    for (const auto& s : shown) {
      QVERIFY(ApplyUiLanguage(s.Language, kC));
      QCOMPARE(T(close), QString::fromUtf8(s.Shown));
      QCOMPARE(CurrentUiLanguage(), QString(s.Language));
    }
  }

  // Every shipped .ts file is finished, holds no left-over entries, has
  // the same texts as the others, and keeps each text's placeholders.
  void translationsAreComplete() {
    QSet<QString> firstSources;
    for (const QString& language : UiLanguages()) {
      const TTsFile ts = ReadTsFile(TsPath(language));
      QVERIFY2(ts.Error.isEmpty(), qPrintable(ts.Error));
      QCOMPARE(ts.Language, language);
      QVERIFY(ts.Messages.size() > 300);
      QSet<QString> sources;
      for (const TTsMessage& m : ts.Messages) {
        const QString where = QStringLiteral("%1: \"%2\"").arg(language, m.Source);
        QVERIFY2(m.Type.isEmpty(), qPrintable(where + " is " + m.Type));
        QVERIFY2(!m.Translation.trimmed().isEmpty() || m.Source.trimmed().isEmpty(),
                 qPrintable(where + " has no translation"));
        QVERIFY2(Placeholders(m.Translation) == Placeholders(m.Source),
                 qPrintable(where + " -> " + m.Translation));
        sources.insert(m.Context + '\n' + m.Source);
      }
      if (firstSources.isEmpty()) firstSources = sources;
      QVERIFY2(sources == firstSources, qPrintable(language + " has other texts"));
    }
  }

  // The windows' list of the directory's names is the engine's tables, name
  // for name, so none of them is left out of the translations.
  void tableNamesAreMarkedForTranslation() {
    QSet<QString> engine;
    const auto take = [&engine](const auto& table) {
      for (const icq::TCodeName& entry : table) engine.insert(QString::fromUtf8(entry.Name));
    };
    take(icq::CountryTable);
    take(icq::LanguageTable);
    take(icq::OccupationTable);
    take(icq::InterestTable);
    take(icq::PastTable);
    take(icq::AffiliationTable);
    take(icq::ChatGroupTable);
    QSet<QString> marked;
    for (const char* name : ReferenceTexts()) {
      QVERIFY2(!marked.contains(QString::fromUtf8(name)), name);  // each once
      marked.insert(QString::fromUtf8(name));
    }
    QStringList missing, extra;
    for (const QString& name : engine)
      if (!marked.contains(name)) missing << name;
    for (const QString& name : marked)
      if (!engine.contains(name)) extra << name;
    QVERIFY2(missing.isEmpty(), qPrintable("not marked: " + missing.join(", ")));
    QVERIFY2(extra.isEmpty(), qPrintable("in no table: " + extra.join(", ")));
    for (const QString& language : UiLanguages()) {
      const TTsFile ts = ReadTsFile(TsPath(language));
      QSet<QString> sources;
      for (const TTsMessage& m : ts.Messages)
        if (m.Context == QLatin1String(kTextContext)) sources.insert(m.Source);
      for (const QString& name : engine)
        QVERIFY2(sources.contains(name), qPrintable(language + " lacks " + name));
    }
  }

  // The engine has no Azerbaijani: its English texts are translated here,
  // every one of them, a detail after "...: " kept.
  void engineErrorsFollowTheWindows() {
    QVERIFY(ApplyUiLanguage("az", kC));
    for (int code = 1; code <= 27; ++code) {
      const QString english = QString::fromStdString(icq::ErrorText(icq::LANG_EN, code));
      const QString shown = EngineErrorText(english);
      QVERIFY2(!shown.isEmpty() && shown != english,
               qPrintable(QString::number(code) + " " + english));
    }
    QCOMPARE(EngineErrorText("Bad password"), QString("Parol səhvdir"));
    QCOMPARE(EngineErrorText("Http proxy returned invalid status: 407"),
             QString("HTTP proxy yanlış status qaytardı: 407"));
    QCOMPARE(EngineErrorText("no such text"), QString("no such text"));
    QVERIFY(ApplyUiLanguage("en", kC));
    QCOMPARE(EngineErrorText("Bad password"), QString("Bad password"));
  }

  // Dates and times in the locale of the chosen language; a desktop of
  // that language keeps its own variant.
  void datesFollowTheLanguage() {
    const struct {
      const char* Language;
      const char* Desktop;
      const char* OnlineTime;  // day 38047.5: 1 March 2004, 12:00
      const char* Birth;       // 17 May 1990
    } cases[] = {
        {"az", "C", "01.03.04 12:00:00", "17 may 1990"},
        {"en", "C", "3/1/04 12:00:00 PM", "May 17, 1990"},
        {"en", "en_GB", "01/03/2004 12:00:00", "17 May 1990"},
        {"ru", "C", "01.03.2004 12:00:00", "17 мая 1990 г."},
    };
    for (const auto& c : cases) {
      QVERIFY(ApplyUiLanguage(c.Language, QLocale(c.Desktop)));
      const QString where = QStringLiteral("%1 on %2").arg(c.Language, c.Desktop);
      QCOMPARE(FormatOnlineTime(38047.5), QString::fromUtf8(c.OnlineTime));
      QCOMPARE(BirthDateText(1990, 5, 17), QString::fromUtf8(c.Birth));
      QVERIFY2(!ExpandAwayText("%date%", QDateTime(QDate(2004, 3, 9), QTime(8, 0))).contains('%'),
               qPrintable(where));
    }
  }

  // The narrow main window shows a long failure whole: the status bar
  // wraps it and grows, and the notice wraps too.
  void failureReasonIsNotCut() {
    TMainFormFixture f;
    f.Start();
    f.Form->resize(180, 420);
    const QString reason =
        "Could not initialize connection through HTTP proxy, please retry "
        "(proxy.example.org:8080 answered 407 Proxy Authentication Required)";
    emit f.Session->ConnectionLost(TConnectionFailure{reason});
    QTest::qWait(50);
    auto* panel = f.Form->findChild<TStatusPanel*>();
    QVERIFY(panel);
    QVERIFY(panel->Text().endsWith(reason));
    // The wrapped text's lines fit where the panel draws it.
    const QRect room = panel->TextRect();
    const int needed = QFontMetrics(panel->font())
                           .boundingRect(QRect(0, 0, room.width(), 100000),
                                         Qt::TextWordWrap | Qt::TextWrapAnywhere, panel->Text())
                           .height();
    QVERIFY2(needed > 2 * QFontMetrics(panel->font()).height(),
             qPrintable(QString::number(needed)));
    QVERIFY2(room.height() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(room.height()).arg(needed)));
    auto* notice = f.Form->findChild<QLabel*>("lblReason");
    QVERIFY(notice && notice->wordWrap() && notice->text() == reason);
    QVERIFY(notice->width() <= f.Form->width());
  }
};

QTEST_MAIN(TestUiLanguage)
#include "tst_ui_language.moc"
