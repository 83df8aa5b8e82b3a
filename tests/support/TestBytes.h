// SPDX-License-Identifier: GPL-3.0-or-later
// Byte helpers for tests that write and read protocol frames by hand.
// Independent of the engine on purpose: a test must not check the engine's
// encoders with the same encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oscartest {

using Bytes = std::vector<std::uint8_t>;

// "2a 02 00 01" -> bytes. Whitespace is ignored anywhere; anything else that
// is not a hex digit, or an odd digit count, throws std::invalid_argument.
Bytes hexBytes(std::string_view hex);

// Lower-case hex, one space between bytes: "2a 02 00 01".
std::string toHex(const Bytes& bytes);

Bytes textBytes(std::string_view text);
std::string bytesText(const Bytes& bytes);

// Appends fields in either byte order.
class ByteWriter {
 public:
  ByteWriter& u8(std::uint32_t v);
  ByteWriter& be16(std::uint32_t v);
  ByteWriter& be32(std::uint32_t v);
  ByteWriter& le16(std::uint32_t v);
  ByteWriter& le32(std::uint32_t v);
  ByteWriter& bytes(const Bytes& b);
  ByteWriter& text(std::string_view s);
  // A text as the ICQ meta service writes it: LE16 length with the NUL,
  // the text, NUL.
  ByteWriter& zText(std::string_view s);
  ByteWriter& hex(std::string_view h) { return bytes(hexBytes(h)); }

  const Bytes& data() const { return FOut; }
  Bytes take() { return std::move(FOut); }

 private:
  Bytes FOut;
};

// Reads fields with a cursor; reading past the end yields zeros / short
// results and sets exhausted() instead of throwing, so a malformed frame
// from the client never crashes the server.
class ByteReader {
 public:
  // Keeps its own copy, so reading a temporary is safe.
  explicit ByteReader(Bytes b, std::size_t start = 0) : FData(std::move(b)), FPos(start) {}

  std::uint32_t u8();
  std::uint32_t be16();
  std::uint32_t be32();
  std::uint32_t le16();
  std::uint32_t le32();
  Bytes bytes(std::size_t n);
  void skip(std::size_t n);

  std::size_t pos() const { return FPos; }
  std::size_t remaining() const { return FPos < FData.size() ? FData.size() - FPos : 0; }
  bool exhausted() const { return FExhausted; }

 private:
  std::uint32_t take(std::size_t n, bool bigEndian);

  Bytes FData;
  std::size_t FPos;
  bool FExhausted = false;
};

}  // namespace oscartest
