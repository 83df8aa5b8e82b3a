#pragma once
// The one record of user settings kept in "settings.dat": 796 bytes,
// little-endian. Strings are UTF-8 here, as the client takes them, and
// Windows-1251 in the file (RecordBytes.h).

#include "icq/core/Types.h"
#include "icq/net/ProxySettings.h"

#include <QByteArray>
#include <cstdint>
#include <string>

namespace velmo {

struct TSettingsRec {
  static constexpr int kSize = 796;

  std::int32_t LastStatus = -1;  // -1: stay offline at start
  bool StayOnTop = true;
  std::string Caption = "Velmo";
  bool HideOnClose = true;
  bool Transparent = true;
  std::uint32_t Transparency = 70;  // per cent; only the low byte counts
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Height = 292;
  std::int32_t Width = 100;

  icq::TProxyType ProxyType = icq::P_NONE;
  bool ProxyAuth = false;
  std::string ProxyHost;
  std::string ProxyPass;
  std::string ProxyUserID;
  std::uint16_t ProxyPort = 1080;
  bool ProxyResolve = false;
  std::uint32_t UIN = 0;
  std::string Password;  // clear text here; scrambled only in the file
  std::string ICQServer = "login.icq.com";
  std::uint16_t ICQPort = 5190;

  bool KeepAlive = false;
  bool AwayOnScreenSaver = true;
  bool AwayOnLock = true;
  bool AutoAway = true;
  bool AutoNA = true;
  std::uint16_t AwayMinutes = 5;
  std::uint16_t NAMinutes = 20;
  std::string AwayMsg = "Man %time% away statusundayam!";
  std::string NAMsg = "Man yerimde deyilem!\r\n\r\nN/A statusundayam: %time% %date%";
  std::string DNDMsg = "Narahat Etmayin!";
  std::string OccupiedMsg = "Bosh Deyilem!";
  std::string FFCMsg = "Seninle dansihacam, Velmo hazir olan kimi..";

  bool operator==(const TSettingsRec&) const = default;
};

// The record as stored: password scrambled, strings cut to their fields,
// reserved bytes zero.
QByteArray SettingsRecToBytes(const TSettingsRec& rec);
// `bytes` holds at least TSettingsRec::kSize bytes; the password comes back
// in clear text. An unknown proxy ordinal reads as P_NONE.
TSettingsRec SettingsRecFromBytes(const char* bytes);

// Every character code moves by 5, modulo 256.
std::string ScramblePassword(const std::string& clear);
std::string UnscramblePassword(const std::string& stored);

// The connection half of the record, which ApplyClientSettings copies into
// the client's properties (ProxyType ... ICQPort) when the client is not
// logged in, together with LastStatus as the remembered status.
struct TConnectionSettings {
  icq::TProxySettings Proxy;
  std::uint32_t UIN = 0;
  std::string Password;
  std::string ICQServer;
  std::uint16_t ICQPort = 0;
};

TConnectionSettings ConnectionSettingsOf(const TSettingsRec& rec);

}  // namespace velmo
