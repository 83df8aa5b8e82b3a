// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact-list row: its caption is the UIN text and it holds the eleven
// sub-items (status, addresses, client details, nick, idle minutes).

#include "app/ContactRec.h"
#include "app/NickOrder.h"

#include <QListWidgetItem>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QListWidget;

namespace velmo {

class TGroupRow;

enum TSubItem {
  SI_STATUS = 0,
  SI_INTERNAL_IP,
  SI_EXTERNAL_IP,
  SI_PORT,
  SI_PROTO_VER,
  SI_USER_CAPS,
  SI_ONLINE_SINCE,
  SI_CLIENT,
  SI_MIRANDA_VERSION,
  SI_NICK,
  SI_IDLE,
  SI_COUNT
};

inline const QString kOfflineStatusText = QStringLiteral("4294967295");

// The sub-items are plain fields: a presence notice changes one string in
// place rather than round-tripping the whole row through a QVariant.
class TContactRow final : public QListWidgetItem {
 public:
  static constexpr int kType = QListWidgetItem::UserType + 1;

  // Missing sub-items are empty.
  TContactRow(const QString& uinText, const QStringList& subItems);
  ~TContactRow() override;

  const QString& Uin() const { return FUin; }
  const QString& SubItem(TSubItem index) const { return FSubItems[index]; }
  // False when the row already held `value`.
  bool SetSubItem(TSubItem index, const QString& value);

  // The header of its group; null while it is in none.
  TGroupRow* Group() const { return FGroup; }
  void SetGroup(TGroupRow* group) { FGroup = group; }
  // Its status is not offline.
  bool Online() const;
  // Online() as the row was last put in its place: the list's order goes by
  // it, so rows whose status changed since keep the list sorted until they
  // move.
  bool PlacedOnline() const { return FPlacedOnline; }
  void SetPlacedOnline(bool online) { FPlacedOnline = online; }
  // The nick as shown (the UIN text without one), for sorting: made once
  // per nick, since a sort compares each row many times.
  const TNickKey& NickKey() const;

  bool operator<(const QListWidgetItem& other) const override;

 private:
  QString FUin;
  std::array<QString, SI_COUNT> FSubItems;
  TGroupRow* FGroup = nullptr;
  bool FPlacedOnline = false;
  mutable TNickKey FNickKey;
};

// Sub-items of a stored record; the nick comes out of the engine's code page.
QStringList SubItemsOf(const TContactRec& rec);
// A row of a contact known only by its UIN: offline, nick = UIN text.
QStringList SubItemsOfUin(const QString& uinText);

// The contact row an item is, or null for any other item.
const TContactRow* AsContactRow(const QListWidgetItem* item);
TContactRow* AsContactRow(QListWidgetItem* item);

TContactRow* AddContactRow(QListWidget& list, const QString& uinText, const QStringList& subItems);
// Empty for an item that is not a contact row.
const QString& SubItem(const QListWidgetItem& row, TSubItem index);
// False when nothing changed (or the item is not a contact row).
bool SetSubItem(QListWidgetItem& row, TSubItem index, const QString& value);
// The UIN text of a row, also while its caption shows the nick for renaming.
const QString& RowUin(const QListWidgetItem& row);
// The row's status; offline when the text is not a number.
std::uint32_t RowStatus(const QListWidgetItem& row);

// Takes a row out of the list and frees it.
void RemoveContactRow(QListWidget& list, QListWidgetItem* row);

// The record to store for a row: offline status, strings cut by the file.
TContactRec ContactRecOf(const QListWidgetItem& row);

}  // namespace velmo
