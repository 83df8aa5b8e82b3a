// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "velmo.ini" beside settings.dat: settings the byte-exact settings record
// has no room for. Each feature keeps its keys in its own INI group, with
// one typed getter/setter pair here, so nothing else spells key names.

#include "app/FileError.h"

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>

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
  void SetNick(std::uint32_t uin, const QString& nick);
  void RemoveNick(std::uint32_t uin);

  // The code page for peers that send no character set: the iconv name of
  // one of icq::WireCodePages().
  QString WireCodePage() const;
  void SetWireCodePage(const QString& codePage);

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

  // Writes the file aside and renames it over the old one, owner-only.
  [[nodiscard]] TFileStatus Save();

 private:
  QString FPath;
  std::unique_ptr<QSettings> FIni;
};

}  // namespace velmo
