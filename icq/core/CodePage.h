#pragma once
// Conversions between the engine's single-byte "ANSI" code page and UTF-8 or
// UCS-2. The code page is one engine-wide setting (default Windows-1251).

#include <string>
#include <string_view>

namespace icq {

// Accepts any single-byte, ASCII-compatible code page that iconv knows
// ("CP1251", "CP1252", "WINDOWS-1250", ...). Returns false and keeps the
// current one when the name is refused.
bool SetAnsiCodePage(const std::string& Name);
std::string AnsiCodePage();
// The code page's number as the SMS request states it ("CP1251" -> 1251);
// 0 when the name carries none.
unsigned AnsiCodePageNumber();

// Every byte converts; a byte the code page leaves undefined becomes U+FFFD.
std::string AnsiTextToUtf8(std::string_view Text);
// Characters the code page lacks, and malformed sequences, become "?"; a
// sequence cut off by the end of the text is dropped; stray continuation
// bytes outside a sequence pass unchanged.
std::string Utf8TextToAnsi(std::string_view Text);
// Big-endian UCS-2 (channel-1 messages in character set 2); a trailing odd
// byte is dropped, unknown characters become "?".
std::string Ucs2BeTextToAnsi(std::string_view Text);

}  // namespace icq
