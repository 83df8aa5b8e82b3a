// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells the desktop about a message, a URL, an authorisation request or an
// added-you notice that arrives while neither the main window nor that
// contact's window is active: the freedesktop notification service on the
// session bus, with the sender's nick and the start of the text; clicking
// it brings up the message. When no service answers, the tray icon shows
// the message instead. The side settings' switch turns both off.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <map>

namespace velmo {

class TWindowDirector;

class TDesktopNotifier final : public QObject {
  Q_OBJECT

 public:
  // Listens to the session's client; notifies on `bus` (the session bus
  // unless a test gives another). Must not outlive `windows` nor its
  // session.
  explicit TDesktopNotifier(TWindowDirector& windows,
                            const QDBusConnection& bus = QDBusConnection::sessionBus());

 private slots:
  void ServiceActionInvoked(uint id, const QString& actionKey);
  void ServiceNotificationClosed(uint id, uint reason);

 private:
  // `uin` is the sender; its nick is the title.
  void Notify(const QString& uin, const QString& text);
  bool ShownToUser(const QString& uin) const;
  void ShowInTray(const QString& uin, const QString& title, const QString& text);
  // A received-message or conversation window of the sender, else the
  // main window.
  void Open(const QString& uin);

  TWindowDirector& FWindows;
  QDBusConnection FBus;
  // Notifications on the screen, by the service's id, and their senders.
  std::map<uint, QString> FShown;
  QString FTrayUin;
};

}  // namespace velmo
