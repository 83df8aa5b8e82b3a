// SPDX-License-Identifier: GPL-3.0-or-later
// Received texts through every conversion and text helper. A text in the
// engine's code page survives the trip through UTF-8, whatever arrives
// becomes well-formed UTF-8, and UCS-2 that holds no surrogates survives
// the trip through UTF-8 too.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "icq/core/CodePage.h"
#include "icq/core/TextFormat.h"
#include "icq/core/Unicode.h"

namespace {

bool HasSurrogates(std::string_view Ucs2) {
  for (size_t I = 0; I + 1 < Ucs2.size(); I += 2)
    if ((static_cast<uint8_t>(Ucs2[I]) & 0xF8) == 0xD8) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const std::string Utf8 = icq::AnsiTextToUtf8(Text);
  // Windows-1251 leaves only 0x98 undefined.
  if (Text.find('\x98') == std::string_view::npos && icq::Utf8TextToAnsi(Utf8) != Text)
    std::abort();
  icq::Utf8TextToAnsi(Text);

  if (!icq::IsValidUtf8(icq::ValidUtf8(Text))) std::abort();
  if (icq::IsValidUtf8(Text) && icq::ValidUtf8(Text) != Text) std::abort();
  const std::string FromUcs2 = icq::Ucs2BeTextToUtf8(Text);
  if (!icq::IsValidUtf8(FromUcs2)) std::abort();
  if (Size % 2 == 0 && !HasSurrogates(Text) && icq::Utf8TextToUcs2Be(FromUcs2) != Text)
    std::abort();
  for (uint16_t CharSet = 0; CharSet < 4; ++CharSet)
    if (!icq::IsValidUtf8(icq::CharSetTextToUtf8(CharSet, Text))) std::abort();

  icq::XmlTagText("deliverable", Text);
  std::vector<std::string> List;
  icq::ParseContactList(Text, List);
  for (const std::string& Entry : List) {
    icq::NamePart(Entry);
    icq::ValuePart(Entry);
  }
  icq::DecimalValue(Text);
  icq::HexValue(Text);
  return 0;
}
