// SPDX-License-Identifier: GPL-3.0-or-later
// The password in the desktop's secret service: run under with-keyring.sh
// against a real gnome-keyring (and a fake kwalletd beside it), and without
// any session bus for the file.

#include "FileFixtures.h"
#include "MainFormFixture.h"
#include "app/OptionsForm.h"
#include "app/PasswordStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace apptest;
using namespace velmo;

namespace {

bool UnderKeyring() { return qEnvironmentVariableIsSet("VELMO_TEST_KEYRING"); }
// A session bus on which no secret service runs or can be started.
bool OnBareBus() { return qEnvironmentVariableIsSet("VELMO_TEST_BARE_BUS"); }

// The password field of settings.dat as stored: its length byte.
int StoredPasswordLength(const QString& dir) {
  const QByteArray bytes = fixtures::ReadAll(dir + "/settings.dat");
  return bytes.size() >= TSettingsRec::kSize ? static_cast<unsigned char>(bytes[208]) : -1;
}

QString PlaceShown(TSession& session) {
  TOptionsForm options(session);
  return Widget<QLabel>(&options, "lblPasswordPlace")->text();
}

// The service's items whose attributes include all of `attributes`.
int ItemsWith(const QMap<QString, QString>& attributes) {
  qDBusRegisterMetaType<QMap<QString, QString>>();
  QDBusMessage call =
      QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                     "org.freedesktop.Secret.Service", "SearchItems");
  call << QVariant::fromValue(attributes);
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
  if (reply.type() != QDBusMessage::ReplyMessage) return -1;
  return int(qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0)).size() +
             qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(1)).size());
}

struct TReadResult {
  bool Done = false;
  std::optional<QString> Password;
  bool Runs = false;
};

TReadResult ReadNow(TPasswordStore& store, std::uint32_t uin) {
  TReadResult result;
  store.Read(uin, [&](std::optional<QString> password, bool runs) {
    result = {true, std::move(password), runs};
  });
  QTest::qWaitFor([&] { return result.Done; }, 10000);
  return result;
}

// 0: not answered in time.
int WriteNow(TPasswordStore& store, std::uint32_t uin, const QString& password) {
  int result = 0;
  store.Write(uin, password, [&](bool stored) { result = stored ? 1 : -1; });
  QTest::qWaitFor([&] { return result != 0; }, 10000);
  return result;
}

// XDG_CURRENT_DESKTOP for one scope.
class TDesktopScope {
 public:
  explicit TDesktopScope(const char* desktop) : FOld(qgetenv("XDG_CURRENT_DESKTOP")) {
    qputenv("XDG_CURRENT_DESKTOP", desktop);
  }
  ~TDesktopScope() { qputenv("XDG_CURRENT_DESKTOP", FOld); }

 private:
  QByteArray FOld;
};

// kwalletd as far as the store uses it: one wallet, folders of passwords.
// Calls are recorded as "method folder key"; a call with a wrong handle or
// application name is recorded as such.
class TFakeWallet : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.KWallet")

 public:
  int Handle = 7;
  QStringList Calls;
  QMap<QString, QMap<QString, QString>> Folders;

 public slots:
  QString networkWallet() {
    Calls << "networkWallet";
    return "kdewallet";
  }
  int open(const QString& wallet, qlonglong wId, const QString& appId) {
    Calls << QString("open %1 %2").arg(wallet).arg(wId) + Checked(Handle, appId);
    return Handle;
  }
  bool hasFolder(int handle, const QString& folder, const QString& appId) {
    Calls << "hasFolder " + folder + Checked(handle, appId);
    return Folders.contains(folder);
  }
  bool createFolder(int handle, const QString& folder, const QString& appId) {
    Calls << "createFolder " + folder + Checked(handle, appId);
    Folders[folder];
    return true;
  }
  QString readPassword(int handle, const QString& folder, const QString& key,
                       const QString& appId) {
    Calls << "readPassword " + folder + " " + key + Checked(handle, appId);
    return Folders.value(folder).value(key);
  }
  int writePassword(int handle, const QString& folder, const QString& key, const QString& value,
                    const QString& appId) {
    Calls << "writePassword " + folder + " " + key + Checked(handle, appId);
    if (!Folders.contains(folder)) return -1;
    Folders[folder][key] = value;
    return 0;
  }
  int removeEntry(int handle, const QString& folder, const QString& key, const QString& appId) {
    Calls << "removeEntry " + folder + " " + key + Checked(handle, appId);
    return Folders[folder].remove(key) ? 0 : -1;
  }
  int close(int handle, bool force, const QString& appId) {
    Calls << QString("close %1").arg(force) + Checked(handle, appId);
    return 0;
  }

 private:
  QString Checked(int handle, const QString& appId) const {
    QString wrong;
    if (handle != Handle) wrong += " (wrong handle)";
    if (appId != QCoreApplication::applicationName()) wrong += " (wrong application)";
    return wrong;
  }
};

// A fake wallet on a connection of its own, as kwalletd would be.
class TWalletOnBus {
 public:
  TWalletOnBus(const QString& service, const QString& path)
      : FBus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-kwalletd")),
        FService(service),
        FPath(path) {
    FBus.registerObject(path, &Wallet, QDBusConnection::ExportAllSlots);
    Registered = FBus.registerService(service);
  }
  ~TWalletOnBus() {
    FBus.unregisterService(FService);
    FBus.unregisterObject(FPath);
    QDBusConnection::disconnectFromBus("fake-kwalletd");
  }

  TFakeWallet Wallet;
  bool Registered = false;

 private:
  QDBusConnection FBus;
  QString FService, FPath;
};

const QString kWallet6 = "org.kde.kwalletd6", kPath6 = "/modules/kwalletd6";

}  // namespace

class TestPasswordStore : public QObject {
  Q_OBJECT

 private slots:
  // A password found in settings.dat moves into the service; the field is
  // emptied; the next start signs on with the service's password, waiting
  // for it; a changed password goes there too.
  void serviceHoldsThePassword() {
    if (!UnderKeyring()) QSKIP("needs the private keyring of with-keyring.sh");
    TMainFormFixture f;
    f.WriteAccount(1000);
    QCOMPARE(StoredPasswordLength(f.Dir.path()), 6);
    f.StartSession();
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->PasswordInKeychain(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(StoredPasswordLength(f.Dir.path()), 0, 10000);
    QCOMPARE(PlaceShown(*f.Session), QString("Şifrə sistemin açar dəstəsində saxlanılır"));
    // Stored as earlier versions stored it, so each finds the other's item.
    QCOMPARE(ItemsWith({{"user", "1000"},
                        {"server", "velmo"},
                        {"type", "plaintext"},
                        {"xdg:schema", "org.qt.keychain"}}),
             1);

    f.StartSession();
    QCOMPARE(f.Session->Client().Password, std::string());
    f.Session->ApplyStatus(0);  // before the service has answered
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QCOMPARE(f.Session->Client().Password, std::string("secret"));

    TSettingsRec rec = f.Session->Settings();
    rec.Account.Password = "yeni";
    f.Session->StoreSettings(rec);
    QTest::qWait(300);
    f.StartSession();
    QTRY_COMPARE_WITH_TIMEOUT(f.Session->Settings().Account.Password, std::string("yeni"), 10000);
    QCOMPARE(StoredPasswordLength(f.Dir.path()), 0);

    QString read;
    TPasswordStore store;
    bool done = false;
    store.Read(1000, [&](std::optional<QString> password, bool runs) {
      read = password.value_or(QString());
      done = runs;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QCOMPARE(read, QString("yeni"));
    // Replaced, not added beside the first.
    QCOMPARE(ItemsWith({{"user", "1000"}, {"server", "velmo"}}), 1);

    // A password beyond Latin-1 comes back as written; an unknown UIN has none.
    bool stored = false;
    store.Write(1001, QString("şifrə-пароль"), [&](bool ok) { stored = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(stored, 10000);
    std::optional<QString> other;
    done = false;
    store.Read(1001, [&](std::optional<QString> password, bool runs) {
      other = password;
      done = runs;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QCOMPARE(other.value_or(QString()), QString("şifrə-пароль"));
    done = false;
    store.Read(1002, [&](std::optional<QString> password, bool runs) {
      other = password;
      done = runs;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY(!other);
  }

  // A password an earlier build kept in the wallet on KDE is read from
  // there, from either daemon.
  void walletPasswordIsRead_data() {
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("desktop");
    QTest::newRow("kwalletd6") << kWallet6 << kPath6 << "KDE";
    QTest::newRow("kwalletd5") << "org.kde.kwalletd5"
                               << "/modules/kwalletd5"
                               << "X-Test:KDE";
  }
  void walletPasswordIsRead() {
    if (!UnderKeyring()) QSKIP("needs the private session bus of with-keyring.sh");
    QFETCH(QString, service);
    QFETCH(QString, path);
    QFETCH(QString, desktop);
    TDesktopScope kde(qPrintable(desktop));
    TWalletOnBus bus(service, path);
    QVERIFY(bus.Registered);
    bus.Wallet.Folders["velmo"]["2000"] = "köhnə";
    TPasswordStore store;
    const TReadResult read = ReadNow(store, 2000);
    QVERIFY(read.Done);
    QVERIFY(read.Runs);
    QCOMPARE(read.Password.value_or("(none)"), QString("köhnə"));
    QTRY_COMPARE(bus.Wallet.Calls,
                 QStringList({"networkWallet", "open kdewallet 0", "hasFolder velmo",
                              "readPassword velmo 2000", "close 0"}));
  }

  // On KDE a password goes into the wallet, its folder made when missing,
  // and not into the secret service; it reads back from there.
  void writeGoesToTheWallet() {
    if (!UnderKeyring()) QSKIP("needs the private session bus of with-keyring.sh");
    TDesktopScope kde("KDE");
    TWalletOnBus bus(kWallet6, kPath6);
    QVERIFY(bus.Registered);
    TPasswordStore store;
    QCOMPARE(WriteNow(store, 2001, "şifrə-пароль"), 1);
    QTRY_COMPARE(bus.Wallet.Calls,
                 QStringList({"networkWallet", "open kdewallet 0", "hasFolder velmo",
                              "createFolder velmo", "writePassword velmo 2001", "close 0"}));
    QCOMPARE(bus.Wallet.Folders["velmo"]["2001"], QString("şifrə-пароль"));
    QCOMPARE(ItemsWith({{"user", "2001"}, {"server", "velmo"}}), 0);

    bus.Wallet.Calls.clear();
    QCOMPARE(WriteNow(store, 2001, "yeni"), 1);
    QVERIFY(!bus.Wallet.Calls.contains("createFolder velmo"));
    QCOMPARE(ReadNow(store, 2001).Password.value_or("(none)"), QString("yeni"));
  }

  // A wallet that refuses to open counts as no service: the password stays
  // in the file, as with a failed secret service.
  void refusedWalletFallsBackToTheFile() {
    if (!UnderKeyring()) QSKIP("needs the private session bus of with-keyring.sh");
    TDesktopScope kde("KDE");
    TWalletOnBus bus(kWallet6, kPath6);
    QVERIFY(bus.Registered);
    bus.Wallet.Handle = -1;
    bus.Wallet.Folders["velmo"]["2002"] = "köhnə";
    TPasswordStore store;
    const TReadResult read = ReadNow(store, 2002);
    QVERIFY(read.Done);
    QVERIFY(!read.Runs);
    QVERIFY(!read.Password);
    QCOMPARE(WriteNow(store, 2002, "yeni"), -1);
    QCOMPARE(bus.Wallet.Folders["velmo"]["2002"], QString("köhnə"));
    QCOMPARE(ItemsWith({{"user", "2002"}, {"server", "velmo"}}), 0);
  }

  // The secret service where the wallet is not asked (not KDE, or no
  // kwalletd) or has nothing for the UIN.
  void secretServiceBesideTheWallet_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("walletRuns");
    QTest::addColumn<bool>("walletAsked");
    QTest::addColumn<uint>("uin");
    QTest::newRow("not KDE") << "GNOME" << true << false << 2010u;
    QTest::newRow("no desktop") << "" << true << false << 2011u;
    QTest::newRow("KDE without kwalletd") << "KDE" << false << false << 2012u;
    QTest::newRow("KDE, nothing in the wallet") << "KDE" << true << true << 2013u;
  }
  void secretServiceBesideTheWallet() {
    if (!UnderKeyring()) QSKIP("needs the private session bus of with-keyring.sh");
    QFETCH(QString, desktop);
    QFETCH(bool, walletRuns);
    QFETCH(bool, walletAsked);
    QFETCH(uint, uin);
    TPasswordStore store;
    {
      TDesktopScope gnome("GNOME");
      QCOMPARE(WriteNow(store, uin, "açar"), 1);
    }
    TDesktopScope scope(qPrintable(desktop));
    std::optional<TWalletOnBus> bus;
    if (walletRuns) {
      bus.emplace(kWallet6, kPath6);
      QVERIFY(bus->Registered);
      bus->Wallet.Folders["velmo"]["9999"] = "başqa";
    }
    const TReadResult read = ReadNow(store, uin);
    QVERIFY(read.Done);
    QVERIFY(read.Runs);
    QCOMPARE(read.Password.value_or("(none)"), QString("açar"));
    if (bus) QCOMPARE(!bus->Wallet.Calls.isEmpty(), walletAsked);
    if (!walletAsked) {
      QCOMPARE(WriteNow(store, uin, "yeni"), 1);
      QCOMPARE(ReadNow(store, uin).Password.value_or("(none)"), QString("yeni"));
      if (bus) QVERIFY(bus->Wallet.Calls.isEmpty());
    }
  }

  // KDE without a secret service: the wallet alone keeps the password. The
  // file's password moves there; the next start signs on with it.
  void walletWithoutASecretService() {
    if (!OnBareBus()) QSKIP("needs the bare bus of the .wallet run");
    TDesktopScope kde("KDE");
    TWalletOnBus bus(kWallet6, kPath6);
    QVERIFY(bus.Registered);
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.StartSession();
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->PasswordInKeychain(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(StoredPasswordLength(f.Dir.path()), 0, 10000);
    QCOMPARE(bus.Wallet.Folders["velmo"]["1000"], QString("secret"));

    f.StartSession();
    QCOMPARE(f.Session->Client().Password, std::string());
    f.Session->ApplyStatus(0);
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QCOMPARE(f.Session->Client().Password, std::string("secret"));
    QVERIFY(f.Session->PasswordInKeychain());

    // An unknown UIN: nothing, though the wallet runs.
    TPasswordStore store;
    const TReadResult read = ReadNow(store, 1001);
    QVERIFY(read.Done);
    QVERIFY(read.Runs);
    QVERIFY(!read.Password);
  }

  // Without a secret service the password stays in the file, scrambled as
  // ever, and the settings window says so.
  void fileHoldsThePasswordWithoutAService() {
    if (UnderKeyring() || OnBareBus()) QSKIP("runs without a session bus");
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.StartSession();
    QSignalSpy answered(f.Session.get(), &TSession::PasswordPlaceChanged);
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
    QVERIFY(!f.Session->PasswordInKeychain());
    TSettingsRec rec = f.Session->Settings();
    rec.Account.Password = "yeni";
    f.Session->StoreSettings(rec);
    QTest::qWait(100);
    TSettingsRec stored;
    QVERIFY(!LoadSettings(f.Dir.path(), stored));
    QCOMPARE(stored.Account.Password, std::string("yeni"));
    QCOMPARE(PlaceShown(*f.Session), QString("Şifrə faylda saxlanılır"));
    f.Session->ApplyStatus(0);
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
  }
};

QTEST_MAIN(TestPasswordStore)
#include "tst_password_store.moc"
