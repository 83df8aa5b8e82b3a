// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data file that failed its checks is never overwritten: it is renamed
// aside to "<name>.bad-<yyyyMMdd-hhmmss>", owner-only, and the user is told
// what happened and what the program kept.

#include "app/FileError.h"

#include <QString>

namespace velmo {

// Renames `path` aside. On success `movedTo` is the new path; on failure the
// file stays where it was and the error is returned.
TFileStatus MoveAside(const QString& path, QString& movedTo);

// Moves the damaged file aside and returns the notice for the user: the
// file, `fault`, where it went and `kept`. When it cannot be moved, the
// notice says so and why.
TFileError SetAsideDamaged(const QString& path, const QString& fault, const QString& kept);

}  // namespace velmo
