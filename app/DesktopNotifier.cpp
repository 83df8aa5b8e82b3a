// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopNotifier.h"

#include "app/BringToFront.h"
#include "app/ClientBridge.h"
#include "app/ConversationForm.h"
#include "app/MessageWindow.h"
#include "app/QtText.h"
#include "app/RecvMsgForm.h"
#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/TextBridge.h"
#include "app/UrlForms.h"
#include "app/WindowDirector.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSystemTrayIcon>

namespace velmo {
namespace texts {
const char* const kAddedYou = QT_TRANSLATE_NOOP("Velmo", "Liste elave olundunuz...");
const char* const kAuthRequest = QT_TRANSLATE_NOOP("Velmo", "Autorizasiyaya icaze...");
const char* const kOpen = QT_TRANSLATE_NOOP("Velmo", "Ac");
}  // namespace texts

namespace {

// The freedesktop notification service's bus name and object path; the name doubles as the
// interface name in the calls below.
const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
// A notification shows the start of a long message only.
constexpr qsizetype kTextChars = 120;
// The service answers at once; a stuck one must not hold notices back long.
constexpr int kCallTimeoutMs = 5000;

QString StartOf(const QString& text) {
  const QString flat = text.simplified();
  // Runs of whitespace collapse to single spaces; a longer text is cut to 119 characters plus an
  // ellipsis, so at most 120 remain.
  return flat.size() <= kTextChars ? flat : flat.left(kTextChars - 1) + QChar(0x2026);
}

}  // namespace

TDesktopNotifier::TDesktopNotifier(TWindowDirector& windows, const QDBusConnection& bus)
    : FWindows(windows), FBus(bus) {
  TClientBridge& b = windows.Session().Bridge();
  // Connected after the session's and the director's handlers, yet the
  // window they open only becomes active on a later turn of the event
  // loop, so the check below still sees what the user was looking at.
  // Messages as the director announces them: once per sender until read,
  // and none from senders the user does not accept.
  connect(&windows, &TWindowDirector::MessageAnnounced, this,
          [this](const QString& uin, const QString& msg) { Notify(uin, msg); });
  // The body of a URL notice is the URL, a space, then its description.
  connect(&b, &TClientBridge::URLRecv, this,
          [this](const std::string& description, const std::string& url, const std::string& uin) {
            Notify(Q(uin), Q(url) + ' ' + Q(description));
          });
  connect(&b, &TClientBridge::OfflineURLRecv, this,
          [this](icq::TDateTime, const std::string& description, const std::string& url,
                 const std::string& uin) { Notify(Q(uin), Q(url) + ' ' + Q(description)); });
  // Authorisation requests show the translated request label followed by the sender's reason.
  connect(&b, &TClientBridge::AuthRequest, this,
          [this](const std::string& uin, const std::string& reason) {
            Notify(Q(uin), T(texts::kAuthRequest) + ' ' + Q(reason));
          });
  connect(&b, &TClientBridge::AddedYou, this,
          [this](const std::string& uin) { Notify(Q(uin), T(texts::kAddedYou)); });

  // Without a bus the service's signals cannot arrive; Notify then uses the tray instead.
  if (FBus.isConnected()) {
    // ActionInvoked reports clicks on a notification; NotificationClosed lets FShown drop its
    // entry. The SLOT strings must match the slot signatures exactly.
    FBus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                 SLOT(ServiceActionInvoked(uint, QString)));
    FBus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                 SLOT(ServiceNotificationClosed(uint, uint)));
  }
  // A tray message carries no id, so a click opens the sender of the last one shown, kept in
  // FTrayUin.
  if (QSystemTrayIcon* tray = windows.TrayIcon())
    connect(tray, &QSystemTrayIcon::messageClicked, this, [this] { Open(FTrayUin); });
}

bool TDesktopNotifier::ShownToUser(const QString& uin) const {
  // With no active window the user is looking elsewhere, so a notice goes out.
  QWidget* active = QApplication::activeWindow();
  if (!active) return false;
  // While the main window is active, no sender is notified.
  if (active == FWindows.MainWindow()) return true;
  auto* window = qobject_cast<TMessageWindow*>(active);
  return window && window->Uin() == uin;
}

void TDesktopNotifier::Notify(const QString& uin, const QString& text) {
  TSession& session = FWindows.Session();
  // Either check suppresses both the bus notification and the tray message.
  if (ShownToUser(uin) || !session.Side().NotificationsEnabled()) return;
  const QString title = session.NickOf(uin);
  const QString body = StartOf(text);
  if (!FBus.isConnected()) {
    ShowInTray(uin, title, body);
    return;
  }
  // Notify takes, in order: app name, the id to replace (0 for a new one), icon, title, body,
  // actions as key/label pairs, hints and timeout (-1 for the service's default).
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("velmo")},
                          {QStringLiteral("category"), QStringLiteral("im.received")}};
  // Services may read the body as markup.
  call << QStringLiteral("Velmo") << uint(0) << QStringLiteral("velmo") << title
       << body.toHtmlEscaped() << QStringList{QStringLiteral("default"), T(texts::kOpen)} << hints
       << int(-1);
  // Asynchronous so the windows never wait on the service; the watcher is parented to this
  // notifier.
  auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, kCallTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, uin, title, body](QDBusPendingCallWatcher* finished) {
            // The watcher is freed on a later turn of the event loop, not inside its own signal.
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            // On an error or after the 5-second timeout the same notice goes to the tray, with the
            // unescaped body.
            if (reply.isError()) {
              ShowInTray(uin, title, body);
              return;
            }
            // The service's id maps to the sender until it reports the notification closed; ids of
            // other programs' notifications are never in the map.
            FShown[reply.value()] = uin;
          });
}

void TDesktopNotifier::ShowInTray(const QString& uin, const QString& title, const QString& text) {
  QSystemTrayIcon* tray = FWindows.TrayIcon();
  // With no tray icon, or a hidden one, the notice is dropped.
  if (!tray || !tray->isVisible()) return;
  FTrayUin = uin;
  tray->showMessage(title, text, QSystemTrayIcon::Information);
}

void TDesktopNotifier::ServiceActionInvoked(uint id, const QString& actionKey) {
  const auto it = FShown.find(id);
  // "default" is the only action key sent, so both a click on the body and the labelled button
  // open; unknown ids are ignored.
  if (it == FShown.end() || actionKey != QLatin1String("default")) return;
  Open(it->second);
}

// The entry goes whatever the close reason; an unknown id erases nothing.
void TDesktopNotifier::ServiceNotificationClosed(uint id, uint) { FShown.erase(id); }

void TDesktopNotifier::Open(const QString& uin) {
  // When the director opens a message waiting from this sender, nothing more is done.
  if (FWindows.OpenWaiting(uin)) return;
  QWidget* newest = nullptr;
  // There is no visibility check, and the last match in topLevelWidgets order wins.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<TMessageWindow*>(w);
    const bool received = qobject_cast<TRecvMsgForm*>(w) || qobject_cast<TRecvURLForm*>(w) ||
                          qobject_cast<TConversationForm*>(w);
    // One waiting hidden in the tray counts too.
    if (received && window->Uin() == uin) newest = window;
  }
  QWidget* main = FWindows.MainWindow();
  // No window of the sender falls back to the main window; with neither, nothing is raised.
  if (newest)
    BringToFront(*newest);
  else if (main)
    BringToFront(*main);
}

}  // namespace velmo
