// SPDX-License-Identifier: GPL-3.0-or-later
// The real desktop sources of the auto-away tick, against a private X
// server and a private session bus that the test starts and stops itself.

#include "ChildProcess.h"
#include "app/ScreenSaverState.h"
#include "app/X11IdleSource.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <atomic>

using namespace velmo;
using apptest::StartAndReadLine;
using apptest::Stop;

namespace {

struct FixedClock final : TClock {
  std::uint64_t nowMs = 1'000'000'000;
  std::uint64_t NowMs() override { return nowMs; }
};

}  // namespace

// Plays the desktop's screen-saver service.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  std::atomic<bool> active{false};

 public slots:
  bool GetActive() { return active; }
};

// Plays logind's manager and the one session it knows.
class FakeLoginManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public slots:
  QDBusObjectPath GetSession(const QString& id) {
    return QDBusObjectPath(id == "auto" ? "/org/freedesktop/login1/session/_32" : "/nowhere");
  }
};

class FakeLoginSession : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
  Q_PROPERTY(bool LockedHint READ LockedHint)

 public:
  std::atomic<bool> lockedHint{false};
  bool LockedHint() const { return lockedHint; }

 signals:
  void Lock();
  void Unlock();
};

// Runs `object` on a thread of its own for the scope's lifetime, and hands
// it back to the creating thread at the end, even when a check fails.
class ServiceThread {
 public:
  explicit ServiceThread(QObject& object) : FObject(object), FHome(QThread::currentThread()) {
    FThread.start();
    FObject.moveToThread(&FThread);
  }
  ~ServiceThread() {
    QMetaObject::invokeMethod(
        &FObject, [this] { FObject.moveToThread(FHome); }, Qt::BlockingQueuedConnection);
    FThread.quit();
    FThread.wait(5000);
  }

 private:
  QObject& FObject;
  QThread* FHome;
  QThread FThread;
};

class TestDesktopSources : public QObject {
  Q_OBJECT

 private slots:
  // The idle time comes only over the GUI's own X connection: a reachable
  // display is not opened a second time when there is no GUI.
  void noGuiMeansNoIdleTime() {
    QProcess xvfb;
    const QString display = StartAndReadLine(
        xvfb, "Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
    QVERIFY2(!display.isEmpty(), "Xvfb did not start (is the xvfb package installed?)");
    qputenv("DISPLAY", (":" + display).toLocal8Bit());
    {
      FixedClock clock;
      TX11IdleSource idle(clock);
      QVERIFY(!idle.Available());
      QVERIFY(!idle.LastInputMs().has_value());
    }
    Stop(xvfb);
  }

  void screenSaverStateOverTheSessionBus() {
    QProcess daemon;
    const QString address =
        StartAndReadLine(daemon, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY2(!address.isEmpty(), "dbus-daemon did not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());

    TScreenSaverState state;
    QVERIFY(!state.ScreenSaverActive());  // no such service yet

    // The service answers from its own thread while the caller blocks.
    FakeScreenSaver saver;
    ServiceThread serviceThread(saver);
    QDBusConnection service = QDBusConnection::connectToBus(address, "fake-screensaver");
    QVERIFY(service.isConnected());
    QVERIFY(service.registerObject("/org/freedesktop/ScreenSaver", &saver,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService("org.freedesktop.ScreenSaver"));

    QVERIFY(!state.ScreenSaverActive());
    saver.active = true;
    QVERIFY(state.ScreenSaverActive());
    QVERIFY(state.SessionLocked());

    service.unregisterObject("/org/freedesktop/ScreenSaver");
    QDBusConnection::disconnectFromBus("fake-screensaver");
    Stop(daemon);
  }

  // Without the screen-saver service the lock comes from logind: its
  // LockedHint, or a Lock signal until Unlock.
  void sessionLockFromLogind() {
    QProcess sessionBus;
    const QString sessionAddress =
        StartAndReadLine(sessionBus, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QProcess systemBus;
    const QString systemAddress =
        StartAndReadLine(systemBus, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY2(!sessionAddress.isEmpty() && !systemAddress.isEmpty(), "dbus-daemon did not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.toLocal8Bit());

    FakeLoginManager manager;
    FakeLoginSession session;
    QDBusConnection service = QDBusConnection::connectToBus(systemAddress, "fake-logind");
    QVERIFY(service.registerObject("/org/freedesktop/login1", &manager,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerObject(
        "/org/freedesktop/login1/session/_32", &session,
        QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals));
    QVERIFY(service.registerService("org.freedesktop.login1"));
    // Registered first: exporting signals gives the object a child, which
    // must move threads with it.
    ServiceThread managerThread(manager);
    ServiceThread sessionThread(session);

    TScreenSaverState state(systemAddress);
    QVERIFY(!state.SessionLocked());
    session.lockedHint = true;
    QVERIFY(state.SessionLocked());
    QVERIFY(!state.ScreenSaverActive());  // a lock is not a screen saver
    session.lockedHint = false;
    QVERIFY(!state.SessionLocked());

    QMetaObject::invokeMethod(&session, &FakeLoginSession::Lock, Qt::BlockingQueuedConnection);
    QTRY_VERIFY(state.SessionLocked());
    QMetaObject::invokeMethod(&session, &FakeLoginSession::Unlock, Qt::BlockingQueuedConnection);
    QTRY_VERIFY(!state.SessionLocked());

    service.unregisterObject("/org/freedesktop/login1");
    service.unregisterObject("/org/freedesktop/login1/session/_32");
    QDBusConnection::disconnectFromBus("fake-logind");
    Stop(systemBus);
    Stop(sessionBus);
  }

  void noLogindMeansNotLocked() {
    TScreenSaverState state("unix:path=/nonexistent/velmo-test-bus");
    QVERIFY(!state.SessionLocked());
  }
};

QTEST_GUILESS_MAIN(TestDesktopSources)
#include "tst_desktop_sources.moc"
