#pragma once
// One message-history text file per contact: <data dir>/History/<UIN>.txt,
// UTF-8, CR LF line ends.

#include "app/FileError.h"

#include <QString>

namespace velmo {

enum class THistoryDirection { Incoming, Outgoing };

QString HistoryFilePath(const QString& dataDir, const QString& uinText);

// Appends a header ("Kimden: nick (uin) [date]" or "Kime: ..."), a rule of
// hyphens, the text and an empty line, creating the History directory and
// the file when missing. A UIN text that is not all digits is refused, so
// no other path can be written.
[[nodiscard]] TFileStatus AppendHistory(const QString& dataDir, const QString& uinText,
                                        const QString& messageText, THistoryDirection direction,
                                        const QString& nick, const QString& dateText);

}  // namespace velmo
