// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtText.h"

#include <array>

namespace velmo {
namespace {

using TCodeTable = std::array<char16_t, 128>;  // bytes 0x80..0xFF, 0 = unused

constexpr TCodeTable MakeWindows1254() {
  TCodeTable t{};
  constexpr char16_t kLow[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};
  for (int i = 0; i < 32; ++i) t[i] = kLow[i];
  for (int b = 0xA0; b <= 0xFF; ++b) t[b - 0x80] = static_cast<char16_t>(b);  // Latin-1
  t[0xD0 - 0x80] = 0x011E;                                                    // Ğ
  t[0xDD - 0x80] = 0x0130;                                                    // İ
  t[0xDE - 0x80] = 0x015E;                                                    // Ş
  t[0xF0 - 0x80] = 0x011F;                                                    // ğ
  t[0xFD - 0x80] = 0x0131;                                                    // ı
  t[0xFE - 0x80] = 0x015F;                                                    // ş
  return t;
}

constexpr TCodeTable kWindows1254 = MakeWindows1254();

// Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are the letters А..я in order.
constexpr char16_t kWindows1251Low[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The letter the font drew for А..Я and а..я (Ъ and ъ had none of their own).
constexpr char16_t kDrawnUpper[] = u"ABVQDEJZIYKLMNOPRSTUFXÜÇŞHЪIĞGÖƏ";
constexpr char16_t kDrawnLower[] = u"abvqdejziyklmnoprstufxüçşhъığgöə";
static_assert(sizeof(kDrawnUpper) / sizeof(char16_t) == 33);
static_assert(sizeof(kDrawnLower) / sizeof(char16_t) == 33);

// The Windows-1254 byte of `c`, or -1 when that code page lacks it.
int Windows1254Byte(char16_t c) {
  if (c < 0x80) return c;
  for (int i = 0; i < 128; ++i)
    if (kWindows1254[i] == c) return 0x80 + i;
  return -1;
}

QChar DrawnCharacter(int byte) {
  if (byte < 0x80) return QChar(byte);
  if (byte < 0xC0) return QChar(kWindows1251Low[byte - 0x80]);
  const int letter = byte - 0xC0;
  return QChar(letter < 32 ? kDrawnUpper[letter] : kDrawnLower[letter - 32]);
}

}  // namespace

QString AzCaption(const QString& typed) {
  QString shown;
  shown.reserve(typed.size());
  for (const QChar c : typed) {
    const int byte = Windows1254Byte(c.unicode());
    const QChar drawn = byte < 0 ? QChar() : DrawnCharacter(byte);
    shown += drawn.isNull() ? c : drawn;  // 0x98 has no Windows-1251 character
  }
  return shown;
}

}  // namespace velmo
