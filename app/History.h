// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One message-history text file per contact: <data dir>/History/<UIN>.txt,
// UTF-8, CR LF line ends.

#include "app/FileError.h"

#include <QString>
#include <vector>

namespace velmo {

enum class THistoryDirection { Incoming, Outgoing };

QString HistoryFilePath(const QString& dataDir, const QString& uinText);

// Appends a header ("Kimden: nick (uin) [date]" or "Kime: ..."), a rule of
// hyphens, the text and an empty line, creating the History directory and
// the file when missing, both for the owner only. A UIN text that is not all digits is refused, so
// no other path can be written.
[[nodiscard]] TFileStatus AppendHistory(const QString& dataDir, const QString& uinText,
                                        const QString& messageText, THistoryDirection direction,
                                        const QString& nick, const QString& dateText);

// The text a web address is kept under: the address, then its description
// on the lines below when there is one.
QString UrlHistoryText(const QString& url, const QString& description);

// Appends `bytes` whole or not at all: after a short write (a full disk)
// the file is cut back to its old length. The file is made owner-only.
[[nodiscard]] TFileStatus AppendWhole(const QString& path, const QByteArray& bytes);

struct THistoryEntry {
  THistoryDirection Direction = THistoryDirection::Incoming;
  QString Nick;
  QString Date;
  QString Text;
};

// The last `count` entries of a contact's history, oldest first, as
// AppendHistory wrote them; none when there is no file. Only the end of a
// long file is read, so a years-old history opens as fast as a new one.
std::vector<THistoryEntry> ReadRecentHistory(const QString& dataDir, const QString& uinText,
                                             int count);

}  // namespace velmo
