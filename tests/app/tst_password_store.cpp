// SPDX-License-Identifier: GPL-3.0-or-later
// The password in the desktop's secret service: run under with-keyring.sh
// against a real gnome-keyring, and without any session bus for the file.

#include "FileFixtures.h"
#include "MainFormFixture.h"
#include "app/OptionsForm.h"
#include "app/PasswordStore.h"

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

  // Without a secret service the password stays in the file, scrambled as
  // ever, and the settings window says so.
  void fileHoldsThePasswordWithoutAService() {
    if (UnderKeyring()) QSKIP("runs without a session bus");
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
