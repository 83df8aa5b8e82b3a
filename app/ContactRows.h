#pragma once
// A contact-list row: its caption is the UIN text and its data holds the
// eleven sub-items (status, addresses, client details, nick, idle minutes).

#include "app/ContactRec.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QListWidget;
class QListWidgetItem;

namespace velmo {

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

// Sub-items of a stored record; the nick comes out of the engine's code page.
QStringList SubItemsOf(const TContactRec& rec);
// A row of a contact known only by its UIN: offline, nick = UIN text.
QStringList SubItemsOfUin(const QString& uinText);

QListWidgetItem* AddContactRow(QListWidget& list, const QString& uinText,
                               const QStringList& subItems);
QString SubItem(const QListWidgetItem& row, TSubItem index);
void SetSubItem(QListWidgetItem& row, TSubItem index, const QString& value);
// The UIN text of a row, also while its caption shows the nick for renaming.
QString RowUin(const QListWidgetItem& row);
// The row's status; offline when the text is not a number.
std::uint32_t RowStatus(const QListWidgetItem& row);

// Takes a row out of the list and frees it.
void RemoveContactRow(QListWidget& list, QListWidgetItem* row);

// The first row whose UIN text equals `uinText` exactly, or null.
QListWidgetItem* FindContactRow(const QListWidget& list, const QString& uinText);

// The record to store for a row: offline status, strings cut by the file.
TContactRec ContactRecOf(const QListWidgetItem& row);

}  // namespace velmo
