// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordChecks.h"

#include "app/QtText.h"

#include "app/ContactRec.h"
#include "app/SettingsRec.h"

#include <cmath>

namespace velmo {
namespace texts {
const char* const kBadByte = QT_TRANSLATE_NOOP("Velmo", "bayt %1");
const char* const kBadField = QT_TRANSLATE_NOOP("Velmo", "%1 sahesi");
}  // namespace texts

namespace {

// Fills the %1 of the translated text with the byte offset, so BadByte(40) puts 40 there.
QString BadByte(int offset) { return T(texts::kBadByte).arg(offset); }
QString BadField(const char* name) { return T(texts::kBadField).arg(name); }

// X11 keeps window positions in 16 signed bits and sizes in 16 unsigned
// ones; the program never stores a place outside them.
bool IsCoordinate(std::int32_t value) { return value >= -32768 && value <= 32767; }
// Sizes take only 0 to 32767, so a width of -1 fails, and so does 40000 even though it fits 16
// unsigned bits.
bool IsExtent(std::int32_t value) { return value >= 0 && value <= 32767; }

// The codes the status menu stores; -1 is offline.
bool IsMenuStatus(std::int32_t code) {
  // Any code outside this list fails, e.g. 0x02.
  for (const std::int32_t known : {-1, 0x00, 0x01, 0x05, 0x11, 0x13, 0x20, 0x100})
    if (code == known) return true;
  return false;
}

bool IsDottedText(const std::string& text) {
  for (const char c : text)
    if (c != '.' && (c < '0' || c > '9')) return false;
  return true;
}

// Days since 30 December 1899: from the year 1 to the year 9999.
bool IsStoredDate(double days) { return std::isfinite(days) && days >= -693593 && days < 2958466; }

}  // namespace

// Each UTF-16 unit is checked, so any non-ASCII letter fails. An empty text never enters the loop
// and passes.
bool IsHostNameText(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool alnum = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    if (!alnum && u != '.' && u != '-' && u != '_' && u != ':' && u != '[' && u != ']')
      return false;
  }
  return true;
}

// The byte-level check runs first, so a boolean above 1 or an overlong string length is reported
// by its offset before any decoded field is looked at. Only the first fault found is returned.
QString SettingsRecordFault(const char* bytes) {
  if (const std::optional<int> bad = SettingsRecBadField(bytes)) return BadByte(*bad);
  const TSettingsRec rec = SettingsRecFromBytes(bytes);
  if (!IsMenuStatus(rec.Account.LastStatus)) return BadField("LastStatus");
  // Only the low byte is checked: 0x0164 has a low byte of 100 and passes, while 101 fails.
  if ((rec.Window.Transparency & 0xFF) > 100) return BadField("Transparency");
  if (!IsCoordinate(rec.Window.Left)) return BadField("Left");
  if (!IsCoordinate(rec.Window.Top)) return BadField("Top");
  if (!IsExtent(rec.Window.Height)) return BadField("Height");
  if (!IsExtent(rec.Window.Width)) return BadField("Width");
  if (!IsHostNameText(QString::fromStdString(rec.Connection.Proxy.ProxyHost)))
    return BadField("ProxyHost");
  if (!IsHostNameText(QString::fromStdString(rec.Connection.ICQServer)))
    return BadField("ICQServer");
  return {};
}

// The same order as for settings: raw bytes first, then decoded fields, stopping at the first
// fault.
QString ContactRecordFault(const char* bytes) {
  if (const std::optional<int> bad = ContactRecBadField(bytes)) return BadByte(*bad);
  const TContactRec rec = ContactRecFromBytes(bytes);
  if (!IsDottedText(rec.InternalIP)) return BadField("InternalIP");
  if (!IsDottedText(rec.ExternalIP)) return BadField("ExternalIP");
  // NaN and infinities fail too, through isfinite.
  if (!IsStoredDate(rec.OnlineSince)) return BadField("OnlineSince");
  return {};
}

}  // namespace velmo
