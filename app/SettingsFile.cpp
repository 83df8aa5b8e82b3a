// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include <QFile>

namespace velmo {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

TFileError ErrorOf(const QFileDevice& file) {
  return TFileError{file.fileName(), file.errorString()};
}

}  // namespace

QString SettingsFilePath(const QString& dataDir) {
  return dataDir + QStringLiteral("/settings.dat");
}

TFileStatus LoadSettings(const QString& dataDir, TSettingsRec& rec) {
  rec = TSettingsRec{};
  QFile file(SettingsFilePath(dataDir));
  if (!file.exists()) {
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) return ErrorOf(file);
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) return ErrorOf(file);
  // A trailing partial record is not a record; the last whole one counts.
  const qint64 records = file.size() / TSettingsRec::kSize;
  if (records == 0) return std::nullopt;
  if (!file.seek((records - 1) * TSettingsRec::kSize)) return ErrorOf(file);
  const QByteArray bytes = file.read(TSettingsRec::kSize);
  if (bytes.size() != TSettingsRec::kSize) {
    TFileError error = ErrorOf(file);
    if (file.error() == QFileDevice::NoError) error.Reason = QStringLiteral("Short read");
    return error;
  }
  rec = SettingsRecFromBytes(bytes.constData());
  return std::nullopt;
}

TFileStatus SaveSettings(const QString& dataDir, const TSettingsRec& rec) {
  // QSaveFile was seen to rename a file whose write had failed over the old
  // one; this replace never does.
  return ReplaceFile(SettingsFilePath(dataDir), SettingsRecToBytes(rec));
}

}  // namespace velmo
