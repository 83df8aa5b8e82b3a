// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a stored record of settings.dat or contacts.dat is one this
// program could have written: sizes, ranges and texts. A record that is not
// is damage (a disk fault, a stray write, another program's file), not a
// setting to be applied.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace velmo {

// Walks a record's field list over its stored bytes: booleans must be 0 or
// 1 and every short string's length byte within its field. The first field
// that fails is kept by its offset.
class TFieldChecker {
 public:
  explicit TFieldChecker(const char* bytes) : FBytes(bytes) {}

  void Number(int offset, const bool&) {
    if (Byte(offset) > 1) Fail(offset);
  }
  template <class TValue>
  void Number(int, const TValue&) {}
  void Text(int offset, int maxLen, const std::string&) { Length(offset, maxLen); }

  std::optional<int> BadOffset() const { return FBadOffset; }

 protected:
  std::uint8_t Byte(int offset) const { return static_cast<std::uint8_t>(FBytes[offset]); }
  void Length(int offset, int maxLen) {
    if (Byte(offset) > maxLen) Fail(offset);
  }
  void Fail(int offset) {
    if (!FBadOffset) FBadOffset = offset;
  }

 private:
  const char* FBytes;
  std::optional<int> FBadOffset;
};

// A host name or address as typed in the settings: letters, digits and
// . - _ : [ ] (IPv6 literals), nothing else; empty counts.
bool IsHostNameText(const QString& text);

// What is wrong with the settings record at `bytes` (TSettingsRec::kSize
// bytes), in a few words naming the field; empty when it is sound.
QString SettingsRecordFault(const char* bytes);

// The same for a contacts.dat record (TContactRec::kSize bytes).
QString ContactRecordFault(const char* bytes);

}  // namespace velmo
