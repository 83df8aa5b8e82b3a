// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the engine's UTF-8 text and the wire's single-byte code
// page or channel-1 character sets. The code page is one engine-wide setting
// (default Windows-1251): the code page of peers that send no character set.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "icq/core/Unicode.h"

namespace icq {

// Accepts any single-byte, ASCII-compatible code page that iconv knows
// ("CP1251", "CP1252", "WINDOWS-1250", ...). Returns false and keeps the
// current one when the name is refused.
bool SetAnsiCodePage(const std::string& Name);
std::string AnsiCodePage();
// The code page's number as the SMS request states it ("CP1251" -> 1251);
// 0 when the name carries none.
unsigned AnsiCodePageNumber();

// The code pages a user picks for the wire, default first.
struct TWireCodePage {
  std::string_view Caption;  // "Windows-1251"
  std::string_view Name;     // iconv name, "CP1251"
};
std::span<const TWireCodePage> WireCodePages();
// The iconv name of a listed code page given by caption or name in any case;
// empty when it is not listed.
std::string WireCodePageName(std::string_view CaptionOrName);

// Code page to UTF-8: every byte converts; one the code page leaves
// undefined becomes U+FFFD.
std::string AnsiTextToUtf8(std::string_view Text);
// UTF-8 to the code page: a character the code page lacks, and each byte
// that is not UTF-8, becomes "?"; nothing is cut.
std::string Utf8TextToAnsi(std::string_view Text);
// As above, but nothing when any character would become "?".
std::optional<std::string> Utf8TextToAnsiExactly(std::string_view Text);
// The same two conversions in a code page given by its iconv name rather
// than the engine's (files whose format fixes their code page). An unknown
// name stands for Latin-1.
std::string CodePageTextToUtf8(const std::string& CodePage, std::string_view Text);
std::string Utf8TextToCodePage(const std::string& CodePage, std::string_view Text);

// Where the run of ASCII bytes starting at From ends (Text.size() when the
// rest is ASCII). Every supported code page keeps ASCII as it is.
size_t AsciiRunEnd(std::string_view Text, size_t From = 0);

// Free texts that travel without a character set (directory searches and
// their replies, user details, authorisation reasons). Newer servers and
// clients put UTF-8 there, older ones the code page; code-page text beyond
// ASCII is almost never valid UTF-8, so valid UTF-8 is read as UTF-8.
std::string FreeTextToUtf8(std::string_view Bytes);
// The code page when it holds every character, so older servers still
// match; else UTF-8 rather than "?".
std::string Utf8ToFreeText(std::string_view Text);

// Character sets of a channel-1 message fragment.
constexpr uint16_t kCharSetAscii = 0;  // the sender's code page
constexpr uint16_t kCharSetUcs2Be = 2;
constexpr uint16_t kCharSetLocal = 3;  // the sender's code page

// A received fragment to UTF-8. Sets other than these three carry UTF-8 when
// the bytes are UTF-8 and the code page otherwise.
std::string CharSetTextToUtf8(uint16_t CharSet, std::string_view Text);
// The same into Out (replacing what it held), reusing its room: for a
// stream of messages, one allocation rather than one per message.
void CharSetTextToUtf8(uint16_t CharSet, std::string_view Text, std::string& Out);
struct TCharSetText {
  uint16_t CharSet = kCharSetAscii;
  std::string Bytes;
};
// The code page when it holds every character, else UCS-2.
TCharSetText Utf8ToCharSetText(std::string_view Text);

}  // namespace icq
