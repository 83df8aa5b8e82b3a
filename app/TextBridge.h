// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's texts and the records' in-memory texts are UTF-8; the windows
// hold QString. Code pages belong to the wire and to the record files, so
// nothing else is converted here.

#include <QString>
#include <string>

namespace velmo {

inline QString FromUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }

inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace velmo
