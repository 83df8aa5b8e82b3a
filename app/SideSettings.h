// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "velmo.ini" beside settings.dat: settings the byte-exact settings record
// has no room for. Each feature keeps its keys in its own INI group, with
// one typed getter/setter pair here, so nothing else spells key names.

#include "app/FileError.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <map>
#include <optional>

namespace velmo {

QString SideSettingsFilePath(const QString& dataDir);

class TSideSettings {
 public:
  // Reads the file if it exists; a missing file means every default.
  explicit TSideSettings(const QString& dataDir);
  ~TSideSettings();

  // A contact's nick as the user typed it, for nicks the wire code page
  // cannot hold (contacts.dat keeps the code-page form). Empty when none.
  QString Nick(std::uint32_t uin) const;
  // Every stored nick by UIN, read at once (a list read nick by nick
  // would read the file once per contact).
  std::map<std::uint32_t, QString> Nicks() const;
  void SetNick(std::uint32_t uin, const QString& nick);
  void RemoveNick(std::uint32_t uin);

  // A settings.dat text as the user typed it, for texts the record cannot
  // hold whole (SettingsFile.h), by its field's name. Empty when none.
  QString SettingsText(const QString& field) const;
  void SetSettingsText(const QString& field, const QString& text);
  void RemoveSettingsText(const QString& field);

  // The code page for peers that send no character set: the iconv name of
  // one of icq::WireCodePages().
  QString WireCodePage() const;
  void SetWireCodePage(const QString& codePage);

  // The language of the windows: "auto" (the desktop's) or one of
  // UiLanguages() (UiLanguage.h). Read at start-up.
  QString Language() const;
  void SetLanguage(const QString& language);

  // Desktop notifications for incoming messages and notices.
  bool NotificationsEnabled() const;
  void SetNotificationsEnabled(bool enabled);

  // Incoming message windows wait hidden until the tray is clicked, rather
  // than open without taking the keyboard.
  bool IncomingWaitsInTray() const;
  void SetIncomingWaitsInTray(bool wait);

  // One conversation window per contact, with its recent history, instead
  // of a window for every message. Off: the classic windows.
  bool ConversationWindows() const;
  void SetConversationWindows(bool on);

  // Choosing Away, N/A, Occupied or DND asks for the status message first.
  bool AskStatusMessage() const;
  void SetAskStatusMessage(bool ask);

  // Tell a contact while the user types a message to them. On by default.
  bool SendTypingNotices() const;
  void SetSendTypingNotices(bool on);

  // Received-message and conversation windows the network may open at
  // once, kMinMessageWindows to kMaxMessageWindows; messages beyond them
  // wait unread in the tray.
  static constexpr int kMinMessageWindows = 1;
  static constexpr int kMaxMessageWindows = 50;
  static constexpr int kDefaultMessageWindows = 20;
  int MessageWindowLimit() const;
  void SetMessageWindowLimit(int windows);

  // Messages from UINs not on the contact list are only kept in the
  // history and counted, never shown.
  bool OnlyListedSenders() const;
  void SetOnlyListedSenders(bool on);

  // Whether other clients may open direct connections to us: a listening
  // socket at sign-on. On by default.
  bool DirectConnections() const;
  void SetDirectConnections(bool on);
  // The port it listens on; 0 picks a free one of kDirectPortFirst ..
  // kDirectPortLast.
  std::uint16_t DirectPort() const;
  void SetDirectPort(std::uint16_t port);
  static constexpr std::uint16_t kDirectPortFirst = 3000;
  static constexpr std::uint16_t kDirectPortLast = 50000;

  // The contact list's groups where the server keeps no list: their names
  // in order, and each contact's group as "UIN:name" entries.
  QStringList LocalGroups() const;
  void SetLocalGroups(const QStringList& names);
  QStringList LocalGroupMembers() const;
  void SetLocalGroupMembers(const QStringList& entries);
  // Groups shown closed in the contact list, by name.
  QStringList CollapsedGroups() const;
  void SetCollapsedGroups(const QStringList& names);
  // Contacts kept before the server kept a list that it has not taken yet
  // (not answered, or refused): never dropped for missing from its list.
  QStringList NotUploadedContacts() const;
  void SetNotUploadedContacts(const QStringList& uins);
  // Offline contacts are left out of the contact list.
  bool HideOffline() const;
  void SetHideOffline(bool hide);

  // Replaces the file whole (FileError.h ReplaceFile), owner-only, in
  // QSettings' INI format. A file that existed but could not be read is
  // moved aside first (DamagedFile.h), never written over.
  [[nodiscard]] TFileStatus Save();

 private:
  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  void SetValue(const QString& key, const QVariant& value);

  QString FPath;
  // Values set (or removed: none) since the last Save().
  QMap<QString, std::optional<QVariant>> FChanges;
};

}  // namespace velmo
