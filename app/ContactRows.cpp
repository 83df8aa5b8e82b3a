// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactRows.h"

#include "app/GroupRow.h"
#include "app/NickOrder.h"
#include "app/TextBridge.h"

#include <QListWidget>

namespace velmo {
namespace {

QString Number(std::uint64_t value) { return QString::number(value); }

const QString kNoText;

}  // namespace

TContactRow::TContactRow(const QString& uinText, const QStringList& subItems)
    : QListWidgetItem(uinText, nullptr, kType), FUin(uinText) {
  for (int i = 0; i < SI_COUNT && i < subItems.size(); ++i) FSubItems[i] = subItems[i];
}

// Deleted while still listed, it leaves the list while its UIN is there for
// the list's index to see.
TContactRow::~TContactRow() {
  if (QListWidget* list = listWidget()) list->takeItem(list->row(this));
}

bool TContactRow::SetSubItem(TSubItem index, const QString& value) {
  if (FSubItems[index] == value) return false;
  FSubItems[index] = value;
  if (index == SI_NICK) FNickKey = {};
  return true;
}

bool TContactRow::Online() const { return RowStatus(*this) != TContactRec::kOffline; }

const TNickKey& TContactRow::NickKey() const {
  if (FNickKey.IsNull()) {
    const QString& nick = FSubItems[SI_NICK];
    FNickKey = TNickOrder::ForWindows().Key(nick.isEmpty() ? FUin : nick);
  }
  return FNickKey;
}

bool TContactRow::operator<(const QListWidgetItem& other) const {
  return ListOrderLess(*this, other);
}

const TContactRow* AsContactRow(const QListWidgetItem* item) {
  return item && item->type() == TContactRow::kType ? static_cast<const TContactRow*>(item)
                                                    : nullptr;
}

TContactRow* AsContactRow(QListWidgetItem* item) {
  return item && item->type() == TContactRow::kType ? static_cast<TContactRow*>(item) : nullptr;
}

QStringList SubItemsOf(const TContactRec& rec) {
  QStringList sub;
  sub << Number(rec.Status) << QString::fromStdString(rec.InternalIP)
      << QString::fromStdString(rec.ExternalIP) << Number(rec.Port) << Number(rec.ProtoVer)
      << Number(rec.UserCaps) << QString::number(rec.OnlineSince, 'g', 15) << Number(rec.Client)
      << Number(rec.MirandaVersion) << FromUtf8(rec.Nick) << QStringLiteral("0");
  return sub;
}

QStringList SubItemsOfUin(const QString& uinText) {
  QStringList sub;
  for (int i = 0; i < SI_COUNT; ++i) sub << QStringLiteral("0");
  sub[SI_STATUS] = kOfflineStatusText;
  sub[SI_INTERNAL_IP].clear();
  sub[SI_EXTERNAL_IP].clear();
  sub[SI_NICK] = uinText;
  return sub;
}

TContactRow* AddContactRow(QListWidget& list, const QString& uinText, const QStringList& subItems) {
  auto* row = new TContactRow(uinText, subItems);
  list.addItem(row);
  return row;
}

const QString& SubItem(const QListWidgetItem& row, TSubItem index) {
  const TContactRow* contact = AsContactRow(&row);
  return contact ? contact->SubItem(index) : kNoText;
}

bool SetSubItem(QListWidgetItem& row, TSubItem index, const QString& value) {
  TContactRow* contact = AsContactRow(&row);
  return contact && contact->SetSubItem(index, value);
}

const QString& RowUin(const QListWidgetItem& row) {
  const TContactRow* contact = AsContactRow(&row);
  return contact ? contact->Uin() : kNoText;
}

std::uint32_t RowStatus(const QListWidgetItem& row) {
  bool ok = false;
  const std::uint32_t status = SubItem(row, SI_STATUS).toUInt(&ok);
  return ok ? status : TContactRec::kOffline;
}

void RemoveContactRow(QListWidget& list, QListWidgetItem* row) {
  delete list.takeItem(list.row(row));
}

TContactRec ContactRecOf(const QListWidgetItem& row) {
  TContactRec rec;
  rec.UIN = RowUin(row).toUInt();
  rec.Status = TContactRec::kOffline;
  rec.InternalIP = SubItem(row, SI_INTERNAL_IP).toStdString();
  rec.ExternalIP = SubItem(row, SI_EXTERNAL_IP).toStdString();
  rec.Port = static_cast<std::uint16_t>(SubItem(row, SI_PORT).toUInt());
  rec.ProtoVer = static_cast<std::uint8_t>(SubItem(row, SI_PROTO_VER).toUInt());
  rec.UserCaps = static_cast<std::uint8_t>(SubItem(row, SI_USER_CAPS).toUInt());
  rec.OnlineSince = SubItem(row, SI_ONLINE_SINCE).toDouble();
  rec.Client = SubItem(row, SI_CLIENT).toUInt();
  rec.MirandaVersion = SubItem(row, SI_MIRANDA_VERSION).toUInt();
  rec.Nick = ToUtf8(SubItem(row, SI_NICK));
  return rec;
}

}  // namespace velmo
