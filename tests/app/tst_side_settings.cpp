// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/SideSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace velmo;

class TestSideSettings : public QObject {
  Q_OBJECT

 private slots:
  void missingFileGivesDefaults() {
    QTemporaryDir dir;
    TSideSettings side(dir.path());
    QCOMPARE(side.Nick(1234), QString());
    QCOMPARE(side.WireCodePage(), QStringLiteral("CP1251"));
    QVERIFY(side.NotificationsEnabled());
    QVERIFY(!side.ConversationWindows());
    QCOMPARE(side.MessageWindowLimit(), TSideSettings::kDefaultMessageWindows);
    QVERIFY(!side.OnlyListedSenders());
  }

  // The windows the network may open stay in their range, whatever the
  // file says.
  void messageWindowLimitStaysInRange_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("in range") << "7" << 7;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-5" << 1;
    QTest::newRow("too many") << "100000" << 50;
    QTest::newRow("not a number") << "lots" << TSideSettings::kDefaultMessageWindows;
  }
  void messageWindowLimitStaysInRange() {
    QFETCH(QString, stored);
    QFETCH(int, read);
    QTemporaryDir dir;
    QFile file(SideSettingsFilePath(dir.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Messages]\nWindowLimit=" + stored.toUtf8() + "\n");
    file.close();
    TSideSettings side(dir.path());
    QCOMPARE(side.MessageWindowLimit(), read);
    // What the setter is given is kept in the same range.
    side.SetMessageWindowLimit(stored.toInt());
    QCOMPARE(side.MessageWindowLimit(), std::clamp(stored.toInt(), 1, 50));
  }

  // What one run saves, the next start reads back whole, owner-only.
  void valuesSurviveARestart() {
    QTemporaryDir dir;
    {
      TSideSettings side(dir.path());
      side.SetNick(1234, QStringLiteral("Ləman 👋"));
      side.SetNick(99, QStringLiteral("gone"));
      side.RemoveNick(99);
      side.SetWireCodePage(QStringLiteral("CP1254"));
      side.SetNotificationsEnabled(false);
      side.SetConversationWindows(true);
      side.SetMessageWindowLimit(3);
      side.SetOnlyListedSenders(true);
      QVERIFY(!side.Save());
    }
    TSideSettings side(dir.path());
    QCOMPARE(side.Nick(1234), QStringLiteral("Ləman 👋"));
    QCOMPARE(side.Nick(99), QString());
    QCOMPARE(side.WireCodePage(), QStringLiteral("CP1254"));
    QVERIFY(!side.NotificationsEnabled());
    QVERIFY(side.ConversationWindows());
    QCOMPARE(side.MessageWindowLimit(), 3);
    QVERIFY(side.OnlyListedSenders());
    QCOMPARE(fixtures::PosixMode(SideSettingsFilePath(dir.path())), 0600);
  }
};

QTEST_GUILESS_MAIN(TestSideSettings)
#include "tst_side_settings.moc"
