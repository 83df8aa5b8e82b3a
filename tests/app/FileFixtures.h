// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for tests that lay out files byte by byte.

#include <sys/resource.h>
#include <sys/stat.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <cstdint>
#include <initializer_list>

namespace fixtures {

// Writes `values` into `bytes` starting at `offset`.
inline void Put(QByteArray& bytes, int offset, std::initializer_list<std::uint8_t> values) {
  for (const std::uint8_t v : values) bytes[offset++] = static_cast<char>(v);
}

// A short string: length byte, then the characters.
inline void PutText(QByteArray& bytes, int offset, const char* text) {
  const QByteArray t(text);
  bytes[offset] = static_cast<char>(t.size());
  for (int i = 0; i < t.size(); ++i) bytes[offset + 1 + i] = t[i];
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Permission bits of a file, as chmod sees them; -1 when it is missing.
inline int PosixMode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Files of this process cannot grow past `bytes` while it lives: a write
// crossing the limit is cut short and the next fails with EFBIG, as on a
// full disk, for root as well.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &FOld);
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

// Sets the process umask for a scope.
class TUmask {
 public:
  explicit TUmask(mode_t mask) : FOld(::umask(mask)) {}
  ~TUmask() { ::umask(FOld); }
  TUmask(const TUmask&) = delete;
  TUmask& operator=(const TUmask&) = delete;

 private:
  mode_t FOld;
};

}  // namespace fixtures
