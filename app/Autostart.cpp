// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace velmo {
namespace {

// The value of `key` in the [Desktop Entry] group, or an empty string.
QString EntryValue(const QByteArray& entry, const QByteArray& key) {
  bool inGroup = false;
  for (const QByteArray& raw : entry.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) {
      inGroup = line == "[Desktop Entry]";
    } else if (inGroup && line.startsWith(key)) {
      const QByteArray rest = line.mid(key.size()).trimmed();
      if (rest.startsWith('=')) return QString::fromUtf8(rest.mid(1).trimmed());
    }
  }
  return {};
}

}  // namespace

QString AutostartEntryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/velmo.desktop");
}

bool IsAutostartEnabled() {
  QFile file(AutostartEntryPath());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray entry = file.readAll();
  return EntryValue(entry, "Hidden") != u"true" &&
         EntryValue(entry, "X-GNOME-Autostart-enabled") != u"false";
}

bool SetAutostartEnabled(bool enabled, const QString& program, QString& error) {
  const QString path = AutostartEntryPath();
  if (!enabled) {
    QFile file(path);
    if (!file.exists() || file.remove()) return true;
    error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  const QString dir = QFileInfo(path).path();
  if (!QDir().mkpath(dir)) {
    error = QCoreApplication::translate("Velmo", "%1: cannot create the directory").arg(dir);
    return false;
  }
  const QByteArray entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Velmo\n"
      "Comment=Chat with your contacts on the ICQ network\n"
      "Exec=" +
      DesktopExecValue(program).toUtf8() +
      "\n"
      "Icon=velmo\n"
      "Terminal=false\n"
      "X-GNOME-Autostart-enabled=true\n";
  // Written whole or not at all: the session must not meet half an entry.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(entry) == entry.size() && file.commit())
    return true;
  error = QStringLiteral("%1: %2").arg(path, file.errorString());
  return false;
}

QString DesktopExecValue(const QString& program) {
  // Field codes start with '%'; a literal one is doubled.
  QString arg = program;
  arg.replace(u'%', QStringLiteral("%%"));
  static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  const bool quote =
      std::any_of(arg.begin(), arg.end(), [](QChar c) { return kReserved.contains(c); });
  if (quote) {
    QString quoted;
    for (const QChar c : arg) {
      if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
      quoted += c;
    }
    arg = u'"' + quoted + u'"';
  }
  // The key's value is a string, in which a backslash is itself escaped
  // and a line break may not stand as it is.
  arg.replace(u'\\', QStringLiteral("\\\\"));
  arg.replace(u'\n', QStringLiteral("\\n"));
  arg.replace(u'\t', QStringLiteral("\\t"));
  arg.replace(u'\r', QStringLiteral("\\r"));
  return arg;
}

}  // namespace velmo
