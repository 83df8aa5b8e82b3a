// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of user settings kept in "settings.dat": 796 bytes,
// little-endian. Strings are UTF-8 here, as the client takes them, and
// Windows-1251 in the file (RecordBytes.h).

#include "icq/core/Types.h"
#include "icq/net/ProxySettings.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmo {

// The main window.
struct TWindowSettings {
  bool StayOnTop = true;
  std::string Caption = "Velmo";
  bool HideOnClose = true;
  bool Transparent = false;
  std::uint32_t Transparency = 70;  // per cent; only the low byte counts
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Height = 292;
  std::int32_t Width = 100;

  bool operator==(const TWindowSettings&) const = default;
};

// No proxy yet, with the usual SOCKS port ready in the box.
inline icq::TProxySettings DefaultProxy() {
  icq::TProxySettings proxy;
  proxy.ProxyPort = 1080;
  return proxy;
}

// How the client reaches the login server.
struct TConnectionSettings {
  icq::TProxySettings Proxy = DefaultProxy();
  std::string ICQServer = "login.icq.com";
  std::uint16_t ICQPort = 5190;
  bool KeepAlive = false;

  bool operator==(const TConnectionSettings&) const = default;
};

struct TAccountSettings {
  std::uint32_t UIN = 0;
  std::string Password;          // clear text here; scrambled only in the file
  std::int32_t LastStatus = -1;  // -1: stay offline at start

  bool operator==(const TAccountSettings&) const = default;
};

// When an idle, screen-saving or locked user turns away and N/A.
struct TAwaySettings {
  bool AwayOnScreenSaver = true;
  bool AwayOnLock = true;
  bool AutoAway = true;
  bool AutoNA = true;
  std::uint16_t AwayMinutes = 5;
  std::uint16_t NAMinutes = 20;

  bool operator==(const TAwaySettings&) const = default;
};

// The message each status with one answers with; %time% and %date% expand.
struct TStatusMessages {
  std::string Away = "Man %time% away statusundayam!";
  std::string NA = "Man yerimde deyilem!\r\n\r\nN/A statusundayam: %time% %date%";
  std::string DND = "Narahat Etmayin!";
  std::string Occupied = "Bosh Deyilem!";
  std::string FFC = "Seninle dansihacam, Velmo hazir olan kimi..";

  bool operator==(const TStatusMessages&) const = default;
};

// The message a status answers with, or null for statuses without one.
// `status` is a normalised status code.
std::string* StatusMessageFor(TStatusMessages& messages, std::uint32_t status);

struct TSettingsRec {
  static constexpr int kSize = 796;

  TWindowSettings Window;
  TConnectionSettings Connection;
  TAccountSettings Account;
  TAwaySettings Away;
  TStatusMessages Messages;

  bool operator==(const TSettingsRec&) const = default;
};

// The record as stored: password scrambled, strings cut to their fields,
// reserved bytes zero.
QByteArray SettingsRecToBytes(const TSettingsRec& rec);
// `bytes` holds at least TSettingsRec::kSize bytes; the password comes back
// in clear text. An unknown proxy ordinal reads as P_NONE.
TSettingsRec SettingsRecFromBytes(const char* bytes);
// The offset of the first field whose stored form this program never
// writes (a flag other than 0 or 1, a string longer than its field, an
// unknown proxy kind); none when every field could be ours.
std::optional<int> SettingsRecBadField(const char* bytes);

// The record's texts, each by a name of its own, for the whole copies kept
// beside the file (SettingsFile.h).
struct TSettingsTextField {
  const char* Name;
  std::string& (*Of)(TSettingsRec& rec);
};
std::span<const TSettingsTextField> SettingsTextFields();

// Every character code moves by 5, modulo 256.
std::string ScramblePassword(const std::string& clear);
std::string UnscramblePassword(const std::string& stored);

}  // namespace velmo
