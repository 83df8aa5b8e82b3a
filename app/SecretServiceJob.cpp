// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SecretServiceJob.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <utility>

namespace velmo {

const QString TSecretJob::kBusName = QStringLiteral("org.freedesktop.secrets");
const QString TSecretJob::kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString TSecretJob::kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString TSecretJob::kNoPath = QStringLiteral("/");

namespace {
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kSessionInterface = QStringLiteral("org.freedesktop.Secret.Session");
}  // namespace

// The job talks to the secrets bus name and reports failures through `fail`.
TSecretJob::TSecretJob(QObject* owner, TFail fail) : TBusJob(owner, kBusName, std::move(fail)) {}

// The empty variant is the "plain" algorithm's input. The reply's second argument is the session
// path, stored before `then` runs; a missing argument leaves an empty path.
void TSecretJob::OpenSession(std::function<void()> then) {
  Call(kServicePath, kServiceInterface, QStringLiteral("OpenSession"),
       {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))},
       [this, then = std::move(then)](const QDBusMessage& reply) {
         FSession = reply.arguments().value(1).value<QDBusObjectPath>();
         then();
       });
}

void TSecretJob::RunPrompt(const QDBusObjectPath& prompt, std::function<void(bool)> then) {
  // "/" or an empty path means no prompt: `then(false)` runs at once, before RunPrompt returns.
  if (prompt.path() == kNoPath || prompt.path().isEmpty()) return then(false);
  // The callback is stored before subscribing and calling Prompt, so a Completed signal always
  // finds it.
  FPromptDone = std::move(then);
  Bus().connect(kBusName, prompt.path(), kPromptInterface, QStringLiteral("Completed"), this,
                SLOT(PromptCompleted(bool, QDBusVariant)));
  // Prompt's own reply carries no result; the outcome arrives only through the Completed signal.
  Call(prompt.path(), kPromptInterface, QStringLiteral("Prompt"), {QString()},
       [](const QDBusMessage&) {});
}

void TSecretJob::Unlock(const QList<QDBusObjectPath>& objects,
                        std::function<void(QList<QDBusObjectPath>)> then) {
  Call(kServicePath, kServiceInterface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)},
       [this, objects, then = std::move(then)](const QDBusMessage& reply) {
         const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
         const auto prompt = reply.arguments().value(1).value<QDBusObjectPath>();
         RunPrompt(prompt, [objects, unlocked, then](bool dismissed) {
           // Dismissed gives an empty list. Otherwise an empty `unlocked` means the prompt did the
           // unlocking, so the requested objects are returned: asking for [A], with unlocked []
           // and a completed prompt, gives [A].
           then(dismissed ? QList<QDBusObjectPath>() : (unlocked.isEmpty() ? objects : unlocked));
         });
       });
}

// Close is sent without waiting for a reply, and only for a real session path. FSession is cleared
// either way, so a second Release sends nothing.
void TSecretJob::Release() {
  if (!FSession.path().isEmpty() && FSession.path() != kNoPath)
    Bus().asyncCall(QDBusMessage::createMethodCall(kBusName, FSession.path(), kSessionInterface,
                                                   QStringLiteral("Close")));
  FSession = {};
}

void TSecretJob::PromptCompleted(bool dismissed, const QDBusVariant&) {
  // The exchange empties FPromptDone, so a repeated Completed signal does nothing. If the owner is
  // gone, the job finishes without calling back.
  if (auto done = std::exchange(FPromptDone, nullptr)) {
    if (OwnerGone()) return Finish();
    done(dismissed);
  }
}

}  // namespace velmo
