// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read or write of TPasswordStore in the desktop's secret service.

#include "app/BusJob.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <functional>

namespace velmo {

class TSecretJob final : public TBusJob {
  Q_OBJECT

 public:
  static const QString kBusName, kServicePath, kServiceInterface;
  // "No object": no prompt is needed, no session was opened.
  static const QString kNoPath;

  TSecretJob(QObject* owner, TFail fail);

  // Opens a "plain" session, which Session() then names.
  void OpenSession(std::function<void()> then);
  // Shows the service's prompt (an unlock dialog) unless `prompt` is "/";
  // `then` learns whether it was dismissed.
  void RunPrompt(const QDBusObjectPath& prompt, std::function<void(bool dismissed)> then);
  // Unlocks `objects` (items or a collection); `then` gets those unlocked.
  void Unlock(const QList<QDBusObjectPath>& objects,
              std::function<void(QList<QDBusObjectPath>)> then);
  const QDBusObjectPath& Session() const { return FSession; }

 private slots:
  void PromptCompleted(bool dismissed, const QDBusVariant& result);

 protected:
  // Closes the session.
  void Release() override;

 private:
  QDBusObjectPath FSession;
  std::function<void(bool)> FPromptDone;
};

}  // namespace velmo
