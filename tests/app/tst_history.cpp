// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/History.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmo;

// Tests of the history file functions. AppendHistory returns a TFileStatus that tests false on
// success, hence the `QVERIFY(!...)` pattern; on failure it carries FileName and Reason.
// ReadRecentHistory returns entries oldest first, at most the count asked for. Each test works in
// its own QTemporaryDir, so files from one test never reach another.
class TestHistory : public QObject {
  Q_OBJECT

 private slots:
  // The History directory is made on first use; entries are appended.
  void appendsEntriesInOrder() {
    QTemporaryDir dir;
    // A non-empty date goes between the brackets of the header as given; the second entry's empty
    // date leaves `[]`.
    QVERIFY(!AppendHistory(dir.path(), "12345", "Salam!", THistoryDirection::Incoming, "Aysel",
                           "Tue Mar 09 08:32:06 2004"));
    // The text's own CRLF is written unchanged between the rule and the closing blank line.
    QVERIFY(!AppendHistory(dir.path(), "12345", QString::fromUtf8("Necəsən?\r\nyaxşı"),
                           THistoryDirection::Outgoing, "Aysel", ""));
    // Each entry has a 41-dash rule under its header line.
    const QString rule(41, u'-');
    // Layout of one entry: a header word that depends on the direction ("Kimden" for incoming,
    // "Kime" for outgoing), then nick, UIN in parentheses and date in brackets, CRLF, rule, CRLF,
    // the text, then CRLF CRLF, which leaves an empty line between entries.
    const QString expected = "Kimden: Aysel (12345) [Tue Mar 09 08:32:06 2004]\r\n" + rule +
                             "\r\nSalam!\r\n\r\n" + "Kime: Aysel (12345) []\r\n" + rule +
                             QString::fromUtf8("\r\nNecəsən?\r\nyaxşı\r\n\r\n");
    const QString path = dir.path() + "/History/12345.txt";
    QCOMPARE(HistoryFilePath(dir.path(), "12345"), path);
    // The raw file bytes are compared with the UTF-8 encoding, so the non-ASCII letters must be
    // stored as UTF-8.
    QCOMPARE(fixtures::ReadAll(path), expected.toUtf8());
  }

  // What AppendHistory wrote reads back entry by entry, texts whole, even
  // those with empty lines or header-like brackets in them.
  void readsBackTheRecentEntries() {
    QTemporaryDir dir;
    // A contact without a history file reads as an empty list, not as an error.
    QCOMPARE(ReadRecentHistory(dir.path(), "12345", 10).size(), std::size_t(0));
    // Keeps each append's arguments so the reads can be checked field by field against them.
    struct TWritten {
      THistoryDirection Direction;
      QString Nick, Date, Text;
    };
    // The rows stress the parser: a nick holding parentheses and brackets, a text with an empty
    // line and a line that begins like a header, an empty date, and a text that is only a newline.
    const TWritten written[] = {
        {THistoryDirection::Incoming, "Aysel", "Tue Mar 09 08:32:06 2004", "first"},
        {THistoryDirection::Outgoing, "Aysel (ish) [x]", "Tue Mar 09 08:33:00 2004",
         QString::fromUtf8("Necəsən?\r\n\r\nKime: yox")},
        {THistoryDirection::Incoming, "Aysel", "", "\n"},
        {THistoryDirection::Incoming, "Aysel", "Tue Mar 09 08:35:00 2004", "last"},
    };
    for (const TWritten& w : written)
      QVERIFY(!AppendHistory(dir.path(), "12345", w.Text, w.Direction, w.Nick, w.Date));

    // A limit of 10 is above the four written, so all four come back in the order they were
    // appended.
    const std::vector<THistoryEntry> all = ReadRecentHistory(dir.path(), "12345", 10);
    QCOMPARE(all.size(), std::size(written));
    for (std::size_t i = 0; i < all.size(); ++i) {
      QCOMPARE(all[i].Direction, written[i].Direction);
      QCOMPARE(all[i].Nick, written[i].Nick);
      QCOMPARE(all[i].Date, written[i].Date);
      // Reading turns CRLF into LF, so the expected text is converted the same way; the lone "\n"
      // stays as it is.
      QCOMPARE(all[i].Text, QString(written[i].Text).replace("\r\n", "\n"));
    }
    // A limit of 2 keeps the newest two: the entry whose text is only a newline, then "last".
    const std::vector<THistoryEntry> recent = ReadRecentHistory(dir.path(), "12345", 2);
    QCOMPARE(recent.size(), std::size_t(2));
    QCOMPARE(recent[0].Text, QString("\n"));
    QCOMPARE(recent[1].Text, QString("last"));
  }

  // A message may quote another entry, header and rule included: it stays
  // one message, and the entries around it keep their texts.
  void headerShapedLinesStayInsideTheirMessage_data() {
    const QString rule(41, u'-');
    QTest::addColumn<QString>("text");
    QTest::newRow("header alone") << "Kimden: Aysel (12345) [Tue Mar 09 08:32:06 2004]";
    QTest::newRow("header and rule first")
        << "Kimden: Aysel (12345) [Tue Mar 09 08:32:06 2004]\r\n" + rule + "\r\nquoted";
    QTest::newRow("header and rule after a line")
        << "look:\r\nKime: Aysel (12345) []\r\n" + rule + "\r\nquoted";
  }
  void headerShapedLinesStayInsideTheirMessage() {
    QFETCH(QString, text);
    QTemporaryDir dir;
    // Entries written before and after the quoted one would break apart or merge if a
    // header-shaped line inside it were taken as a new entry.
    QVERIFY(
        !AppendHistory(dir.path(), "12345", "before", THistoryDirection::Outgoing, "Aysel", "d1"));
    QVERIFY(!AppendHistory(dir.path(), "12345", text, THistoryDirection::Incoming, "Aysel", "d2"));
    QVERIFY(
        !AppendHistory(dir.path(), "12345", "after", THistoryDirection::Outgoing, "Aysel", "d3"));
    const std::vector<THistoryEntry> all = ReadRecentHistory(dir.path(), "12345", 10);
    QCOMPARE(all.size(), std::size_t(3));
    QCOMPARE(all[0].Text, QString("before"));
    QCOMPARE(all[1].Direction, THistoryDirection::Incoming);
    QCOMPARE(all[1].Date, QString("d2"));
    // The quoted header and rule come back inside the text, with CRLF read as LF.
    QCOMPARE(all[1].Text, QString(text).replace("\r\n", "\n"));
    QCOMPARE(all[2].Text, QString("after"));
  }

  // Of a long history only the end is read; it starts at a whole entry.
  void longHistoryStartsAtAWholeEntry() {
    QTemporaryDir dir;
    // 400 entries of 1000 'x' plus header and number make a file of roughly 400 KB.
    const QString filler(1000, u'x');
    for (int i = 0; i < 400; ++i)
      QVERIFY(!AppendHistory(dir.path(), "1", QString::number(i) + filler,
                             THistoryDirection::Incoming, "n", "d"));
    const std::vector<THistoryEntry> entries = ReadRecentHistory(dir.path(), "1", 1000);
    // Fewer than 400 with a limit of 1000 shows the read stops by file size, not by the count;
    // non-empty shows the tail is still read.
    QVERIFY(!entries.empty() && entries.size() < 400);
    // Each text ending with the whole filler and each nick intact show the first entry returned is
    // not a cut-off piece of one.
    for (const THistoryEntry& e : entries) QVERIFY(e.Text.endsWith(filler) && e.Nick == "n");
    // The last entry read is the last one appended.
    QCOMPARE(entries.back().Text, "399" + filler);
  }

  // Only digits make a file name: nothing else can be reached.
  void refusesUinTextThatIsNotANumber_data() {
    // Each row would reach outside the History directory or name no file: empty, a
    // parent-directory path, a slash, a sign.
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
    // A refusal is a failure status that tests true.
    QVERIFY(status);
    // The reason quotes the refused text; for the empty row `contains("")` holds for any reason.
    QVERIFY(status->Reason.contains(uin));
    // Nothing is created, not even the History directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  void fileErrorsNameTheFile() {
    QTemporaryDir blockedDir;  // "History" is a plain file
    // A plain file named History stands where the directory would be made.
    QVERIFY(fixtures::WriteAll(blockedDir.path() + "/History", "x"));
    const TFileStatus noDir =
        AppendHistory(blockedDir.path(), "1", "x", THistoryDirection::Incoming, "n", "d");
    QVERIFY(noDir);
    // The failure names the blocking path, not the history file inside it.
    QCOMPARE(noDir->FileName, blockedDir.path() + "/History");
    QCOMPARE(noDir->Reason, QString("Yolda qovluq yerine fayl var"));

    QTemporaryDir blockedFile;  // the history file's place holds a directory
    // mkpath makes 1.txt itself a directory, so the directory step succeeds and opening the file
    // fails.
    QVERIFY(QDir().mkpath(blockedFile.path() + "/History/1.txt"));
    const TFileStatus noFile =
        AppendHistory(blockedFile.path(), "1", "x", THistoryDirection::Incoming, "n", "d");
    QVERIFY(noFile);
    // This time the failure is reported at the history file's own path.
    QCOMPARE(noFile->FileName, HistoryFilePath(blockedFile.path(), "1"));
  }

  // A write the disk cuts short is undone, so the next entry starts on a
  // clean line and both read back whole.
  void shortWriteIsCutBack() {
    QTemporaryDir dir;
    QVERIFY(!AppendHistory(dir.path(), "12345", "first", THistoryDirection::Incoming, "A", "d1"));
    const QString path = HistoryFilePath(dir.path(), "12345");
    const QByteArray before = fixtures::ReadAll(path);
    {
      // A file-size limit (an `rlim_t`) of the current size plus 20 bytes lets the write begin but
      // cannot hold the 200-character text; the limit object lives only inside these braces.
      fixtures::TFileSizeLimit full(rlim_t(before.size()) + 20);
      const TFileStatus error = AppendHistory(dir.path(), "12345", QString(200, u'x'),
                                              THistoryDirection::Incoming, "A", "d2");
      QVERIFY(error);
      QCOMPARE(error->FileName, path);
      QCOMPARE(error->Reason, QString("Diskde yer yoxdur"));
    }
    // The file is back to exactly its earlier bytes: the partial write was truncated away.
    QCOMPARE(fixtures::ReadAll(path), before);
    QVERIFY(!AppendHistory(dir.path(), "12345", "third", THistoryDirection::Incoming, "A", "d3"));
    const std::vector<THistoryEntry> entries = ReadRecentHistory(dir.path(), "12345", 10);
    // Only "first" and "third" are there; the cut entry left nothing that parses.
    QCOMPARE(entries.size(), std::size_t(2));
    QCOMPARE(entries[1].Text, QString("third"));
  }

  // Each failure names its cause as the program's windows word it.
  void failuresNameTheirCause_data() {
    QTest::addColumn<QString>("uin");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reason");
    // The history file is made a symlink to /dev/full, where every write fails with ENOSPC; the
    // reason matches the size-limit case.
    QTest::newRow("full disk") << "12345"
                               << "devfull"
                               << "Diskde yer yoxdur";
    QTest::newRow("folder in the file's place") << "12345"
                                                << "folder"
                                                << "Bu fayl deyil, qovluqdur";
    // A 300-digit UIN makes a file name longer than the usual 255-byte limit for one name, so the
    // open fails without any set-up.
    QTest::newRow("name too long") << QString(300, u'7') << ""
                                   << "Faylin adi cox uzundur";
  }
  void failuresNameTheirCause() {
    QFETCH(QString, uin);
    QFETCH(QString, setUp);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = HistoryFilePath(dir.path(), uin);
    // History is made beforehand so each failure comes from the file itself, not from making the
    // directory.
    QVERIFY(QDir().mkdir(dir.path() + "/History"));
    if (setUp == "folder") QVERIFY(QDir().mkdir(path));
    if (setUp == "devfull") QVERIFY(QFile::link("/dev/full", path));
    const TFileStatus error =
        AppendHistory(dir.path(), uin, "Salam", THistoryDirection::Incoming, "A", "d");
    QVERIFY(error);
    // Each cause is reported at the history file's path, whatever the set-up made there.
    QCOMPARE(error->FileName, path);
    QCOMPARE(error->Reason, reason);
  }

  // Other users read nothing, whatever the umask.
  void historyIsOwnerOnly() {
    // A umask of 022 would leave read bits for group and others on new files; the fixture holds it
    // for the test's scope.
    fixtures::TUmask wide(022);
    QTemporaryDir dir;
    QVERIFY(!AppendHistory(dir.path(), "12345", "Salam", THistoryDirection::Incoming, "A", "d"));
    // The directory is 0700 and the file 0600 even so.
    QCOMPARE(fixtures::PosixMode(dir.path() + "/History"), 0700);
    QCOMPARE(fixtures::PosixMode(HistoryFilePath(dir.path(), "12345")), 0600);
  }
};

// Only QCoreApplication is needed: nothing here draws.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
