// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/TextFormat.h"

#include <cstdio>
#include <limits>

#include "icq/core/CodePage.h"

namespace icq {

namespace {

// Separates the fields of a received contact message.
constexpr char kContactSeparator = '\xFE';

// Only the five predefined entities are decoded, and numeric or unknown references are copied
// unchanged. One pass means "&amp;lt;" becomes "&lt;", not "<".
std::string DecodeXmlEntities(std::string_view Text) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string Out;
  Out.reserve(Text.size());
  for (size_t I = 0; I < Text.size();) {
    bool Decoded = false;
    if (Text[I] == '&') {
      for (const auto& [Entity, Char] : kEntities) {
        if (Text.substr(I, Entity.size()) == Entity) {
          Out += Char;
          I += Entity.size();
          Decoded = true;
          break;
        }
      }
    }
    if (!Decoded) Out += Text[I++];
  }
  return Out;
}

// gmtime_r fills a local struct instead of the shared buffer std::gmtime returns.
std::tm UtcParts(std::time_t Time) {
  std::tm Parts{};
  gmtime_r(&Time, &Parts);
  return Parts;
}

}  // namespace

// Both tags are found independently from the start, and the text between them is not checked for
// nesting. "<a>x</a>" gives "x", but "<a><a>x</a></a>" gives "<a>x".
std::string XmlTagText(std::string_view Tag, std::string_view Xml) {
  // Appended piece by piece: "<" + std::string(Tag) trips g++ 12's
  // -Wrestrict at -O3 with a false overlap.
  std::string Open;
  Open.append(1, '<').append(Tag).append(1, '>');
  std::string Close;
  Close.append("</").append(Tag).append(1, '>');
  size_t OpenPos = Xml.find(Open);
  size_t ClosePos = Xml.find(Close);
  if (OpenPos == std::string_view::npos || ClosePos == std::string_view::npos) return {};
  size_t Start = OpenPos + Open.size();
  // Catches a close tag found before the end of the open tag, as in "</a><a>".
  if (ClosePos < Start) return {};
  return DecodeXmlEntities(Xml.substr(Start, ClosePos - Start));
}

// Quotes and apostrophes are copied unchanged; only the three structural characters are replaced.
std::string XmlEscape(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (char C : Text) {
    switch (C) {
      case '&': Out += "&amp;"; break;
      case '<': Out += "&lt;"; break;
      case '>': Out += "&gt;"; break;
      default: Out += C;
    }
  }
  return Out;
}

// In "2\xFE111\xFEAnn\xFE222\xFEBob\xFE", the count before the first separator is ignored, and the
// fields "111", "Ann", "222", "Bob" give "111=Ann" and "222=Bob". List is appended to, never
// cleared.
void ParseContactList(std::string_view Text, std::vector<std::string>& List) {
  size_t First = Text.find(kContactSeparator);
  if (First == std::string_view::npos) return;
  std::vector<std::string_view> Fields;
  for (size_t Pos = First + 1; Pos < Text.size();) {
    size_t End = Text.find(kContactSeparator, Pos);
    // A last field without its separator still counts: nothing is lost.
    if (End == std::string_view::npos) End = Text.size();
    Fields.push_back(Text.substr(Pos, End - Pos));
    Pos = End + 1;
  }
  // Pairs are taken by position, so a skipped pair does not shift later pairs, and an odd last
  // field is dropped.
  for (size_t I = 0; I + 1 < Fields.size(); I += 2) {
    if (Fields[I].empty() || Fields[I + 1].empty()) continue;
    std::string Entry = AnsiTextToUtf8(Fields[I]);
    Entry += '=';
    Entry += AnsiTextToUtf8(Fields[I + 1]);
    List.push_back(std::move(Entry));
  }
}

// Splits at the first '=', so a value may itself contain '='. An entry without '=' gives an empty
// name.
std::string NamePart(std::string_view Entry) {
  size_t Eq = Entry.find('=');
  return Eq == std::string_view::npos ? std::string() : std::string(Entry.substr(0, Eq));
}

std::string ValuePart(std::string_view Entry) {
  size_t Eq = Entry.find('=');
  return Eq == std::string_view::npos ? std::string() : std::string(Entry.substr(Eq + 1));
}

std::string DecimalText(int64_t Value) { return std::to_string(Value); }

// The test before each step keeps Magnitude*10+Digit at most Limit. "99999999999999999999" gives
// INT64_MAX; empty text, "-" or a leading '+' gives 0.
int64_t DecimalValue(std::string_view Text) {
  bool Negative = !Text.empty() && Text[0] == '-';
  uint64_t Magnitude = 0;
  // The negative limit is 2^63 so that INT64_MIN can be reached.
  const uint64_t Limit = Negative ? uint64_t{1} << 63 : std::numeric_limits<int64_t>::max();
  for (size_t I = Negative ? 1 : 0; I < Text.size(); ++I) {
    char C = Text[I];
    if (C < '0' || C > '9') break;
    uint64_t Digit = static_cast<uint64_t>(C - '0');
    Magnitude = Magnitude > (Limit - Digit) / 10 ? Limit : Magnitude * 10 + Digit;
  }
  if (!Negative) return static_cast<int64_t>(Magnitude);
  // 2^63 cannot be negated as int64_t, so INT64_MIN is returned directly.
  return Magnitude == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                          : -static_cast<int64_t>(Magnitude);
}

// Digits are written from the right until Value runs out, leaving leading zeros. HexText(0x1A, 4)
// gives "001a", and HexText(0x12345, 2) drops the high bits to give "45".
std::string HexText(uint32_t Value, int Digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  if (Digits <= 0) return {};
  std::string Out(static_cast<size_t>(Digits), '0');
  for (int I = Digits - 1; I >= 0 && Value != 0; --I) {
    Out[static_cast<size_t>(I)] = kDigits[Value & 0xF];
    Value >>= 4;
  }
  return Out;
}

// "1Ag" gives 26 and empty text gives 0. Past 8 digits, the oldest digits shift out of the 32
// bits.
uint32_t HexValue(std::string_view Text) {
  uint32_t Value = 0;
  for (char C : Text) {
    int Digit;
    if (C >= '0' && C <= '9')
      Digit = C - '0';
    else if (C >= 'a' && C <= 'f')
      Digit = C - 'a' + 10;
    else if (C >= 'A' && C <= 'F')
      Digit = C - 'A' + 10;
    else
      break;
    Value = (Value << 4) | static_cast<uint32_t>(Digit);
  }
  return Value;
}

std::string UtcTimeText(std::time_t Time) {
  std::tm T = UtcParts(Time);
  char Buf[16];
  std::snprintf(Buf, sizeof Buf, "%02d:%02d:%02d", T.tm_hour, T.tm_min, T.tm_sec);
  return Buf;
}

std::string UtcDateText(std::time_t Time) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm T = UtcParts(Time);
  char Buf[24];
  // tm_mon counts from 0 = January, and tm_year counts years since 1900.
  std::snprintf(Buf, sizeof Buf, "%02d %s %04d", T.tm_mday, kMonths[T.tm_mon % 12],
                T.tm_year + 1900);
  return Buf;
}

std::string UtcStampText(std::time_t Time) {
  // Date and time both come from the one Time, so they always describe the same instant.
  return UtcDateText(Time) + " " + UtcTimeText(Time) + " GMT";
}

// Each overload reads the clock once. UtcStampText() passes its single reading to both parts, so
// its date and time agree.
std::string UtcTimeText() { return UtcTimeText(std::time(nullptr)); }
std::string UtcDateText() { return UtcDateText(std::time(nullptr)); }
std::string UtcStampText() { return UtcStampText(std::time(nullptr)); }

}  // namespace icq
