// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactsFile.h"

#include "app/SideSettings.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

namespace velmo {
namespace {

TFileError ErrorOf(const QFileDevice& file) {
  return TFileError{file.fileName(), file.errorString()};
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// One record into `buf`: its size when whole, 0 at the end of the file (a
// trailing partial record included), -1 on a read error.
qint64 ReadRecord(QFile& file, char (&buf)[TContactRec::kSize]) {
  const qint64 got = file.read(buf, TContactRec::kSize);
  if (got < 0) return -1;
  return got == TContactRec::kSize ? got : 0;
}

// The whole records of the file, a torn tail from an interrupted write
// dropped; empty when the file is missing.
TFileStatus ReadWholeRecords(const QString& path, QByteArray& bytes) {
  bytes.clear();
  QFile file(path);
  if (!file.exists()) {
    if (QFileInfo(QFileInfo(path).path()).isDir()) return std::nullopt;
    return FileErrorOf(path, ENOENT);
  }
  if (!file.open(QIODevice::ReadOnly)) return ErrorOf(file);
  bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return ErrorOf(file);
  bytes.truncate(bytes.size() - bytes.size() % TContactRec::kSize);
  return std::nullopt;
}

// The slot holding `uin`, or -1.
qsizetype FindSlot(const QByteArray& bytes, std::uint32_t uin) {
  for (qsizetype at = 0; at + TContactRec::kSize <= bytes.size(); at += TContactRec::kSize)
    if (ContactRecFromBytes(bytes.constData() + at).UIN == uin) return at / TContactRec::kSize;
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
  const TSideSettings side(dataDir);
  for (TContactRec& rec : contacts) {
    const std::string whole = side.Nick(rec.UIN).toStdString();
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
  QFile file(ContactsFilePath(dataDir));
  if (!file.exists()) {
    // Made empty, for the owner only.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) return ErrorOf(file);
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) return ErrorOf(file);
  char buf[TContactRec::kSize];
  for (;;) {
    const qint64 got = ReadRecord(file, buf);
    if (got < 0) {
      contacts.clear();
      return ErrorOf(file);
    }
    if (got == 0) {
      TakeWholeNicks(dataDir, contacts);
      return std::nullopt;
    }
    TContactRec rec = ContactRecFromBytes(buf);
    if (rec.UIN != 0) contacts.push_back(std::move(rec));
  }
}

TFileStatus SaveContact(const QString& dataDir, std::uint32_t uin, const TContactRec& rec) {
  const QString path = ContactsFilePath(dataDir);
  if (uin == 0) return TFileError{path, QStringLiteral("UIN 0 cannot be stored")};
  QByteArray bytes;
  if (TFileStatus error = ReadWholeRecords(path, bytes)) return error;
  if (TFileStatus error = KeepWholeNick(dataDir, uin, rec.Nick)) return error;
  TContactRec stored = rec;
  stored.UIN = uin;
  stored.Status = TContactRec::kOffline;
  PutSlot(bytes, FindSlot(bytes, uin), stored);
  return ReplaceFile(path, bytes);
}

TFileStatus DeleteContact(const QString& dataDir, std::uint32_t uin) {
  if (uin == 0) return std::nullopt;  // deleted slots are already clear
  const QString path = ContactsFilePath(dataDir);
  QByteArray bytes;
  if (TFileStatus error = ReadWholeRecords(path, bytes)) return error;
  const qsizetype slot = FindSlot(bytes, uin);
  if (slot < 0) return std::nullopt;
  PutSlot(bytes, slot, TContactRec{});
  if (TFileStatus error = ReplaceFile(path, bytes)) return error;
  return KeepWholeNick(dataDir, uin, {});
}

}  // namespace velmo
