// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

using TDeadline = std::chrono::steady_clock::time_point;

TDeadline After(int ms) { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); }

// Whether `fd` is ready for `events` before the deadline.
bool WaitFor(int fd, short events, TDeadline deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left < 0) return false;
    pollfd p{fd, events, 0};
    const int n = poll(&p, 1, static_cast<int>(left));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

bool SocketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

// A socket connected to the running copy's, or -1 when none listens.
int ConnectToRunning(const QString& path) {
  sockaddr_un address;
  if (!SocketAddress(path, address)) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  const TDeadline deadline = After(kConnectTimeoutMs);
  for (;;) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    // A full backlog: the running copy is busy a moment.
    if ((errno != EAGAIN && errno != EINTR) || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  close(fd);
  return -1;
}

bool SendAll(int fd, const QByteArray& bytes, TDeadline deadline) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd, bytes.constData() + sent,
                           static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      if (!WaitFor(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// The running copy's answer: kTaken once it has the whole command line.
bool HandOver(int fd, const QStringList& arguments, const TLaunchFeedback& feedback) {
  QByteArray message;
  QDataStream out(&message, QIODevice::WriteOnly);
  // The feedback follows the arguments, so a running copy that reads only
  // the arguments still takes the command line.
  out << arguments << feedback.StartupId << feedback.ActivationToken;
  const TDeadline deadline = After(kAnswerTimeoutMs);
  if (!SendAll(fd, message, deadline)) return false;
  for (;;) {
    char answer = 0;
    const ssize_t n = recv(fd, &answer, 1, 0);
    if (n == 1) return answer == kTaken;
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) return false;
    if (!WaitFor(fd, POLLIN, deadline)) return false;
  }
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& dataDir, QObject* parent)
    : QObject(parent), FServerName(ServerNameFor(dataDir)) {}

TSingleInstance::~TSingleInstance() {
  for (auto& [fd, peer] : FPeers) close(fd);
  if (FListener < 0) return;
  FAccepting.reset();
  close(FListener);
  QFile::remove(FServerName);
}

TInstanceStart TSingleInstance::Start(const QStringList& arguments,
                                      const TLaunchFeedback& feedback) {
  // Two copies started together must not both find no server and both
  // listen, the second removing the first one's socket.
  QLockFile lock(FServerName + QStringLiteral(".lock"));
  lock.tryLock(kLockTimeoutMs);

  if (const int fd = ConnectToRunning(FServerName); fd >= 0) {
    const bool taken = HandOver(fd, arguments, feedback);
    close(fd);
    return taken ? TInstanceStart::HandedOver : TInstanceStart::Failed;
  }
  // What is left is the socket of a copy that ended without removing it.
  QFile::remove(FServerName);
  return Listen() ? TInstanceStart::First : TInstanceStart::Failed;
}

bool TSingleInstance::Listen() {
  sockaddr_un address;
  if (!SocketAddress(FServerName, address)) return false;  // a name too long to listen on
  const QString dir = QFileInfo(FServerName).absolutePath();
  // Bound in a directory of our own and moved into place: the socket is
  // never reachable by others, whatever the umask.
  QByteArray scratch = QFile::encodeName(dir + QStringLiteral("/.velmo-XXXXXX"));
  if (!mkdtemp(scratch.data())) return false;
  const QString bound = QFile::decodeName(scratch) + QStringLiteral("/s");
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const bool listening =
      fd >= 0 && SocketAddress(bound, address) &&
      bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      chmod(address.sun_path, S_IRWXU) == 0 && listen(fd, 50) == 0 &&
      rename(address.sun_path, QFile::encodeName(FServerName).constData()) == 0;
  unlink(address.sun_path);
  rmdir(scratch.constData());
  if (!listening) {
    if (fd >= 0) close(fd);
    return false;
  }
  FListener = fd;
  FAccepting = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(FAccepting.get(), &QSocketNotifier::activated, this, &TSingleInstance::Accept);
  return true;
}

void TSingleInstance::Accept() {
  for (;;) {
    const int fd = accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    TPeer& peer = FPeers[fd];
    peer.Reading = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(peer.Reading.get(), &QSocketNotifier::activated, this, [this, fd] { ReadFrom(fd); });
  }
}

void TSingleInstance::ReadFrom(int fd) {
  const auto found = FPeers.find(fd);
  if (found == FPeers.end()) return;
  QByteArray& received = found->second.Received;
  char chunk[4096];
  for (;;) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      received.append(chunk, n);
      if (received.size() > kMaxMessageBytes) return Drop(fd);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) break;
    return Drop(fd);  // gone before its command line was whole
  }
  QDataStream in(received);
  QStringList arguments;
  TLaunchFeedback feedback;
  in >> arguments >> feedback.StartupId >> feedback.ActivationToken;
  if (in.status() != QDataStream::Ok) return;  // the rest is still on its way
  const char taken = kTaken;
  send(fd, &taken, 1, MSG_NOSIGNAL);
  Drop(fd);
  emit CommandLineReceived(arguments, feedback);
}

void TSingleInstance::Drop(int fd) {
  const auto found = FPeers.find(fd);
  if (found == FPeers.end()) return;
  // Called from this notifier's own signal: it goes once that returns.
  QSocketNotifier* notifier = found->second.Reading.release();
  notifier->setEnabled(false);
  notifier->deleteLater();
  FPeers.erase(found);
  close(fd);
}

}  // namespace velmo
