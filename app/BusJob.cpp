// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BusJob.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>
#include <utility>

namespace velmo {

// The session bus is taken once here; Call checks the connection on each call instead of failing
// at construction.
TBusJob::TBusJob(QObject* owner, const QString& service, TFail fail)
    : FOwner(owner),
      FBus(QDBusConnection::sessionBus()),
      FService(service),
      FFail(std::move(fail)) {}

void TBusJob::Call(const QString& path, const QString& interface, const QString& method,
                   const QList<QVariant>& args, TReply then, TReply error) {
  // Answered on the event loop even so, as the service would.
  if (!FBus.isConnected())
    return QTimer::singleShot(0, this, [this] { Fail(QStringLiteral("no session bus")); });
  QDBusMessage call = QDBusMessage::createMethodCall(FService, path, interface, method);
  call.setArguments(args);
  // The watcher is a child of the job, so it goes with the job if the job is deleted first.
  auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, then = std::move(then), error = std::move(error)](QDBusPendingCallWatcher* w) {
            // Deleted later, not now: the watcher is still emitting finished when this runs.
            w->deleteLater();
            const QDBusMessage reply = w->reply();
            // When the owner has gone mid-call, the job ends silently. Neither `then`, `error` nor
            // the fail handler runs.
            if (OwnerGone()) return Finish();
            if (reply.type() != QDBusMessage::ErrorMessage) return then(reply);
            if (error) return error(reply);
            Fail(reply.errorMessage());
          });
}

void TBusJob::Fail(const QString& why) {
  // The fail handler runs at most once, because Finish clears it.
  if (!OwnerGone() && FFail) FFail(why);
  Finish();
}

void TBusJob::Finish() {
  // Cleared so that a later Fail on a job that has already finished calls nothing.
  FFail = nullptr;
  // Release is skipped without a connection, as in the no-session-bus path of Call.
  if (FBus.isConnected()) Release();
  // Deleted on the event loop, so a handler that is still running on this job's stack can return
  // first.
  deleteLater();
}

}  // namespace velmo
