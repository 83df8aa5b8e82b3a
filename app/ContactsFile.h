// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "contacts.dat" in the data directory: TContactRec records, no header.
// Removing a contact clears its slot; slots are never reused and
// the file never shrinks, so a re-added contact is appended at the end.
// Every change replaces the file whole, owner-only, through a temporary file.
// A nick the record cannot hold whole (a letter Windows-1251 lacks, or too
// long) is also kept whole in the side settings and read back from there.

#include "app/ContactRec.h"
#include "app/FileError.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace velmo {

QString ContactsFilePath(const QString& dataDir);

// The live records in file order (deleted slots skipped). A missing file is
// created empty. A file that is not whole sound records (DamagedFile.h) is
// moved aside, its sound records written back and loaded, and the returned
// error tells the user; saving and deleting do the same first.
[[nodiscard]] TFileStatus LoadContacts(const QString& dataDir, std::vector<TContactRec>& contacts);

// Overwrites the record with this UIN in place, or appends one. The record
// is stored under `uin` and with the offline status. UIN 0 is refused: it
// marks deleted slots.
[[nodiscard]] TFileStatus SaveContact(const QString& dataDir, std::uint32_t uin,
                                      const TContactRec& rec);

// Clears the record with this UIN (zero UIN, offline status, empty fields);
// writes nothing when there is none.
[[nodiscard]] TFileStatus DeleteContact(const QString& dataDir, std::uint32_t uin);

}  // namespace velmo
