// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "settings.dat" in the data directory: a file of TSettingsRec records.
// A text the record cannot hold whole (a letter Windows-1251 lacks, or too
// long) is also kept whole in the side settings and read back from there.

#include "app/FileError.h"
#include "app/SettingsRec.h"

#include <QString>

namespace velmo {

QString SettingsFilePath(const QString& dataDir);

// The last record in the file, or the defaults when the file is empty or
// missing (a missing file is created empty, owner-only). A file that is not
// whole sound records is moved aside (DamagedFile.h) and the error tells
// the user so. On failure `rec` holds the defaults.
[[nodiscard]] TFileStatus LoadSettings(const QString& dataDir, TSettingsRec& rec);

// Replaces the file with this one record, readable by the owner only. The
// file is written aside and renamed over the old one, so a failed save
// leaves the previous settings intact.
[[nodiscard]] TFileStatus SaveSettings(const QString& dataDir, const TSettingsRec& rec);

}  // namespace velmo
