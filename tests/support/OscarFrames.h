// SPDX-License-Identifier: GPL-3.0-or-later
// Test-side builders for OSCAR frames written from explicit fields, and a
// read-only view of a frame the client sent. Nothing here calls the engine.
#pragma once

#include "icq/core/SnacIds.h"
#include "tests/support/TestBytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oscartest {

// FLAP: 2a, channel, sequence (BE16), data length (BE16), data.
Bytes flap(std::uint8_t channel, std::uint16_t sequence, const Bytes& data);
// SNAC header (family, subtype, flags, request id) followed by the body.
Bytes snac(icq::TSnacId id, const Bytes& body, std::uint32_t requestId = 0,
           std::uint16_t flags = 0);
// flap(2, sequence, snac(...)).
Bytes snacFrame(std::uint16_t sequence, icq::TSnacId id, const Bytes& body,
                std::uint32_t requestId = 0, std::uint16_t flags = 0);

Bytes tlv(std::uint16_t type, const Bytes& value);
Bytes tlvText(std::uint16_t type, std::string_view text);
Bytes tlvU16(std::uint16_t type, std::uint16_t value);
Bytes tlvU32(std::uint16_t type, std::uint32_t value);

// Finds the first TLV of `type` in a TLV chain starting at `offset`.
std::optional<Bytes> findTlv(const Bytes& chain, std::size_t offset, std::uint16_t type);
// The TLV types of a chain in order, e.g. {1, 5, 6} for a redirect.
std::vector<std::uint16_t> tlvTypes(const Bytes& chain, std::size_t offset = 0);

// Body of SRV_FROMICQSRV: TLV 1 holding the little-endian reply
// header (chunk length, UIN, meta type, meta sequence) and `payload`, which
// for meta type 2010 starts with the subtype and the result byte.
Bytes serverReplyData(std::uint32_t uin, std::uint16_t metaType, std::uint16_t metaSeq,
                      const Bytes& payload);

// A frame whose header announces 8193 data bytes, one more than a client
// accepts; the data itself is not sent.
Bytes overlongFlapHeader(std::uint8_t channel = 2);
// A complete frame whose first byte is 0x2b instead of the 0x2a marker.
Bytes flapWithBadMarker(std::uint8_t channel, const Bytes& data);

// The answers a login server can give to the sign-on packet (channel 4).
enum class LoginAnswer {
  Redirect,            // TLV 1 UIN, TLV 5 address, TLV 6 cookie
  BadPassword,         // TLV 1, TLV 4 error address, TLV 8 code 5
  TooOftenLogins,      // TLV 1, TLV 8 code 0x18, TLV 4
  MissingUin,          // first TLV is 5, not 1
  UnknownSecondTlv,    // TLV 1, then TLV 9
  CookieNotType6,      // TLV 1, TLV 5, cookie in TLV 7
  AddressWithoutPort,  // TLV 5 holds "127.0.0.1"
  PortNotDecimal,      // TLV 5 holds "127.0.0.1:x5190"
  PortZero,            // TLV 5 holds "127.0.0.1:0"
};
// Data of the channel-4 answer; `address` is "host:port" of the messaging
// server (the faulty answers derive theirs from its host part).
Bytes loginAnswerData(LoginAnswer answer, std::string_view uin, std::string_view address,
                      const Bytes& cookie);

// A frame the client sent, kept whole; accessors read its fields and yield
// 0 / empty when the frame is too short for them.
class ClientFrame {
 public:
  explicit ClientFrame(Bytes raw) : FRaw(std::move(raw)) {}

  const Bytes& raw() const { return FRaw; }
  std::string hex() const { return toHex(FRaw); }

  std::uint8_t marker() const;
  std::uint8_t channel() const;
  std::uint16_t sequence() const;
  std::uint16_t length() const;  // as announced in the header
  Bytes data() const;            // everything after the 6-byte header

  bool isSnac() const;          // channel 2 with a whole SNAC header
  icq::TSnacId snacId() const;  // {0, 0} unless isSnac()
  std::uint16_t snacFlags() const;
  std::uint32_t requestId() const;
  Bytes snacData() const;  // after the SNAC header

  // CLI_TOICQSRV: the little-endian envelope inside TLV 1.
  bool isServerRequest() const;
  std::uint32_t requestUin() const;
  std::uint16_t requestType() const;
  std::uint16_t requestSeq() const;
  std::uint16_t requestSubtype() const;  // 0 unless the type is 2000
  Bytes requestData() const;             // after type and sequence

  // TLV of a sign-on packet (channel 1: 4-byte version, then TLVs).
  std::optional<Bytes> signOnTlv(std::uint16_t type) const;

 private:
  Bytes FRaw;
};

}  // namespace oscartest
