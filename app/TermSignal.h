// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the event loop on SIGTERM, SIGINT and SIGHUP, so that a session
// logout or a kill saves what the windows save when the program quits.

namespace velmo {

// Installs the handlers; call once, after the QCoreApplication exists.
void QuitOnTermSignals();

}  // namespace velmo
