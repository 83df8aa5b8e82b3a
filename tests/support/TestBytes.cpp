// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestBytes.h"

#include <cctype>
#include <stdexcept>

namespace oscartest {

namespace {

// Returns 0–15 for a digit in either case, or -1 so that hexBytes can name the offending
// character.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// high holds the first digit of a pair until the second arrives. Whitespace is skipped even
// between the two digits, so "2 a" gives 0x2a, and "2A0b" gives 2a 0b.
Bytes hexBytes(std::string_view hex) {
  Bytes out;
  int high = -1;
  for (char c : hex) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    const int d = hexDigit(c);
    if (d < 0)
      throw std::invalid_argument("hexBytes: not a hex digit: '" + std::string(1, c) + "'");
    if (high < 0) {
      high = d;
    } else {
      // For example, '2' then 'a' gives 2 << 4 | 10 = 0x2a.
      out.push_back(static_cast<std::uint8_t>(high << 4 | d));
      high = -1;
    }
  }
  // A digit left over at the end means the count was odd, as in "2a 0".
  if (high >= 0) throw std::invalid_argument("hexBytes: odd number of hex digits");
  return out;
}

std::string toHex(const Bytes& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  // Three characters per byte (two digits and a space) is enough, since the last byte has no
  // trailing space.
  out.reserve(bytes.size() * 3);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0x0F];
  }
  return out;
}

Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string bytesText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

ByteWriter& ByteWriter::u8(std::uint32_t v) {
  FOut.push_back(static_cast<std::uint8_t>(v));
  return *this;
}

// u8 keeps only the low 8 bits, so be16(0x1234) writes 12 34 and any bits above 16 are dropped.
// The le forms write the same bytes in reverse order.
ByteWriter& ByteWriter::be16(std::uint32_t v) { return u8(v >> 8).u8(v); }
ByteWriter& ByteWriter::be32(std::uint32_t v) { return be16(v >> 16).be16(v); }
ByteWriter& ByteWriter::le16(std::uint32_t v) { return u8(v).u8(v >> 8); }
ByteWriter& ByteWriter::le32(std::uint32_t v) { return le16(v).le16(v >> 16); }

ByteWriter& ByteWriter::bytes(const Bytes& b) {
  FOut.insert(FOut.end(), b.begin(), b.end());
  return *this;
}

ByteWriter& ByteWriter::text(std::string_view s) {
  FOut.insert(FOut.end(), s.begin(), s.end());
  return *this;
}

// The length counts the NUL, so "ab" is written as 03 00 61 62 00, and "" as 01 00 00.
ByteWriter& ByteWriter::zText(std::string_view s) {
  le16(static_cast<std::uint32_t>(s.size() + 1));
  text(s);
  return u8(0);
}

// A read is all or nothing. A short read returns 0, moves the cursor to the end and sets
// exhausted, so every later read also returns 0. With bytes 12 34, n=2 gives 0x1234 big-endian and
// 0x3412 little-endian.
std::uint32_t ByteReader::take(std::size_t n, bool bigEndian) {
  if (remaining() < n) {
    FExhausted = true;
    FPos = FData.size();
    return 0;
  }
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t b = FData[FPos + i];
    v |= bigEndian ? b << (8 * (n - 1 - i)) : b << (8 * i);
  }
  FPos += n;
  return v;
}

std::uint32_t ByteReader::u8() { return take(1, true); }
std::uint32_t ByteReader::be16() { return take(2, true); }
std::uint32_t ByteReader::be32() { return take(4, true); }
std::uint32_t ByteReader::le16() { return take(2, false); }
std::uint32_t ByteReader::le32() { return take(4, false); }

// Unlike take, a short bytes() returns what is left, which may be nothing, and still sets
// exhausted.
Bytes ByteReader::bytes(std::size_t n) {
  if (remaining() < n) {
    FExhausted = true;
    n = remaining();
  }
  Bytes out(FData.begin() + static_cast<std::ptrdiff_t>(FPos),
            FData.begin() + static_cast<std::ptrdiff_t>(FPos + n));
  FPos += n;
  return out;
}

void ByteReader::skip(std::size_t n) {
  if (remaining() < n) {
    FExhausted = true;
    n = remaining();
  }
  FPos += n;
}

}  // namespace oscartest
