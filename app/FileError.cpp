// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileError.h"

#include "app/QtText.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace velmo {
namespace texts {
// Only marked for translation here; the lookup happens when FileErrorReason returns one.
const char* const kDiskFull = QT_TRANSLATE_NOOP("Velmo", "Diskde yer yoxdur");
const char* const kReadOnly = QT_TRANSLATE_NOOP("Velmo", "Disk yalniz oxunur, yazmaq olmur");
const char* const kNoAccess = QT_TRANSLATE_NOOP("Velmo", "Bu fayla yazmaga icaze yoxdur");
const char* const kIsFolder = QT_TRANSLATE_NOOP("Velmo", "Bu fayl deyil, qovluqdur");
const char* const kNotFolder = QT_TRANSLATE_NOOP("Velmo", "Yolda qovluq yerine fayl var");
const char* const kNameTooLong = QT_TRANSLATE_NOOP("Velmo", "Faylin adi cox uzundur");
const char* const kMissing = QT_TRANSLATE_NOOP("Velmo", "Fayl ve ya qovluq yoxdur");
}  // namespace texts

// For example, path "/home/u/x.txt" and reason R give "/home/u/x.txt: R".
QString TFileError::Text() const { return QStringLiteral("%1: %2").arg(FileName, Reason); }

// Quota and file-size limits are reported as a full disk, as are EPERM and EACCES as missing
// permission; any other errno falls back to the C library's text in the local 8-bit encoding.
QString FileErrorReason(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return T(texts::kDiskFull);
    case EROFS: return T(texts::kReadOnly);
    case EACCES:
    case EPERM: return T(texts::kNoAccess);
    case EISDIR: return T(texts::kIsFolder);
    case ENOTDIR: return T(texts::kNotFolder);
    case ENAMETOOLONG: return T(texts::kNameTooLong);
    case ENOENT: return T(texts::kMissing);
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
  }
}

int WriteFully(int fd, const QByteArray& bytes, qsizetype& written) {
  // Reset first, so `written` is exact even when the very first write fails.
  written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
    // An interrupted write wrote nothing and is retried. For 10 bytes written as 6 and then 4, the
    // result is 0 with `written` at 10; if the second write fails, its errno comes back with
    // `written` at 6.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    written += n;
  }
  return 0;
}

TFileError FileErrorOf(const QString& fileName, int errorNumber) {
  return TFileError{fileName, FileErrorReason(errorNumber)};
}

TFileStatus ReplaceFile(const QString& path, const QByteArray& bytes) {
  // mkostemp replaces the six X characters in place, so `temporary` then holds the real name used
  // by rename and unlink. It sits beside `path`, on the same file system, so the rename is atomic.
  QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // owner-only
  if (fd < 0) return FileErrorOf(path, errno);
  qsizetype written = 0;
  int error = WriteFully(fd, bytes, written);
  // The data must reach the disk before the name points to it, or a crash could leave an empty or
  // partial file under the old name.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // A close error counts only when nothing failed before, so the first error is the one reported.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
    error = errno;
  if (error != 0) {
    ::unlink(temporary.constData());
    return FileErrorOf(path, error);
  }
  // The rename itself lasts once the folder is on disk.
  const int dirFd = ::open(QFile::encodeName(QFileInfo(path).path()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failed folder sync is ignored: the replacement has already happened, so success is still
  // returned.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return std::nullopt;
}

}  // namespace velmo
