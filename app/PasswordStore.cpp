// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's secret service spoken to directly over the session bus: the
// bus library is loaded by Qt's platform plugin anyway, while a client
// library would bring its own object system and crypto into the process.
// Items keep the attributes earlier versions wrote ("user" the UIN,
// "server" the service, "type" and "xdg:schema" beside them), so a stored
// password is found by either. Secrets travel in the "plain" session: the
// session bus is the user's own.

#include "app/PasswordStore.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

namespace velmo {
namespace {

constexpr char kService[] = "velmo";
constexpr int kReadTimeoutMs = 5000;

const QString kBusName = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kDefaultCollection = QStringLiteral("/org/freedesktop/secrets/aliases/default");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kCollectionInterface = QStringLiteral("org.freedesktop.Secret.Collection");
const QString kItemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kSessionInterface = QStringLiteral("org.freedesktop.Secret.Session");
const QString kNoPrompt = QStringLiteral("/");

using TAttributes = QMap<QString, QString>;

// The wire form of a secret: (session, parameters, value, content type).
struct TSecret {
  QDBusObjectPath Session;
  QByteArray Parameters;
  QByteArray Value;
  QString ContentType;
};

QDBusArgument& operator<<(QDBusArgument& out, const TSecret& s) {
  out.beginStructure();
  out << s.Session << s.Parameters << s.Value << s.ContentType;
  out.endStructure();
  return out;
}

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
  return {{QStringLiteral("user"), KeyOf(uin)},
          {QStringLiteral("server"), QString::fromLatin1(kService)}};
}

TAttributes StoredAttributes(std::uint32_t uin) {
  TAttributes attributes = LookupAttributes(uin);
  attributes.insert(QStringLiteral("type"), QStringLiteral("plaintext"));
  attributes.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
  return attributes;
}

// One read or write: a chain of calls, each answered on the event loop.
// Owns itself and goes when it ends; the caller's handler is cut off when
// the store goes first.
class TSecretJob final : public QObject {
  Q_OBJECT

 public:
  using TFail = std::function<void(const QString& why)>;

  TSecretJob(QObject* owner, TFail fail)
      : FOwner(owner), FBus(QDBusConnection::sessionBus()), FFail(std::move(fail)) {}

  bool OwnerGone() const { return FOwner.isNull(); }

  // Calls `method` and hands the reply to `then`; an error ends the job.
  void Call(const QString& path, const QString& interface, const QString& method,
            const QList<QVariant>& args, std::function<void(const QDBusMessage&)> then) {
    // Answered on the event loop even so, as the service would.
    if (!FBus.isConnected())
      return QTimer::singleShot(0, this, [this] { Fail(QStringLiteral("no session bus")); });
    QDBusMessage call = QDBusMessage::createMethodCall(kBusName, path, interface, method);
    call.setArguments(args);
    auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, then = std::move(then)](QDBusPendingCallWatcher* w) {
              w->deleteLater();
              const QDBusMessage reply = w->reply();
              if (reply.type() == QDBusMessage::ErrorMessage) return Fail(reply.errorMessage());
              if (OwnerGone()) return Finish();
              then(reply);
            });
  }

  // Opens a "plain" session; `then` gets its path.
  void OpenSession(std::function<void()> then) {
    Call(kServicePath, kServiceInterface, QStringLiteral("OpenSession"),
         {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))},
         [this, then = std::move(then)](const QDBusMessage& reply) {
           FSession = reply.arguments().value(1).value<QDBusObjectPath>();
           then();
         });
  }

  // Shows the service's prompt (an unlock dialog) unless `prompt` is "/";
  // `then` learns whether it was dismissed.
  void RunPrompt(const QDBusObjectPath& prompt, std::function<void(bool dismissed)> then) {
    if (prompt.path() == kNoPrompt || prompt.path().isEmpty()) return then(false);
    FPromptDone = std::move(then);
    FBus.connect(kBusName, prompt.path(), kPromptInterface, QStringLiteral("Completed"), this,
                 SLOT(PromptCompleted(bool, QDBusVariant)));
    Call(prompt.path(), kPromptInterface, QStringLiteral("Prompt"), {QString()},
         [](const QDBusMessage&) {});
  }

  // Unlocks `objects` (items or a collection); `then` gets those unlocked.
  void Unlock(const QList<QDBusObjectPath>& objects,
              std::function<void(QList<QDBusObjectPath>)> then) {
    Call(kServicePath, kServiceInterface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)},
         [this, objects, then = std::move(then)](const QDBusMessage& reply) {
           const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
           const auto prompt = reply.arguments().value(1).value<QDBusObjectPath>();
           RunPrompt(prompt, [objects, unlocked, then](bool dismissed) {
             then(dismissed ? QList<QDBusObjectPath>() : (unlocked.isEmpty() ? objects : unlocked));
           });
         });
  }

  void Fail(const QString& why) {
    if (!OwnerGone() && FFail) FFail(why);
    Finish();
  }

  void Finish() {
    FFail = nullptr;
    if (!FSession.path().isEmpty() && FSession.path() != kNoPrompt && FBus.isConnected())
      FBus.asyncCall(QDBusMessage::createMethodCall(kBusName, FSession.path(), kSessionInterface,
                                                    QStringLiteral("Close")));
    FSession = {};
    deleteLater();
  }

  TSecret SecretOf(const QString& text) const {
    return {FSession, {}, text.toUtf8(), QStringLiteral("text/plain")};
  }
  const QDBusObjectPath& Session() const { return FSession; }

 private slots:
  void PromptCompleted(bool dismissed, const QDBusVariant&) {
    if (auto done = std::exchange(FPromptDone, nullptr)) {
      if (OwnerGone()) return Finish();
      done(dismissed);
    }
  }

 private:
  QPointer<QObject> FOwner;
  QDBusConnection FBus;
  TFail FFail;
  QDBusObjectPath FSession;
  std::function<void(bool)> FPromptDone;
};

void ReadSecret(TSecretJob* job, const QDBusObjectPath& item,
                const std::function<void(std::optional<QString>)>& done) {
  job->Call(item.path(), kItemInterface, QStringLiteral("GetSecret"),
            {QVariant::fromValue(job->Session())}, [job, done](const QDBusMessage& reply) {
              TSecret secret;
              reply.arguments().value(0).value<QDBusArgument>() >> secret;
              done(QString::fromUtf8(secret.Value));
              job->Finish();
            });
}

}  // namespace

void TPasswordStore::Read(std::uint32_t uin, TReadDone done) {
  RegisterTypes();
  // A service that waits for an unlock nobody can give must not hold the
  // sign-on: after kReadTimeoutMs it counts as none; its late answer is
  // dropped.
  auto answered = std::make_shared<bool>(false);
  auto answer = [done = std::move(done), answered](std::optional<QString> password, bool runs) {
    if (!std::exchange(*answered, true)) done(std::move(password), runs);
  };
  QTimer::singleShot(kReadTimeoutMs, this, [answer, answered] {
    if (*answered) return;
    qWarning("Secret service: no answer");
    answer(std::nullopt, false);
  });
  auto* job = new TSecretJob(this, [answer](const QString& why) {
    qWarning("Secret service: %s", qUtf8Printable(why));
    answer(std::nullopt, false);
  });
  auto found = [answer](std::optional<QString> password) { answer(std::move(password), true); };
  job->OpenSession([job, uin, found] {
    job->Call(
        kServicePath, kServiceInterface, QStringLiteral("SearchItems"),
        {QVariant::fromValue(LookupAttributes(uin))}, [job, found](const QDBusMessage& reply) {
          const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
          const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(1));
          if (!unlocked.isEmpty()) return ReadSecret(job, unlocked.first(), found);
          if (locked.isEmpty()) {
            found(std::nullopt);
            return job->Finish();
          }
          job->Unlock({locked.first()}, [job, found](const QList<QDBusObjectPath>& open) {
            if (open.isEmpty()) return job->Fail(QStringLiteral("the keyring stayed locked"));
            ReadSecret(job, open.first(), found);
          });
        });
  });
}

void TPasswordStore::Write(std::uint32_t uin, const QString& password, TWriteDone done) {
  RegisterTypes();
  auto* job = new TSecretJob(this, [done](const QString& why) {
    qWarning("Secret service: %s", qUtf8Printable(why));
    done(false);
  });
  job->OpenSession([job, uin, password, done] {
    // The default collection, unlocked first: a locked one refuses new items.
    job->Unlock({QDBusObjectPath(kDefaultCollection)}, [job, uin, password,
                                                        done](const QList<QDBusObjectPath>& open) {
      if (open.isEmpty()) return job->Fail(QStringLiteral("the keyring stayed locked"));
      const QVariantMap properties{
          {QStringLiteral("org.freedesktop.Secret.Item.Label"), QString::fromLatin1(kService)},
          {QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
           QVariant::fromValue(StoredAttributes(uin))}};
      job->Call(open.first().path(), kCollectionInterface, QStringLiteral("CreateItem"),
                {properties, QVariant::fromValue(job->SecretOf(password)), true},
                [job, done](const QDBusMessage& reply) {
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

}  // namespace velmo

#include "PasswordStore.moc"
