// SPDX-License-Identifier: GPL-3.0-or-later
// Proxy answers collected byte by byte as the sockets do: every SOCKS reply
// reaches a verdict within the reply buffer, and an HTTP CONNECT status
// line is judged without reading past it.

#include <cstdlib>
#include <string>
#include <string_view>

#include "icq/net/ProxyReplies.h"

namespace {

template <typename TReader>
void Collect(const uint8_t* Data, size_t Size, TReader Reader) {
  uint8_t Reply[icq::kMaxSocks5Reply];
  size_t Count = 0;
  for (size_t I = 0; I < Size; ++I) {
    if (Count == sizeof Reply) std::abort();  // the socket would have no room left
    Reply[Count++] = Data[I];
    if (Reader(Reply, Count) != icq::TProxyReply::NeedMore) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Collect(Data, Size, icq::Socks4Reply);
  Collect(Data, Size, icq::Socks5ConnectReply);
  const std::string_view Header(reinterpret_cast<const char*>(Data), Size);
  const std::string Status = icq::HttpStatusText(Header);
  if (!Status.empty() && Status.size() >= Size) std::abort();
  icq::HttpStatusIs(Status, "2xx");
  return 0;
}
