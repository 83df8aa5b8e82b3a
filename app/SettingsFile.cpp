// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "app/QtText.h"

#include "app/DamagedFile.h"
#include "app/RecordChecks.h"
#include "app/SideSettings.h"

#include <QFile>
#include <cstring>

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

// What the record gives back of each text.
TSettingsRec RecordForm(const TSettingsRec& rec) {
  return SettingsRecFromBytes(SettingsRecToBytes(rec).constData());
}

// The whole password is kept scrambled, as the record keeps its own, and in
// base64, as the INI file holds text.
bool IsPassword(const TSettingsTextField& field) {
  return std::strcmp(field.Name, "Password") == 0;
}

QString SideFormOf(const TSettingsTextField& field, const std::string& text) {
  if (!IsPassword(field)) return QString::fromStdString(text);
  return QString::fromLatin1(QByteArray::fromStdString(ScramblePassword(text)).toBase64());
}

std::string TextOfSideForm(const TSettingsTextField& field, const QString& stored) {
  if (!IsPassword(field)) return stored.toStdString();
  return UnscramblePassword(QByteArray::fromBase64(stored.toLatin1()).toStdString());
}

// A text the record cannot hold whole (a letter Windows-1251 lacks, or too
// long) is kept whole in the side settings. A copy is taken only while the
// record still holds its form, so a record changed behind our back, or by
// an older copy of the program, wins over a stale copy.
void TakeWholeTexts(const QString& dataDir, TSettingsRec& rec) {
  const TSideSettings side(dataDir);
  for (const TSettingsTextField& field : SettingsTextFields()) {
    const QString stored = side.SettingsText(QString::fromLatin1(field.Name));
    if (stored.isEmpty()) continue;
    TSettingsRec probe = rec;
    field.Of(probe) = TextOfSideForm(field, stored);
    TSettingsRec probeStored = RecordForm(probe);
    if (field.Of(probeStored) == field.Of(rec)) field.Of(rec) = field.Of(probe);
  }
}

TFileStatus KeepWholeTexts(const QString& dataDir, const TSettingsRec& rec) {
  TSettingsRec whole = rec;
  TSettingsRec stored = RecordForm(rec);
  TSideSettings side(dataDir);
  bool changed = false;
  for (const TSettingsTextField& field : SettingsTextFields()) {
    const QString name = QString::fromLatin1(field.Name);
    const QString kept = side.SettingsText(name);
    if (field.Of(stored) != field.Of(whole)) {
      const QString sideForm = SideFormOf(field, field.Of(whole));
      if (kept == sideForm) continue;
      side.SetSettingsText(name, sideForm);
      changed = true;
    } else if (!kept.isEmpty()) {
      side.RemoveSettingsText(name);
      changed = true;
    }
  }
  return changed ? side.Save() : std::nullopt;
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
  TakeWholeTexts(dataDir, rec);
  return std::nullopt;
}

TFileStatus SaveSettings(const QString& dataDir, const TSettingsRec& rec) {
  // QSaveFile was seen to rename a file whose write had failed over the old
  // one; this replace never does.
  // The record first, its whole texts after: a stop between the two keeps
  // the record, and a copy that does not match it is never taken.
  if (TFileStatus error = ReplaceFile(SettingsFilePath(dataDir), SettingsRecToBytes(rec)))
    return error;
  return KeepWholeTexts(dataDir, rec);
}

}  // namespace velmo
