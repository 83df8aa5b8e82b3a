// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PasswordStore.h"

#include <qt6keychain/keychain.h>
#include <QTimer>
#include <memory>
#include <utility>

namespace velmo {
namespace {

constexpr char kService[] = "velmo";
constexpr int kReadTimeoutMs = 5000;

QString KeyOf(std::uint32_t uin) { return QString::number(uin); }

}  // namespace

void TPasswordStore::Read(std::uint32_t uin, TReadDone done) {
  // Jobs have no parent: the service's answer reaches a job even after we
  // are gone, so each job lives until it has finished and deletes itself;
  // our handlers are cut off with us.
  auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
  job->setKey(KeyOf(uin));
  // A service that waits for an unlock nobody can give must not hold the
  // sign-on: after kReadTimeoutMs it counts as none; its late answer is
  // dropped.
  auto answered = std::make_shared<bool>(false);
  QTimer::singleShot(kReadTimeoutMs, this, [done, answered] {
    if (std::exchange(*answered, true)) return;
    qWarning("Secret service: no answer");
    done(std::nullopt, false);
  });
  connect(job, &QKeychain::Job::finished, this, [done, answered](QKeychain::Job* finished) {
    if (std::exchange(*answered, true)) return;
    auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
    switch (read->error()) {
      case QKeychain::NoError: done(read->textData(), true); break;
      case QKeychain::EntryNotFound: done(std::nullopt, true); break;
      default:
        qWarning("Secret service: %s", qUtf8Printable(read->errorString()));
        done(std::nullopt, false);
        break;
    }
  });
  job->start();
}

void TPasswordStore::Write(std::uint32_t uin, const QString& password, TWriteDone done) {
  auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
  job->setKey(KeyOf(uin));
  job->setTextData(password);
  connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job* finished) {
    if (finished->error() != QKeychain::NoError)
      qWarning("Secret service: %s", qUtf8Printable(finished->errorString()));
    done(finished->error() == QKeychain::NoError);
  });
  job->start();
}

}  // namespace velmo
