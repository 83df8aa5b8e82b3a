// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP side of the OSCAR gateway: requests as they arrive from a client
// or an HTTP proxy, responses, and the gateway packets inside the bodies.
#pragma once

#include "tests/support/TestBytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oscartest {

// Gateway packet: length of the rest (BE16), version 0x0443, type (BE16),
// four zero bytes, the value 1 (BE32), then the payload.
enum GatewayPacketType : std::uint16_t {
  GatewayHello = 2,    // server: session id, gateway host and port
  GatewayConnect = 3,  // client: ICQ server host (word-length text) and port (BE16)
  GatewayData = 5,     // both: FLAP bytes
  GatewayClose = 7,    // server: the ICQ connection is gone
};

Bytes gatewayPacket(std::uint16_t type, const Bytes& payload);
// The hello reply carries its fields 12 bytes into the packet, two bytes
// earlier than the payload of the other packets: session id (16 bytes),
// host as word-length text, port little-endian.
Bytes gatewayHelloReply(const Bytes& sid, std::string_view host, std::uint16_t port);
// Payload of a connect packet.
Bytes gatewayConnectPayload(std::string_view host, std::uint16_t port);

struct GatewayPacket {
  std::uint16_t type = 0;
  Bytes payload;  // from 14 bytes into the packet
};
// Splits a body into packets; stops at a length below 12 or above 8192, or
// at a packet that runs past the end.
std::vector<GatewayPacket> parseGatewayPackets(const Bytes& body);

struct HttpRequest {
  std::string method;
  std::string target;   // as sent: "http://host:port/monitor?sid=..." or "/monitor?sid=..."
  std::string path;     // "/monitor"
  std::string query;    // "sid=..."
  std::string headers;  // the header lines as received, request line excluded
  Bytes body;

  std::string queryParam(std::string_view name) const;
  std::optional<std::string> header(std::string_view name) const;  // name case-insensitive
};

// Collects bytes of one connection and cuts out complete requests.
class HttpRequestReader {
 public:
  void feed(const std::uint8_t* data, std::size_t length);
  std::optional<HttpRequest> next();
  bool malformed() const { return FMalformed; }

 private:
  Bytes FBuffer;
  bool FMalformed = false;
};

Bytes httpResponse(std::string_view status, const Bytes& body);

}  // namespace oscartest
