// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/transport/GatewayPacket.h"

#include <cstdio>

namespace icq {

namespace {

// Bounded reader over a packet body: reads past the end yield zeros.
class TBodyReader {
 public:
  // pos is the starting offset inside the body, so the reader can skip fields the caller does not
  // need.
  TBodyReader(const uint8_t* data, size_t len, size_t pos) : FData(data), FLen(len), FPos(pos) {}
  // Past the end, FPos still advances, so every later read also yields zero.
  uint8_t Byte() { return FPos < FLen ? FData[FPos++] : (FPos++, 0); }
  uint16_t WordBE() {
    // The high byte is read in its own statement because the two operands of `|` are unsequenced,
    // which would leave the byte order unspecified.
    const uint16_t hi = Byte();
    return static_cast<uint16_t>(hi << 8 | Byte());
  }
  uint16_t WordLE() {
    const uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | Byte() << 8);
  }
  uint32_t DwordBE() {
    const uint32_t hi = WordBE();
    return hi << 16 | WordBE();
  }
  std::string Text(size_t count) {
    std::string out;
    while (count-- > 0 && FPos < FLen) out.push_back(static_cast<char>(FData[FPos++]));
    return out;
  }

 private:
  const uint8_t* FData;
  size_t FLen;
  size_t FPos;
};

// Only the low 16 bits are written, high byte first.
void AppendWordBE(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value >> 8 & 0xFF));
  out.push_back(static_cast<char>(value & 0xFF));
}

}  // namespace

void ForEachGatewayPacket(const uint8_t* data, size_t len,
                          const std::function<bool(const TGatewayPacket&)>& fn) {
  size_t pos = 0;
  // Each packet is a 2-byte big-endian length and then that many body bytes. For example, 00 0C
  // plus 12 bytes is one packet with BodyLen 12, and pos moves by 14.
  while (pos + 2 <= len) {
    const size_t bodyLen = static_cast<size_t>(data[pos] << 8 | data[pos + 1]);
    // Twelve bytes is the least a body can be and still hold the header fields after the length,
    // including the type at bytes 2 and 3.
    if (bodyLen < 12 || bodyLen > kMaxGatewayPacketLen) return;
    if (pos + 2 + bodyLen > len) return;
    TGatewayPacket packet;
    packet.Body = data + pos + 2;
    packet.BodyLen = bodyLen;
    packet.Type = static_cast<uint16_t>(packet.Body[2] << 8 | packet.Body[3]);
    if (!fn(packet)) return;
    pos += bodyLen + 2;
  }
}

std::string GatewayHeader(uint16_t type, size_t payloadLen) {
  std::string out;
  out.reserve(kGatewayHeaderSize);
  // The length field counts the 12 header bytes after it plus the payload, so a payload of 100
  // bytes writes 112.
  AppendWordBE(out, static_cast<uint32_t>(payloadLen + 12));
  AppendWordBE(out, kGatewayVersion);
  AppendWordBE(out, type);
  // 2 + 2 + 2 + 4 + 4 bytes make up the 14 of kGatewayHeaderSize.
  out.append(4, '\0');
  out.append("\0\0\0\1", 4);
  return out;
}

std::string GatewayConnectPayload(const std::string& host, uint16_t port) {
  std::string out;
  // The connect payload is a big-endian host length, the host bytes, then a big-endian port.
  AppendWordBE(out, static_cast<uint32_t>(host.size()));
  out += host;
  AppendWordBE(out, port);
  return out;
}

TGatewayHello ParseGatewayHello(const TGatewayPacket& packet) {
  // The hello fields follow version, type and six skipped bytes.
  TBodyReader reader(packet.Body, packet.BodyLen, 10);
  TGatewayHello hello;
  char hex[9];
  // Four words printed as 8 hex digits each make the 32-digit Sid. hex has room for the terminator
  // snprintf writes.
  for (int i = 0; i < 4; ++i) {
    std::snprintf(hex, sizeof hex, "%08x", reader.DwordBE());
    hello.Sid += hex;
  }
  hello.Host = reader.Text(reader.WordBE());
  // The port is read little-endian, unlike the body's length fields.
  hello.Port = reader.WordLE();
  return hello;
}

}  // namespace icq
