// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 and big-endian UCS-2 (UTF-16BE), the two Unicode forms the engine
// meets: UTF-8 is its own text form, UCS-2 the wire form of character set 2.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace icq {

constexpr char32_t kReplacementChar = 0xFFFD;
// Returned by DecodeUtf8Char for a byte that starts no well-formed sequence.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// Reads the character at Pos and moves Pos past it. A byte that starts no
// well-formed sequence (stray, cut, overlong, surrogate, beyond U+10FFFF)
// gives kNotUtf8 and Pos moves by that one byte.
char32_t DecodeUtf8Char(std::string_view Text, size_t& Pos);
void AppendUtf8(std::string& Out, char32_t Cp);

// The text with every byte that is not part of a well-formed sequence
// replaced by U+FFFD; well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view Text);
bool IsValidUtf8(std::string_view Text);

// Surrogate pairs join into one character; an unpaired surrogate and a
// trailing odd byte become U+FFFD.
std::string Ucs2BeTextToUtf8(std::string_view Text);
// Characters beyond U+FFFF go out as surrogate pairs; bytes that are not
// UTF-8 as U+FFFD.
std::string Utf8TextToUcs2Be(std::string_view Text);

}  // namespace icq
