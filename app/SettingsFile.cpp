// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "app/QtText.h"

#include "app/DamagedFile.h"
#include "app/RecordChecks.h"

#include <QFile>

namespace velmo {
namespace texts {
const char* const kWrongSize = QT_TRANSLATE_NOOP("Velmo", "olcusu %1 bayt, qeydlere bolunmur");
const char* const kInRecord = QT_TRANSLATE_NOOP("Velmo", "qeyd %1, %2");
const char* const kDefaults = QT_TRANSLATE_NOOP("Velmo", "Ilkin xususiyyetler ishlenir.");
}  // namespace texts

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
  const QString path = SettingsFilePath(dataDir);
  QFile file(path);
  if (!file.exists()) {
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) return ErrorOf(file);
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) return ErrorOf(file);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return ErrorOf(file);
  file.close();
  // Saves replace the file whole, so anything but whole sound records is
  // damage: the file goes aside, unread, and the defaults hold.
  QString fault;
  if (bytes.size() % TSettingsRec::kSize != 0) fault = T(texts::kWrongSize).arg(bytes.size());
  for (qsizetype at = 0; fault.isEmpty() && at < bytes.size(); at += TSettingsRec::kSize) {
    fault = SettingsRecordFault(bytes.constData() + at);
    if (!fault.isEmpty()) fault = T(texts::kInRecord).arg(at / TSettingsRec::kSize + 1).arg(fault);
  }
  if (!fault.isEmpty()) return SetAsideDamaged(path, fault, T(texts::kDefaults));
  if (bytes.isEmpty()) return std::nullopt;
  rec = SettingsRecFromBytes(bytes.constData() + bytes.size() - TSettingsRec::kSize);
  return std::nullopt;
}

TFileStatus SaveSettings(const QString& dataDir, const TSettingsRec& rec) {
  // QSaveFile was seen to rename a file whose write had failed over the old
  // one; this replace never does.
  return ReplaceFile(SettingsFilePath(dataDir), SettingsRecToBytes(rec));
}

}  // namespace velmo
