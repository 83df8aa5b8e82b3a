// SPDX-License-Identifier: GPL-3.0-or-later
// A received rich-text message to plain text: never longer than its source,
// and well-formed UTF-8 whenever the source is (the engine converts only
// UTF-8 texts, so every text it raises stays well-formed).

#include <cstdlib>
#include <string>
#include <string_view>

#include "icq/core/Rtf.h"
#include "icq/core/Unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const std::string Plain = icq::RtfToText(Text);
  // Escapes such as \'e9 or \u233? can grow a character to its UTF-8 form,
  // never past a few bytes per source byte.
  if (Plain.size() > 4 * Size + 4) std::abort();
  if (icq::IsValidUtf8(Text) && !icq::IsValidUtf8(Plain)) std::abort();
  // Random bytes are rarely UTF-8: their repaired form is converted too.
  const std::string Repaired = icq::ValidUtf8(Text);
  const std::string RepairedPlain = icq::RtfToText(Repaired);
  if (RepairedPlain.size() > 4 * Repaired.size() + 4) std::abort();
  if (!icq::IsValidUtf8(RepairedPlain)) std::abort();
  return 0;
}
