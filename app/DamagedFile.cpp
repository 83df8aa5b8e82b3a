// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DamagedFile.h"

#include "app/QtText.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace velmo {
namespace texts {
const char* const kDamaged =
    QT_TRANSLATE_NOOP("Velmo", "Fayl zedelenib (%1). Kenara qoyuldu: %2. %3");
const char* const kDamagedStays =
    QT_TRANSLATE_NOOP("Velmo", "Fayl zedelenib (%1) ve kenara qoyula bilmedi: %2. %3");
}  // namespace texts

namespace {

// Renames without replacing: a file set aside earlier in the same second
// is kept too.
int RenameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without RENAME_NOREPLACE: a hard link refuses to replace.
  if (::link(from.constData(), to.constData()) != 0) return errno;
  ::unlink(from.constData());
  return 0;
}

}  // namespace

TFileStatus MoveAside(const QString& path, QString& movedTo) {
  const QString base = path + QStringLiteral(".bad-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  const QByteArray from = QFile::encodeName(path);
  for (int n = 1;; ++n) {
    const QString target = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
    const int error = RenameNoReplace(from, QFile::encodeName(target));
    if (error == EEXIST && n < 100) continue;
    if (error != 0) return FileErrorOf(path, error);
    movedTo = target;
    break;
  }
  // The copy may hold the password and the contact list.
  ::chmod(QFile::encodeName(movedTo).constData(), 0600);
  const int dirFd = ::open(QFile::encodeName(QFileInfo(path).path()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return std::nullopt;
}

TFileError SetAsideDamaged(const QString& path, const QString& fault, const QString& kept) {
  QString movedTo;
  if (const TFileStatus error = MoveAside(path, movedTo))
    return TFileError{path, T(texts::kDamagedStays).arg(fault, error->Reason, kept)};
  return TFileError{path, T(texts::kDamaged).arg(fault, QFileInfo(movedTo).fileName(), kept)};
}

}  // namespace velmo
