// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactsFile.h"

#include "app/QtText.h"

#include "app/DamagedFile.h"
#include "app/RecordChecks.h"
#include "app/SideSettings.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

namespace velmo {
namespace texts {
const char* const kWrongSize = QT_TRANSLATE_NOOP("Velmo", "olcusu %1 bayt, qeydlere bolunmur");
const char* const kInRecord = QT_TRANSLATE_NOOP("Velmo", "qeyd %1, %2");
const char* const kKept = QT_TRANSLATE_NOOP("Velmo", "Saglam elaqeler saxlanildi: %1.");
}  // namespace texts

namespace {

TFileError ErrorOf(const QFileDevice& file) {
  return TFileError{file.fileName(), file.errorString()};
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The records of the file that pass their checks. A file that is not
// whole sound records is moved aside and the sound ones written back in
// its place; `damage` then tells the user. A damaged file that cannot be
// moved is an error: nothing of it is used or written over. Empty when the
// file is missing.
TFileStatus ReadSoundRecords(const QString& path, QByteArray& bytes, TFileStatus& damage) {
  bytes.clear();
  damage.reset();
  QFile file(path);
  if (!file.exists()) {
    if (QFileInfo(QFileInfo(path).path()).isDir()) return std::nullopt;
    return FileErrorOf(path, ENOENT);
  }
  if (!file.open(QIODevice::ReadOnly)) return ErrorOf(file);
  const QByteArray stored = file.readAll();
  if (file.error() != QFileDevice::NoError) return ErrorOf(file);
  file.close();

  // Each record stands alone, so a damaged one costs only itself; a wrong
  // length shows a torn or foreign file, whose records are checked alike.
  QString fault;
  if (stored.size() % TContactRec::kSize != 0) fault = T(texts::kWrongSize).arg(stored.size());
  int kept = 0;
  bytes.reserve(stored.size());
  for (qsizetype at = 0; at + TContactRec::kSize <= stored.size(); at += TContactRec::kSize) {
    const QString recordFault = ContactRecordFault(stored.constData() + at);
    if (recordFault.isEmpty()) {
      bytes.append(stored.constData() + at, TContactRec::kSize);
      if (ContactRecUin(stored.constData() + at) != 0) ++kept;
    } else if (fault.isEmpty()) {
      fault = T(texts::kInRecord).arg(at / TContactRec::kSize + 1).arg(recordFault);
    }
  }
  if (fault.isEmpty()) return std::nullopt;

  const TFileError notice = SetAsideDamaged(path, fault, T(texts::kKept).arg(kept));
  if (QFile::exists(path)) {
    // Not moved: nothing is written over it, nothing of it is used.
    bytes.clear();
    return notice;
  }
  damage = notice;
  return ReplaceFile(path, bytes);
}

// The slot holding `uin`, or -1.
qsizetype FindSlot(const QByteArray& bytes, std::uint32_t uin) {
  for (qsizetype at = 0; at + TContactRec::kSize <= bytes.size(); at += TContactRec::kSize)
    if (ContactRecUin(bytes.constData() + at) == uin) return at / TContactRec::kSize;
  return -1;
}

void PutSlot(QByteArray& bytes, qsizetype index, const TContactRec& rec) {
  const QByteArray record = ContactRecToBytes(rec);
  if (index < 0)
    bytes += record;
  else
    bytes.replace(index * TContactRec::kSize, TContactRec::kSize, record);
}

// The nick as the record gives it back: Windows-1251, cut to its field.
std::string RecordFormOf(const std::string& nick) {
  TContactRec probe;
  probe.Nick = nick;
  return ContactRecFromBytes(ContactRecToBytes(probe).constData()).Nick;
}

// A nick the record cannot hold whole is kept in the side settings. An entry
// is taken only while the record still holds its form, so a record changed
// behind our back wins over a stale entry.
void TakeWholeNicks(const QString& dataDir, std::vector<TContactRec>& contacts) {
  const std::map<std::uint32_t, QString> nicks = TSideSettings(dataDir).Nicks();
  for (TContactRec& rec : contacts) {
    const auto found = nicks.find(rec.UIN);
    if (found == nicks.end()) continue;
    const std::string whole = found->second.toStdString();
    if (!whole.empty() && RecordFormOf(whole) == rec.Nick) rec.Nick = whole;
  }
}

TFileStatus KeepWholeNick(const QString& dataDir, std::uint32_t uin, const std::string& nick) {
  TSideSettings side(dataDir);
  if (RecordFormOf(nick) != nick) {
    side.SetNick(uin, QString::fromStdString(nick));
  } else if (!side.Nick(uin).isEmpty()) {
    side.RemoveNick(uin);
  } else {
    return std::nullopt;
  }
  return side.Save();
}

}  // namespace

QString ContactsFilePath(const QString& dataDir) {
  return dataDir + QStringLiteral("/contacts.dat");
}

TFileStatus LoadContacts(const QString& dataDir, std::vector<TContactRec>& contacts) {
  contacts.clear();
  const QString path = ContactsFilePath(dataDir);
  QFile file(path);
  if (!file.exists()) {
    // Made empty, for the owner only.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) return ErrorOf(file);
    return std::nullopt;
  }
  QByteArray bytes;
  TFileStatus damage;
  if (TFileStatus error = ReadSoundRecords(path, bytes, damage)) return error;
  contacts.reserve(bytes.size() / TContactRec::kSize);
  for (qsizetype at = 0; at + TContactRec::kSize <= bytes.size(); at += TContactRec::kSize) {
    if (ContactRecUin(bytes.constData() + at) != 0)
      contacts.push_back(ContactRecFromBytes(bytes.constData() + at));
  }
  TakeWholeNicks(dataDir, contacts);
  return damage;
}

TFileStatus SaveContact(const QString& dataDir, std::uint32_t uin, const TContactRec& rec) {
  const QString path = ContactsFilePath(dataDir);
  if (uin == 0)
    return TFileError{path, QCoreApplication::translate("Velmo", "UIN 0 cannot be stored")};
  QByteArray bytes;
  TFileStatus damage;
  if (TFileStatus error = ReadSoundRecords(path, bytes, damage)) return error;
  TContactRec stored = rec;
  stored.UIN = uin;
  stored.Status = TContactRec::kOffline;
  PutSlot(bytes, FindSlot(bytes, uin), stored);
  // The contact first, its whole nick after: a stop between the two keeps
  // the contact, and a side entry that does not match its record is never
  // taken, so the nick shown is always the record's or its whole form.
  if (TFileStatus error = ReplaceFile(path, bytes)) return error;
  if (TFileStatus error = KeepWholeNick(dataDir, uin, rec.Nick)) return error;
  return damage;
}

TFileStatus DeleteContact(const QString& dataDir, std::uint32_t uin) {
  if (uin == 0) return std::nullopt;  // deleted slots are already clear
  const QString path = ContactsFilePath(dataDir);
  QByteArray bytes;
  TFileStatus damage;
  if (TFileStatus error = ReadSoundRecords(path, bytes, damage)) return error;
  const qsizetype slot = FindSlot(bytes, uin);
  if (slot < 0) return damage;
  PutSlot(bytes, slot, TContactRec{});
  if (TFileStatus error = ReplaceFile(path, bytes)) return error;
  if (TFileStatus error = KeepWholeNick(dataDir, uin, {})) return error;
  return damage;
}

}  // namespace velmo
