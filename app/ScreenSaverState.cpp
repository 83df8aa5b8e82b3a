// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenSaverState.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace velmo {
namespace {

// Asked on the GUI thread every few seconds: never wait long.
constexpr int kCallTimeoutMs = 500;

}  // namespace

// A blocking call capped at 500 ms. No bus, an error reply, a timeout or a reply without arguments
// all give false.
bool TScreenSaverState::GetActive() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
      QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetActive"));
  const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  return reply.arguments().constFirst().toBool();
}

bool TScreenSaverState::ScreenSaverActive() { return GetActive(); }

// GetActive is asked first; thanks to ||, logind is asked only when GetActive is false.
bool TScreenSaverState::SessionLocked() { return GetActive() || FLoginSession.Locked(); }

}  // namespace velmo
