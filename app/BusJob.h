// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One read or write of TPasswordStore: a chain of asynchronous calls to one
// service on the session bus, each answered on the event loop. Owns itself
// and goes when it ends; the caller's handlers are cut off when the owner
// goes first.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QDBusMessage;

namespace velmo {

class TBusJob : public QObject {
  Q_OBJECT

 public:
  using TFail = std::function<void(const QString& why)>;
  using TReply = std::function<void(const QDBusMessage&)>;

  TBusJob(QObject* owner, const QString& service, TFail fail);

  bool OwnerGone() const { return FOwner.isNull(); }
  // Calls `method` of the service and hands the reply to `then`; an error
  // ends the job, unless `error` takes it.
  void Call(const QString& path, const QString& interface, const QString& method,
            const QList<QVariant>& args, TReply then, TReply error = nullptr);
  void Fail(const QString& why);
  void Finish();

 protected:
  QDBusConnection& Bus() { return FBus; }
  const QString& Service() const { return FService; }
  void SetService(const QString& service) { FService = service; }
  // Gives back what the service holds for the job (a session, a handle).
  virtual void Release() {}

 private:
  QPointer<QObject> FOwner;
  QDBusConnection FBus;
  QString FService;
  TFail FFail;
};

}  // namespace velmo
