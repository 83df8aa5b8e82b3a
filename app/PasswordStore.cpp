// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's secret service spoken to directly over the session bus: the
// bus library is loaded by Qt's platform plugin anyway, while a client
// library would bring its own object system and crypto into the process.
// Items keep the attributes earlier versions wrote ("user" the UIN,
// "server" the service, "type" and "xdg:schema" beside them), so a stored
// password is found by either. Secrets travel in the "plain" session: the
// session bus is the user's own. On KDE desktops earlier versions kept it
// in kwalletd's network wallet instead (folder the service, key the UIN),
// so there the wallet comes first.

#include "app/PasswordStore.h"

#include "app/KWalletJob.h"
#include "app/SecretServiceJob.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <QTimer>
#include <memory>
#include <utility>

namespace velmo {
namespace {

constexpr char kService[] = "velmo";
// After this many milliseconds, Read answers nullopt with serviceRuns false if nothing has
// answered yet.
constexpr int kReadTimeoutMs = 5000;

const QString kDefaultCollection = QStringLiteral("/org/freedesktop/secrets/aliases/default");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItemInterface = QStringLiteral("org.freedesktop.Secret.Item");

using TAttributes = QMap<QString, QString>;

// The wire form of a secret: (session, parameters, value, content type).
struct TSecret {
  QDBusObjectPath Session;
  QByteArray Parameters;
  QByteArray Value;
  QString ContentType;
};

// Marshals the secret as one D-Bus structure: an object path, two byte arrays and a string, in
// this order.
QDBusArgument& operator<<(QDBusArgument& out, const TSecret& s) {
  out.beginStructure();
  out << s.Session << s.Parameters << s.Value << s.ContentType;
  out.endStructure();
  return out;
}

// Must read the fields in the same order that operator<< writes them.
const QDBusArgument& operator>>(const QDBusArgument& in, TSecret& s) {
  in.beginStructure();
  in >> s.Session >> s.Parameters >> s.Value >> s.ContentType;
  in.endStructure();
  return in;
}

}  // namespace
}  // namespace velmo

Q_DECLARE_METATYPE(velmo::TSecret)

namespace velmo {
namespace {

void RegisterTypes() {
  // The function-local static makes both registrations run once, on the first Read or Write,
  // before any attribute map or TSecret is marshalled.
  static const bool kDone = [] {
    qDBusRegisterMetaType<TAttributes>();
    qDBusRegisterMetaType<TSecret>();
    return true;
  }();
  (void)kDone;
}

QString KeyOf(std::uint32_t uin) { return QString::number(uin); }

// What finds the password of `uin`.
TAttributes LookupAttributes(std::uint32_t uin) {
  // The search uses only these two attributes, so an item written with the extra ones from
  // StoredAttributes is still found.
  return {{QStringLiteral("user"), KeyOf(uin)},
          {QStringLiteral("server"), QString::fromLatin1(kService)}};
}

TAttributes StoredAttributes(std::uint32_t uin) {
  TAttributes attributes = LookupAttributes(uin);
  attributes.insert(QStringLiteral("type"), QStringLiteral("plaintext"));
  attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
  return attributes;
}

// The plain session needs no parameters; the value is the password's UTF-8 bytes.
TSecret SecretOf(const TSecretJob& job, const QString& text) {
  return {job.Session(), {}, text.toUtf8(), QStringLiteral("text/plain")};
}

void ReadSecret(TSecretJob* job, const QDBusObjectPath& item,
                const std::function<void(std::optional<QString>)>& done) {
  // GetSecret is passed the session that the job opened; the reply's first argument carries the
  // secret structure.
  job->Call(item.path(), kItemInterface, QStringLiteral("GetSecret"),
            {QVariant::fromValue(job->Session())}, [job, done](const QDBusMessage& reply) {
              TSecret secret;
              reply.arguments().value(0).value<QDBusArgument>() >> secret;
              // The caller's callback runs before Finish, while the job is still in use.
              done(QString::fromUtf8(secret.Value));
              job->Finish();
            });
}

using TAnswer = std::function<void(std::optional<QString> password, bool serviceRuns)>;

void ReadSecretService(QObject* owner, std::uint32_t uin, const TAnswer& answer) {
  // A failing job reports no password and no running service; found reports whatever it gets with
  // serviceRuns true.
  auto* job = new TSecretJob(owner, [answer](const QString& why) {
    qWarning("Secret service: %s", qUtf8Printable(why));
    answer(std::nullopt, false);
  });
  auto found = [answer](std::optional<QString> password) { answer(std::move(password), true); };
  job->OpenSession([job, uin, found] {
    job->Call(
        TSecretJob::kServicePath, TSecretJob::kServiceInterface, QStringLiteral("SearchItems"),
        {QVariant::fromValue(LookupAttributes(uin))}, [job, found](const QDBusMessage& reply) {
          // SearchItems answers two lists, unlocked matches first and locked ones second; an
          // unlocked match is read at once.
          const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
          const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(1));
          if (!unlocked.isEmpty()) return ReadSecret(job, unlocked.first(), found);
          // No match in either list means the service runs but holds no password, so the answer is
          // nullopt with serviceRuns true.
          if (locked.isEmpty()) {
            found(std::nullopt);
            return job->Finish();
          }
          // Only the first locked match is unlocked; if the unlock opens nothing, the job fails,
          // which reports the service as not running.
          job->Unlock({locked.first()}, [job, found](const QList<QDBusObjectPath>& open) {
            if (open.isEmpty()) return job->Fail(QStringLiteral("the keyring stayed locked"));
            ReadSecret(job, open.first(), found);
          });
        });
  });
}

void WriteSecretService(QObject* owner, std::uint32_t uin, const QString& password,
                        const TPasswordStore::TWriteDone& done) {
  auto* job = new TSecretJob(owner, [done](const QString& why) {
    qWarning("Secret service: %s", qUtf8Printable(why));
    done(false);
  });
  job->OpenSession([job, uin, password, done] {
    // The default collection, unlocked first: a locked one refuses new items.
    job->Unlock({QDBusObjectPath(kDefaultCollection)}, [job, uin, password,
                                                        done](const QList<QDBusObjectPath>& open) {
      if (open.isEmpty()) return job->Fail(QStringLiteral("the keyring stayed locked"));
      // The item's attributes include both lookup attributes, so ReadSecretService's search finds
      // what is written here.
      const QVariantMap properties{
          {QStringLiteral("org.freedesktop.Secret.Item.Label"), QString::fromLatin1(kService)},
          {QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
           QVariant::fromValue(StoredAttributes(uin))}};
      // The final true is the Secret Service's replace flag, so writing again for the same UIN
      // updates the item rather than adding another.
      job->Call(open.first().path(), kCollectionInterface, QStringLiteral("CreateItem"),
                {properties, QVariant::fromValue(SecretOf(*job, password)), true},
                [job, done](const QDBusMessage& reply) {
                  // CreateItem's second reply argument is a prompt path; done(true) is called only
                  // when RunPrompt reports that the prompt was not dismissed.
                  const auto prompt = reply.arguments().value(1).value<QDBusObjectPath>();
                  job->RunPrompt(prompt, [job, done](bool dismissed) {
                    if (dismissed) return job->Fail(QStringLiteral("storing was dismissed"));
                    done(true);
                    job->Finish();
                  });
                });
    });
  });
}

// The reason is logged before failed runs; Read's and Write's failure handlers then report the
// store as unavailable.
TWalletJob* NewWalletJob(QObject* owner, std::function<void()> failed) {
  return new TWalletJob(owner, [failed = std::move(failed)](const QString& why) {
    qWarning("Wallet: %s", qUtf8Printable(why));
    failed();
  });
}

// The wallet folder has the same name as the service.
const QString& Folder() {
  static const QString kFolder = QString::fromLatin1(kService);
  return kFolder;
}

}  // namespace

void TPasswordStore::Read(std::uint32_t uin, TReadDone done) {
  RegisterTypes();
  // A service that waits for an unlock nobody can give must not hold the
  // sign-on: after kReadTimeoutMs it counts as none; its late answer is
  // dropped.
  auto answered = std::make_shared<bool>(false);
  // std::exchange sets the flag and returns its old value, so done runs only on the first answer,
  // whether that comes from the timer, the wallet or the secret service.
  TAnswer answer = [done = std::move(done), answered](std::optional<QString> password, bool runs) {
    if (!std::exchange(*answered, true)) done(std::move(password), runs);
  };
  // The timer has this as its context, so it cannot fire after the store is destroyed.
  QTimer::singleShot(kReadTimeoutMs, this, [answer, answered] {
    if (*answered) return;
    qWarning("Secret service: no answer");
    answer(std::nullopt, false);
  });
  if (!TWalletJob::OnKde()) return ReadSecretService(this, uin, answer);
  // A wallet error ends the read with nullopt and false; the secret service is not tried then.
  auto* wallet = NewWalletJob(this, [answer] { answer(std::nullopt, false); });
  // Not in the wallet: perhaps in the secret service, which a missing
  // entry there does not make the wallet's absence.
  auto elsewhere = [this, wallet, uin, answer] {
    wallet->Finish();
    // Once the wallet has answered, a store has run, so serviceRuns stays true even if the secret
    // service fails; the lambda ignores its bool.
    ReadSecretService(this, uin, [answer](std::optional<QString> password, bool) {
      answer(std::move(password), true);
    });
  };
  wallet->Open([this, wallet, uin, answer, elsewhere](bool found) {
    // With no wallet, the secret service is asked with the original answer, so its own failure
    // still counts as no running service.
    if (!found) {
      wallet->Finish();
      return ReadSecretService(this, uin, answer);
    }
    wallet->CallWallet(QStringLiteral("hasFolder"), {Folder()},
                       [wallet, uin, answer, elsewhere](const QDBusMessage& reply) {
                         // A wallet without the folder holds no password, so the secret service is
                         // asked next.
                         if (!reply.arguments().value(0).toBool()) return elsewhere();
                         wallet->CallWallet(QStringLiteral("readPassword"), {Folder(), KeyOf(uin)},
                                            [wallet, answer, elsewhere](const QDBusMessage& read) {
                                              const QString password =
                                                  read.arguments().value(0).toString();
                                              // An empty password read from the wallet counts as
                                              // not found and also falls through to the secret
                                              // service.
                                              if (password.isEmpty()) return elsewhere();
                                              answer(password, true);
                                              wallet->Finish();
                                            });
                       });
  });
}

void TPasswordStore::Write(std::uint32_t uin, const QString& password, TWriteDone done) {
  RegisterTypes();
  // Off KDE only the secret service is written; on KDE it is written only when the wallet is
  // missing.
  if (!TWalletJob::OnKde()) return WriteSecretService(this, uin, password, done);
  auto* wallet = NewWalletJob(this, [done] { done(false); });
  // writePassword reports success as 0; any other value fails the job, which calls done(false).
  auto store = [wallet, uin, password, done] {
    wallet->CallWallet(QStringLiteral("writePassword"), {Folder(), KeyOf(uin), password},
                       [wallet, done](const QDBusMessage& reply) {
                         if (reply.arguments().value(0).toInt() != 0)
                           return wallet->Fail(QStringLiteral("the wallet refused the password"));
                         done(true);
                         wallet->Finish();
                       });
  };
  // With no wallet, the password goes to the secret service, just as Read looks there.
  wallet->Open([this, wallet, uin, password, done, store](bool found) {
    if (!found) {
      wallet->Finish();
      return WriteSecretService(this, uin, password, done);
    }
    wallet->CallWallet(
        QStringLiteral("hasFolder"), {Folder()}, [wallet, store](const QDBusMessage& reply) {
          if (reply.arguments().value(0).toBool()) return store();
          // A missing folder is created first; store runs only once hasFolder or createFolder has
          // returned true.
          wallet->CallWallet(QStringLiteral("createFolder"), {Folder()},
                             [wallet, store](const QDBusMessage& created) {
                               if (created.arguments().value(0).toBool()) return store();
                               wallet->Fail(QStringLiteral("the wallet refused the folder"));
                             });
        });
  });
}

}  // namespace velmo
