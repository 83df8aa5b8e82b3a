#include "app/DataDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmo {

QString ChooseDataDirectory(const QString& executableDir) {
  const QFileInfo info(executableDir);
  if (info.isDir() && info.isWritable()) return info.absoluteFilePath();
  return PerUserDataDirectory();
}

QString PerUserDataDirectory() {
  const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(userDir);
  return userDir;
}

}  // namespace velmo
