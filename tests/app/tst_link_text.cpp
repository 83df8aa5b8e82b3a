// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DateTimeText.h"
#include "app/LinkText.h"

#include <QtTest>

using namespace velmo;

// Checks text-to-HTML linking, which addresses may be opened, and the day-number date helpers.
class TestLinkText : public QObject {
  Q_OBJECT

 private slots:
  void detectsLinks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // Plain text is HTML-escaped with no link added.
    QTest::newRow("plain") << "a < b & c"
                           << "a &lt; b &amp; c";
    // The trailing full stop stays outside the link; `&` is escaped both in href and in the shown
    // text.
    QTest::newRow("web")
        << "bax http://x.az/a?b=1&c=2."
        << "bax <a href=\"http://x.az/a?b=1&amp;c=2\">http://x.az/a?b=1&amp;c=2</a>.";
    QTest::newRow("www") << "(www.x.az)"
                         << "(<a href=\"http://www.x.az\">www.x.az</a>)";
    // CRLF becomes `<br>`.
    QTest::newRow("mail and lines") << "mailto:a@b.az\r\nok"
                                    << "<a href=\"mailto:a@b.az\">mailto:a@b.az</a><br>ok";
    // A double quote ends the link and is escaped as `&quot;` after it.
    QTest::newRow("quote ends link") << "http://x.az/\"onclick"
                                     << "<a href=\"http://x.az/\">http://x.az/</a>&quot;onclick";
  }
  void detectsLinks() {
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(LinkifiedHtml(text), html);
  }

  void opensOnlyWebAndMailAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");  // empty: refused
    QTest::newRow("http") << " http://x.az/p "
                          << "http://x.az/p";
    QTest::newRow("bare host") << "www.x.az"
                               << "http://www.x.az";
    QTest::newRow("mail") << "mailto:a@b.az"
                          << "mailto:a@b.az";
    // Local files and other schemes are refused; only the web and mail forms in the earlier rows
    // are opened.
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("other scheme") << "javascript:alert(1)"
                                  << "";
    // Surrounding blanks are trimmed (see the first row), so blanks alone are refused.
    QTest::newRow("empty") << "  "
                           << "";
  }
  void opensOnlyWebAndMailAddresses() {
    QFETCH(QString, text);
    QFETCH(QString, url);
    const std::optional<QUrl> result = WebAddress(text);
    // A refused address compares as an empty string.
    QCOMPARE(result ? result->toString() : QString(), url);
  }

  void formatsDayNumbers() {
    // 1 March 2004 12:00 is day 38047.5.
    QCOMPARE(DaysFromDateTime(DateTimeFromDays(38047.25)), 38047.25);
    const QDateTime now(QDate(2004, 3, 9), QTime(8, 32, 6));
    // `%time%` twice and `%date%` once; with 08:32:06, both time expansions hold "32", hence at
    // least two.
    const QString expanded = ExpandAwayText("%time% / %date% / %time%", now);
    QVERIFY2(!expanded.contains('%') && expanded.count("32") >= 2, qPrintable(expanded));
  }
};

QTEST_GUILESS_MAIN(TestLinkText)
#include "tst_link_text.moc"
