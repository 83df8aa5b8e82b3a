// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readers of what a proxy answers, apart from the sockets that collect the
// bytes, so that each can be fed bytes on its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace icq {

enum class TProxyReply { NeedMore, Granted, Refused };

// SOCKS4: 8 bytes, the second 90 when the request is granted.
TProxyReply Socks4Reply(const uint8_t* Reply, size_t Count);
// SOCKS5 connect reply: version 5, status 0, reserved, address type (1 IPv4,
// 3 name, 4 IPv6), the bound address and port. Granted only once the whole
// address is in, so that none of it reaches the owner as data.
TProxyReply Socks5ConnectReply(const uint8_t* Reply, size_t Count);
// The longest SOCKS5 connect reply: a 255-byte name.
inline constexpr size_t kMaxSocks5Reply = 4 + 1 + 255 + 2;

// The text after the first space of an HTTP response's status line.
std::string HttpStatusText(std::string_view Header);
// Whether Status (as HttpStatusText gives it) is Code itself or Code and a
// reason phrase; Code "2xx" takes any digits after the 2.
bool HttpStatusIs(std::string_view Status, std::string_view Code);
// The value of the content-length header (name in any case), 0 without one.
// Stops taking digits once the value passes Limit.
uint64_t HttpContentLength(std::string_view Header, uint64_t Limit);

}  // namespace icq
