// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of nicks as the user's language sorts them, made here rather
// than by a collation library, whose data the program would otherwise keep
// resident for the contact list alone.

#include <QLocale>
#include <QString>
#include <array>
#include <string>

namespace velmo {

// A nick's place in the order: compared as plain bytes. Letters go by the
// alphabet ignoring accents and case, then accents decide, then case, then
// the code points, so two different nicks never compare equal.
class TNickKey {
 public:
  TNickKey() = default;

  // Not made yet: no nick has an empty key.
  bool IsNull() const { return FBytes.empty(); }
  // <0, 0 or >0, as this nick goes before, with or after the other.
  int Compare(const TNickKey& other) const { return FBytes.compare(other.FBytes); }
  std::size_t Size() const { return FBytes.size(); }

 private:
  friend class TNickOrder;
  std::string FBytes;
};

class TNickOrder {
 public:
  // Azerbaijani and Russian have alphabets of their own; every other
  // language (and the C locale) sorts as English.
  explicit TNickOrder(const QLocale& locale);

  // The order of the language the windows are in (the default QLocale),
  // taken at first use: keys already made must stay comparable.
  static const TNickOrder& ForWindows();

  TNickKey Key(const QString& nick) const;
  int Compare(const QString& a, const QString& b) const { return Key(a).Compare(Key(b)); }

 private:
  bool FAzerbaijani = false;
  // Where the Latin, Greek and Cyrillic letters start.
  std::array<char16_t, 3> FBands{};
  // The letter weight of each ASCII character; 0 where it takes more.
  std::array<char16_t, 128> FAscii{};
};

}  // namespace velmo
