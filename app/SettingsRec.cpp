#include "app/SettingsRec.h"

#include "app/RecordBytes.h"

namespace velmo {
namespace {

// Field offsets and string capacities of the stored record.
enum TOffset {
  kLastStatus = 0,
  kStayOnTop = 4,
  kCaption = 5,
  kHideOnClose = 21,
  kTransparent = 22,
  kTransparency = 24,
  kLeft = 28,
  kTop = 32,
  kHeight = 36,
  kWidth = 40,
  kProxyType = 44,
  kProxyAuth = 45,
  kProxyHost = 46,
  kProxyPass = 97,
  kProxyUserID = 148,
  kProxyPort = 200,
  kProxyResolve = 202,
  kUIN = 204,
  kPassword = 208,
  kICQServer = 224,
  kICQPort = 276,
  kKeepAlive = 278,
  kAwayOnScreenSaver = 279,
  kAwayOnLock = 280,
  kAutoAway = 281,
  kAutoNA = 282,
  kAwayMinutes = 284,
  kNAMinutes = 286,
  kAwayMsg = 288,
  kNAMsg = 389,
  kDNDMsg = 490,
  kOccupiedMsg = 591,
  kFFCMsg = 692,
};

constexpr int kShortText = 15;     // caption, password
constexpr int kProxyText = 50;     // proxy strings, server host
constexpr int kMessageText = 100;  // status messages

std::string ShiftCodes(const std::string& text, int delta) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) + delta);
  return out;
}

}  // namespace

std::string ScramblePassword(const std::string& clear) { return ShiftCodes(clear, 5); }

std::string UnscramblePassword(const std::string& stored) { return ShiftCodes(stored, -5); }

QByteArray SettingsRecToBytes(const TSettingsRec& rec) {
  TRecordWriter w(TSettingsRec::kSize);
  w.PutI32(kLastStatus, rec.LastStatus);
  w.PutBool(kStayOnTop, rec.StayOnTop);
  w.PutShortString(kCaption, kShortText, rec.Caption);
  w.PutBool(kHideOnClose, rec.HideOnClose);
  w.PutBool(kTransparent, rec.Transparent);
  w.PutU32(kTransparency, rec.Transparency);
  w.PutI32(kLeft, rec.Left);
  w.PutI32(kTop, rec.Top);
  w.PutI32(kHeight, rec.Height);
  w.PutI32(kWidth, rec.Width);
  w.PutU8(kProxyType, static_cast<std::uint8_t>(rec.ProxyType));
  w.PutBool(kProxyAuth, rec.ProxyAuth);
  w.PutShortString(kProxyHost, kProxyText, rec.ProxyHost);
  w.PutShortString(kProxyPass, kProxyText, rec.ProxyPass);
  w.PutShortString(kProxyUserID, kProxyText, rec.ProxyUserID);
  w.PutU16(kProxyPort, rec.ProxyPort);
  w.PutBool(kProxyResolve, rec.ProxyResolve);
  w.PutU32(kUIN, rec.UIN);
  // Cut before scrambling so the stored length matches the stored bytes.
  w.PutShortBytes(kPassword, kShortText,
                  ScramblePassword(Utf8ToRecordText(rec.Password).substr(0, kShortText)));
  w.PutShortString(kICQServer, kProxyText, rec.ICQServer);
  w.PutU16(kICQPort, rec.ICQPort);
  w.PutBool(kKeepAlive, rec.KeepAlive);
  w.PutBool(kAwayOnScreenSaver, rec.AwayOnScreenSaver);
  w.PutBool(kAwayOnLock, rec.AwayOnLock);
  w.PutBool(kAutoAway, rec.AutoAway);
  w.PutBool(kAutoNA, rec.AutoNA);
  w.PutU16(kAwayMinutes, rec.AwayMinutes);
  w.PutU16(kNAMinutes, rec.NAMinutes);
  w.PutShortString(kAwayMsg, kMessageText, rec.AwayMsg);
  w.PutShortString(kNAMsg, kMessageText, rec.NAMsg);
  w.PutShortString(kDNDMsg, kMessageText, rec.DNDMsg);
  w.PutShortString(kOccupiedMsg, kMessageText, rec.OccupiedMsg);
  w.PutShortString(kFFCMsg, kMessageText, rec.FFCMsg);
  return w.Bytes();
}

TSettingsRec SettingsRecFromBytes(const char* bytes) {
  const TRecordReader r(bytes);
  TSettingsRec rec;
  rec.LastStatus = r.GetI32(kLastStatus);
  rec.StayOnTop = r.GetBool(kStayOnTop);
  rec.Caption = r.GetShortString(kCaption, kShortText);
  rec.HideOnClose = r.GetBool(kHideOnClose);
  rec.Transparent = r.GetBool(kTransparent);
  rec.Transparency = r.GetU32(kTransparency);
  rec.Left = r.GetI32(kLeft);
  rec.Top = r.GetI32(kTop);
  rec.Height = r.GetI32(kHeight);
  rec.Width = r.GetI32(kWidth);
  const std::uint8_t proxy = r.GetU8(kProxyType);
  rec.ProxyType = proxy <= icq::P_HTTP ? static_cast<icq::TProxyType>(proxy) : icq::P_NONE;
  rec.ProxyAuth = r.GetBool(kProxyAuth);
  rec.ProxyHost = r.GetShortString(kProxyHost, kProxyText);
  rec.ProxyPass = r.GetShortString(kProxyPass, kProxyText);
  rec.ProxyUserID = r.GetShortString(kProxyUserID, kProxyText);
  rec.ProxyPort = r.GetU16(kProxyPort);
  rec.ProxyResolve = r.GetBool(kProxyResolve);
  rec.UIN = r.GetU32(kUIN);
  rec.Password = RecordTextToUtf8(UnscramblePassword(r.GetShortBytes(kPassword, kShortText)));
  rec.ICQServer = r.GetShortString(kICQServer, kProxyText);
  rec.ICQPort = r.GetU16(kICQPort);
  rec.KeepAlive = r.GetBool(kKeepAlive);
  rec.AwayOnScreenSaver = r.GetBool(kAwayOnScreenSaver);
  rec.AwayOnLock = r.GetBool(kAwayOnLock);
  rec.AutoAway = r.GetBool(kAutoAway);
  rec.AutoNA = r.GetBool(kAutoNA);
  rec.AwayMinutes = r.GetU16(kAwayMinutes);
  rec.NAMinutes = r.GetU16(kNAMinutes);
  rec.AwayMsg = r.GetShortString(kAwayMsg, kMessageText);
  rec.NAMsg = r.GetShortString(kNAMsg, kMessageText);
  rec.DNDMsg = r.GetShortString(kDNDMsg, kMessageText);
  rec.OccupiedMsg = r.GetShortString(kOccupiedMsg, kMessageText);
  rec.FFCMsg = r.GetShortString(kFFCMsg, kMessageText);
  return rec;
}

TConnectionSettings ConnectionSettingsOf(const TSettingsRec& rec) {
  const icq::TProxySettings proxy{rec.ProxyType, rec.ProxyHost, rec.ProxyPort,   rec.ProxyUserID,
                                  rec.ProxyPass, rec.ProxyAuth, rec.ProxyResolve};
  return TConnectionSettings{proxy, rec.UIN, rec.Password, rec.ICQServer, rec.ICQPort};
}

}  // namespace velmo
