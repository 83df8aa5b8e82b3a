#pragma once
// The engine's strings are bytes in its code page; the windows hold UTF-8.

#include "icq/core/CodePage.h"

#include <QString>
#include <string>

namespace velmo {

inline QString FromAnsi(const std::string& bytes) {
  return QString::fromStdString(icq::AnsiTextToUtf8(bytes));
}

inline std::string ToAnsi(const QString& text) {
  return icq::Utf8TextToAnsi(text.toStdString());
}

}  // namespace velmo
