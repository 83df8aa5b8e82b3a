// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program's own files report failure: the operation ends, the file
// is closed, and the caller learns which file failed and why.

#include <QByteArray>
#include <QString>
#include <optional>

namespace velmo {

struct TFileError {
  QString FileName;  // full path of the file that failed
  QString Reason;    // what the system said

  // One line for a message box: the file and the reason.
  QString Text() const;
};

// Empty on success.
using TFileStatus = std::optional<TFileError>;

// The cause of a failed file call in the words of the program's windows:
// a full disk, a read-only one, a folder where a file belongs, a name too
// long; other causes as the system words them.
QString FileErrorReason(int errorNumber);

// The failure of a system call on `fileName`, with the cause from errno.
TFileError FileErrorOf(const QString& fileName, int errorNumber);

// Writes all of `bytes` to `fd`, retrying short writes; 0, or the errno of
// the write that failed (ENOSPC for one that wrote nothing). `written`
// counts what reached the file either way.
int WriteFully(int fd, const QByteArray& bytes, qsizetype& written);

// Replaces the file at `path` by `bytes` as a whole, through an owner-only
// temporary file beside it made durable before the rename: a failure at any
// point leaves the old file as it was.
TFileStatus ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace velmo
