// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop hands a program it starts so that the program's window
// may come to the front and the launch feedback (busy cursor, spinning task
// entry) ends: the X11 startup-notification id and the Wayland activation
// token. A later start passes them to the running copy, whose window is
// the one that appears.

#include <QByteArray>
#include <QString>

class QWidget;

namespace velmo {

struct TLaunchFeedback {
  QString StartupId;        // DESKTOP_STARTUP_ID
  QString ActivationToken;  // XDG_ACTIVATION_TOKEN

  bool operator==(const TLaunchFeedback&) const = default;
};

// Both values from the environment. Call it before the QApplication is
// made: the platform plugin takes them out of the environment.
TLaunchFeedback LaunchFeedbackFromEnvironment();

// Brings `window` to the front for a later start and ends that start's
// launch feedback: the token activates the window on Wayland, the
// "remove" message ends the startup notification on X11.
void BringToFrontForLaunch(QWidget& window, const TLaunchFeedback& feedback);

// The startup-notification message that ends the launch `startupId`,
// without its terminating NUL.
QByteArray StartupRemoveMessage(const QString& startupId);

}  // namespace velmo
