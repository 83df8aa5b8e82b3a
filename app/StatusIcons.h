// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight status icons, kept in "Icons/icons.rcc" beside the executable
// under their resource numbers, and the status-to-icon mapping.

#include "app/FileError.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace velmo {

// Resource number of each icon, in the order of the icon list.
inline constexpr std::array<int, 8> kStatusIconNumbers = {104, 128, 158, 131, 130, 105, 159, 129};

// Positions in the icon list.
enum TStatusIcon {
  ICON_ONLINE = 0,
  ICON_AWAY = 1,
  ICON_DND = 2,
  ICON_NA = 3,
  ICON_INVISIBLE = 4,
  ICON_OFFLINE = 5,
  ICON_OCCUPIED = 6,
  ICON_FFC = 7,
  // Not in the file: drawn by ConnectingIcon and kept after the eight.
  ICON_CONNECTING = 8,
};

// The icon of a normalised status code; unknown codes and offline give
// ICON_OFFLINE.
TStatusIcon StatusIconIndex(std::uint32_t normalizedStatus);

// The icon shown while signing on: the offline icon, faded, with three dots
// of progress, so that it never passes for a status reached.
QIcon ConnectingIcon(const QIcon& offline);

// Path of the icon file for an executable in `executableDir`.
QString StatusIconFilePath(const QString& executableDir);

// The icon file beside the executable, else the installed one in the shared
// data directory; the one beside the executable when neither exists, so
// that the error names it.
QString FindStatusIconFile(const QString& executableDir);

// Whether the icons lie beside the executable: a copy run from its build
// or unpacked directory rather than an installed one.
bool StatusIconsBesideExecutable(const QString& executableDir);

// Loads the eight icons in list order. Fails, naming the file, when the file
// cannot be opened or lacks an icon; the caller then shows its message box
// and ends the program. Needs a QGuiApplication.
[[nodiscard]] TFileStatus LoadStatusIcons(const QString& iconFilePath, QList<QIcon>& icons);

}  // namespace velmo
