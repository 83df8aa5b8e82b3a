// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace velmo {
namespace {

constexpr int kConnectTimeoutMs = 1000;
// The running copy answers from its event loop; it may be busy a moment.
constexpr int kAnswerTimeoutMs = 5000;
constexpr int kLockTimeoutMs = 10000;
constexpr char kTaken = 'K';
// A command line is short; more is not a later start of ours.
constexpr qint64 kMaxMessageBytes = 64 * 1024;

QString ServerNameFor(const QString& dataDir) {
  const QFileInfo info(dataDir);
  const QString canonical = info.canonicalFilePath();
  const QString path = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
  const QByteArray hash =
      QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  // The runtime directory is the user's own (mode 0700); a name in it is
  // out of other users' reach.
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir + QStringLiteral("/velmo-") + QString::fromLatin1(hash);
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& dataDir, QObject* parent)
    : QObject(parent), FServerName(ServerNameFor(dataDir)) {
  FServer.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&FServer, &QLocalServer::newConnection, this, &TSingleInstance::Accept);
}

TInstanceStart TSingleInstance::Start(const QStringList& arguments,
                                      const TLaunchFeedback& feedback) {
  // Two copies started together must not both find no server and both
  // listen, the second removing the first one's socket.
  QLockFile lock(FServerName + QStringLiteral(".lock"));
  lock.tryLock(kLockTimeoutMs);

  QLocalSocket socket;
  socket.connectToServer(FServerName);
  if (socket.waitForConnected(kConnectTimeoutMs))
    return HandOver(socket, arguments, feedback) ? TInstanceStart::HandedOver
                                                 : TInstanceStart::Failed;
  // What is left is the socket of a copy that ended without removing it.
  QLocalServer::removeServer(FServerName);
  return FServer.listen(FServerName) ? TInstanceStart::First : TInstanceStart::Failed;
}

bool TSingleInstance::HandOver(QLocalSocket& socket, const QStringList& arguments,
                               const TLaunchFeedback& feedback) {
  QByteArray message;
  QDataStream out(&message, QIODevice::WriteOnly);
  // The feedback follows the arguments, so a running copy that reads only
  // the arguments still takes the command line.
  out << arguments << feedback.StartupId << feedback.ActivationToken;
  socket.write(message);
  if (!socket.waitForBytesWritten(kAnswerTimeoutMs)) return false;
  if (!socket.bytesAvailable() && !socket.waitForReadyRead(kAnswerTimeoutMs)) return false;
  char answer = 0;
  return socket.getChar(&answer) && answer == kTaken;
}

void TSingleInstance::Accept() {
  while (QLocalSocket* socket = FServer.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QDataStream in(socket);
      in.startTransaction();
      QStringList arguments;
      TLaunchFeedback feedback;
      in >> arguments >> feedback.StartupId >> feedback.ActivationToken;
      if (!in.commitTransaction()) {
        if (socket->bytesAvailable() > kMaxMessageBytes) socket->abort();
        return;  // the rest is still on its way
      }
      socket->putChar(kTaken);
      socket->flush();
      socket->disconnectFromServer();
      emit CommandLineReceived(arguments, feedback);
    });
  }
}

}  // namespace velmo
