// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/PacketBuffer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace icq {

namespace {

// Room left for a write of Count bytes under the capacity rule; a write
// that does not fit whole marks the buffer.
size_t RoomFor(TPacketBuffer& Pkt, size_t Count) {
  // Len at or past the capacity gives no room instead of a wrapped subtraction; Len 8190 and Count
  // 4 give Room 2, set Overrun, and only two bytes are written.
  size_t Room = Pkt.Len >= kPacketCapacity ? 0 : kPacketCapacity - Pkt.Len;
  if (Count > Room) Pkt.Overrun = true;
  return std::min(Count, Room);
}

// Marks the buffer when a read of Count bytes at the cursor reaches past the
// received data.
template <class TPacket>
void CheckLoaded(TPacket& Pkt, size_t Count) {
  if (Pkt.Len + Count > Pkt.Loaded) Pkt.Overrun = true;
}

void Restart(TPacketBuffer& Pkt) {
  // Back to building: Loaded counts as full and Data keeps its old bytes for the next writes to
  // cover.
  Pkt.Len = 0;
  Pkt.Loaded = kPacketCapacity;
  Pkt.Overrun = false;
}

void PokeWord(TPacketBuffer& Pkt, uint16_t Pos, uint16_t Value, bool BigEndian) {
  // Patches bytes already written without moving Len or touching Overrun; a word that would pass
  // the capacity is dropped.
  if (Pos + 2 > kPacketCapacity) return;
  uint8_t Hi = static_cast<uint8_t>(Value >> 8);
  uint8_t Lo = static_cast<uint8_t>(Value);
  Pkt.Data[Pos] = BigEndian ? Hi : Lo;
  Pkt.Data[Pos + 1] = BigEndian ? Lo : Hi;
}

// Moves the cursor past an integer of Size bytes without wrapping it.
template <class TPacket>
void Advance(TPacket& Pkt, int Size) {
  // Size may reach past the capacity; the clamp keeps the uint16_t cursor from wrapping to a small
  // value, so later reads still find it past the guard.
  Pkt.Len = static_cast<uint16_t>(std::min<int>(Pkt.Len + Size, 0xFFFF));
}

// Byte Index of the loaded data, or 0 beyond it: what lies past Loaded is
// whatever an earlier packet left there.
template <class TPacket>
uint8_t ByteAt(const TPacket& Pkt, size_t Index) {
  return Index < Pkt.Loaded ? Pkt.Data[Index] : 0;
}

// Moves the cursor past a text of Count bytes (bounded by the guard: at most
// kReadGuard + 1 - Len bytes, or one byte) and returns how many it passed;
// Held is the part of them that was loaded.
template <class TPacket>
size_t PassText(TPacket& Pkt, int Count, std::string_view& Held) {
  Held = {};
  if (Count <= 0) return 0;
  if (Pkt.Len >= kPacketCapacity) {
    Pkt.Overrun = true;
    return 0;
  }
  // Under the guard a text may run through index 8100: Len 8000 and Count 200 give Limit 101, so
  // 101 bytes pass and Overrun is set. Past the guard one byte goes, so Len never passes the
  // capacity.
  size_t Limit = Pkt.Len <= kReadGuard ? kReadGuard + 1 - Pkt.Len : 1;
  size_t N = std::min<size_t>(static_cast<size_t>(Count), Limit);
  if (N < static_cast<size_t>(Count)) Pkt.Overrun = true;
  CheckLoaded(Pkt, N);
  // Held stops at Loaded: Loaded 50, Len 40 and N 20 give 10 held bytes while the cursor still
  // moves 20.
  const size_t Loaded = Pkt.Loaded > Pkt.Len ? std::min<size_t>(N, Pkt.Loaded - Pkt.Len) : 0;
  Held = std::string_view(reinterpret_cast<const char*>(Pkt.Data + Pkt.Len), Loaded);
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + N);
  return N;
}

}  // namespace

void LoadPacket(TPacketBuffer& Pkt, const void* Bytes, size_t Count) {
  // A longer packet keeps its first 8192 bytes and starts with Overrun set; an empty one has
  // Loaded 0, so any read of a byte or more yields zeros and sets Overrun.
  size_t Stored = std::min<size_t>(Count, kPacketCapacity);
  // Nothing past the data is cleared: reads stop at Loaded instead.
  if (Stored > 0) std::memcpy(Pkt.Data, Bytes, Stored);
  Pkt.Len = 0;
  Pkt.Loaded = static_cast<uint16_t>(Stored);
  Pkt.Overrun = Stored < Count;
}

TPacketView ViewPacket(const void* Bytes, size_t Count) {
  const size_t Kept = std::min<size_t>(Count, kPacketCapacity);
  return {static_cast<const uint8_t*>(Bytes), 0, static_cast<uint16_t>(Kept), Kept < Count};
}

void ResetPacket(TPacketBuffer& Pkt) { Restart(Pkt); }

void edge::PutIntBE(TPacketBuffer& Pkt, uint32_t Value, int Size) {
  // Handles sizes outside 1..4 and writes that do not fit. Shifts count from the kept N, so a cut
  // keeps the low bytes: 0x11223344 at Size 4 with room for 2 writes 33 44. Beyond four bytes
  // zeros lead; the Shift test avoids shifts of 32 or more.
  if (Size <= 0) return;
  size_t N = RoomFor(Pkt, static_cast<size_t>(Size));
  for (size_t I = 0; I < N; ++I) {
    size_t Shift = 8 * (N - 1 - I);
    Pkt.Data[Pkt.Len + I] = Shift < 32 ? static_cast<uint8_t>(Value >> Shift) : 0;
  }
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + N);
}

void edge::PutIntLE(TPacketBuffer& Pkt, uint32_t Value, int Size) {
  // Low-order bytes go first, so a cut keeps them; bytes beyond the fourth are zero.
  if (Size <= 0) return;
  size_t N = RoomFor(Pkt, static_cast<size_t>(Size));
  for (size_t I = 0; I < N; ++I)
    Pkt.Data[Pkt.Len + I] = I < 4 ? static_cast<uint8_t>(Value >> (8 * I)) : 0;
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + N);
}

void edge::PutBytes(TPacketBuffer& Pkt, const void* Bytes, size_t Count) {
  size_t N = RoomFor(Pkt, Count);
  if (N == 0) return;
  std::memcpy(Pkt.Data + Pkt.Len, Bytes, N);
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + N);
}

void PutByteLenText(TPacketBuffer& Pkt, std::string_view Text) {
  PutIntBE(Pkt, static_cast<uint32_t>(Text.size() & 0xFF), 1);
  PutText(Pkt, Text);
}

void PutDecimalText(TPacketBuffer& Pkt, uint32_t Value) {
  // Ten digits hold any uint32_t; they fill from the end and the do-while makes 0 give "0". 1251
  // goes out as length byte 4 then "1251".
  char Digits[10];
  char* First = std::end(Digits);
  do {
    *--First = static_cast<char>('0' + Value % 10);
    Value /= 10;
  } while (Value != 0);
  PutByteLenText(Pkt, std::string_view(First, static_cast<size_t>(std::end(Digits) - First)));
}

void PutWordLenText(TPacketBuffer& Pkt, std::string_view Text) {
  PutIntBE(Pkt, static_cast<uint32_t>(Text.size()), 2);
  PutText(Pkt, Text);
}

void PutZText(TPacketBuffer& Pkt, std::string_view Text) {
  // An empty text is a zero length with no terminator; otherwise the little-endian length counts
  // the terminator: "hi" gives 03 00 'h' 'i' 00.
  if (Text.empty()) {
    PutIntLE(Pkt, 0, 2);
    return;
  }
  PutIntLE(Pkt, static_cast<uint32_t>(Text.size() + 1), 2);
  PutText(Pkt, Text);
  PutIntBE(Pkt, 0, 1);
}

void PutTaggedZText(TPacketBuffer& Pkt, std::string_view Text) {
  if (Text.empty()) {
    PutIntLE(Pkt, 0, 2);
    return;
  }
  // The outer length counts the inner two-byte length, the text and its terminator: "hi" gives 05
  // 00 03 00 'h' 'i' 00.
  PutIntLE(Pkt, static_cast<uint32_t>(Text.size() + 3), 2);
  PutZText(Pkt, Text);
}

void PutTlvInt(TPacketBuffer& Pkt, uint16_t Type, uint16_t Length, uint32_t Value) {
  PutIntBE(Pkt, Type, 2);
  PutIntBE(Pkt, Length, 2);
  PutIntBE(Pkt, Value, Length);
}

void PutTlvText(TPacketBuffer& Pkt, uint16_t Type, std::string_view Text) {
  PutIntBE(Pkt, Type, 2);
  PutIntBE(Pkt, static_cast<uint32_t>(Text.size()), 2);
  PutText(Pkt, Text);
}

void PutTlvBytes(TPacketBuffer& Pkt, uint16_t Type, uint16_t Count, const void* Bytes) {
  PutIntBE(Pkt, Type, 2);
  PutIntBE(Pkt, Count, 2);
  PutBytes(Pkt, Bytes, Count);
}

void PutFlapHeader(TPacketBuffer& Pkt, uint8_t Channel, uint16_t& FlapSeq) {
  // Restart clears Overrun and puts the header at offset 0; the length field stays 0 until
  // FinishFlap, and FlapSeq wraps from 65535 to 0.
  Restart(Pkt);
  PutIntBE(Pkt, 0x2A, 1);
  PutIntBE(Pkt, Channel, 1);
  PutIntBE(Pkt, FlapSeq, 2);
  ++FlapSeq;
  PutIntBE(Pkt, 0, 2);
}

void PutSnacHeader(TPacketBuffer& Pkt, uint16_t Family, uint16_t SubType, uint16_t Flags,
                   uint32_t RequestId) {
  PutIntBE(Pkt, Family, 2);
  PutIntBE(Pkt, SubType, 2);
  PutIntBE(Pkt, Flags, 2);
  PutIntBE(Pkt, RequestId, 4);
}

void FinishFlap(TPacketBuffer& Pkt) {
  // Shorter than a header, there is no length field to fill; with Len 16 the value written is 10.
  if (Pkt.Len < kFlapHeaderSize) return;
  PokeWord(Pkt, 4, static_cast<uint16_t>(Pkt.Len - kFlapHeaderSize), true);
}

uint16_t BeginLength(TPacketBuffer& Pkt) {
  // The offset is taken before the placeholder, so EndLength* counts only what is appended after
  // it.
  uint16_t Pos = Pkt.Len;
  PutIntBE(Pkt, 0, 2);
  return Pos;
}

void EndLengthBE(TPacketBuffer& Pkt, uint16_t LengthPos) {
  if (Pkt.Len < LengthPos + 2) return;  // the placeholder itself was cut
  // LengthPos 20 and Len 30 give a field of 8.
  PokeWord(Pkt, LengthPos, static_cast<uint16_t>(Pkt.Len - LengthPos - 2), true);
}

void EndLengthLE(TPacketBuffer& Pkt, uint16_t LengthPos) {
  if (Pkt.Len < LengthPos + 2) return;
  PokeWord(Pkt, LengthPos, static_cast<uint16_t>(Pkt.Len - LengthPos - 2), false);
}

uint16_t BeginTlv(TPacketBuffer& Pkt, uint16_t Type) {
  PutIntBE(Pkt, Type, 2);
  return BeginLength(Pkt);
}

template <class TPacket>
uint32_t edge::TakeIntBE(TPacket& Pkt, int Size) {
  // Past the guard nothing is read and the cursor stays. Otherwise bytes past Loaded count as zero
  // and the cursor moves by all of Size: Loaded 10, Len 9, Size 2 give byte 9 shifted left by 8,
  // Len 11, Overrun set. Above four bytes only the last four remain in the value.
  if (Size <= 0) return 0;
  if (Pkt.Len > kReadGuard) {
    Pkt.Overrun = true;
    return 0;
  }
  uint32_t Value = 0;
  CheckLoaded(Pkt, static_cast<size_t>(Size));
  int N = std::min<int>(Size, kPacketCapacity);
  for (int I = 0; I < N; ++I) Value = (Value << 8) | ByteAt(Pkt, Pkt.Len + I);
  Advance(Pkt, Size);
  return Value;
}

template <class TPacket>
uint32_t edge::TakeIntLE(TPacket& Pkt, int Size) {
  if (Size <= 0) return 0;
  if (Pkt.Len > kReadGuard) {
    Pkt.Overrun = true;
    return 0;
  }
  uint32_t Value = 0;
  CheckLoaded(Pkt, static_cast<size_t>(Size));
  // Only the first four bytes, the low-order ones, count.
  for (int I = 0; I < Size && I < 4; ++I)
    Value |= static_cast<uint32_t>(ByteAt(Pkt, Pkt.Len + I)) << (8 * I);
  Advance(Pkt, Size);
  return Value;
}

template <class TPacket>
std::string edge::TakeText(TPacket& Pkt, int Count) {
  std::string_view Held;
  // N bytes were passed but Held may be fewer.
  const size_t N = PassText(Pkt, Count, Held);
  std::string Text;
  Text.reserve(N);
  Text.assign(Held);
  Text.append(N - Held.size(), '\0');  // bytes past the loaded data read as zeros
  return Text;
}

template <class TPacket>
std::string_view edge::TakeBytes(TPacket& Pkt, int Count) {
  std::string_view Held;
  PassText(Pkt, Count, Held);
  return Held;
}

template <class TPacket>
std::string TakeByteLenText(TPacket& Pkt) {
  // A zero length reads nothing and sets no Overrun.
  return TakeText(Pkt, static_cast<int>(TakeIntBE(Pkt, 1)));
}

template <class TPacket>
std::string TakeWordLenText(TPacket& Pkt) {
  return TakeText(Pkt, static_cast<int>(TakeIntBE(Pkt, 2)));
}

template <class TPacket>
std::string TakeDwordLenTextLE(TPacket& Pkt) {
  // Through int32_t a length of 2^31 or more turns negative and reads nothing.
  return TakeText(Pkt, static_cast<int>(static_cast<int32_t>(TakeIntLE(Pkt, 4))));
}

template <class TPacket>
std::string TakeZText(TPacket& Pkt) {
  // Length counts the terminator: 03 00 'h' 'i' 00 gives "hi" and moves the cursor five bytes. The
  // terminator is passed by raising Len, never read, so it sets no Overrun.
  int Length = static_cast<int>(TakeIntLE(Pkt, 2));
  std::string Text = TakeText(Pkt, Length - 1);
  if (Pkt.Len < kPacketCapacity) ++Pkt.Len;  // the terminator
  return Text;
}

template <class TPacket>
std::string TakeTlvText(TPacket& Pkt, uint16_t& Type) {
  Type = static_cast<uint16_t>(TakeIntBE(Pkt, 2));
  return TakeText(Pkt, static_cast<int>(TakeIntBE(Pkt, 2)));
}

template <class TPacket>
uint32_t TakeTlvInt(TPacket& Pkt, uint16_t& Type) {
  Type = static_cast<uint16_t>(TakeIntBE(Pkt, 2));
  // Only the length's low byte counts: 2 reads a word, 6 reads six bytes and keeps the last four.
  return TakeIntBE(Pkt, static_cast<int>(TakeIntBE(Pkt, 2) & 0xFF));
}

template <class TPacket>
void TakeSnacHeader(TPacket& Pkt, TSnacHeader& Header) {
  // A short packet leaves zeros in the later fields and Overrun set.
  Header.Family = static_cast<uint16_t>(TakeIntBE(Pkt, 2));
  Header.SubType = static_cast<uint16_t>(TakeIntBE(Pkt, 2));
  Header.Flags = static_cast<uint16_t>(TakeIntBE(Pkt, 2));
  Header.RequestId = TakeIntBE(Pkt, 4);
}

// Both kinds of packet read alike.
template uint32_t edge::TakeIntBE(TPacketBuffer& Pkt, int Size);
// The templates are defined only in this file; these lines give the header's declarations both
// packet kinds to link to.
template uint32_t edge::TakeIntBE(TPacketView& Pkt, int Size);
template uint32_t edge::TakeIntLE(TPacketBuffer& Pkt, int Size);
template uint32_t edge::TakeIntLE(TPacketView& Pkt, int Size);
template std::string edge::TakeText(TPacketBuffer& Pkt, int Count);
template std::string edge::TakeText(TPacketView& Pkt, int Count);
template std::string_view edge::TakeBytes(TPacketBuffer& Pkt, int Count);
template std::string_view edge::TakeBytes(TPacketView& Pkt, int Count);
template std::string TakeByteLenText(TPacketBuffer& Pkt);
template std::string TakeByteLenText(TPacketView& Pkt);
template std::string TakeWordLenText(TPacketBuffer& Pkt);
template std::string TakeWordLenText(TPacketView& Pkt);
template std::string TakeDwordLenTextLE(TPacketBuffer& Pkt);
template std::string TakeDwordLenTextLE(TPacketView& Pkt);
template std::string TakeZText(TPacketBuffer& Pkt);
template std::string TakeZText(TPacketView& Pkt);
template std::string TakeTlvText(TPacketBuffer& Pkt, uint16_t& Type);
template std::string TakeTlvText(TPacketView& Pkt, uint16_t& Type);
template uint32_t TakeTlvInt(TPacketBuffer& Pkt, uint16_t& Type);
template uint32_t TakeTlvInt(TPacketView& Pkt, uint16_t& Type);
template void TakeSnacHeader(TPacketBuffer& Pkt, TSnacHeader& Header);
template void TakeSnacHeader(TPacketView& Pkt, TSnacHeader& Header);

}  // namespace icq
