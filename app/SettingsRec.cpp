// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsRec.h"

#include "app/RecordBytes.h"
#include "app/RecordChecks.h"
#include "icq/core/Presence.h"

namespace velmo {
namespace {

// Field offsets and string capacities of the stored record.
enum TOffset {
  // Each text takes its capacity plus one byte (Caption: 5 + 1 + 15 = 21, where HideOnClose
  // starts). The bytes at 23, 203 and 275, and the three after FFCMsg (692 + 101 = 793, short of
  // kSize 796), belong to no field. A new field needs an offset here, a line in VisitFields and no
  // overlap with its neighbours.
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

// Each byte is added as unsigned char and cast back, so it wraps modulo 256: 0xFE + 5 gives 0x03,
// and 0x03 − 5 gives 0xFE again.
std::string ShiftCodes(const std::string& text, int delta) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) + delta);
  return out;
}

}  // namespace

// Scramble and unscramble undo each other for any byte string, including bytes that wrap past 0xFF
// or below 0.
std::string ScramblePassword(const std::string& clear) { return ShiftCodes(clear, 5); }

std::string UnscramblePassword(const std::string& stored) { return ShiftCodes(stored, -5); }

namespace {

// The two fields stored in a form of their own: the proxy kind as its
// ordinal (unknown ones read as none), the password scrambled.
class TSettingsWriter final : public TFieldWriter {
 public:
  // The buffer is sized to the whole record, so every offset in TOffset falls inside it.
  TSettingsWriter() : TFieldWriter(TSettingsRec::kSize) {}
  // The proxy kind takes a single byte, the ordinal cast to uint8_t.
  void ProxyType(int offset, icq::TProxyType type) {
    Number(offset, static_cast<std::uint8_t>(type));
  }
  // The clear text is first converted to the record's code page, so maxLen counts record bytes
  // rather than UTF-8 bytes.
  void Password(int offset, int maxLen, const std::string& clear) {
    // Cut before scrambling so the stored length matches the stored bytes.
    Raw().PutShortBytes(offset, maxLen,
                        ScramblePassword(Utf8ToRecordText(clear).substr(0, maxLen)));
  }
};

class TSettingsReader final : public TFieldReader {
 public:
  using TFieldReader::TFieldReader;
  // Ordinals above P_HTTP read as P_NONE rather than failing; only SettingsRecBadField reports
  // them.
  void ProxyType(int offset, icq::TProxyType& type) const {
    const std::uint8_t stored = Raw().GetU8(offset);
    type = stored <= icq::P_HTTP ? static_cast<icq::TProxyType>(stored) : icq::P_NONE;
  }
  // The writer's steps in reverse: the stored bytes are unscrambled first, and only then converted
  // to UTF-8.
  void Password(int offset, int maxLen, std::string& clear) const {
    clear = RecordTextToUtf8(UnscramblePassword(Raw().GetShortBytes(offset, maxLen)));
  }
};

// The one list of the record's fields, for reading and for writing, in
// stored order: the groups interleave in the file.
template <class TRec, class TVisitor>
void VisitFields(TRec& rec, TVisitor& v) {
  // The writer, the reader and the checker all walk this one list, so offsets, capacities and
  // field kinds cannot drift apart between saving, loading and checking. TRec is const for writing
  // and checking and mutable for reading.
  v.Number(kLastStatus, rec.Account.LastStatus);
  v.Number(kStayOnTop, rec.Window.StayOnTop);
  v.Text(kCaption, kShortText, rec.Window.Caption);
  v.Number(kHideOnClose, rec.Window.HideOnClose);
  v.Number(kTransparent, rec.Window.Transparent);
  v.Number(kTransparency, rec.Window.Transparency);
  v.Number(kLeft, rec.Window.Left);
  v.Number(kTop, rec.Window.Top);
  v.Number(kHeight, rec.Window.Height);
  v.Number(kWidth, rec.Window.Width);
  v.ProxyType(kProxyType, rec.Connection.Proxy.ProxyType);
  v.Number(kProxyAuth, rec.Connection.Proxy.ProxyAuth);
  v.Text(kProxyHost, kProxyText, rec.Connection.Proxy.ProxyHost);
  v.Text(kProxyPass, kProxyText, rec.Connection.Proxy.ProxyPass);
  v.Text(kProxyUserID, kProxyText, rec.Connection.Proxy.ProxyUserID);
  v.Number(kProxyPort, rec.Connection.Proxy.ProxyPort);
  v.Number(kProxyResolve, rec.Connection.Proxy.ProxyResolve);
  v.Number(kUIN, rec.Account.UIN);
  v.Password(kPassword, kShortText, rec.Account.Password);
  v.Text(kICQServer, kProxyText, rec.Connection.ICQServer);
  v.Number(kICQPort, rec.Connection.ICQPort);
  v.Number(kKeepAlive, rec.Connection.KeepAlive);
  v.Number(kAwayOnScreenSaver, rec.Away.AwayOnScreenSaver);
  v.Number(kAwayOnLock, rec.Away.AwayOnLock);
  v.Number(kAutoAway, rec.Away.AutoAway);
  v.Number(kAutoNA, rec.Away.AutoNA);
  v.Number(kAwayMinutes, rec.Away.AwayMinutes);
  v.Number(kNAMinutes, rec.Away.NAMinutes);
  v.Text(kAwayMsg, kMessageText, rec.Messages.Away);
  v.Text(kNAMsg, kMessageText, rec.Messages.NA);
  v.Text(kDNDMsg, kMessageText, rec.Messages.DND);
  v.Text(kOccupiedMsg, kMessageText, rec.Messages.Occupied);
  v.Text(kFFCMsg, kMessageText, rec.Messages.FFC);
}

}  // namespace

// The writer only reads rec; the texts are cut to their capacities as they are put.
QByteArray SettingsRecToBytes(const TSettingsRec& rec) {
  TSettingsWriter w;
  VisitFields(rec, w);
  return w.Bytes();
}

// The reader walks the same fields in the same order and fills a default record.
TSettingsRec SettingsRecFromBytes(const char* bytes) {
  const TSettingsReader r(bytes);
  TSettingsRec rec;
  VisitFields(rec, r);
  return rec;
}

// Only these five normalised statuses have a message. For any other, ApplyStatus leaves the
// auto-away message as it was and SetStatusMessage stores nothing.
std::string* StatusMessageFor(TStatusMessages& messages, std::uint32_t status) {
  switch (status) {
    case icq::S_AWAY: return &messages.Away;
    case icq::S_NA: return &messages.NA;
    case icq::S_OCCUPIED: return &messages.Occupied;
    case icq::S_DND: return &messages.DND;
    case icq::S_FFC: return &messages.FFC;
    default: return nullptr;
  }
}

// The lambdas capture nothing, so they convert to plain function pointers in a constexpr table.
// Each Name becomes a key under SettingsTexts/ in the side file, and SettingsFile.cpp matches
// "Password" by name to scramble it. Renaming an entry leaves copies already kept under the old
// name unread.
std::span<const TSettingsTextField> SettingsTextFields() {
  static constexpr TSettingsTextField kFields[] = {
      {"Caption", [](TSettingsRec& r) -> std::string& { return r.Window.Caption; }},
      {"ProxyHost", [](TSettingsRec& r) -> std::string& { return r.Connection.Proxy.ProxyHost; }},
      {"ProxyPass", [](TSettingsRec& r) -> std::string& { return r.Connection.Proxy.ProxyPass; }},
      {"ProxyUserID",
       [](TSettingsRec& r) -> std::string& { return r.Connection.Proxy.ProxyUserID; }},
      {"Password", [](TSettingsRec& r) -> std::string& { return r.Account.Password; }},
      {"ICQServer", [](TSettingsRec& r) -> std::string& { return r.Connection.ICQServer; }},
      {"AwayMsg", [](TSettingsRec& r) -> std::string& { return r.Messages.Away; }},
      {"NAMsg", [](TSettingsRec& r) -> std::string& { return r.Messages.NA; }},
      {"DNDMsg", [](TSettingsRec& r) -> std::string& { return r.Messages.DND; }},
      {"OccupiedMsg", [](TSettingsRec& r) -> std::string& { return r.Messages.Occupied; }},
      {"FFCMsg", [](TSettingsRec& r) -> std::string& { return r.Messages.FFC; }},
  };
  return kFields;
}

// The visited record only supplies the field list; its values are ignored, and each check works on
// the raw bytes at the field's offset.
std::optional<int> SettingsRecBadField(const char* bytes) {
  class TSettingsChecker final : public TFieldChecker {
   public:
    using TFieldChecker::TFieldChecker;
    void ProxyType(int offset, icq::TProxyType) {
      // Stricter than the reader, which would quietly take such a byte as no proxy.
      if (Byte(offset) > icq::P_HTTP) Fail(offset);
    }
    // Only the length byte is checked; the scrambled contents can be any bytes.
    void Password(int offset, int maxLen, const std::string&) { Length(offset, maxLen); }
  };
  TSettingsChecker checker(bytes);
  const TSettingsRec unused;
  VisitFields(unused, checker);
  return checker.BadOffset();
}

}  // namespace velmo
