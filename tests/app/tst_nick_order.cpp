// SPDX-License-Identifier: GPL-3.0-or-later
// The order of nicks in each language the windows speak: alphabets, accents
// and case as tie-breaks, scripts, digits and punctuation; checked against
// the system's collator for ordinary nicks.

#include "app/NickOrder.h"

#include <QCollator>
#include <QTest>
#include <algorithm>
#include <random>

using namespace velmo;

namespace {

const QLocale kEnglish{QLocale::English};
const QLocale kAzerbaijani{QLocale::Azerbaijani, QLocale::LatinScript, QLocale::Azerbaijan};
const QLocale kRussian{QLocale::Russian};

// "a < b" for the first pair of `nicks` (in the order given) that the
// order does not keep strictly ascending; empty when all are.
QString FirstMisordered(const TNickOrder& order, const QStringList& nicks) {
  for (qsizetype i = 0; i < nicks.size(); ++i)
    for (qsizetype j = i + 1; j < nicks.size(); ++j)
      if (order.Compare(nicks[i], nicks[j]) >= 0)
        return nicks[i] + QStringLiteral(" < ") + nicks[j];
  return {};
}

// Nicks as people pick them: names in the language's letters, their
// capitalised and shouted forms, numbered, two words; and short strings
// from the letters an alphabet is easiest to get wrong on.
QStringList OrdinaryNicks(const QStringList& names, const QString& tricky, const QString& letters) {
  QStringList nicks;
  for (const QString& name : names) {
    const QString capitalised = name.left(1).toUpper() + name.mid(1);
    nicks << name << capitalised << name.toUpper() << name + u'2'
          << capitalised + QStringLiteral(" 10") << name + u' ' + names.constFirst() << u'7' + name;
  }
  std::mt19937 random(12345);
  for (int n = 0; n < 600; ++n) {
    const QString& pool = n % 3 == 0 ? letters : tricky;
    QString nick;
    const int length = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < length; ++i) nick += pool[static_cast<qsizetype>(random() % pool.size())];
    nicks << nick;
  }
  nicks.removeDuplicates();
  return nicks;
}

}  // namespace

class TestNickOrder : public QObject {
  Q_OBJECT

 private slots:
  void ascending_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("nicks");
    auto row = [](const char* name, const QLocale& locale, const QStringList& nicks) {
      QTest::newRow(name) << locale << nicks;
    };
    row("en: case ignored", kEnglish, {"alice", "Bob", "carol", "Dave"});
    row("en: case as a tie-break, small first", kEnglish, {"anna", "Anna", "ANNA", "annA1"});
    row("en: accents beside their letters", kEnglish, {"Eva", "Éva", "Evan", "Ezra", "Zoe"});
    row("en: accents before case", kEnglish, {"e", "E", "é", "É", "f"});
    row("en: accents in order", kEnglish, {"e", "é", "è", "ê", "ë", "ẽ", "ē"});
    row("en: Azerbaijani letters fold", kEnglish, {"Çay", "Cəfər", "Ömər", "Orxan", "Ozan"});
    row("en: dotted and dotless i", kEnglish, {"İlham", "Ilqar", "ılıq"});
    row("en: sharp s beside ss", kEnglish, {"ss", "SS", "ß", "st"});
    row("C locale sorts as English", QLocale::c(), {"apple", "Banana", "élan", "zebra"});
    row("az: alphabet", kAzerbaijani,
        QString("a b c ç d e ə f g ğ h x ı i j k q l m n o ö p r s ş t u ü v y z").split(' '));
    row("az: own letters after their bases", kAzerbaijani,
        {"Cəfər", "Çingiz", "Orxan", "Ozan", "Ömər", "Sara", "Şahin", "Uğur", "Ülvi"});
    row("az: x after h, q after k", kAzerbaijani, {"Hüseyn", "Xəyal", "İlkin", "Kamal", "Qasım"});
    row("az: I/ı and İ/i are case pairs", kAzerbaijani,
        {"ılıq", "Ilqar", "ilham", "İlham", "I\u0307lkin"});
    row("az: capitals of own letters", kAzerbaijani, {"çay", "Çay", "ÇAY", "dəniz"});
    row("ru: alphabet", kRussian,
        QString("а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я").split(' '));
    row("ru: ё beside е", kRussian, {"ежик", "ёжик", "Ёжик", "Елена", "Ёлка", "Ерёма"});
    row("ru: й a letter of its own", kRussian, {"Ия", "Йога", "Кира"});
    row("ru: Cyrillic first", kRussian, {"Яна", "Anna", "Ωmega"});
    row("az: Latin, Cyrillic, Greek", kAzerbaijani, {"Zaur", "Анна", "Ωmega"});
    row("en: Latin, Greek, Cyrillic, the rest", kEnglish,
        {"Zoe", "Ωmega", "Ёж", "Жанна", "Яна", "אבי", "中文"});
    row("spaces, punctuation, digits, letters", kEnglish,
        {"", " x", "!x", ".x", "_x", "1", "10", "2x", "a", "a b", "a-b", "a1", "ab"});
    row("sigma forms", kEnglish, {"σ", "Σ", "ς", "τ"});
  }
  void ascending() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, nicks);
    const TNickOrder order(locale);
    QCOMPARE(FirstMisordered(order, nicks), QString());
  }

  // Two different nicks never compare equal, the same nick always does,
  // however it is written.
  void totalOrder() {
    const TNickOrder order(kEnglish);
    const QStringList nicks = {"é", "e\u0301", QString::fromUtf16(u"a\0b", 3), "ab", "a\tb", "a b",
                               "😀", "\uFFFD"};
    for (const QString& a : nicks)
      for (const QString& b : nicks) {
        const int ab = order.Compare(a, b), ba = order.Compare(b, a);
        QCOMPARE(ab == 0, a == b);
        QCOMPARE(ab<0, ba> 0);
      }
    // Code point order, supplementary planes after the BMP.
    QVERIFY(order.Compare("\uFFFD", "😀") < 0);
  }

  void sameOrderAsSystemCollator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("nicks");
    QTest::newRow("en") << kEnglish
                        << OrdinaryNicks({"anna", "andrew", "bob", "zoe", "xena", "quinn", "ivan"},
                                         "aAbBiIzZ 1", "abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("az") << kAzerbaijani
                        << OrdinaryNicks({"aynur", "çingiz", "cəfər", "ilham", "ılğım", "xəyal",
                                          "hüseyn", "qasım", "kamal", "ömər", "ozan", "şahin",
                                          "sara", "ülvi", "uğur", "zaur", "william"},
                                         "cçgğhxıIiİkqoösşuüeəzw 1",
                                         "abcçdeəfgğhxıijkqlmnoöprsştuüvyz");
    QTest::newRow("ru") << kRussian
                        << OrdinaryNicks({"анна", "ёжик", "елена", "йога", "иван", "яна", "щука",
                                          "эдик", "ъ", "ьь", "anna", "zoe"},
                                         "еЕёЁиИйЙжЯa 1", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  }
  // The system's collator (strength: case) as the reference; the program
  // itself leaves it alone.
  void sameOrderAsSystemCollator() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, nicks);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const TNickOrder order(locale);
    std::sort(nicks.begin(), nicks.end(),
              [&](const QString& a, const QString& b) { return order.Compare(a, b) < 0; });
    for (qsizetype i = 1; i < nicks.size(); ++i)
      if (collator.compare(nicks[i - 1], nicks[i]) >= 0)
        QFAIL(qPrintable(QStringLiteral("collator disagrees: ") + nicks[i - 1] +
                         QStringLiteral(" < ") + nicks[i]));
  }

  // The key made once compares as the nicks do.
  void keysCompareAsNicks() {
    const TNickOrder order(kRussian);
    const TNickKey a = order.Key("Ёлка"), b = order.Key("Елена");
    QVERIFY(!a.IsNull());
    QVERIFY(TNickKey().IsNull());
    QVERIFY(b.Compare(a) < 0);
    QVERIFY(a.Compare(b) > 0);
    QCOMPARE(a.Compare(order.Key("Ёлка")), 0);
  }
};

QTEST_GUILESS_MAIN(TestNickOrder)
#include "tst_nick_order.moc"
