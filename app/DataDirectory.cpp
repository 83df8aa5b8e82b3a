// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace velmo {
namespace {

// Sets the mode of an open file or folder the user owns; the first failure
// is kept in `status`.
void Restrict(int fd, mode_t mode, bool (*isKind)(mode_t), const QString& path,
              TFileStatus& status) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    if (!status) status = FileErrorOf(path, errno);
    return;
  }
  if (!isKind(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 07777) == mode) return;
  if (::fchmod(fd, mode) != 0 && !status) status = FileErrorOf(path, errno);
}

bool IsFile(mode_t mode) { return S_ISREG(mode); }
bool IsFolder(mode_t mode) { return S_ISDIR(mode); }

// A name inside `dirFd`, opened without following a link in its place; a
// missing name, a link or a special file is left alone.
void RestrictFile(int dirFd, const QByteArray& name, const QString& path, TFileStatus& status) {
  const int fd =
      ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  Restrict(fd, 0600, IsFile, path, status);
  ::close(fd);
}

}  // namespace

QString ChooseDataDirectory(const QString& executableDir) {
  const QFileInfo info(executableDir);
  if (info.isDir() && info.isWritable()) return info.absoluteFilePath();
  return PerUserDataDirectory();
}

QString PerUserDataDirectory() {
  const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(userDir);
  return userDir;
}

TFileStatus SecureDataDirectory(const QString& dataDir) {
  TFileStatus status;
  const int dirFd =
      ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return FileErrorOf(dataDir, errno);
  Restrict(dirFd, 0700, IsFolder, dataDir, status);
  for (const char* name : {"settings.dat", "contacts.dat", "velmo.ini"})
    RestrictFile(dirFd, name, dataDir + u'/' + QLatin1String(name), status);

  const QString historyDir = dataDir + QStringLiteral("/History");
  const int historyFd = ::openat(dirFd, "History", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  ::close(dirFd);
  if (historyFd < 0) return status;
  Restrict(historyFd, 0700, IsFolder, historyDir, status);
  // The listing takes its own descriptor; ours stays for openat.
  DIR* listing = ::fdopendir(::dup(historyFd));
  if (!listing) {
    if (!status) status = FileErrorOf(historyDir, errno);
    ::close(historyFd);
    return status;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    RestrictFile(historyFd, name, historyDir + u'/' + QFile::decodeName(name), status);
  }
  ::closedir(listing);
  ::close(historyFd);
  return status;
}

}  // namespace velmo
