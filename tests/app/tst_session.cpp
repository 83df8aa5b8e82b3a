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

#include "app/SideSettings.h"

#include <unistd.h>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <set>

using namespace apptest;
using namespace velmo;

namespace {

// Local TCP ports in LISTEN state on sockets this process holds.
std::set<std::uint16_t> OwnListeningPorts() {
  std::set<QByteArray> inodes;
  for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System)) {
    char target[64] = {};
    const QByteArray path = QFile::encodeName("/proc/self/fd/" + fd);
    if (::readlink(path.constData(), target, sizeof target - 1) <= 0) continue;
    const QByteArray link(target);
    if (link.startsWith("socket:[")) inodes.insert(link.mid(8, link.size() - 9));
  }
  std::set<std::uint16_t> ports;
  for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly)) continue;
    file.readLine();  // header
    while (!file.atEnd()) {
      const QList<QByteArray> cols = file.readLine().simplified().split(' ');
      if (cols.size() < 10 || cols[3] != "0A" || !inodes.count(cols[9])) continue;
      ports.insert(static_cast<std::uint16_t>(cols[1].split(':').value(1).toUInt(nullptr, 16)));
    }
  }
  return ports;
}

std::uint16_t FreeLoopbackPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost)) return 0;
  return probe.serverPort();
}

}  // namespace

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
    QVERIFY2(other[0].Date.contains("2004"), qPrintable(other[0].Date));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  // Signed off, the stored contacts go on the client's list in the file's
  // order, each UIN once, a repeated record or a UIN listed already too.
  void storedContactsGoOnTheClientListOnce() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}, {2222, "Murad"}, {3333, "Leyla"}});
    QFile file(ContactsFilePath(f.Dir.path()));
    QVERIFY(file.open(QIODevice::Append));
    TContactRec repeated;
    repeated.UIN = 1111;
    file.write(ContactRecToBytes(repeated));
    file.close();
    f.Session = std::make_unique<TSession>(f.Dir.path());
    f.Session->Client().AddContact(2222);
    f.Session->LoadContacts();
    QCOMPARE(f.Session->Client().ContactList, (std::vector<std::string>{"2222", "1111", "3333"}));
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

  // The direct-connection listener follows velmo.ini: off leaves no
  // listening socket and the status offers no address or port; on listens
  // on the chosen port (or one of the range) and offers it.
  void directConnectionListener_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("port");
    QTest::newRow("off") << false << 0;
    QTest::newRow("on, any port") << true << 0;
    QTest::newRow("on, a chosen port") << true << int(FreeLoopbackPort());
  }
  void directConnectionListener() {
    QFETCH(bool, on);
    QFETCH(int, port);
    TMainFormFixture f;
    f.WriteAccount(1000);
    {
      TSideSettings side(f.Dir.path());
      side.SetDirectConnections(on);
      side.SetDirectPort(static_cast<std::uint16_t>(port));
      QVERIFY(!side.Save());
    }
    const std::set<std::uint16_t> before = OwnListeningPorts();
    QVERIFY(before.count(f.Server->loginPort()));  // the check sees our own listeners
    f.Start();
    f.Login();
    const auto status = f.AwaitFrame(oscartest::ServerRole::Messaging,
                                     oscartest::FrameMatch::snac(snac::CLI_SETSTATUS));
    QVERIFY(status);
    const oscartest::Bytes data = status->snacData();
    QVERIFY(data.size() >= 26);
    const auto be32 = [&data](std::size_t at) {
      return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 |
             std::uint32_t(data[at + 2]) << 8 | data[at + 3];
    };
    const std::uint32_t offeredAddress = be32(18);
    const std::uint32_t offeredPort = be32(22);

    std::set<std::uint16_t> added;
    for (const std::uint16_t p : OwnListeningPorts())
      if (!before.count(p)) added.insert(p);
    if (!on) {
      QVERIFY(added.empty());
      QVERIFY(!f.Session->Client().DirectControl());
      QCOMPARE(offeredAddress, 0u);
      QCOMPARE(offeredPort, 0u);
      return;
    }
    QCOMPARE(added.size(), std::size_t{1});
    const std::uint16_t listening = *added.begin();
    if (port)
      QCOMPARE(int(listening), port);
    else
      QVERIFY(listening >= 3000 && listening <= 50000);
    QVERIFY(f.Session->Client().DirectControl());
    QCOMPARE(offeredPort, std::uint32_t{listening});
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, listening);
    QVERIFY(peer.waitForConnected(5000));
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
