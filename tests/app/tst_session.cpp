// SPDX-License-Identifier: GPL-3.0-or-later
// The session without the main window: windows built on it alone, and
// received messages kept in the history whatever window is open.

#include "FileFixtures.h"
#include "MainFormFixture.h"
#include "app/ClientBridge.h"
#include "app/History.h"
#include "app/MainForm.h"
#include "app/OptionsForm.h"
#include "app/UserInfoForm.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace apptest;
using namespace velmo;

class TestSession : public QObject {
  Q_OBJECT

 private slots:
  // The settings and information windows need the session (and the
  // director), not the main window.
  void secondaryWindowsWithoutTheMainWindow() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.WriteContacts({{1234, "Aysel"}});
    f.StartSession();
    f.Session->LoadContacts();

    auto* options = new TOptionsForm(*f.Session);
    options->setAttribute(Qt::WA_DeleteOnClose);
    options->show();
    QCOMPARE(Widget<QLineEdit>(options, "edUIN")->text(), QString("1000"));
    Type(options, "edUIN", "2000");
    Click(options, "btnOK");
    QTRY_VERIFY(OpenWindows<TOptionsForm>().isEmpty());
    QCOMPARE(f.Session->Settings().Account.UIN, 2000u);
    QCOMPARE(f.Session->Client().UIN, 2000u);
    TSettingsRec stored;
    QVERIFY(!LoadSettings(f.Dir.path(), stored));
    QCOMPARE(stored.Account.UIN, 2000u);

    f.Windows->ShowUserInfo("1234");
    TUserInfoForm* info = f.Windows->FindInfoWindow("1234");
    QVERIFY(info);
    QVERIFY(info->isVisible());
    QCOMPARE(OpenWindows<TUserInfoForm>().size(), 1);
    QVERIFY(OpenWindows<TMainForm>().isEmpty());
    QVERIFY(f.Boxes.Seen.isEmpty());
  }

  // A message from the client's event reaches the history through the
  // session alone: no window is open, nor any window director.
  void receivedMessageIsKeptWithNoWindowOpen() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Session = std::make_unique<TSession>(f.Dir.path());
    f.Session->LoadContacts();
    QSignalSpy written(f.Session.get(), &TSession::HistoryWritten);

    f.Session->Client().OnMessageRecv("Salam!", "1111");
    f.Session->Client().OnOfflineMsgRecv(38000.5, "Gecdir", "2222");

    QCOMPARE(written.size(), 2);
    const std::vector<THistoryEntry> aysel = ReadRecentHistory(f.Dir.path(), "1111", 10);
    QCOMPARE(aysel.size(), std::size_t(1));
    QCOMPARE(aysel[0].Direction, THistoryDirection::Incoming);
    QCOMPARE(aysel[0].Nick, QString("Aysel"));
    QCOMPARE(aysel[0].Text, QString("Salam!"));
    QVERIFY(!aysel[0].Date.isEmpty());
    const std::vector<THistoryEntry> other = ReadRecentHistory(f.Dir.path(), "2222", 10);
    QCOMPARE(other.size(), std::size_t(1));
    QCOMPARE(other[0].Nick, QString("2222"));
    QCOMPARE(other[0].Text, QString("Gecdir"));
    QVERIFY(other[0].Date.endsWith("2004"));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  // A history that cannot be written is told once per contact and cause,
  // again after it worked once more; every message is still shown.
  void historyFailureIsToldOncePerContactAndCause() {
    TMainFormFixture f;
    QVERIFY(QDir().mkpath(f.Dir.path() + "/History/1111.txt"));
    QVERIFY(QDir().mkpath(f.Dir.path() + "/History/2222.txt"));
    f.Session = std::make_unique<TSession>(f.Dir.path());
    QSignalSpy failed(f.Session.get(), &TSession::FileFailed);
    QSignalSpy arrived(f.Session.get(), &TSession::MessageArrived);
    QSignalSpy urls(f.Session.get(), &TSession::UrlArrived);

    f.Session->Client().OnMessageRecv("bir", "1111");
    f.Session->Client().OnMessageRecv("iki", "1111");
    f.Session->Client().OnURLRecv("bax", "http://a.b", "1111");
    QCOMPARE(failed.size(), 1);
    const auto error = failed[0][0].value<TFileError>();
    QCOMPARE(error.FileName, f.Dir.path() + "/History/1111.txt");
    QCOMPARE(error.Reason, QString("Bu fayl deyil, qovluqdur"));
    f.Session->Client().OnMessageRecv("uc", "2222");
    QCOMPARE(failed.size(), 2);
    QCOMPARE(arrived.size(), 3);
    QCOMPARE(urls.size(), 1);

    QVERIFY(QDir(f.Dir.path() + "/History/1111.txt").removeRecursively());
    f.Session->Client().OnMessageRecv("dord", "1111");
    QCOMPARE(failed.size(), 2);
    QVERIFY(QFile::remove(f.Dir.path() + "/History/1111.txt"));
    QVERIFY(QDir().mkdir(f.Dir.path() + "/History/1111.txt"));
    f.Session->Client().OnMessageRecv("bes", "1111");
    QCOMPARE(failed.size(), 3);
  }

  // Damaged files at start: each is set aside, the program runs on the
  // defaults and the sound contacts, and the user is told once per file
  // after the main window shows, not before.
  void damagedFilesAreToldOnceTheWindowShows() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}, {2222, "Kamran"}});
    const QString contacts = f.Dir.path() + "/contacts.dat";
    const QString settings = f.Dir.path() + "/settings.dat";
    QByteArray badContacts = fixtures::ReadAll(contacts);
    badContacts[TContactRec::kSize + 64] = char(40);  // Kamran's nick length
    QVERIFY(fixtures::WriteAll(contacts, badContacts));
    QVERIFY(fixtures::WriteAll(settings, QByteArray(10, '\x5A')));

    f.StartHidden();
    QTest::qWait(100);
    QVERIFY(f.Boxes.Seen.isEmpty());
    f.Form->show();
    QTRY_COMPARE(f.Boxes.Seen.size(), 2);
    QVERIFY2(f.Boxes.Seen[0].contains("settings.dat.bad-"), qPrintable(f.Boxes.Seen[0]));
    QVERIFY2(f.Boxes.Seen[1].contains("contacts.dat.bad-"), qPrintable(f.Boxes.Seen[1]));
    QVERIFY(f.Session->Settings() == TSettingsRec{});
    QVERIFY(f.Row("1111"));
    QVERIFY(!f.Row("2222"));
    QCOMPARE(fixtures::ReadAll(
                 QDir(f.Dir.path()).entryInfoList({"settings.dat.bad-*"}).value(0).filePath()),
             QByteArray(10, '\x5A'));
    QCOMPARE(fixtures::ReadAll(
                 QDir(f.Dir.path()).entryInfoList({"contacts.dat.bad-*"}).value(0).filePath()),
             badContacts);
    QTest::qWait(100);
    QCOMPARE(f.Boxes.Seen.size(), 2);
    QVERIFY(f.Form->isVisible());

    // The next start finds sound files and tells nothing.
    f.Start();
    QTest::qWait(100);
    QCOMPARE(f.Boxes.Seen.size(), 2);
    QVERIFY(f.Row("1111"));
  }

  // Files an older copy left readable by others are closed at start.
  void startClosesReadableFiles() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    const QString contacts = f.Dir.path() + "/contacts.dat";
    QVERIFY(QFile::setPermissions(contacts, QFileDevice::Permissions(0x6644)));
    f.Session = std::make_unique<TSession>(f.Dir.path());
    QCOMPARE(fixtures::PosixMode(contacts), 0600);
    QCOMPARE(fixtures::PosixMode(f.Dir.path()), 0700);
    QVERIFY(!f.Session->TakeStartFailure());
  }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
