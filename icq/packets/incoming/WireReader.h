// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A received packet being parsed in place (the bytes must outlive the
// reader): the packet-buffer readers over the bytes that arrived, and whether
// a read went past them. Reads past the data still
// yield zeros and empty texts, so a parser runs to its end and then asks
// Overrun() once instead of checking every field.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "icq/core/PacketBuffer.h"

namespace icq {

class TWireReader {
 public:
  TWireReader(const uint8_t* Bytes, size_t Count);
  explicit TWireReader(std::span<const uint8_t> Bytes) : TWireReader(Bytes.data(), Bytes.size()) {}

  uint32_t IntBE(int Size) { return TakeIntBE(FPkt, Size); }
  uint32_t IntLE(int Size) { return TakeIntLE(FPkt, Size); }
  std::string Text(int Count) { return TakeText(FPkt, Count); }
  // Text without its copy, valid as long as the reader; short after an overrun.
  std::string_view Bytes(int Count) { return TakeBytes(FPkt, Count); }
  std::string ByteLenText() { return TakeByteLenText(FPkt); }
  // A UIN as the server writes it: a byte-length text of decimal digits
  // within 32 bits. Anything else is read all the same but makes the packet
  // malformed, so that a forged sender never reaches an event.
  std::string UinText();
  // The same into Out, reusing its room (a message stream reads one per
  // message).
  void UinText(std::string& Out);
  // Whether Text is such a UIN.
  static bool IsUin(std::string_view Text);
  std::string WordLenText() { return TakeWordLenText(FPkt); }
  std::string DwordLenTextLE() { return TakeDwordLenTextLE(FPkt); }
  // A ZText. An empty one written as two zero bytes at the very end of the
  // data has no terminator to skip, and is no overrun.
  std::string ZText();
  TSnacHeader SnacHeader();
  void Skip(uint32_t Count) {
    FPkt.Len = static_cast<uint16_t>(std::min<uint32_t>(FPkt.Len + Count, kPacketCapacity));
  }
  // A TLV value: its 16-bit length, then that many bytes.
  void SkipTlvValue() { Skip(IntBE(2)); }
  // Count bytes at the cursor without moving it; zeros past the data.
  void Peek(uint8_t* Out, size_t Count) const;

  // The bytes from the cursor to the end of the data, for a parser that
  // reads a common layout straight off them; empty past the read guard,
  // where reads follow rules of their own.
  std::span<const uint8_t> Rest() const {
    if (Malformed() || FEnd > kReadGuard) return {};
    return {FPkt.Data + FPkt.Len, FEnd - FPkt.Len};
  }

  uint16_t Pos() const { return FPkt.Len; }
  size_t End() const { return FEnd; }
  // A read went past the bytes that arrived: the packet was cut, or a length
  // or count in it claims more than it holds.
  bool Overrun() const { return FPkt.Len > FEnd; }
  // An overrun, or a field that cannot be what it stands for.
  bool Malformed() const { return Overrun() || FBadField; }

 private:
  TPacketView FPkt;
  size_t FEnd;
  bool FBadField = false;
};

}  // namespace icq
