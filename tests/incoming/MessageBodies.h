// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-written SNAC bodies of incoming messages on channels 1, 2 and 4, for
// the parser tests and the loopback conversations alike.

#include <cstdint>
#include <string_view>

#include "tests/support/TestBytes.h"

namespace incomingtest {

using oscartest::Bytes;
using oscartest::ByteWriter;
using oscartest::hexBytes;

inline constexpr const char* kCookie = "11 22 33 44 55 66 00 00";

// Channel 1: cookie, channel, UIN "1111", UserInfoCount user-information
// TLVs, TLV 2 with the capabilities fragment and the message fragment.
inline Bytes PlainMessage(uint16_t charSet, const Bytes& text, const Bytes& userInfo = {},
                          uint16_t userInfoCount = 0) {
  ByteWriter w;
  w.hex(kCookie).be16(1).u8(4).text("1111").be16(0).be16(userInfoCount).bytes(userInfo);
  w.be16(2).be16(static_cast<uint32_t>(4 + 1 + 4 + 4 + 2 + text.size()));
  w.hex("05 01 00 01 01").hex("01 01").be16(static_cast<uint32_t>(text.size() + 4));
  w.be16(charSet).be16(0).bytes(text);
  return w.take();
}

// The 47 bytes of an advanced message's extension that the acknowledgement
// echoes: header (27), sequence block, type and flags.
inline Bytes ExtensionHead(uint16_t seq, uint8_t type, uint8_t flags) {
  ByteWriter w;
  w.hex("1b 00 08 00").bytes(Bytes(16, 0)).hex("00 00 03 00 00 00 00").be16(seq);
  w.hex("0e 00").be16(seq).bytes(Bytes(12, 0)).u8(type).u8(flags);
  return w.take();
}

// Channel 2 from UIN "2222" whose user information holds a "member since"
// TLV 5; Body follows status and priority.
inline Bytes AdvancedMessage(uint16_t seq, uint8_t type, uint8_t flags, const Bytes& body,
                             bool autoRequestTlv = false) {
  ByteWriter ext;
  ext.bytes(ExtensionHead(seq, type, flags)).hex("01 00 21 00").bytes(body);
  ByteWriter rv;
  rv.be16(0).hex(kCookie).hex("09 46 13 49 4c 7f 11 d1 82 22 44 45 53 54 00 00");
  rv.hex("00 0a 00 02 00 01");
  if (autoRequestTlv) rv.hex("00 0f 00 00");
  rv.be16(0x2711).be16(static_cast<uint32_t>(ext.data().size())).bytes(ext.data());
  ByteWriter w;
  w.hex(kCookie).be16(2).u8(4).text("2222").be16(0).be16(2);
  w.hex("00 01 00 02 00 50").hex("00 05 00 04 3a 00 00 01");
  w.be16(5).be16(static_cast<uint32_t>(rv.data().size())).bytes(rv.data());
  w.hex("00 03 00 00");
  return w.take();
}

// A ZText: LE length counting the NUL, the text, the NUL.
inline Bytes ZText(std::string_view text) {
  ByteWriter w;
  w.le16(static_cast<uint32_t>(text.size() + 1)).text(text).u8(0);
  return w.take();
}

// A text with a little-endian 32-bit length.
inline Bytes LongText(std::string_view text) {
  ByteWriter w;
  w.le32(static_cast<uint32_t>(text.size())).text(text);
  return w.take();
}

inline Bytes Concat(const Bytes& a, const Bytes& b) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Plug-in body: empty text, 20 bytes, the name, then Rest.
inline Bytes PluginBody(std::string_view name, const Bytes& rest) {
  ByteWriter w;
  w.hex("01 00 00").bytes(Bytes(20, 0)).le32(static_cast<uint32_t>(name.size())).text(name);
  w.bytes(rest);
  return w.take();
}

// Channel 4 from UIN "3333": TLV 5 with sender, type and flags, ZText; Rest after it.
inline Bytes OldStyleMessage(uint16_t typeAndFlags, std::string_view text, const Bytes& rest = {}) {
  ByteWriter value;
  value.le32(3333).le16(typeAndFlags).bytes(ZText(text)).bytes(rest);
  ByteWriter w;
  w.hex(kCookie).be16(4).u8(4).text("3333").be16(0).be16(1).hex("00 06 00 04 00 00 00 00");
  w.be16(5).be16(static_cast<uint32_t>(value.data().size())).bytes(value.data());
  return w.take();
}

// Relayed CLI_ACKMSG from 2222: cookie, channel, UIN, reason, extension,
// then the accept status and the reply.
inline Bytes RelayedAck(uint8_t type, uint8_t status, const Bytes& reply) {
  ByteWriter w;
  w.hex(kCookie).hex("00 02 04 32 32 32 32 00 03").bytes(ExtensionHead(7, type, 0));
  w.u8(status).hex("00 00 00").bytes(reply);
  return w.take();
}

// A stored message from 4444, sent 2005-03-14 15:30.
inline Bytes OfflineMessage(uint16_t typeAndFlags, std::string_view text) {
  ByteWriter w;
  w.le32(4444).le16(2005).u8(3).u8(14).u8(15).u8(30).le16(typeAndFlags).bytes(ZText(text));
  return w.take();
}

}  // namespace incomingtest
