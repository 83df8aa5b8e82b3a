// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "icq/core/Unicode.h"

namespace velmo::cli {

namespace {

using TJson = nlohmann::json;

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }
bool IsPlain(unsigned char c) { return c < 0x80 && !NeedsEscape(c); }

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
  size_t plain = 0;
  while (plain < text.size() && IsPlain(static_cast<unsigned char>(text[plain]))) ++plain;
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
