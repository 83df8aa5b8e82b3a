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
#include <memory>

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

// A thousand rows are resident all the time, so the numeric sub-items are
// kept as numbers and shown as text only when asked; a text that is not a
// number's own form (rare: a hand-edited file, a test) is kept as given.
class TContactRow final : public QListWidgetItem {
 public:
  static constexpr int kType = QListWidgetItem::UserType + 1;

  // Missing sub-items are empty.
  TContactRow(const QString& uinText, const QStringList& subItems);
  TContactRow(const QString& uinText, const TContactRec& rec);
  ~TContactRow() override;

  const QString& Uin() const { return FUin; }
  QString SubItem(TSubItem index) const;
  // False when the row already held `value`.
  bool SetSubItem(TSubItem index, const QString& value);
  // The same as setting the number's text, without making it.
  bool SetNumber(TSubItem index, std::uint32_t value);
  // Offline when the status text is not a number.
  std::uint32_t Status() const;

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

  // The record to store: offline status, strings cut by the file.
  TContactRec Record() const;

 private:
  using TMask = std::uint16_t;
  static TMask Bit(TSubItem index) { return static_cast<TMask>(1u << index); }
  bool Blank(TSubItem index) const { return FBlank & Bit(index); }
  bool Odd(TSubItem index) const { return FOddMask & Bit(index); }
  // The number a sub-item's text reads as, the way the file stores it.
  std::uint32_t UInt(TSubItem index) const;
  bool SetValue(TSubItem index, std::uint32_t value);
  bool SetOnlineSince(double value);
  bool SetOdd(TSubItem index, const QString& text);
  bool SetBlank(TSubItem index);
  void DropOdd(TSubItem index);

  QString FUin;
  QString FNick;
  // Texts that are no number's own form, by sub-item; made on first need.
  std::unique_ptr<std::array<QString, SI_COUNT>> FOdd;
  TGroupRow* FGroup = nullptr;
  mutable TNickKey FNickKey;
  double FOnlineSince = 0;
  // By sub-item; an address packs its four parts, first part highest.
  std::array<std::uint32_t, SI_COUNT> FNumbers{};
  TMask FBlank = 0;  // the text is empty
  TMask FOddMask = 0;
  bool FPlacedOnline = false;
};

// A row of a contact known only by its UIN: offline, nick = UIN text.
QStringList SubItemsOfUin(const QString& uinText);

// The contact row an item is, or null for any other item.
const TContactRow* AsContactRow(const QListWidgetItem* item);
TContactRow* AsContactRow(QListWidgetItem* item);

TContactRow* AddContactRow(QListWidget& list, const QString& uinText, const QStringList& subItems);
// A stored record's row; the nick comes out of the engine's code page.
TContactRow* AddContactRow(QListWidget& list, const TContactRec& rec);
// Empty for an item that is not a contact row.
QString SubItem(const QListWidgetItem& row, TSubItem index);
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
