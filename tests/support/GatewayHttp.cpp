// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/GatewayHttp.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace oscartest {

namespace {

// Written into every built packet; parseGatewayPackets skips it without checking.
constexpr std::uint16_t kGatewayVersion = 0x0443;
// Bytes without a header terminator beyond this mark the reader malformed.
constexpr std::size_t kMaxHeader = 16 * 1024;
// A Content-Length above this is rejected as malformed.
constexpr std::size_t kMaxBody = 1024 * 1024;

// Byte-wise ASCII comparison; the unsigned char cast keeps std::tolower away from negative values.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Header lines are cut at '\n', so a trailing '\r' is stripped along with spaces and tabs.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

// The first word counts the bytes after it: version, type, four zero bytes and the 1, 12 in all,
// plus the payload; a 3-byte payload gives 00 0F.
Bytes gatewayPacket(std::uint16_t type, const Bytes& payload) {
  return ByteWriter()
      .be16(static_cast<std::uint32_t>(12 + payload.size()))
      .be16(kGatewayVersion)
      .be16(type)
      .be32(0)
      .be32(1)
      .bytes(payload)
      .take();
}

// The header after the length is only 10 bytes (a zero word instead of the BE32 1), so length = 10
// + fields; a 16-byte sid and host "ab" give 16 + 2 + 2 + 2 = 22 and a length of 32.
Bytes gatewayHelloReply(const Bytes& sid, std::string_view host, std::uint16_t port) {
  const Bytes fields = ByteWriter()
                           .bytes(sid)
                           .be16(static_cast<std::uint32_t>(host.size()))
                           .text(host)
                           .le16(port)
                           .take();
  return ByteWriter()
      .be16(static_cast<std::uint32_t>(10 + fields.size()))
      .be16(kGatewayVersion)
      .be16(GatewayHello)
      .be32(0)
      .be16(0)
      .bytes(fields)
      .take();
}

Bytes gatewayConnectPayload(std::string_view host, std::uint16_t port) {
  // Unlike the port in the hello reply, this one is big-endian.
  return ByteWriter().be16(static_cast<std::uint32_t>(host.size())).text(host).be16(port).take();
}

std::vector<GatewayPacket> parseGatewayPackets(const Bytes& body) {
  std::vector<GatewayPacket> packets;
  ByteReader r(body);
  while (r.remaining() >= 2) {
    const std::size_t length = r.be16();
    // A bad length ends the walk silently; packets already split are still returned.
    if (length < 12 || length > 8192 || r.remaining() < length) break;
    ByteReader packet(r.bytes(length));
    packet.skip(2);  // version
    GatewayPacket p;
    p.type = static_cast<std::uint16_t>(packet.be16());
    // Four zero bytes and the BE32 1, not checked; the payload starts 14 bytes into the packet.
    packet.skip(8);
    p.payload = packet.bytes(packet.remaining());
    packets.push_back(std::move(p));
  }
  return packets;
}

// Pairs are split on '&' and compared without URL decoding; the first match wins, and a missing
// name and a name without '=' both yield an empty string.
std::string HttpRequest::queryParam(std::string_view name) const {
  std::string_view q = query;
  while (!q.empty()) {
    const auto amp = q.find('&');
    const std::string_view pair = q.substr(0, amp);
    const auto eq = pair.find('=');
    if (pair.substr(0, eq) == name)
      return eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    q.remove_prefix(amp + 1);
  }
  return {};
}

// Returns the first line whose trimmed name matches; lines without a colon are skipped.
std::optional<std::string> HttpRequest::header(std::string_view name) const {
  std::string_view rest = headers;
  while (!rest.empty()) {
    const auto eol = rest.find('\n');
    const std::string_view line = rest.substr(0, eol);
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && equalsIgnoreCase(trim(line.substr(0, colon)), name))
      return std::string(trim(line.substr(colon + 1)));
    if (eol == std::string_view::npos) break;
    rest.remove_prefix(eol + 1);
  }
  return std::nullopt;
}

void HttpRequestReader::feed(const std::uint8_t* data, std::size_t length) {
  // Only buffers; next() does all parsing, so one feed may yield several requests or none.
  FBuffer.insert(FBuffer.end(), data, data + length);
}

std::optional<HttpRequest> HttpRequestReader::next() {
  // Once set, malformed sticks: nothing more is parsed from this connection.
  if (FMalformed) return std::nullopt;
  static const char kEnd[] = "\r\n\r\n";
  const auto end = std::search(FBuffer.begin(), FBuffer.end(), kEnd, kEnd + 4);
  if (end == FBuffer.end()) {
    if (FBuffer.size() > kMaxHeader) FMalformed = true;
    return std::nullopt;
  }
  const std::string head(FBuffer.begin(), end);
  // Includes the four terminator bytes, so the body starts right here.
  const std::size_t headLength = head.size() + 4;

  HttpRequest request;
  const auto firstEol = head.find("\r\n");
  const std::string requestLine = head.substr(0, firstEol);
  // A head with no CRLF is just a request line and has no headers.
  request.headers = firstEol == std::string::npos ? "" : head.substr(firstEol + 2);
  const auto sp1 = requestLine.find(' ');
  // The second space is searched after the first, so the target is what lies between them; fewer
  // than two spaces is malformed.
  const auto sp2 = requestLine.find(' ', sp1 == std::string::npos ? sp1 : sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) {
    FMalformed = true;
    return std::nullopt;
  }
  request.method = requestLine.substr(0, sp1);
  request.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);

  // A proxy-style absolute URI carries scheme and authority before the path.
  std::string_view pathAndQuery = request.target;
  if (const auto scheme = pathAndQuery.find("://"); scheme != std::string_view::npos) {
    const auto slash = pathAndQuery.find('/', scheme + 3);
    pathAndQuery = slash == std::string_view::npos ? "/" : pathAndQuery.substr(slash);
  }
  const auto qmark = pathAndQuery.find('?');
  request.path = std::string(pathAndQuery.substr(0, qmark));
  if (qmark != std::string_view::npos) request.query = std::string(pathAndQuery.substr(qmark + 1));

  std::size_t bodyLength = 0;
  if (const auto value = request.header("content-length")) {
    char* endp = nullptr;
    // strtoul stops at the first non-digit, so "12x" gives 12; only a value with no leading
    // digits, or one above kMaxBody, is rejected.
    const unsigned long n = std::strtoul(value->c_str(), &endp, 10);
    if (endp == value->c_str() || n > kMaxBody) {
      FMalformed = true;
      return std::nullopt;
    }
    bodyLength = n;
  }
  // With the body incomplete nothing is consumed; the head is parsed again on the next call.
  if (FBuffer.size() < headLength + bodyLength) return std::nullopt;

  request.body.assign(FBuffer.begin() + static_cast<std::ptrdiff_t>(headLength),
                      FBuffer.begin() + static_cast<std::ptrdiff_t>(headLength + bodyLength));
  // Only this request's bytes are removed, so a request pipelined behind it is found by the next
  // call.
  FBuffer.erase(FBuffer.begin(),
                FBuffer.begin() + static_cast<std::ptrdiff_t>(headLength + bodyLength));
  return request;
}

Bytes httpResponse(std::string_view status, const Bytes& body) {
  // "Content-Length: " in exactly this letter case: clients match it literally.
  std::string head = "HTTP/1.0 " + std::string(status) +
                     "\r\n"
                     "Content-Type: AIM/HTTP\r\n"
                     "Cache-Control: no-cache, no-store\r\n"
                     "Connection: close\r\n"
                     "Content-Length: " +
                     std::to_string(body.size()) + "\r\n\r\n";
  return ByteWriter().text(head).bytes(body).take();
}

}  // namespace oscartest
