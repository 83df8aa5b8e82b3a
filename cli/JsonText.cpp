// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include <charconv>
#include <cstring>

#include <nlohmann/json.hpp>

#include "icq/core/Unicode.h"

namespace velmo::cli {

namespace {

using TJson = nlohmann::json;

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }
bool IsPlain(unsigned char c) { return c < 0x80 && !NeedsEscape(c); }

// Whether any of the eight bytes in Word is not plain: a control byte, a
// quote, a backslash or a byte above ASCII (the usual zero-byte tests, one
// per kind).
bool AnyNotPlain(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const auto anyZero = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  const uint64_t below20 = (word - kOnes * 0x20) & ~word & kHighs;
  return (below20 | anyZero(word ^ (kOnes * '"')) | anyZero(word ^ (kOnes * '\\')) |
          (word & kHighs)) != 0;
}

bool AnyNotPlainAt(std::string_view text, size_t at) {
  uint64_t word;
  std::memcpy(&word, text.data() + at, 8);
  return AnyNotPlain(word);
}

// Length of the plain run at the start of Text.
size_t PlainPrefix(std::string_view text) {
  size_t plain = 0;
  if (text.size() >= 8) {
    while (plain + 8 <= text.size() && !AnyNotPlainAt(text, plain)) plain += 8;
    // The tail as the last eight bytes, overlapping words already seen.
    if (plain + 8 > text.size() && !AnyNotPlainAt(text, text.size() - 8)) return text.size();
  }
  while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain]))) ++plain;
  return plain;
}

void AppendEscaped(std::string& out, unsigned char c) {
  static const char digits[] = "0123456789abcdef";
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default:
      out += "\\u00";
      out += digits[c >> 4];
      out += digits[c & 0xF];
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  // Most texts hold nothing to escape and no byte above ASCII: one append.
  const size_t plain = PlainPrefix(text);
  if (plain == text.size()) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  // Invalid UTF-8 is rare: the library's own replacement rules handle it.
  if (!icq::IsValidUtf8(text.substr(plain))) {
    out += TJson(std::string(text)).dump(-1, ' ', false, TJson::error_handler_t::replace);
    return;
  }
  out += '"';
  size_t run = 0;
  for (size_t i = plain; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!NeedsEscape(c)) continue;
    out.append(text, run, i - run);
    AppendEscaped(out, c);
    run = i + 1;
  }
  out.append(text, run, text.size() - run);
  out += '"';
}

// Floating-point output follows the library, which has its own digit rules.
void AppendJsonNumber(std::string& out, double value) { out += TJson(value).dump(); }

void AppendJsonInteger(std::string& out, int64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendJsonInteger(std::string& out, uint64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace velmo::cli
