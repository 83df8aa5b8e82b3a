// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KWalletJob.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>
#include <iterator>
#include <utility>

namespace velmo {
namespace {

const QString kInterface = QStringLiteral("org.kde.KWallet");

// A D-Bus service name paired with the object path of that daemon's wallet interface.
struct TDaemon {
  const char* Service;
  const char* Path;
};
// The current daemon first; the one before it still runs on older desktops.
constexpr TDaemon kDaemons[] = {{"org.kde.kwalletd6", "/modules/kwalletd6"},
                                {"org.kde.kwalletd5", "/modules/kwalletd5"}};

// The application's name goes to the wallet as the caller on open, on every wallet call and on
// close.
QString AppId() { return QCoreApplication::applicationName(); }

}  // namespace

// XDG_CURRENT_DESKTOP is a colon-separated list: "ubuntu:KDE" or "kde" gives true, while an unset
// variable gives one empty entry and false.
bool TWalletJob::OnKde() {
  const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
  return desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
}

TWalletJob::TWalletJob(QObject* owner, TFail fail)
    : TBusJob(owner, QString::fromLatin1(kDaemons[0].Service), std::move(fail)) {}

void TWalletJob::Open(std::function<void(bool)> then) { TryDaemon(0, std::move(then)); }

// This asks each daemon in turn for its network wallet's name, then opens that wallet. An error on
// the first call moves on to the next daemon. If neither service answers, index reaches 2, which
// equals the list size, and then(false) runs.
void TWalletJob::TryDaemon(int index, std::function<void(bool)> then) {
  if (index == int(std::size(kDaemons))) return then(false);
  SetService(QString::fromLatin1(kDaemons[index].Service));
  FPath = QString::fromLatin1(kDaemons[index].Path);
  Call(
      FPath, kInterface, QStringLiteral("networkWallet"), {},
      [this, then](const QDBusMessage& reply) {
        const QString wallet = reply.arguments().value(0).toString();
        Call(FPath, kInterface, QStringLiteral("open"),
             {wallet, QVariant::fromValue(qlonglong(0)), AppId()},
             [this, then](const QDBusMessage& opened) {
               const int handle = opened.arguments().value(0).toInt();
               // A negative handle fails the whole job, and `then` is never called.
               if (handle < 0) return Fail(QStringLiteral("the wallet refused to open"));
               FHandle = handle;
               then(true);
             });
      },
      // Absent (or broken): the next daemon, then none.
      [this, index, then](const QDBusMessage&) { TryDaemon(index + 1, then); });
}

void TWalletJob::CallWallet(const QString& method, QList<QVariant> args, TReply then) {
  // Arguments {a, b} become {handle, a, b, application name}.
  args.prepend(FHandle);
  args.append(AppId());
  Call(FPath, kInterface, method, args, std::move(then));
}

void TWalletJob::Release() {
  // A handle of -1 means nothing is open. std::exchange sets it back to -1, so a second Release
  // sends nothing. The close call does not wait for a reply.
  if (FHandle < 0) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(Service(), FPath, kInterface, QStringLiteral("close"));
  call.setArguments({std::exchange(FHandle, -1), false, AppId()});
  Bus().asyncCall(call);
}

}  // namespace velmo
