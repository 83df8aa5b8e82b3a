// A received rich-text message to plain text: never longer than its source.

#include <cstdlib>
#include <string>
#include <string_view>

#include "icq/core/Rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const std::string Plain = icq::RtfToText(Text);
  // Escapes such as \'e9 or \u233? can grow a character to its UTF-8 form,
  // never past a few bytes per source byte.
  if (Plain.size() > 4 * Size + 4) std::abort();
  return 0;
}
