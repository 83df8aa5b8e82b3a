// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/SideSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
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
    QVERIFY(side.SendTypingNotices());
  }

  // Group names are the user's: commas, quotes, colons and Azerbaijani
  // letters come back as they went, in the next run.
  void groupListsReadBack() {
    QTemporaryDir dir;
    const QStringList names = {"Dostlar, yaxın", "\"İş\"", "a:b", "Ailə"};
    const QStringList one = {"Tək, qrup"};
    {
      TSideSettings side(dir.path());
      QVERIFY(side.LocalGroups().isEmpty());
      QVERIFY(!side.HideOffline());
      side.SetLocalGroups(names);
      side.SetLocalGroupMembers({"1001:a:b"});
      side.SetCollapsedGroups(one);
      side.SetHideOffline(true);
      QVERIFY(!side.Save());
    }
    const TSideSettings side(dir.path());
    QCOMPARE(side.LocalGroups(), names);
    QCOMPARE(side.LocalGroupMembers(), QStringList{"1001:a:b"});
    QCOMPARE(side.CollapsedGroups(), one);
    QVERIFY(side.HideOffline());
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
      side.SetSendTypingNotices(false);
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
    QVERIFY(!side.SendTypingNotices());
    QCOMPARE(fixtures::PosixMode(SideSettingsFilePath(dir.path())), 0600);
  }

  // The contact list takes all nicks in one read: the same as asking nick
  // by nick, the file under this instance's unsaved changes.
  void allNicksAtOnceMatchEachNick() {
    QTemporaryDir dir;
    {
      TSideSettings saved(dir.path());
      saved.SetNick(1234, QStringLiteral("Ləman"));
      saved.SetNick(5, QStringLiteral("removed later"));
      saved.SetNick(6, QStringLiteral("kept"));
      QVERIFY(!saved.Save());
    }
    TSideSettings side(dir.path());
    side.SetNick(1234, QStringLiteral("Ləman 👋"));
    side.RemoveNick(5);
    side.SetNick(7, QStringLiteral("new"));
    const std::map<std::uint32_t, QString> expected{
        {6, QStringLiteral("kept")}, {7, QStringLiteral("new")}, {1234, QStringLiteral("Ləman 👋")}};
    QCOMPARE(side.Nicks(), expected);
    for (const std::uint32_t uin : {5u, 6u, 7u, 1234u})
      QCOMPARE(side.Nick(uin), expected.contains(uin) ? expected.at(uin) : QString());
  }

  // A save that cannot finish (a full disk) leaves the old file as it was,
  // and no scratch file behind.
  void failedSaveKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = SideSettingsFilePath(dir.path());
    {
      TSideSettings side(dir.path());
      side.SetNick(1, QStringLiteral("Ləman"));
      QVERIFY(!side.Save());
    }
    const QByteArray before = fixtures::ReadAll(path);
    QVERIFY(before.contains("[Nicks]"));
    {
      TSideSettings side(dir.path());
      side.SetNick(2, QString(4000, QChar(u'ə')));
      const fixtures::TFileSizeLimit limit(before.size() + 100);
      const TFileStatus error = side.Save();
      QVERIFY(error);
    }
    QCOMPARE(fixtures::ReadAll(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"velmo.ini"});
    QCOMPARE(TSideSettings(dir.path()).Nick(1), QStringLiteral("Ləman"));
  }

  // Saved under a wide umask: owner-only, still the INI layout QSettings
  // reads, and only Save() writes.
  void saveIsOwnerOnlyIniAndExplicit() {
    QTemporaryDir dir;
    const QString path = SideSettingsFilePath(dir.path());
    const fixtures::TUmask wide(0);
    {
      TSideSettings side(dir.path());
      side.SetWireCodePage(QStringLiteral("KOI8-R"));
      QVERIFY(!side.Save());
      side.SetNotificationsEnabled(false);  // not saved
    }
    QCOMPARE(fixtures::PosixMode(path), 0600);
    const QSettings ini(path, QSettings::IniFormat);
    QCOMPARE(ini.value("Network/CodePage").toString(), QStringLiteral("KOI8-R"));
    QVERIFY(!ini.contains("Notifications/Enabled"));
    QVERIFY(fixtures::ReadAll(path).startsWith("[Network]\nCodePage=KOI8-R"));
  }

  // Something unreadable in the file's place is set aside, not replaced.
  void unreadableFileIsSetAside() {
    QTemporaryDir dir;
    const QString path = SideSettingsFilePath(dir.path());
    QVERIFY(QDir().mkdir(path));
    QVERIFY(fixtures::WriteAll(path + "/inside", "kept"));
    TSideSettings side(dir.path());
    side.SetDirectPort(4000);
    QVERIFY(!side.Save());
    const QStringList aside = QDir(dir.path()).entryList({"velmo.ini.bad-*"}, QDir::Dirs);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fixtures::ReadAll(dir.path() + "/" + aside[0] + "/inside"), QByteArray("kept"));
    QCOMPARE(TSideSettings(dir.path()).DirectPort(), std::uint16_t{4000});
  }
};

QTEST_GUILESS_MAIN(TestSideSettings)
#include "tst_side_settings.moc"
