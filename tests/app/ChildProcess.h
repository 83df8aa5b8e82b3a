// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helper programs a test starts and stops itself (Xvfb, dbus-daemon).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace apptest {

// Starts `program`, which prints one line (a display number or a bus
// address) when it is ready; empty when it did not within 15 s.
inline QString StartAndReadLine(QProcess& process, const QString& program,
                                const QStringList& args) {
  process.start(program, args);
  if (!process.waitForStarted(5000)) return {};
  while (!process.canReadLine()) {
    if (!process.waitForReadyRead(15000)) return {};
  }
  return QString::fromLocal8Bit(process.readLine()).trimmed();
}

inline void Stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

}  // namespace apptest
