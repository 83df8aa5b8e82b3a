// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One read or write of TPasswordStore: a chain of calls to the secret
// service, each answered on the event loop. Owns itself and goes when it
// ends; the caller's handlers are cut off when the owner goes first.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QDBusMessage;

namespace velmo {

class TSecretJob final : public QObject {
  Q_OBJECT

 public:
  using TFail = std::function<void(const QString& why)>;

  static const QString kBusName, kServicePath, kServiceInterface;
  // "No object": no prompt is needed, no session was opened.
  static const QString kNoPath;

  TSecretJob(QObject* owner, TFail fail);

  bool OwnerGone() const { return FOwner.isNull(); }
  // Calls `method` and hands the reply to `then`; an error ends the job.
  void Call(const QString& path, const QString& interface, const QString& method,
            const QList<QVariant>& args, std::function<void(const QDBusMessage&)> then);
  // Opens a "plain" session, which Session() then names.
  void OpenSession(std::function<void()> then);
  // Shows the service's prompt (an unlock dialog) unless `prompt` is "/";
  // `then` learns whether it was dismissed.
  void RunPrompt(const QDBusObjectPath& prompt, std::function<void(bool dismissed)> then);
  // Unlocks `objects` (items or a collection); `then` gets those unlocked.
  void Unlock(const QList<QDBusObjectPath>& objects,
              std::function<void(QList<QDBusObjectPath>)> then);
  void Fail(const QString& why);
  void Finish();
  const QDBusObjectPath& Session() const { return FSession; }

 private slots:
  void PromptCompleted(bool dismissed, const QDBusVariant& result);

 private:
  QPointer<QObject> FOwner;
  QDBusConnection FBus;
  TFail FFail;
  QDBusObjectPath FSession;
  std::function<void(bool)> FPromptDone;
};

}  // namespace velmo
