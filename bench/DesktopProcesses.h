// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The processes bench_app_footprint measures and runs them in: an X server
// (Xvfb) and a session bus of its own, the programs started on them, and
// what /proc tells of a running program.

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// Starts `program`, which prints one line (a display number or a bus
// address) once ready; empty when it did not within 15 s.
inline QString StartAndReadLine(QProcess& process, const QString& program,
                                const QStringList& args) {
  process.start(program, args);
  if (!process.waitForStarted(5000)) return {};
  while (!process.canReadLine())
    if (!process.waitForReadyRead(15000)) return {};
  return QString::fromLocal8Bit(process.readLine()).trimmed();
}

inline void StopProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

// Xvfb and a session bus that activates no services (no keyring or
// accessibility daemon starts behind the measurement).
class TDesktop {
 public:
  TDesktop() {
    FDisplay = StartAndReadLine(
        FX, QStringLiteral("Xvfb"),
        {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    if (!FDisplay.isEmpty()) FDisplay.prepend(u':');
    const QString config = FDir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
        "<auth>EXTERNAL</auth><policy context=\"default\">"
        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    FBusAddress = StartAndReadLine(FBus, QStringLiteral("dbus-daemon"),
                                   {"--config-file=" + config, "--nofork", "--print-address=1"});
  }
  ~TDesktop() {
    StopProcess(FBus);
    StopProcess(FX);
  }
  bool Ready() const { return !FDisplay.isEmpty() && !FBusAddress.isEmpty(); }
  const QString& Display() const { return FDisplay; }

  // The environment of a program shown on this desktop.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FDisplay);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBusAddress);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
  }

 private:
  QTemporaryDir FDir;
  QProcess FX, FBus;
  QString FDisplay, FBusAddress;
};

// The directory of the running benchmark program.
inline QString OwnDirectory() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  const QString path = QString::fromLocal8Bit(self, n > 0 ? static_cast<int>(n) : 0);
  return path.left(path.lastIndexOf(u'/'));
}

// A line of /proc/<pid>/status in kB ("VmRSS", "RssAnon", ...); -1 when absent.
inline double StatusKilobytes(qint64 pid, const char* field) {
  QFile file(QStringLiteral("/proc/%1/status").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray prefix = QByteArray(field) + ':';
  for (const QByteArray& line : file.readAll().split('\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ')[0].toDouble();
  return -1;
}

// Resident kilobytes of the process's mappings of one file (its own
// executable, say): code and data pages, shared or not.
inline double MappedFileKilobytes(qint64 pid, const QString& path) {
  QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray wanted = QFile::encodeName(QFileInfo(path).canonicalFilePath());
  bool inFile = false;
  double kilobytes = 0;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // A mapping's header: "start-end perms offset dev inode [path]".
    if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
      inFile = fields.size() >= 6 && fields[5] == wanted;
    else if (inFile && fields.size() >= 2 && fields[0] == "Rss:")
      kilobytes += fields[1].toDouble();
  }
  return kilobytes;
}

// User and system CPU ticks of a process so far.
inline long long CpuTicks(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray stat = file.readAll();
  // The fields after the command name, which may hold spaces.
  const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  return f.size() > 12 ? f[11].toLongLong() + f[12].toLongLong() : -1;
}

// Waits until the process has used no CPU for `quietMs` (at most
// `seconds`): the work it was handed is done.
inline bool WaitQuiet(qint64 pid, int seconds, int quietMs = 500) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  long long last = CpuTicks(pid);
  int still = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long long now = CpuTicks(pid);
    if (now < 0) return false;
    still = now == last ? still + 1 : 0;
    last = now;
    if (still * 100 >= quietMs) return true;
  }
  return false;
}

// The files a running process has mapped (its executable, libraries,
// plugins, fonts).
inline QStringList MappedFiles(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/maps").arg(pid));
  QSet<QString> files;
  if (file.open(QIODevice::ReadOnly))
    for (const QByteArray& line : file.readAll().split('\n')) {
      const int slash = line.indexOf(" /");
      if (slash > 0) files.insert(QString::fromLocal8Bit(line.mid(slash + 1)));
    }
  return files.values();
}

// Drops the cached pages of `files` that no running process maps, so the
// next start reads them again (the cache of the whole machine is not
// ours to drop).
inline void EvictFromCache(const QStringList& files) {
  for (const QString& path : files) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
  }
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace bench
