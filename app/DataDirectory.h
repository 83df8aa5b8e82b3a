// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps settings.dat, contacts.dat and History/.

#include "app/FileError.h"

#include <QString>

namespace velmo {

// The executable's directory when it is a writable directory, otherwise the
// per-user application data directory (created when missing).
QString ChooseDataDirectory(const QString& executableDir);

// The per-user application data directory, created when missing. An
// installed copy always keeps its files here, even when its bin/ happens to
// be writable (root, or a private prefix).
QString PerUserDataDirectory();

// Makes the data directory and History/ owner-only (0700) and the program's
// files in them 0600: settings.dat, contacts.dat, velmo.ini and every file in
// History/. Only what the user owns is changed; a symbolic link is never
// followed, so nothing outside the directory is touched. The first failure
// is told; the rest are still repaired.
[[nodiscard]] TFileStatus SecureDataDirectory(const QString& dataDir);

}  // namespace velmo
