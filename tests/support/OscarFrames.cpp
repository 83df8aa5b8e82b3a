// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OscarFrames.h"

namespace oscartest {

// Six header bytes: marker 0x2A, channel, sequence and the data length, both BE16.
Bytes flap(std::uint8_t channel, std::uint16_t sequence, const Bytes& data) {
  return ByteWriter()
      .u8(0x2A)
      .u8(channel)
      .be16(sequence)
      .be16(static_cast<std::uint32_t>(data.size()))
      .bytes(data)
      .take();
}

// Ten header bytes: family, subtype, flags (BE16 each) and the BE32 request id.
Bytes snac(icq::TSnacId id, const Bytes& body, std::uint32_t requestId, std::uint16_t flags) {
  return ByteWriter()
      .be16(id.Family)
      .be16(id.SubType)
      .be16(flags)
      .be32(requestId)
      .bytes(body)
      .take();
}

Bytes snacFrame(std::uint16_t sequence, icq::TSnacId id, const Bytes& body, std::uint32_t requestId,
                std::uint16_t flags) {
  return flap(2, sequence, snac(id, body, requestId, flags));
}

// Type and value length as BE16, then the value.
Bytes tlv(std::uint16_t type, const Bytes& value) {
  return ByteWriter().be16(type).be16(static_cast<std::uint32_t>(value.size())).bytes(value).take();
}

Bytes tlvText(std::uint16_t type, std::string_view text) { return tlv(type, textBytes(text)); }
Bytes tlvU16(std::uint16_t type, std::uint16_t value) {
  return tlv(type, ByteWriter().be16(value).take());
}
Bytes tlvU32(std::uint16_t type, std::uint32_t value) {
  return tlv(type, ByteWriter().be32(value).take());
}

// Returns the first match; a TLV whose length runs past the end ends the search with nullopt even
// if it has the wanted type, and fewer than 4 leftover bytes are ignored.
std::optional<Bytes> findTlv(const Bytes& chain, std::size_t offset, std::uint16_t type) {
  ByteReader r(chain, offset);
  while (r.remaining() >= 4) {
    const auto t = r.be16();
    const auto len = r.be16();
    if (r.remaining() < len) return std::nullopt;
    Bytes value = r.bytes(len);
    if (t == type) return value;
  }
  return std::nullopt;
}

// Repeated types are listed each time they occur.
std::vector<std::uint16_t> tlvTypes(const Bytes& chain, std::size_t offset) {
  std::vector<std::uint16_t> types;
  ByteReader r(chain, offset);
  while (r.remaining() >= 4) {
    types.push_back(static_cast<std::uint16_t>(r.be16()));
    r.skip(r.be16());
  }
  return types;
}

Bytes serverReplyData(std::uint32_t uin, std::uint16_t metaType, std::uint16_t metaSeq,
                      const Bytes& payload) {
  // The chunk length counts what follows it: UIN, type, sequence, payload.
  const Bytes inner = ByteWriter()
                          .le16(static_cast<std::uint32_t>(8 + payload.size()))
                          .le32(uin)
                          .le16(metaType)
                          .le16(metaSeq)
                          .bytes(payload)
                          .take();
  // With a 2-byte payload the chunk length is 0A 00 and the TLV value 12 bytes long.
  return tlv(1, inner);
}

Bytes overlongFlapHeader(std::uint8_t channel) {
  // Sequence 0 and no data after the header, so only the announced length is wrong.
  return ByteWriter().u8(0x2A).u8(channel).be16(0).be16(8193).take();
}

Bytes flapWithBadMarker(std::uint8_t channel, const Bytes& data) {
  Bytes frame = flap(channel, 0, data);
  // Everything else is a valid frame, so only the marker check can reject it.
  frame[0] = 0x2B;
  return frame;
}

Bytes loginAnswerData(LoginAnswer answer, std::string_view uin, std::string_view address,
                      const Bytes& cookie) {
  // Without a colon the whole address is taken as host.
  const std::string host(address.substr(0, address.find(':')));
  const std::string errorUrl = "http://www.icq.com/password/";
  ByteWriter w;
  switch (answer) {
    case LoginAnswer::Redirect:
      w.bytes(tlvText(1, uin)).bytes(tlvText(5, address)).bytes(tlv(6, cookie));
      break;
    case LoginAnswer::BadPassword:
      w.bytes(tlvText(1, uin)).bytes(tlvText(4, errorUrl)).bytes(tlvU16(8, 0x0005));
      break;
    case LoginAnswer::TooOftenLogins:
      // Same TLVs as BadPassword but with the code before the error address, so the order differs
      // as well as the code.
      w.bytes(tlvText(1, uin)).bytes(tlvU16(8, 0x0018)).bytes(tlvText(4, errorUrl));
      break;
    case LoginAnswer::MissingUin: w.bytes(tlvText(5, address)).bytes(tlv(6, cookie)); break;
    case LoginAnswer::UnknownSecondTlv:
      w.bytes(tlvText(1, uin)).bytes(tlvU16(9, 1)).bytes(tlv(6, cookie));
      break;
    case LoginAnswer::CookieNotType6:
      w.bytes(tlvText(1, uin)).bytes(tlvText(5, address)).bytes(tlv(7, cookie));
      break;
    case LoginAnswer::AddressWithoutPort:
      w.bytes(tlvText(1, uin)).bytes(tlvText(5, host)).bytes(tlv(6, cookie));
      break;
    case LoginAnswer::PortNotDecimal:
      w.bytes(tlvText(1, uin)).bytes(tlvText(5, host + ":x5190")).bytes(tlv(6, cookie));
      break;
    case LoginAnswer::PortZero:
      w.bytes(tlvText(1, uin)).bytes(tlvText(5, host + ":0")).bytes(tlv(6, cookie));
      break;
  }
  return w.take();
}

// Header fields sit at fixed offsets 0, 1, 2 and 4.
std::uint8_t ClientFrame::marker() const { return ByteReader(FRaw).u8(); }
std::uint8_t ClientFrame::channel() const { return ByteReader(FRaw, 1).u8(); }
std::uint16_t ClientFrame::sequence() const { return ByteReader(FRaw, 2).be16(); }
std::uint16_t ClientFrame::length() const { return ByteReader(FRaw, 4).be16(); }

Bytes ClientFrame::data() const {
  // A frame of just the header, or less, gives empty data.
  return FRaw.size() > 6 ? Bytes(FRaw.begin() + 6, FRaw.end()) : Bytes{};
}

// 16 bytes are the 6-byte FLAP header plus the 10-byte SNAC header.
bool ClientFrame::isSnac() const { return channel() == 2 && FRaw.size() >= 16; }
icq::TSnacId ClientFrame::snacId() const {
  if (!isSnac()) return {};
  return {static_cast<std::uint16_t>(ByteReader(FRaw, 6).be16()),
          static_cast<std::uint16_t>(ByteReader(FRaw, 8).be16())};
}
std::uint16_t ClientFrame::snacFlags() const { return isSnac() ? ByteReader(FRaw, 10).be16() : 0; }
std::uint32_t ClientFrame::requestId() const { return isSnac() ? ByteReader(FRaw, 12).be32() : 0; }

Bytes ClientFrame::snacData() const {
  return isSnac() ? Bytes(FRaw.begin() + 16, FRaw.end()) : Bytes{};
}

bool ClientFrame::isServerRequest() const { return snacId() == icq::snac::CLI_TOICQSRV; }

// TLV 1 header (4 bytes) then: chunk length LE16, UIN LE32, type LE16, seq LE16.
std::uint32_t ClientFrame::requestUin() const {
  // TLV value starts at 16 + 4; the chunk length occupies 2 more bytes, so the UIN is at 22, type
  // at 26, sequence at 28 and the type-2000 subtype at 30.
  return isServerRequest() ? ByteReader(FRaw, 16 + 6).le32() : 0;
}

std::uint16_t ClientFrame::requestType() const {
  return isServerRequest() ? ByteReader(FRaw, 16 + 10).le16() : 0;
}

std::uint16_t ClientFrame::requestSeq() const {
  return isServerRequest() ? ByteReader(FRaw, 16 + 12).le16() : 0;
}

std::uint16_t ClientFrame::requestSubtype() const {
  // Needs no isServerRequest check: requestType already gives 0 for other frames.
  return requestType() == 2000 ? ByteReader(FRaw, 16 + 14).le16() : 0;
}

Bytes ClientFrame::requestData() const {
  // For type 2000 the data begins with the subtype bytes.
  if (!isServerRequest() || FRaw.size() < 16 + 14) return {};
  return Bytes(FRaw.begin() + 16 + 14, FRaw.end());
}

std::optional<Bytes> ClientFrame::signOnTlv(std::uint16_t type) const {
  if (channel() != 1) return std::nullopt;
  // TLVs start at 10: 6 header bytes plus the 4-byte version.
  return findTlv(FRaw, 6 + 4, type);
}

}  // namespace oscartest
