// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Packets of the HTTP gateway: a 2-byte length, version 0x0443, a type and
// a payload. FLAP frames travel inside type 5 in both directions.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace icq {

enum TGatewayPacketType : uint16_t {
  GW_HELLO_REPLY = 2,
  GW_CONNECT = 3,
  GW_FLAP_DATA = 5,
  GW_CLOSE = 7,
};

inline constexpr size_t kGatewayHeaderSize = 14;
// Most bytes a packet carries after its length field, header fields included.
inline constexpr size_t kMaxGatewayPacketLen = 8192;
inline constexpr size_t kMaxGatewayPayload = kMaxGatewayPacketLen - (kGatewayHeaderSize - 2);
inline constexpr uint16_t kGatewayVersion = 0x0443;

// One packet of a response body. Body is everything after the length
// field (BodyLen >= 12); the payload of a data packet starts 12 bytes in.
struct TGatewayPacket {
  uint16_t Type = 0;
  const uint8_t* Body = nullptr;
  size_t BodyLen = 0;
};

// Walks the packets of one response body in order. Stops at a length
// below 12 or above 8192, at a packet running past the end, or when fn
// returns false.
void ForEachGatewayPacket(const uint8_t* data, size_t len,
                          const std::function<bool(const TGatewayPacket&)>& fn);

// The 14-byte header that precedes a payload of payloadLen bytes.
std::string GatewayHeader(uint16_t type, size_t payloadLen);

// Payload of the connect packet: the ICQ server's host and port.
std::string GatewayConnectPayload(const std::string& host, uint16_t port);

struct TGatewayHello {
  std::string Sid;   // 32 lower-case hex digits
  std::string Host;  // gateway server for monitor and data requests
  uint16_t Port = 0;
};

// Reads the hello reply; fields missing from a short packet read as zero.
TGatewayHello ParseGatewayHello(const TGatewayPacket& packet);

}  // namespace icq
