// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ProxyReplies.h"

#include <gtest/gtest.h>

#include <string>

namespace icq {
namespace {

// One reply buffer, the verdict expected for it, and a name that tags failures.
struct TSocksCase {
  const char* Name;
  std::string Reply;
  TProxyReply Expected;
};

// Views a string's bytes as the unsigned buffer the parsers take; zero bytes inside survive
// because each string is built with an explicit length.
const uint8_t* Bytes(const std::string& S) { return reinterpret_cast<const uint8_t*>(S.data()); }

TEST(ProxyReplies, Socks4WantsEightBytesAndGrantsOn90) {
  // Seven bytes are one short, so the parser asks for more before it judges the status byte.
  const TSocksCase Cases[] = {
      {"seven bytes", std::string("\0\x5A\0\0\0\0\0", 7), TProxyReply::NeedMore},
      {"granted", std::string("\0\x5A\0\0\0\0\0\0", 8), TProxyReply::Granted},
      {"rejected", std::string("\0\x5B\0\0\0\0\0\0", 8), TProxyReply::Refused},
  };
  for (const TSocksCase& C : Cases)
    EXPECT_EQ(Socks4Reply(Bytes(C.Reply), C.Reply.size()), C.Expected) << C.Name;
}

TEST(ProxyReplies, Socks5ConnectWaitsForTheWholeBoundAddress) {
  // A domain-type reply header ending in a length byte, then the name; the name cases then add the
  // two port bytes one at a time.
  const std::string Name = std::string("\x05\x00\x00\x03\x09", 5) + "localhost";
  // A reply counts as complete only once the bound address and its two port bytes are all present;
  // a bad version, a refusal code or an unknown address type is refused at five bytes, without
  // waiting for more.
  const TSocksCase Cases[] = {
      {"header only", std::string("\x05\x00\x00\x01", 4), TProxyReply::NeedMore},
      {"IPv4 short of its port", std::string("\x05\x00\x00\x01\x7F\0\0\1\x04", 9),
       TProxyReply::NeedMore},
      {"IPv4 whole", std::string("\x05\x00\x00\x01\x7F\0\0\1\x04\x38", 10), TProxyReply::Granted},
      {"IPv6 short", std::string("\x05\x00\x00\x04", 4) + std::string(17, '\0'),
       TProxyReply::NeedMore},
      {"IPv6 whole", std::string("\x05\x00\x00\x04", 4) + std::string(18, '\0'),
       TProxyReply::Granted},
      {"name short of its port", Name + "\x04", TProxyReply::NeedMore},
      {"name whole", Name + "\x04\x38", TProxyReply::Granted},
      {"refused", std::string("\x05\x05\x00\x01\x00", 5), TProxyReply::Refused},
      {"wrong version", std::string("\x04\x00\x00\x01\x00", 5), TProxyReply::Refused},
      {"unknown address type", std::string("\x05\x00\x00\x02\x00", 5), TProxyReply::Refused},
  };
  for (const TSocksCase& C : Cases)
    EXPECT_EQ(Socks5ConnectReply(Bytes(C.Reply), C.Reply.size()), C.Expected) << C.Name;
  // The longest reply still fits the socket's buffer.
  const std::string Longest = std::string("\x05\x00\x00\x03\xFF", 5) + std::string(255 + 2, 'a');
  // Five header bytes, a 255-byte name and two port bytes make 262, which must equal
  // kMaxSocks5Reply for the largest possible reply to parse as granted.
  ASSERT_EQ(Longest.size(), kMaxSocks5Reply);
  EXPECT_EQ(Socks5ConnectReply(Bytes(Longest), Longest.size()), TProxyReply::Granted);
}

// The pattern 2xx takes any three-digit code starting with 2: four digits or a letter fail, and
// 200 matches only itself. Garbage or an empty header yields a status that matches nothing.
TEST(ProxyReplies, HttpStatusLine) {
  const struct {
    const char* Header;
    const char* Code;
    bool Is;
  } Cases[] = {
      {"HTTP/1.0 200 Connection established\r\n\r\n", "2xx", true},
      {"HTTP/1.1 204\r\n\r\n", "2xx", true},
      {"HTTP/1.0 2000 Odd\r\n\r\n", "2xx", false},
      {"HTTP/1.0 407 Proxy Authentication Required\r\n\r\n", "2xx", false},
      {"HTTP/1.0 2a0 Bad\r\n\r\n", "2xx", false},
      {"HTTP/1.0 200 OK\r\n\r\n", "200", true},
      {"HTTP/1.0 201 Created\r\n\r\n", "200", false},
      {"garbage\r\n\r\n", "2xx", false},
      {"", "200", false},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(HttpStatusIs(HttpStatusText(C.Header), C.Code), C.Is) << C.Header;
  // The status text is what follows the version on the first line, up to its line end; later
  // header lines are left out.
  EXPECT_EQ(HttpStatusText("HTTP/1.0 403 Forbidden\r\nX: y\r\n\r\n"), "403 Forbidden");
}

TEST(ProxyReplies, HttpContentLength) {
  const struct {
    const char* Header;
    uint64_t Length;
  } Cases[] = {
      {"HTTP/1.0 200 OK\r\nContent-Length: 42\r\n\r\n", 42},
      {"HTTP/1.0 200 OK\r\nserver: x\r\ncontent-length:\t7\r\n\r\n", 7},
      {"HTTP/1.0 200 OK\r\nX-Content-Length: 9\r\n\r\n", 0},
      {"HTTP/1.0 200 OK\r\n\r\n", 0},
      {"HTTP/1.0 200 OK\r\nContent-Length: 12abc\r\n\r\n", 12},
      // Digits stop being taken once past the limit: no overflow.
      {"HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n", 99999},
  };
  // The header name is matched regardless of case and only as a whole name, a tab may follow the
  // colon, parsing stops at the first non-digit, and a missing header gives 0. With limit 65535
  // the long run yields 99999: after 9999 one more digit goes past the limit, and no further digit
  // is taken.
  for (const auto& C : Cases) EXPECT_EQ(HttpContentLength(C.Header, 65535), C.Length) << C.Header;
}

}  // namespace
}  // namespace icq
