// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ProxyReplies.h"

#include <strings.h>

#include <cctype>

namespace icq {

namespace {

bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }

}  // namespace

TProxyReply Socks4Reply(const uint8_t* Reply, size_t Count) {
  // A reply shorter than the fixed 8 bytes waits for more; after that only the status byte is
  // looked at.
  if (Count < 8) return TProxyReply::NeedMore;
  return Reply[1] == 90 ? TProxyReply::Granted : TProxyReply::Refused;
}

TProxyReply Socks5ConnectReply(const uint8_t* Reply, size_t Count) {
  if (Count < 5) return TProxyReply::NeedMore;
  if (Reply[0] != 5 || Reply[1] != 0) return TProxyReply::Refused;
  size_t Expected;
  // Total length by address type: IPv4 gives 10 bytes, IPv6 22, and an 11-byte name 4+1+11+2 = 18;
  // the name's length is in the fifth byte, which the first check ensures is present.
  switch (Reply[3]) {
    case 1: Expected = 4 + 4 + 2; break;
    case 4: Expected = 4 + 16 + 2; break;
    case 3: Expected = 4 + 1 + Reply[4] + 2; break;
    default: return TProxyReply::Refused;
  }
  return Count < Expected ? TProxyReply::NeedMore : TProxyReply::Granted;
}

std::string HttpStatusText(std::string_view Header) {
  // Without a CRLF the whole header counts as the status line; "HTTP/1.0 200 OK" gives "200 OK".
  const std::string_view Line = Header.substr(0, Header.find("\r\n"));
  const size_t Space = Line.find(' ');
  return Space == std::string_view::npos ? std::string() : std::string(Line.substr(Space + 1));
}

bool HttpStatusIs(std::string_view Status, std::string_view Code) {
  // Exactly three characters, or three followed by a space: "200" and "200 ok" match "2xx", "2001"
  // does not.
  if (Status.size() < 3 || (Status.size() > 3 && Status[3] != ' ')) return false;
  for (size_t I = 0; I < 3; ++I) {
    if (Code[I] == 'x' ? !IsDigit(Status[I]) : Status[I] != Code[I]) return false;
  }
  return true;
}

uint64_t HttpContentLength(std::string_view Header, uint64_t Limit) {
  static constexpr std::string_view kName = "content-length:";
  size_t Pos = Header.find("\r\n");
  if (Pos == std::string_view::npos) return 0;
  // The search begins after the status line, so the status line is never taken for a header.
  for (Pos += 2; Pos < Header.size();) {
    size_t End = Header.find("\r\n", Pos);
    if (End == std::string_view::npos) End = Header.size();
    if (End - Pos >= kName.size() &&
        strncasecmp(Header.data() + Pos, kName.data(), kName.size()) == 0) {
      size_t P = Pos + kName.size();
      while (P < End && (Header[P] == ' ' || Header[P] == '\t')) ++P;
      uint64_t Length = 0;
      // The check comes before each digit, so the value may pass Limit by one step: with Limit
      // 100, "12345" yields 1, 12, 123 and stops at 123.
      while (P < End && IsDigit(Header[P]) && Length <= Limit)
        Length = Length * 10 + (Header[P++] - '0');
      return Length;
    }
    Pos = End + 2;
  }
  return 0;
}

}  // namespace icq
