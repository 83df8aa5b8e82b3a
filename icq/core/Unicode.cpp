// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/Unicode.h"

namespace icq {

namespace {

// The surrogate range U+D800 to U+DFFF holds no characters. The decoder rejects these values, and
// the UCS-2 reader has to pair them.
bool IsSurrogate(char32_t Cp) { return Cp >= 0xD800 && Cp <= 0xDFFF; }

// Writes one 16-bit unit with the high byte first; for example, 0x20AC gives 0x20 then 0xAC.
// Callers pass only values below 0x10000.
void AppendUcs2Be(std::string& Out, char32_t Unit) {
  Out += static_cast<char>(Unit >> 8);
  Out += static_cast<char>(Unit & 0xFF);
}

}  // namespace

// Pos must be below Text.size(), because the lead byte is read unchecked. Every rejection moves
// Pos by exactly one byte, so callers that loop always advance and pick up again at the next
// well-formed sequence.
char32_t DecodeUtf8Char(std::string_view Text, size_t& Pos) {
  const auto* S = reinterpret_cast<const uint8_t*>(Text.data());
  const uint8_t Lead = S[Pos];
  if (Lead < 0x80) {
    ++Pos;
    return Lead;
  }
  size_t Need;
  char32_t Cp, Min;
  // C0 and C1 are left out because they could only start overlong two-byte forms. 80 to BF are
  // continuation bytes, and F5 and above could only give values past U+10FFFF.
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Need = 2, Cp = Lead & 0x1F, Min = 0x80;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Need = 3, Cp = Lead & 0x0F, Min = 0x800;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Need = 4, Cp = Lead & 0x07, Min = 0x10000;
  } else {
    ++Pos;
    return kNotUtf8;
  }
  if (Pos + Need > Text.size()) {
    ++Pos;
    return kNotUtf8;
  }
  // Each continuation byte must match 10xxxxxx and adds six bits. For E2 82 AC: Cp starts at 0x2,
  // becomes (0x2<<6)|0x02 = 0x82, then (0x82<<6)|0x2C = 0x20AC.
  for (size_t K = 1; K < Need; ++K) {
    if ((S[Pos + K] & 0xC0) != 0x80) {
      ++Pos;
      return kNotUtf8;
    }
    Cp = (Cp << 6) | (S[Pos + K] & 0x3F);
  }
  // Min rejects overlong forms, such as E0 80 80 spelling 0 in three bytes. The other tests catch
  // F4 90 and above (past U+10FFFF) and ED A0 and above (surrogates).
  if (Cp < Min || Cp > 0x10FFFF || IsSurrogate(Cp)) {
    ++Pos;
    return kNotUtf8;
  }
  Pos += Need;
  return Cp;
}

// Uses the shortest form for Cp. For example, 0xE9 gives C3 A9.
void AppendUtf8(std::string& Out, char32_t Cp) {
  if (Cp < 0x80) {
    Out += static_cast<char>(Cp);
  } else if (Cp < 0x800) {
    Out += static_cast<char>(0xC0 | (Cp >> 6));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  } else if (Cp < 0x10000) {
    Out += static_cast<char>(0xE0 | (Cp >> 12));
    Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Cp >> 18));
    Out += static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view Text) {
  for (size_t Pos = 0; Pos < Text.size();)
    if (DecodeUtf8Char(Text, Pos) == kNotUtf8) return false;
  return true;
}

std::string ValidUtf8(std::string_view Text) {
  // Well-formed text is copied unchanged; only bad input is rebuilt. Each bad byte grows to the
  // three bytes of U+FFFD, hence the extra room reserved.
  if (IsValidUtf8(Text)) return std::string(Text);
  std::string Out;
  Out.reserve(Text.size() + 8);
  for (size_t Pos = 0; Pos < Text.size();) {
    char32_t Cp = DecodeUtf8Char(Text, Pos);
    AppendUtf8(Out, Cp == kNotUtf8 ? kReplacementChar : Cp);
  }
  return Out;
}

std::string Ucs2BeTextToUtf8(std::string_view Text) {
  const auto* S = reinterpret_cast<const uint8_t*>(Text.data());
  std::string Out;
  // Each 2-byte unit gives at most 3 UTF-8 bytes, so 1.5 times the input is enough.
  Out.reserve(Text.size() * 3 / 2);
  size_t I = 0;
  for (; I + 1 < Text.size(); I += 2) {
    char32_t Unit = (char32_t{S[I]} << 8) | S[I + 1];
    if (!IsSurrogate(Unit)) {
      AppendUtf8(Out, Unit);
      continue;
    }
    // Next is 0 when no full unit follows, and 0 fails the low-surrogate test.
    char32_t Next = I + 3 < Text.size() ? (char32_t{S[I + 2]} << 8) | S[I + 3] : 0;
    if (Unit <= 0xDBFF && Next >= 0xDC00 && Next <= 0xDFFF) {
      // For D83D DE00: 0x10000 + (0x3D<<10) + 0x200 = 0x1F600. The extra I += 2 skips the low half
      // just used.
      AppendUtf8(Out, 0x10000 + ((Unit - 0xD800) << 10) + (Next - 0xDC00));
      I += 2;
    } else {
      // A lone low surrogate, or a high one without a low one after it. Only this unit is
      // consumed, so the following unit is examined afresh.
      AppendUtf8(Out, kReplacementChar);
    }
  }
  // An odd trailing byte left over by the loop.
  if (I < Text.size()) AppendUtf8(Out, kReplacementChar);
  return Out;
}

std::string Utf8TextToUcs2Be(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size() * 2);
  for (size_t Pos = 0; Pos < Text.size();) {
    char32_t Cp = DecodeUtf8Char(Text, Pos);
    if (Cp == kNotUtf8) Cp = kReplacementChar;
    if (Cp < 0x10000) {
      AppendUcs2Be(Out, Cp);
    } else {
      // For U+1F600: 0x1F600 − 0x10000 = 0xF600; 0xF600>>10 = 0x3D gives D83D, and 0xF600&0x3FF =
      // 0x200 gives DE00.
      AppendUcs2Be(Out, 0xD800 + ((Cp - 0x10000) >> 10));
      AppendUcs2Be(Out, 0xDC00 + ((Cp - 0x10000) & 0x3FF));
    }
  }
  return Out;
}

}  // namespace icq
