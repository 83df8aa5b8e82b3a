// SPDX-License-Identifier: GPL-3.0-or-later
// Every window, opened in each shipped language, shows only translated
// texts. A shown text counts as translated when it is made of translations
// the language's .ts file holds (a %1 in one stands for any value), joined
// by punctuation, plus the few values this test itself puts in (the
// contact's nick). A source text left untranslated matches no translation
// of English or Russian, nor of Azerbaijani where the source is written
// without its letters, so it is reported with the window it is in.

#include "MainFormFixture.h"
#include "TranslationCatalog.h"
#include "app/ConnectionFailure.h"
#include "app/ErrorLanguage.h"
#include "app/UiLanguage.h"
#include "icq/core/CodePage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <algorithm>

using namespace apptest;
using namespace velmo;

namespace {

QString WithoutMnemonic(QString text) {
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text.trimmed();
}

bool HasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The translations of one language as patterns: %1..%9 stand for any text.
class TTranslationCover {
 public:
  explicit TTranslationCover(const TTsFile& ts) {
    QStringList translations;
    for (const TTsMessage& m : ts.Messages)
      if (m.Type.isEmpty() && HasLetter(m.Translation))
        translations << WithoutMnemonic(m.Translation);
    // Longer translations first, so that a short one does not eat a piece
    // of a longer one.
    std::sort(translations.begin(), translations.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& t : translations) {
      QString pattern = QRegularExpression::escape(t);
      pattern.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".*"));
      FPatterns << QRegularExpression(
          QStringLiteral("(?<!\\p{L})") + pattern + QStringLiteral("(?!\\p{L})"),
          QRegularExpression::DotMatchesEverythingOption);
    }
  }

  // What of `text` no translation explains; empty when all is.
  QString Unexplained(const QString& text, const QStringList& values) const {
    QString rest = WithoutMnemonic(text);
    // Values first: a translation must not eat a word of one.
    for (const QString& value : values)
      rest.replace(
          QRegularExpression("(?<!\\p{L})" + QRegularExpression::escape(WithoutMnemonic(value)) +
                             "(?!\\p{L})"),
          QStringLiteral(" "));
    for (const QRegularExpression& p : FPatterns) {
      if (!HasLetter(rest)) break;
      rest.replace(p, QStringLiteral(" "));
    }
    return HasLetter(rest) ? rest.simplified() : QString();
  }

 private:
  QList<QRegularExpression> FPatterns;
};

struct TShownText {
  QString Where;
  QString Text;
};

QString Place(const QWidget* w) {
  return QStringLiteral("%1/%2 %3")
      .arg(QString::fromLatin1(w->window()->metaObject()->className()),
           QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The texts of every widget of the application, hidden pages included.
// `before`: widgets of earlier languages, left out.
QList<TShownText> ShownTexts(const QSet<QWidget*>& before) {
  QList<TShownText> shown;
  for (QWidget* w : QApplication::allWidgets()) {
    if (before.contains(w)) continue;
    const QString where = Place(w);
    const auto add = [&shown, &where](const QString& text) {
      if (!text.trimmed().isEmpty()) shown.push_back({where, text});
    };
    if (w->isWindow()) add(w->windowTitle());
    add(w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w))
      add(Qt::mightBeRichText(label->text())
              ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
              : label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (int c = 0; c < tree->columnCount(); ++c) add(tree->headerItem()->text(c));
      // The settings window's pages; other trees hold data.
      if (tree->objectName() == u"TreeView")
        for (QTreeWidgetItemIterator it(tree); *it; ++it) add((*it)->text(0));
    }
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      add(menu->title());
      for (const QAction* action : menu->actions()) add(action->text());
    }
  }
  return shown;
}

// The code pages' names, which are no translated texts.
QStringList CodePageNames() {
  QStringList names;
  for (const icq::TWireCodePage& page : icq::WireCodePages())
    names << QString::fromUtf8(page.Caption.data(), page.Caption.size());
  return names;
}

void OpenEveryWindow(TMainFormFixture& f) {
  f.Select("1111");
  for (const char* item : {"Message1", "WebPageAddressURL1", "UserInfo1", "ViewHistory1", "options",
                           "sendsms", "findcontact", "mydetails", "AddByUin2", "ChangeMyPassword1",
                           "RegisterNewUIN2", "UnregisterUIN1", "PktDump1"})
    f.Trigger(item);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* advanced = w->findChild<QAbstractButton*>("AdvancedButton")) advanced->click();
  f.Session->Client().OnMessageRecv("Salam", "1111");
  f.Session->Client().OnAuthRequest("1111", "Salam");
  f.Session->Client().OnAddedYou("1111");
  emit f.Session->ConnectionLost(TConnectionFailure{EngineErrorText("Bad password")});
  QTest::qWait(100);
}

}  // namespace

class TestTranslatedWindows : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase() { ApplyUiLanguage(QStringLiteral("en")); }

  void everyWindowIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : UiLanguages()) QTest::newRow(qPrintable(language)) << language;
  }
  void everyWindowIsTranslated() {
    QFETCH(QString, language);
    const TTsFile ts = ReadTsFile(TsPath(language));
    QVERIFY2(ts.Error.isEmpty(), qPrintable(ts.Error));
    QVERIFY(ApplyUiLanguage(language));
    const TTranslationCover cover(ts);
    QStringList values = CodePageNames();
    values << "Aysel"
           << "Velmo"
           << "Salam";  // the test's own
    const QList<QWidget*> earlier = QApplication::allWidgets();
    const QSet<QWidget*> before(earlier.begin(), earlier.end());

    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    OpenEveryWindow(f);

    QList<TShownText> shown = ShownTexts(before);
    for (const QString& box : f.Boxes.Seen)
      for (const QString& part : box.split(QLatin1Char('|')))
        shown.push_back({"QMessageBox", part});
    QStringList windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      windows << QString::fromLatin1(w->metaObject()->className());
    for (const char* expected :
         {"velmo::TOptionsForm", "velmo::TSendMsgForm", "velmo::TUserInfoForm",
          "velmo::TRecvMsgForm", "velmo::TUserSearchWPForm", "velmo::TInfoMsgsForm",
          "velmo::TPktDumpForm"})
      QVERIFY2(windows.contains(expected), expected);
    QStringList untranslated;
    for (const TShownText& text : shown)
      if (text.Text == u"i")
        continue;  // the info button's symbol
      else if (const QString rest = cover.Unexplained(text.Text, values); !rest.isEmpty())
        untranslated << QStringLiteral("%1: \"%2\" (%3)").arg(text.Where, text.Text, rest);
    untranslated.removeDuplicates();
    QVERIFY2(untranslated.isEmpty(), qPrintable("\n" + untranslated.join('\n')));
    QVERIFY(shown.size() > 100);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != f.Form.get()) w->close();
  }
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"
