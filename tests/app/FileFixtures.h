#pragma once
// Small helpers for tests that lay out files byte by byte.

#include <sys/stat.h>
#include <QByteArray>
#include <QFile>
#include <QString>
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

}  // namespace fixtures
