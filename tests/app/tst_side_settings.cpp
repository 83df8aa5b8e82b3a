// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/SideSettings.h"

#include <QTemporaryDir>
#include <QtTest>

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
      QVERIFY(!side.Save());
    }
    TSideSettings side(dir.path());
    QCOMPARE(side.Nick(1234), QStringLiteral("Ləman 👋"));
    QCOMPARE(side.Nick(99), QString());
    QCOMPARE(side.WireCodePage(), QStringLiteral("CP1254"));
    QVERIFY(!side.NotificationsEnabled());
    QVERIFY(side.ConversationWindows());
    QCOMPARE(fixtures::PosixMode(SideSettingsFilePath(dir.path())), 0600);
  }
};

QTEST_GUILESS_MAIN(TestSideSettings)
#include "tst_side_settings.moc"
