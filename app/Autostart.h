// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting with the desktop session: an entry in the user's autostart
// directory, $XDG_CONFIG_HOME/autostart/velmo.desktop, that the session
// runs at log-in.

#include <QString>

namespace velmo {

QString AutostartEntryPath();

// Whether the entry is there and not switched off: desktops' own settings
// switch an entry off with Hidden=true or X-GNOME-Autostart-enabled=false.
bool IsAutostartEnabled();

// Writes the entry, starting `program` (an absolute path), or removes it.
// On failure returns false and sets `error` to a message for the user.
bool SetAutostartEnabled(bool enabled, const QString& program, QString& error);

// `program` as the Exec key of a desktop entry spells it.
QString DesktopExecValue(const QString& program);

}  // namespace velmo
