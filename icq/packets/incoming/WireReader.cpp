// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/WireReader.h"

#include <algorithm>
#include <cstring>

namespace icq {

namespace {

// "4294967295" is the largest UIN.
constexpr size_t kMaxUinDigits = 10;

}  // namespace

// Accepts 1 to 10 ASCII digits that are not all zeros and whose value fits 32 bits; leading zeros
// pass. For example, "0042" is true, "0000000000" is false, and "4294967296" is false.
bool TWireReader::IsUin(std::string_view Text) {
  if (Text.empty() || Text.size() > kMaxUinDigits) return false;
  bool AllZero = true;
  for (char C : Text) {
    // The unsigned subtraction wraps any character below '0' to a huge value, so the single `Digit
    // > 9` test rejects characters on both sides of the digit range.
    const unsigned Digit = static_cast<unsigned char>(C) - unsigned{'0'};
    if (Digit > 9) return false;
    AllZero = AllZero && Digit == 0;
  }
  // Only the longest can pass 32 bits: its value is worked out.
  if (Text.size() < kMaxUinDigits) return !AllZero;
  // A 64-bit sum holds any ten-digit value, up to 9999999999, without overflow.
  uint64_t Value = 0;
  for (char C : Text) Value = Value * 10 + static_cast<uint64_t>(C - '0');
  return Value != 0 && Value <= 0xFFFFFFFFu;
}

// FEnd stays at the loaded byte count while reads move FPkt.Len freely past it. Overrun() compares
// the two.
TWireReader::TWireReader(const uint8_t* Bytes, size_t Count)
    : FPkt(ViewPacket(Bytes, Count)), FEnd(FPkt.Loaded) {}

std::string TWireReader::ZText() {
  // The little-endian length counts the terminator, so Length - 1 characters are read and one byte
  // is skipped.
  const int Length = static_cast<int>(IntLE(2));
  if (Length == 0 && FPkt.Len >= FEnd) return {};
  std::string Text = TakeText(FPkt, Length - 1);
  Skip(1);  // the terminator
  return Text;
}

std::string TWireReader::UinText() {
  std::string Text;
  UinText(Text);
  return Text;
}

void TWireReader::UinText(std::string& Out) {
  const int Count = static_cast<int>(IntBE(1));
  // A whole text is assigned from a view into the packet, reusing Out's storage. A cut one is
  // replaced by TakeText's copy.
  if (edge::ReadableWhole(FPkt, Count))
    Out.assign(TakeBytes(FPkt, Count));
  else
    Out = TakeText(FPkt, Count);  // cut: padded as every text read
  // FBadField is never cleared, so one bad UIN keeps Malformed() true for the rest of the packet.
  if (!IsUin(Out)) FBadField = true;
}

TSnacHeader TWireReader::SnacHeader() {
  TSnacHeader Header;
  // Every frame starts so: the common case reads the ten bytes at once.
  if (edge::ReadableWhole(FPkt, kSnacHeaderSize)) {
    // The fast path decodes four big-endian fields straight from the buffer. Bytes 00 13 give
    // family 0x0013.
    const uint8_t* At = FPkt.Data + FPkt.Len;
    Header.Family = static_cast<uint16_t>(At[0] << 8 | At[1]);
    Header.SubType = static_cast<uint16_t>(At[2] << 8 | At[3]);
    Header.Flags = static_cast<uint16_t>(At[4] << 8 | At[5]);
    Header.RequestId = static_cast<uint32_t>(At[6]) << 24 | static_cast<uint32_t>(At[7]) << 16 |
                       static_cast<uint32_t>(At[8]) << 8 | At[9];
    FPkt.Len = static_cast<uint16_t>(FPkt.Len + kSnacHeaderSize);
    return Header;
  }
  TakeSnacHeader(FPkt, Header);
  return Header;
}

void TWireReader::Peek(uint8_t* Out, size_t Count) const {
  // An overrun cursor is clamped to FEnd, so nothing is copied. With 2 bytes left and Count 4, 2
  // bytes are copied and 2 zeros follow.
  const size_t From = std::min<size_t>(FPkt.Len, FEnd);
  const size_t N = std::min(Count, FEnd - From);
  std::memcpy(Out, FPkt.Data + From, N);
  std::memset(Out + N, 0, Count - N);
}

}  // namespace icq
