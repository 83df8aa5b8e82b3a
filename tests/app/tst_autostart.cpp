// SPDX-License-Identifier: GPL-3.0-or-later
// Starting with the desktop: the entry in a private XDG_CONFIG_HOME, as
// desktop-file-validate and the desktops' own switches see it.

#include "app/Autostart.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmo;

namespace {

// Returns an empty array when the file cannot be opened, so the contains() checks that follow
// simply fail.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// desktop-file-validate's complaints about the file; empty when it has none.
QString ValidatorComplaints(const QString& path) {
  // Stderr is merged into stdout, so any warning counts as a complaint. A nonzero exit code or any
  // output is returned as text, and if the tool does not finish within 30 s a fixed message is
  // returned, which also fails the comparison with an empty string.
  QProcess validator;
  validator.setProcessChannelMode(QProcess::MergedChannels);
  validator.start(QStringLiteral("desktop-file-validate"), {path});
  if (!validator.waitForFinished(30000)) return QStringLiteral("desktop-file-validate did not run");
  const QString out = QString::fromLocal8Bit(validator.readAll());
  return validator.exitCode() == 0 && out.isEmpty() ? QString() : out;
}

}  // namespace

// A single FConfig directory is shared by all slots of this object, and init clears it before each
// one.
class TestAutostart : public QObject {
  Q_OBJECT

  QTemporaryDir FConfig;

 private slots:
  void init() {
    QVERIFY(FConfig.isValid());
    // Pointing XDG_CONFIG_HOME at the temporary directory makes AutostartEntryPath resolve inside
    // it. Removing the entry left by an earlier slot gives every test a switched-off start.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    QFile::remove(AutostartEntryPath());
  }

  void switchingOnWritesAValidEntryAndOffRemovesIt() {
    // The entry is expected at <config>/autostart/velmo.desktop.
    QCOMPARE(AutostartEntryPath(), FConfig.path() + "/autostart/velmo.desktop");
    QVERIFY(!IsAutostartEnabled());
    QString error;
    // The autostart directory does not exist yet.
    QVERIFY2(SetAutostartEnabled(true, "/usr/bin/velmo", error), qPrintable(error));
    QVERIFY(IsAutostartEnabled());
    const QByteArray entry = ReadAll(AutostartEntryPath());
    // The newlines on both sides make sure the key stands on its own line with exactly this value.
    QVERIFY(entry.contains("\nExec=/usr/bin/velmo\n"));
    QVERIFY(entry.contains("\nType=Application\n"));
    QCOMPARE(ValidatorComplaints(AutostartEntryPath()), QString());

    // Switching on again rewrites the entry for the program now running.
    QVERIFY(SetAutostartEnabled(true, "/opt/velmo/velmo", error));
    QVERIFY(ReadAll(AutostartEntryPath()).contains("\nExec=/opt/velmo/velmo\n"));

    // Switching off takes no program path.
    QVERIFY(SetAutostartEnabled(false, {}, error));
    QVERIFY(!QFile::exists(AutostartEntryPath()));
    QVERIFY(!IsAutostartEnabled());
    // Nothing to remove is no failure.
    QVERIFY(SetAutostartEnabled(false, {}, error));
  }

  // Rows: Hidden=true, with or without blanks around "=", and X-GNOME-Autostart-enabled=false each
  // switch the entry off. A Hidden key in another group, or a longer key that merely begins with
  // Hidden, does not.
  void switchedOffByTheDesktop_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("enabled");
    const QByteArray head = "[Desktop Entry]\nType=Application\nName=Velmo\nExec=velmo\n";
    QTest::newRow("plain") << head << true;
    QTest::newRow("hidden") << head + "Hidden=true\n" << false;
    QTest::newRow("hidden with blanks") << head + "Hidden = true\n" << false;
    QTest::newRow("not hidden") << head + "Hidden=false\n" << true;
    QTest::newRow("gnome off") << head + "X-GNOME-Autostart-enabled=false\n" << false;
    QTest::newRow("gnome on") << head + "X-GNOME-Autostart-enabled=true\n" << true;
    QTest::newRow("other group") << head + "[Desktop Action x]\nHidden=true\n" << true;
    QTest::newRow("longer key") << head + "HiddenFlag=true\n" << true;
  }

  void switchedOffByTheDesktop() {
    QFETCH(QByteArray, entry);
    QFETCH(bool, enabled);
    // The autostart directory may not exist yet, so it is created before the entry is written.
    QVERIFY(QDir().mkpath(FConfig.path() + "/autostart"));
    QFile file(AutostartEntryPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(entry);
    file.close();
    QCOMPARE(IsAutostartEnabled(), enabled);
  }

  // Plain and non-ASCII paths pass through unchanged, and a percent sign is doubled without
  // quoting. A blank, quote, dollar, backslash or line break puts the value in quotes. In C++
  // source, one backslash in the path becomes "\\\\\\\\" in the literal, which is four actual
  // backslashes in the Exec value.
  void programPathsAsTheExecKeySpellsThem_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/velmo"
                           << "/usr/bin/velmo";
    QTest::newRow("blank") << "/opt/my apps/velmo"
                           << "\"/opt/my apps/velmo\"";
    QTest::newRow("percent") << "/opt/100%/velmo"
                             << "/opt/100%%/velmo";
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/velmo"
                                      << "\"/opt/a\\\\\"b\\\\$c/velmo\"";
    QTest::newRow("backslash") << "/opt/a\\b/velmo"
                               << "\"/opt/a\\\\\\\\b/velmo\"";
    QTest::newRow("line break") << "/opt/a\nb/velmo"
                                << "\"/opt/a\\nb/velmo\"";
    QTest::newRow("non-ASCII") << "/home/\u00fcmit/velmo"
                               << "/home/\u00fcmit/velmo";
  }

  void programPathsAsTheExecKeySpellsThem() {
    QFETCH(QString, program);
    QFETCH(QString, exec);
    // Checks the escaping directly and then again through the written file, which the validator
    // must accept without complaint.
    QCOMPARE(DesktopExecValue(program), exec);
    QString error;
    QVERIFY2(SetAutostartEnabled(true, program, error), qPrintable(error));
    QVERIFY(ReadAll(AutostartEntryPath()).contains("\nExec=" + exec.toUtf8() + "\n"));
    QCOMPARE(ValidatorComplaints(AutostartEntryPath()), QString());
  }

  void failureIsReportedAndLeavesItOff() {
    // A file where the autostart directory belongs.
    QVERIFY(QDir(FConfig.path() + "/autostart").removeRecursively());
    // A plain file placed at the directory's path makes creating the autostart directory fail.
    QFile blocker(FConfig.path() + "/autostart");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QVERIFY(!SetAutostartEnabled(true, "/usr/bin/velmo", error));
    // The error text must name the path that could not be created, and autostart must stay off.
    QVERIFY(error.contains(FConfig.path() + "/autostart"));
    QVERIFY(!IsAutostartEnabled());
    // Removes the blocking file so that later slots can create the directory.
    QVERIFY(blocker.remove());
  }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
