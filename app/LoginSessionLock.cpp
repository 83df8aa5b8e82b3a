// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LoginSessionLock.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace velmo {
namespace {

// The logind names on the bus: the service, the manager object and its interface, and the
// per-session interface that carries Lock, Unlock and LockedHint.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

// Asked on the GUI thread by the auto-away tick: never wait long.
constexpr int kCallTimeoutMs = 500;

}  // namespace

// Only stores the address; no bus connection is made here.
TLoginSessionLock::TLoginSessionLock(QString busAddress) : FBusAddress(std::move(busAddress)) {}

TLoginSessionLock::~TLoginSessionLock() {
  // The private connection opened by Attach() has to be closed by its name; when Attach() never
  // ran the name is empty and nothing is closed.
  if (!FConnectionName.isEmpty()) QDBusConnection::disconnectFromBus(FConnectionName);
}

bool TLoginSessionLock::Locked() {
  // Attach is tried at most once. After a failure the session path stays empty, and every later
  // call answers false without touching the bus.
  if (!FAttachTried) {
    FAttachTried = true;
    // The emptiness of the path is what later calls test, so a failed attach must leave none
    // behind.
    if (!Attach()) FSessionPath.clear();
  }
  if (FSessionPath.isEmpty()) return false;
  // A Lock signal that Unlock has not yet cancelled counts as locked on its own; otherwise the
  // LockedHint property is asked on each call.
  return FLockSignalled || AskLockedHint();
}

// Finds our session's object path and listens for its Lock and Unlock. The
// path comes from GetSession("auto"): the session of this process, or the
// user's display session when we were started outside one.
bool TLoginSessionLock::Attach() {
  // The name is built from this object's address, so two instances get separate connections; the
  // destructor and AskLockedHint reach this connection by the same name.
  FConnectionName = QStringLiteral("velmo-login1-%1").arg(quintptr(this), 0, 16);
  QDBusConnection bus =
      FBusAddress.isEmpty()
          ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, FConnectionName)
          : QDBusConnection::connectToBus(FBusAddress, FConnectionName);
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                     QStringLiteral("GetSession"));
  call << QStringLiteral("auto");
  // The blocking call is capped at kCallTimeoutMs, so an absent or slow logind holds up the GUI
  // thread for at most half a second.
  const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // An argument that is not an object path yields an empty path, which the next line treats as
  // failure.
  FSessionPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
  if (FSessionPath.isEmpty()) return false;
  // Whether these subscriptions succeed is not checked; the LockedHint query works without them.
  bus.connect(kService, FSessionPath, kSession, QStringLiteral("Lock"), this, SLOT(OnLock()));
  bus.connect(kService, FSessionPath, kSession, QStringLiteral("Unlock"), this, SLOT(OnUnlock()));
  return true;
}

// Reads LockedHint through the standard Properties interface on the named connection. An error
// reply, a timeout or an empty answer all count as unlocked.
bool TLoginSessionLock::AskLockedHint() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      kService, FSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  call << kSession << QStringLiteral("LockedHint");
  const QDBusMessage reply =
      QDBusConnection(FConnectionName).call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // Properties.Get returns the value wrapped in a D-Bus variant, hence the unwrap before toBool.
  return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// Stays set until an Unlock arrives, so a lock sent where no locker sets the hint still counts.
void TLoginSessionLock::OnLock() { FLockSignalled = true; }

void TLoginSessionLock::OnUnlock() { FLockSignalled = false; }

}  // namespace velmo
