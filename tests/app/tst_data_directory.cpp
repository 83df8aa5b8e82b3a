#include "app/DataDirectory.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velmo::ChooseDataDirectory;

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
    const QString chosen = ChooseDataDirectory(FHome.path() + "/no/such/dir");
    QCOMPARE(chosen, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(chosen.startsWith(FHome.path()));
    QVERIFY(QFileInfo(chosen).isDir());
  }
};

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_data_directory.moc"
