// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServerListFile.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

namespace velmo {

namespace {

constexpr quint32 kMagic = 0x56534C31;  // "VSL1"
// More items than any server keeps: a count past it is damage.
constexpr quint32 kMostItems = 0x10000;

// Raw and Text copy with an explicit size, so zero bytes inside a field survive the round trip.
QByteArray Raw(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Text(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The field order here must match TakeItem exactly. Privacy goes as qint32, and the member and TLV
// lists each follow their own count.
void PutItem(QDataStream& out, const icq::TSsiItem& item) {
  out << Raw(item.Name) << item.GroupID << item.ItemID << item.ItemType << Raw(item.Nick)
      << Raw(item.SMSNumber) << Raw(item.Comment) << item.AwaitingAuth << item.HasMembers
      << static_cast<qint32>(item.Privacy) << static_cast<quint32>(item.Members.size());
  for (const std::uint16_t id : item.Members) out << id;
  out << static_cast<quint32>(item.OtherTlvs.size());
  for (const icq::TSsiTlv& tlv : item.OtherTlvs) out << tlv.Type << Raw(tlv.Value);
}

bool TakeItem(QDataStream& in, icq::TSsiItem& item) {
  QByteArray name, nick, sms, comment;
  qint32 privacy = -1;
  quint32 members = 0;
  in >> name >> item.GroupID >> item.ItemID >> item.ItemType >> nick >> sms >> comment >>
      item.AwaitingAuth >> item.HasMembers >> privacy >> members;
  // Counts are checked before the loops, so a damaged count cannot make a loop run billions of
  // times.
  if (in.status() != QDataStream::Ok || members > kMostItems) return false;
  item.Name = Text(name);
  item.Nick = Text(nick);
  item.SMSNumber = Text(sms);
  item.Comment = Text(comment);
  item.Privacy = privacy;
  // The loop stops at the first failed read. The status checks after the loop then reject the
  // item.
  for (quint32 i = 0; i < members && in.status() == QDataStream::Ok; ++i) {
    std::uint16_t id = 0;
    in >> id;
    item.Members.push_back(id);
  }
  quint32 tlvs = 0;
  in >> tlvs;
  if (in.status() != QDataStream::Ok || tlvs > kMostItems) return false;
  for (quint32 i = 0; i < tlvs && in.status() == QDataStream::Ok; ++i) {
    icq::TSsiTlv tlv;
    QByteArray value;
    in >> tlv.Type >> value;
    tlv.Value = Text(value);
    item.OtherTlvs.push_back(std::move(tlv));
  }
  return in.status() == QDataStream::Ok;
}

}  // namespace

QString ServerListFilePath(const QString& dataDir) {
  return dataDir + QStringLiteral("/serverlist.dat");
}

QByteArray ServerListToBytes(const icq::TSsiList& list) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // Both sides fix the stream version, so the byte layout does not follow the Qt version in use.
  out.setVersion(QDataStream::Qt_6_0);
  out << kMagic << list.UIN << list.Changed << static_cast<quint32>(list.Items.size());
  for (const icq::TSsiItem& item : list.Items) PutItem(out, item);
  return bytes;
}

// The list is read into a local and moved into `list` only on full success, so any failure leaves
// the caller's list untouched.
bool ServerListFromBytes(const QByteArray& bytes, icq::TSsiList& list) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, count = 0;
  icq::TSsiList read;
  in >> magic >> read.UIN >> read.Changed >> count;
  if (in.status() != QDataStream::Ok || magic != kMagic || count > kMostItems) return false;
  for (quint32 i = 0; i < count; ++i) {
    icq::TSsiItem item;
    if (!TakeItem(in, item)) return false;
    read.Items.push_back(std::move(item));
  }
  // Bytes left after the last item mean damage, and the whole file is rejected.
  if (!in.atEnd()) return false;
  list = std::move(read);
  return true;
}

// A missing, unreadable or rejected file gives a default, empty list.
icq::TSsiList LoadServerList(const QString& dataDir) {
  QFile file(ServerListFilePath(dataDir));
  icq::TSsiList list;
  if (!file.open(QIODevice::ReadOnly) || !ServerListFromBytes(file.readAll(), list)) return {};
  return list;
}

// The list is serialized in full and written through ReplaceFile, whose status is returned.
TFileStatus SaveServerList(const QString& dataDir, const icq::TSsiList& list) {
  return ReplaceFile(ServerListFilePath(dataDir), ServerListToBytes(list));
}

}  // namespace velmo
