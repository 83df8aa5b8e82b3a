// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/DataDirectory.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velmo::ChooseDataDirectory;
using velmo::SecureDataDirectory;

// Checks where the program keeps its data and how start-up narrows the permissions of its own
// files there.
class TestDataDirectory : public QObject {
  Q_OBJECT

  QTemporaryDir FHome;

 private slots:
  void initTestCase() {
    // Keep the per-user fallback inside the test's own directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FHome.path()));
  }

  void writableExecutableDirIsUsed() {
    QTemporaryDir exeDir;
    QCOMPARE(ChooseDataDirectory(exeDir.path()), QDir(exeDir.path()).absolutePath());
  }

  void otherwiseThePerUserDirectoryIsMade() {
    // A path under FHome that does not exist stands in for an executable directory that cannot be
    // used, so the per-user fallback is taken.
    const QString chosen = ChooseDataDirectory(FHome.path() + "/no/such/dir");
    // AppDataLocation resolves under XDG_DATA_HOME, which initTestCase set, so both this check and
    // the prefix check depend on it.
    QCOMPARE(chosen, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(chosen.startsWith(FHome.path()));
    QVERIFY(QFileInfo(chosen).isDir());
  }

  // Files an older copy left readable by all are closed at start; what is
  // not the program's, and what a link points to, is left alone.
  void startClosesReadableFiles() {
    // With umask 022, new files come out 0644 and new directories 0755: the wide modes that
    // start-up has to narrow.
    fixtures::TUmask wide(022);
    QTemporaryDir outside;
    const QString secret = outside.path() + "/elsewhere.txt";
    QVERIFY(fixtures::WriteAll(secret, "x"));
    QTemporaryDir data;
    const QString d = data.path();
    // These are Qt permission flags in hex: owner rwx, group and others r-x, which is POSIX mode
    // 0755.
    QVERIFY(QFile::setPermissions(d, QFileDevice::Permissions(0x7755)));
    QVERIFY(QDir().mkdir(d + "/History"));
    const QStringList ours = {d + "/settings.dat", d + "/contacts.dat", d + "/velmo.ini",
                              d + "/History/1111.txt", d + "/History/2222.txt"};
    for (const QString& path : ours) QVERIFY(fixtures::WriteAll(path, "x"));
    QVERIFY(fixtures::WriteAll(d + "/velmo", "program"));
    QVERIFY(QFile::link(secret, d + "/History/3333.txt"));
    QCOMPARE(fixtures::PosixMode(d + "/History"), 0755);
    QCOMPARE(fixtures::PosixMode(ours.last()), 0644);

    // A false result means success, as with Save elsewhere.
    QVERIFY(!SecureDataDirectory(d));
    QCOMPARE(fixtures::PosixMode(d), 0700);
    QCOMPARE(fixtures::PosixMode(d + "/History"), 0700);
    for (const QString& path : ours) QCOMPARE(fixtures::PosixMode(path), 0600);
    // The executable is not one of the data files, so its mode is left at 0644.
    QCOMPARE(fixtures::PosixMode(d + "/velmo"), 0644);
    QCOMPARE(fixtures::PosixMode(secret), 0644);
  }

  // A History that is a link to a folder elsewhere is not followed.
  void linkedHistoryIsNotFollowed() {
    QTemporaryDir outside;
    QVERIFY(fixtures::WriteAll(outside.path() + "/1111.txt", "x"));
    // These flags give owner rw, group and others r, which is mode 0644.
    QVERIFY(QFile::setPermissions(outside.path() + "/1111.txt", QFileDevice::Permissions(0x6644)));
    QVERIFY(QFile::setPermissions(outside.path(), QFileDevice::Permissions(0x7755)));
    QTemporaryDir data;
    QVERIFY(QFile::link(outside.path(), data.path() + "/History"));
    QVERIFY(!SecureDataDirectory(data.path()));
    // Both modes outside are unchanged, which shows the linked History was not followed.
    QCOMPARE(fixtures::PosixMode(outside.path()), 0755);
    QCOMPARE(fixtures::PosixMode(outside.path() + "/1111.txt"), 0644);
  }
};

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_data_directory.moc"
