#include "FileFixtures.h"
#include "app/History.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmo;

class TestHistory : public QObject {
  Q_OBJECT

 private slots:
  // The History directory is made on first use; entries are appended.
  void appendsEntriesInOrder() {
    QTemporaryDir dir;
    QVERIFY(!AppendHistory(dir.path(), "12345", "Salam!", THistoryDirection::Incoming, "Aysel",
                           "Tue Mar 09 08:32:06 2004"));
    QVERIFY(!AppendHistory(dir.path(), "12345", QString::fromUtf8("Necəsən?\r\nyaxşı"),
                           THistoryDirection::Outgoing, "Aysel", ""));
    const QString rule(41, u'-');
    const QString expected = "Kimden: Aysel (12345) [Tue Mar 09 08:32:06 2004]\r\n" + rule +
                             "\r\nSalam!\r\n\r\n" + "Kime: Aysel (12345) []\r\n" + rule +
                             QString::fromUtf8("\r\nNecəsən?\r\nyaxşı\r\n\r\n");
    const QString path = dir.path() + "/History/12345.txt";
    QCOMPARE(HistoryFilePath(dir.path(), "12345"), path);
    QCOMPARE(fixtures::ReadAll(path), expected.toUtf8());
  }

  // Only digits make a file name: nothing else can be reached.
  void refusesUinTextThatIsNotANumber_data() {
    QTest::addColumn<QString>("uin");
    QTest::newRow("empty") << "";
    QTest::newRow("parent") << "../settings";
    QTest::newRow("slash") << "12/34";
    QTest::newRow("sign") << "-5";
  }
  void refusesUinTextThatIsNotANumber() {
    QFETCH(QString, uin);
    QTemporaryDir dir;
    const TFileStatus status =
        AppendHistory(dir.path(), uin, "x", THistoryDirection::Incoming, "n", "d");
    QVERIFY(status);
    QVERIFY(status->Reason.contains(uin));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  void fileErrorsNameTheFile() {
    QTemporaryDir blockedDir;  // "History" is a plain file
    QVERIFY(fixtures::WriteAll(blockedDir.path() + "/History", "x"));
    const TFileStatus noDir =
        AppendHistory(blockedDir.path(), "1", "x", THistoryDirection::Incoming, "n", "d");
    QVERIFY(noDir);
    QCOMPARE(noDir->FileName, blockedDir.path() + "/History");

    QTemporaryDir blockedFile;  // the history file's place holds a directory
    QVERIFY(QDir().mkpath(blockedFile.path() + "/History/1.txt"));
    const TFileStatus noFile =
        AppendHistory(blockedFile.path(), "1", "x", THistoryDirection::Incoming, "n", "d");
    QVERIFY(noFile);
    QCOMPARE(noFile->FileName, HistoryFilePath(blockedFile.path(), "1"));
  }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
