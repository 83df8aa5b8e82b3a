#include "app/DataDirectory.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using velmo::ChooseDataDirectory;

class TestDataDirectory : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    // Keep the per-user fallback inside the test's own directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()));
  }

  void writableExecutableDirIsUsed() {
    QTemporaryDir exeDir;
    QCOMPARE(ChooseDataDirectory(exeDir.path()), QDir(exeDir.path()).absolutePath());
  }

  void otherwiseThePerUserDirectoryIsMade() {
    const QString chosen = ChooseDataDirectory(home_.path() + "/no/such/dir");
    QCOMPARE(chosen, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(chosen.startsWith(home_.path()));
    QVERIFY(QFileInfo(chosen).isDir());
  }
};

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "tst_data_directory.moc"
