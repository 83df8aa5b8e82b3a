// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SideSettings.h"

#include "app/DamagedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <algorithm>

namespace velmo {
namespace {

// WireCodePage falls back to this when neither a pending change nor the file has Network/CodePage.
constexpr char kDefaultCodePage[] = "CP1251";

// For example, UIN 12345 gives "Nicks/12345"; Nicks() parses the part after the group name back
// into a number.
QString NickKey(std::uint32_t uin) { return QStringLiteral("Nicks/%1").arg(uin); }

// The field is a name from SettingsTextFields, so each record text has one key in the
// SettingsTexts group.
QString SettingsTextKey(const QString& field) { return QStringLiteral("SettingsTexts/") + field; }

}  // namespace

QString SideSettingsFilePath(const QString& dataDir) {
  return dataDir + QStringLiteral("/velmo.ini");
}

// QSettings only reads here; it never writes the file itself, since it
// replaces it with the umask's mode and no sync to disk. Reads see the file
// as it is now (other instances save too) under this instance's changes.
TSideSettings::TSideSettings(const QString& dataDir) : FPath(SideSettingsFilePath(dataDir)) {}

TSideSettings::~TSideSettings() = default;

// A pending change wins over the file. A pending removal (nullopt) yields the fallback even when
// the file still has the key. Otherwise the file is opened afresh on each call, so another
// instance's save shows up at once.
QVariant TSideSettings::Value(const QString& key, const QVariant& fallback) const {
  if (const auto changed = FChanges.constFind(key); changed != FChanges.constEnd())
    return changed->value_or(fallback);
  return QSettings(FPath, QSettings::IniFormat).value(key, fallback);
}

// The value is only recorded in FChanges; nothing reaches the disk until Save.
void TSideSettings::SetValue(const QString& key, const QVariant& value) { FChanges[key] = value; }

QString TSideSettings::Nick(std::uint32_t uin) const { return Value(NickKey(uin)).toString(); }

// File entries come first, and any key under Nicks that does not parse as a number is skipped.
// Pending sets and removals then overlay them.
std::map<std::uint32_t, QString> TSideSettings::Nicks() const {
  std::map<std::uint32_t, QString> nicks;
  QSettings ini(FPath, QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("Nicks"));
  for (const QString& key : ini.childKeys()) {
    bool isUin = false;
    const std::uint32_t uin = key.toUInt(&isUin);
    if (isUin) nicks[uin] = ini.value(key).toString();
  }
  ini.endGroup();
  // This instance's changes over the file.
  const QString prefix = QStringLiteral("Nicks/");
  for (auto it = FChanges.cbegin(); it != FChanges.cend(); ++it) {
    bool isUin = false;
    // Keys outside Nicks/, or with a non-numeric tail, leave isUin false and are skipped.
    const std::uint32_t uin =
        it.key().startsWith(prefix) ? it.key().mid(prefix.size()).toUInt(&isUin) : 0;
    if (!isUin) continue;
    if (*it)
      nicks[uin] = (*it)->toString();
    else
      nicks.erase(uin);
  }
  return nicks;
}

void TSideSettings::SetNick(std::uint32_t uin, const QString& nick) {
  SetValue(NickKey(uin), nick);
}

// A nullopt marks the key deleted, both for reads before Save and for the file Save writes.
void TSideSettings::RemoveNick(std::uint32_t uin) { FChanges[NickKey(uin)] = std::nullopt; }

QString TSideSettings::SettingsText(const QString& field) const {
  return Value(SettingsTextKey(field)).toString();
}

void TSideSettings::SetSettingsText(const QString& field, const QString& text) {
  SetValue(SettingsTextKey(field), text);
}

// Same removal marker as RemoveNick. KeepWholeTexts uses it when a record text fits the record
// again.
void TSideSettings::RemoveSettingsText(const QString& field) {
  FChanges[SettingsTextKey(field)] = std::nullopt;
}

QString TSideSettings::WireCodePage() const {
  return Value(QStringLiteral("Network/CodePage"), QString::fromLatin1(kDefaultCodePage))
      .toString();
}

void TSideSettings::SetWireCodePage(const QString& codePage) {
  SetValue(QStringLiteral("Network/CodePage"), codePage);
}

QString TSideSettings::Language() const {
  return Value(QStringLiteral("General/Language"), QStringLiteral("auto")).toString();
}

void TSideSettings::SetLanguage(const QString& language) {
  SetValue(QStringLiteral("General/Language"), language);
}

bool TSideSettings::NotificationsEnabled() const {
  return Value(QStringLiteral("Notifications/Enabled"), true).toBool();
}

void TSideSettings::SetNotificationsEnabled(bool enabled) {
  SetValue(QStringLiteral("Notifications/Enabled"), enabled);
}

bool TSideSettings::IncomingWaitsInTray() const {
  return Value(QStringLiteral("Messages/WaitInTray"), false).toBool();
}

void TSideSettings::SetIncomingWaitsInTray(bool wait) {
  SetValue(QStringLiteral("Messages/WaitInTray"), wait);
}

bool TSideSettings::ConversationWindows() const {
  return Value(QStringLiteral("Messages/Conversation"), false).toBool();
}

void TSideSettings::SetConversationWindows(bool on) {
  SetValue(QStringLiteral("Messages/Conversation"), on);
}

bool TSideSettings::DirectConnections() const {
  return Value(QStringLiteral("Direct/Listen"), true).toBool();
}

void TSideSettings::SetDirectConnections(bool on) { SetValue(QStringLiteral("Direct/Listen"), on); }

// A stored value that is not a number, or one above 65535, reads as 0.
std::uint16_t TSideSettings::DirectPort() const {
  bool ok = false;
  const uint port = Value(QStringLiteral("Direct/Port"), 0).toUInt(&ok);
  return ok && port <= 65535 ? static_cast<std::uint16_t>(port) : 0;
}

void TSideSettings::SetDirectPort(std::uint16_t port) {
  SetValue(QStringLiteral("Direct/Port"), port);
}

bool TSideSettings::AskStatusMessage() const {
  return Value(QStringLiteral("Status/AskMessage"), true).toBool();
}

void TSideSettings::SetAskStatusMessage(bool ask) {
  SetValue(QStringLiteral("Status/AskMessage"), ask);
}

bool TSideSettings::SendTypingNotices() const {
  return Value(QStringLiteral("Messages/SendTyping"), true).toBool();
}

void TSideSettings::SetSendTypingNotices(bool on) {
  SetValue(QStringLiteral("Messages/SendTyping"), on);
}

// A value that is not a number reads as the default, and numbers outside the range are clamped.
// The setter clamps as well, so both sides stay in range.
int TSideSettings::MessageWindowLimit() const {
  bool number = false;
  const int stored =
      Value(QStringLiteral("Messages/WindowLimit"), kDefaultMessageWindows).toInt(&number);
  if (!number) return kDefaultMessageWindows;
  return std::clamp(stored, kMinMessageWindows, kMaxMessageWindows);
}

void TSideSettings::SetMessageWindowLimit(int windows) {
  SetValue(QStringLiteral("Messages/WindowLimit"),
           std::clamp(windows, kMinMessageWindows, kMaxMessageWindows));
}

bool TSideSettings::OnlyListedSenders() const {
  return Value(QStringLiteral("Messages/OnlyFromContacts"), false).toBool();
}

void TSideSettings::SetOnlyListedSenders(bool on) {
  SetValue(QStringLiteral("Messages/OnlyFromContacts"), on);
}

QStringList TSideSettings::LocalGroups() const {
  return Value(QStringLiteral("Groups/Names")).toStringList();
}

void TSideSettings::SetLocalGroups(const QStringList& names) {
  SetValue(QStringLiteral("Groups/Names"), names);
}

QStringList TSideSettings::LocalGroupMembers() const {
  return Value(QStringLiteral("Groups/Members")).toStringList();
}

void TSideSettings::SetLocalGroupMembers(const QStringList& entries) {
  SetValue(QStringLiteral("Groups/Members"), entries);
}

QStringList TSideSettings::CollapsedGroups() const {
  return Value(QStringLiteral("ContactList/Collapsed")).toStringList();
}

void TSideSettings::SetCollapsedGroups(const QStringList& names) {
  SetValue(QStringLiteral("ContactList/Collapsed"), names);
}

QStringList TSideSettings::NotUploadedContacts() const {
  return Value(QStringLiteral("ServerList/NotUploaded")).toStringList();
}

void TSideSettings::SetNotUploadedContacts(const QStringList& uins) {
  SetValue(QStringLiteral("ServerList/NotUploaded"), uins);
}

bool TSideSettings::HideOffline() const {
  return Value(QStringLiteral("ContactList/HideOffline"), false).toBool();
}

void TSideSettings::SetHideOffline(bool hide) {
  SetValue(QStringLiteral("ContactList/HideOffline"), hide);
}

// The steps are: merge the current file with the pending changes, let QSettings lay them out in a
// scratch file, parse a copy of those bytes to confirm them, then replace the file. Every early
// return keeps FChanges, so a later Save can try again with the same changes.
TFileStatus TSideSettings::Save() {
  // The file as it is now, with this instance's changes; a file that could
  // not be read is set aside before anything replaces it.
  QVariantMap values;
  {
    const QSettings ini(FPath, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) values.insert(key, ini.value(key));
    // An existing file that does not parse is moved aside, and its values are dropped. The new
    // file then holds only this instance's changes. If the move fails, nothing is written.
    if (ini.status() != QSettings::NoError && QFileInfo::exists(FPath)) {
      QString movedTo;
      if (TFileStatus error = MoveAside(FPath, movedTo)) return error;
      values.clear();
    }
  }
  // Pending removals delete keys here, so keys that other instances saved and this one never
  // touched survive.
  for (auto it = FChanges.cbegin(); it != FChanges.cend(); ++it) {
    if (*it)
      values.insert(it.key(), **it);
    else
      values.remove(it.key());
  }
  // QSettings lays the values out in its own format in a private scratch
  // file; its bytes then replace the file whole.
  QTemporaryFile scratch(FPath + QStringLiteral(".XXXXXX"));
  if (!scratch.open()) return TFileError{FPath, scratch.errorString()};
  scratch.close();
  {
    // This is scoped so that the QSettings destructor writes the file out before its bytes are
    // read back.
    QSettings out(scratch.fileName(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) out.setValue(it.key(), it.value());
  }
  QFile written(scratch.fileName());
  if (!written.open(QIODevice::ReadOnly)) return TFileError{FPath, written.errorString()};
  const QByteArray bytes = written.readAll();
  // QSettings was seen to rename a write cut short by a full disk into
  // place and call it done: the bytes must read back as every value, parsed
  // afresh under a new name (QSettings keeps what it wrote in memory).
  QTemporaryFile copy(FPath + QStringLiteral(".XXXXXX"));
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
    return TFileError{FPath, copy.errorString()};
  copy.close();
  const QSettings check(copy.fileName(), QSettings::IniFormat);
  // Both the key count and each value's string form must match. A missing key, or one too many,
  // fails the check.
  bool whole = check.status() == QSettings::NoError && check.allKeys().size() == values.size();
  for (auto it = values.cbegin(); whole && it != values.cend(); ++it)
    whole = check.value(it.key()).toString() == it.value().toString();
  // On a mismatch the existing file is left as it was.
  if (!whole)
    return TFileError{FPath, QCoreApplication::translate("Velmo", "Cannot write the file")};
  if (TFileStatus error = ReplaceFile(FPath, bytes)) return error;
  // The pending changes are dropped only once the new file is in place; later reads go to the
  // file.
  FChanges.clear();
  return std::nullopt;
}

}  // namespace velmo
