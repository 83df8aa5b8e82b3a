// SPDX-License-Identifier: GPL-3.0-or-later
// The header of an HTTP gateway response: status and body length, the
// length never taken much past its limit.

#include <cstdlib>
#include <string_view>

#include "icq/net/ProxyReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Header(reinterpret_cast<const char*>(Data), Size);
  constexpr uint64_t kLimit = 65535;
  if (icq::HttpContentLength(Header, kLimit) > kLimit * 10 + 9) std::abort();
  icq::HttpStatusIs(icq::HttpStatusText(Header), "200");
  return 0;
}
