// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "serverlist.dat": the client's copy of the server-stored list, kept
// between runs so that an unchanged list is answered "up to date" at
// sign-on. Written whole, owner-only; a copy that cannot be read is
// dropped, and the server then sends the list again.

#include "app/FileError.h"
#include "icq/packets/StoredListItem.h"

#include <QByteArray>
#include <QString>

namespace velmo {

QString ServerListFilePath(const QString& dataDir);

QByteArray ServerListToBytes(const icq::TSsiList& list);
// False for bytes that are not a whole copy of this format.
bool ServerListFromBytes(const QByteArray& bytes, icq::TSsiList& list);

// An empty list when there is no file or it is damaged.
icq::TSsiList LoadServerList(const QString& dataDir);
[[nodiscard]] TFileStatus SaveServerList(const QString& dataDir, const icq::TSsiList& list);

}  // namespace velmo
