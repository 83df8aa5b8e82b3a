#include "app/ContactsFile.h"

#include "app/SideSettings.h"

#include <QFile>
#include <optional>

namespace velmo {
namespace {

TFileError ErrorOf(const QFile& file) { return TFileError{file.fileName(), file.errorString()}; }

// One record into `buf`: its size when whole, 0 at the end of the file (a
// trailing partial record included), -1 on a read error.
qint64 ReadRecord(QFile& file, char (&buf)[TContactRec::kSize]) {
  const qint64 got = file.read(buf, TContactRec::kSize);
  if (got < 0) return -1;
  return got == TContactRec::kSize ? got : 0;
}

// Where a record goes: the slot holding `uin`, else just past the last
// whole record (which also overwrites a torn tail from an interrupted write).
struct TSlot {
  qint64 Index = 0;
  bool Found = false;
};

// Reads whole records from the start; nullopt on a read error.
std::optional<TSlot> FindSlot(QFile& file, std::uint32_t uin) {
  if (!file.seek(0)) return std::nullopt;
  TSlot slot;
  char buf[TContactRec::kSize];
  for (;;) {
    const qint64 got = ReadRecord(file, buf);
    if (got < 0) return std::nullopt;
    if (got == 0) return slot;
    if (ContactRecFromBytes(buf).UIN == uin) {
      slot.Found = true;
      return slot;
    }
    ++slot.Index;
  }
}

TFileStatus WriteSlot(QFile& file, qint64 index, const TContactRec& rec) {
  const QByteArray bytes = ContactRecToBytes(rec);
  if (!file.seek(index * TContactRec::kSize) || file.write(bytes) != bytes.size() || !file.flush())
    return ErrorOf(file);
  return std::nullopt;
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
  // ReadWrite creates the file when it is missing.
  const auto mode = file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite;
  if (!file.open(mode)) return ErrorOf(file);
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
  QFile file(ContactsFilePath(dataDir));
  if (uin == 0) return TFileError{file.fileName(), QStringLiteral("UIN 0 cannot be stored")};
  if (TFileStatus error = KeepWholeNick(dataDir, uin, rec.Nick)) return error;
  if (!file.open(QIODevice::ReadWrite)) return ErrorOf(file);
  const std::optional<TSlot> slot = FindSlot(file, uin);
  if (!slot) return ErrorOf(file);
  TContactRec stored = rec;
  stored.UIN = uin;
  stored.Status = TContactRec::kOffline;
  return WriteSlot(file, slot->Index, stored);
}

TFileStatus DeleteContact(const QString& dataDir, std::uint32_t uin) {
  if (uin == 0) return std::nullopt;  // deleted slots are already clear
  QFile file(ContactsFilePath(dataDir));
  if (!file.open(QIODevice::ReadWrite)) return ErrorOf(file);
  const std::optional<TSlot> slot = FindSlot(file, uin);
  if (!slot) return ErrorOf(file);
  if (!slot->Found) return std::nullopt;
  if (TFileStatus error = WriteSlot(file, slot->Index, TContactRec{})) return error;
  return KeepWholeNick(dataDir, uin, {});
}

}  // namespace velmo
