// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactRows.h"

#include "app/GroupRow.h"
#include "app/NickOrder.h"
#include "app/TextBridge.h"

#include <QListWidget>
#include <bit>
#include <optional>

namespace velmo {
namespace {

// RowUin returns this by reference for non-contact items, so it has to live as long as the
// program.
const QString kNoText;

bool IsAddress(TSubItem index) { return index == SI_INTERNAL_IP || index == SI_EXTERNAL_IP; }

// Fifteen significant digits in 'g' form. An online-since text counts as a number only if it comes
// back unchanged through this.
QString OnlineSinceText(double value) { return QString::number(value, 'g', 15); }

// Only the text QString::number makes for the value: no sign, no leading
// zero, nothing around it.
std::optional<std::uint32_t> PlainNumber(QStringView text) {
  // At most ten digits, since 4294967295 has ten, and no leading zero except "0" itself. "007"
  // gives none and is kept as odd text, and "4294967296" passes the length test but fails the
  // range test below.
  if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text[0] == u'0')) return {};
  std::uint64_t value = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return {};
    value = value * 10 + (c.unicode() - u'0');
  }
  if (value > 0xFFFFFFFFu) return {};
  return static_cast<std::uint32_t>(value);
}

// Four plain numbers up to 255 joined by dots.
std::optional<std::uint32_t> PlainAddress(QStringView text) {
  std::uint32_t packed = 0;
  int parts = 0;
  for (QStringView part : text.tokenize(u'.')) {
    const std::optional<std::uint32_t> byte = PlainNumber(part);
    if (!byte || *byte > 255 || ++parts > 4) return {};
    packed = (packed << 8) | *byte;
  }
  if (parts != 4) return {};
  return packed;
}

// Unpacks in the same order PlainAddress packed, so a stored address shows as the text it was read
// from.
QString AddressText(std::uint32_t packed) {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(packed >> 24)
      .arg((packed >> 16) & 0xFF)
      .arg((packed >> 8) & 0xFF)
      .arg(packed & 0xFF);
}

}  // namespace

TContactRow::TContactRow(const QString& uinText, const QStringList& subItems)
    : QListWidgetItem(uinText, nullptr, kType), FUin(uinText) {
  // Every sub-item except the nick starts blank. Texts past SI_COUNT are ignored, and missing ones
  // stay blank.
  FBlank = static_cast<TMask>((1u << SI_COUNT) - 1) & ~Bit(SI_NICK);
  for (int i = 0; i < SI_COUNT && i < subItems.size(); ++i)
    SetSubItem(static_cast<TSubItem>(i), subItems[i]);
}

TContactRow::TContactRow(const QString& uinText, const TContactRec& rec)
    : QListWidgetItem(uinText, nullptr, kType), FUin(uinText), FNick(FromUtf8(rec.Nick)) {
  FNumbers[SI_STATUS] = rec.Status;
  FNumbers[SI_PORT] = rec.Port;
  FNumbers[SI_PROTO_VER] = rec.ProtoVer;
  FNumbers[SI_USER_CAPS] = rec.UserCaps;
  FNumbers[SI_CLIENT] = rec.Client;
  FNumbers[SI_MIRANDA_VERSION] = rec.MirandaVersion;
  // The addresses go through SetSubItem, so an empty text becomes blank and a text that is not
  // four plain parts is kept as odd.
  SetSubItem(SI_INTERNAL_IP, QString::fromStdString(rec.InternalIP));
  SetSubItem(SI_EXTERNAL_IP, QString::fromStdString(rec.ExternalIP));
  // As shown: fifteen digits, like every later notice.
  SetSubItem(SI_ONLINE_SINCE, OnlineSinceText(rec.OnlineSince));
}

// Deleted while still listed, it leaves the list while its UIN is there for
// the list's index to see.
TContactRow::~TContactRow() {
  if (QListWidget* list = listWidget()) list->takeItem(list->row(this));
}

// Blank is tested before odd and the stored forms, because a blank slot may still hold a stale
// number.
QString TContactRow::SubItem(TSubItem index) const {
  if (index == SI_NICK) return FNick;
  if (Blank(index)) return {};
  if (Odd(index)) return (*FOdd)[index];
  if (index == SI_ONLINE_SINCE) return OnlineSinceText(FOnlineSince);
  if (IsAddress(index)) return AddressText(FNumbers[index]);
  return QString::number(FNumbers[index]);
}

// A nick change clears the cached sort key so NickKey builds it afresh. Every other text is kept
// as a number when it is that number's own form and as odd text otherwise, for example "0x10" for
// a port.
bool TContactRow::SetSubItem(TSubItem index, const QString& value) {
  if (index == SI_NICK) {
    if (FNick == value) return false;
    FNick = value;
    FNickKey = {};
    return true;
  }
  if (value.isEmpty()) return SetBlank(index);
  if (index == SI_ONLINE_SINCE) {
    bool ok = false;
    const double since = value.toDouble(&ok);
    // "1.50" parses but prints as "1.5", so it falls through to odd text and keeps its exact form.
    if (ok && OnlineSinceText(since) == value) return SetOnlineSince(since);
  } else if (const std::optional<std::uint32_t> number =
                 IsAddress(index) ? PlainAddress(value) : PlainNumber(value)) {
    return SetValue(index, *number);
  }
  return SetOdd(index, value);
}

// These sub-items are set through the number's decimal text, so address 5 becomes the odd text "5"
// rather than a dotted address.
bool TContactRow::SetNumber(TSubItem index, std::uint32_t value) {
  if (index == SI_NICK || index == SI_ONLINE_SINCE || IsAddress(index))
    return SetSubItem(index, QString::number(value));
  return SetValue(index, value);
}

bool TContactRow::SetValue(TSubItem index, std::uint32_t value) {
  // A blank or odd slot counts as changed even when its stored number equals `value`.
  if (!Blank(index) && !Odd(index) && FNumbers[index] == value) return false;
  DropOdd(index);
  FBlank &= ~Bit(index);
  FNumbers[index] = value;
  return true;
}

// By bits: -0 and NaN show differently from 0 and from each other.
bool TContactRow::SetOnlineSince(double value) {
  if (!Blank(SI_ONLINE_SINCE) && !Odd(SI_ONLINE_SINCE) &&
      std::bit_cast<std::uint64_t>(FOnlineSince) == std::bit_cast<std::uint64_t>(value))
    return false;
  DropOdd(SI_ONLINE_SINCE);
  FBlank &= ~Bit(SI_ONLINE_SINCE);
  FOnlineSince = value;
  return true;
}

bool TContactRow::SetOdd(TSubItem index, const QString& text) {
  // The array is made only when the first odd text arrives.
  if (Odd(index) && (*FOdd)[index] == text) return false;
  if (!FOdd) FOdd = std::make_unique<std::array<QString, SI_COUNT>>();
  (*FOdd)[index] = text;
  FOddMask |= Bit(index);
  FBlank &= ~Bit(index);
  return true;
}

bool TContactRow::SetBlank(TSubItem index) {
  if (Blank(index)) return false;
  DropOdd(index);
  FBlank |= Bit(index);
  return true;
}

// The array is freed once no sub-item is odd.
void TContactRow::DropOdd(TSubItem index) {
  if (!Odd(index)) return;
  FOddMask &= ~Bit(index);
  if (FOddMask == 0)
    FOdd.reset();
  else
    (*FOdd)[index].clear();
}

// Odd text that does not read as a number gives 0.
std::uint32_t TContactRow::UInt(TSubItem index) const {
  if (Blank(index)) return 0;
  return Odd(index) ? (*FOdd)[index].toUInt() : FNumbers[index];
}

// A blank status and an odd status that is not a number both read as offline.
std::uint32_t TContactRow::Status() const {
  if (Blank(SI_STATUS)) return TContactRec::kOffline;
  if (!Odd(SI_STATUS)) return FNumbers[SI_STATUS];
  bool ok = false;
  const std::uint32_t status = (*FOdd)[SI_STATUS].toUInt(&ok);
  return ok ? status : TContactRec::kOffline;
}

bool TContactRow::Online() const { return Status() != TContactRec::kOffline; }

const TNickKey& TContactRow::NickKey() const {
  // An empty nick sorts by the UIN text. The key stays cached until SetSubItem changes the nick.
  if (FNickKey.IsNull()) FNickKey = TNickOrder::ForWindows().Key(FNick.isEmpty() ? FUin : FNick);
  return FNickKey;
}

bool TContactRow::operator<(const QListWidgetItem& other) const {
  return ListOrderLess(*this, other);
}

TContactRec TContactRow::Record() const {
  TContactRec rec;
  // A UIN text that is not a number gives 0, which is the deleted-slot mark.
  rec.UIN = FUin.toUInt();
  rec.Status = TContactRec::kOffline;
  rec.InternalIP = SubItem(SI_INTERNAL_IP).toStdString();
  rec.ExternalIP = SubItem(SI_EXTERNAL_IP).toStdString();
  // The casts keep only the low bits, so a port of 70000 is stored as 4464.
  rec.Port = static_cast<std::uint16_t>(UInt(SI_PORT));
  rec.ProtoVer = static_cast<std::uint8_t>(UInt(SI_PROTO_VER));
  rec.UserCaps = static_cast<std::uint8_t>(UInt(SI_USER_CAPS));
  // A blank online-since leaves the record's 0. Odd text is parsed, and text that is not a number
  // gives 0.
  if (Odd(SI_ONLINE_SINCE))
    rec.OnlineSince = (*FOdd)[SI_ONLINE_SINCE].toDouble();
  else if (!Blank(SI_ONLINE_SINCE))
    rec.OnlineSince = FOnlineSince;
  rec.Client = UInt(SI_CLIENT);
  rec.MirandaVersion = UInt(SI_MIRANDA_VERSION);
  rec.Nick = ToUtf8(FNick);
  return rec;
}

// The item type is checked instead of a dynamic cast. This relies on only TContactRow using kType.
const TContactRow* AsContactRow(const QListWidgetItem* item) {
  return item && item->type() == TContactRow::kType ? static_cast<const TContactRow*>(item)
                                                    : nullptr;
}

TContactRow* AsContactRow(QListWidgetItem* item) {
  return item && item->type() == TContactRow::kType ? static_cast<TContactRow*>(item) : nullptr;
}

QStringList SubItemsOfUin(const QString& uinText) {
  QStringList sub;
  // Every sub-item starts as "0", idle included. Then the status is set offline, the addresses are
  // left empty and the nick is the UIN text.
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

TContactRow* AddContactRow(QListWidget& list, const TContactRec& rec) {
  auto* row = new TContactRow(QString::number(rec.UIN), rec);
  list.addItem(row);
  return row;
}

QString SubItem(const QListWidgetItem& row, TSubItem index) {
  const TContactRow* contact = AsContactRow(&row);
  return contact ? contact->SubItem(index) : QString();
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
  const TContactRow* contact = AsContactRow(&row);
  return contact ? contact->Status() : TContactRec::kOffline;
}

void RemoveContactRow(QListWidget& list, QListWidgetItem* row) {
  // Taking the row out first lets the index see it leave before the destructor runs.
  delete list.takeItem(list.row(row));
}

TContactRec ContactRecOf(const QListWidgetItem& row) {
  const TContactRow* contact = AsContactRow(&row);
  if (contact) return contact->Record();
  // A non-contact item gives a record with UIN 0, the deleted-slot mark.
  TContactRec rec;
  rec.Status = TContactRec::kOffline;
  return rec;
}

}  // namespace velmo
