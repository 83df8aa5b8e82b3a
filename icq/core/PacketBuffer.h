// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed-size packet record and its wire primitives: integers in either
// byte order, length-prefixed texts, TLVs, FLAP and SNAC headers.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace icq {

inline constexpr uint16_t kPacketCapacity = 8192;
// Readers refuse to go on once the cursor has passed this index.
inline constexpr uint16_t kReadGuard = 8100;
inline constexpr uint16_t kFlapHeaderSize = 6;
inline constexpr uint16_t kSnacHeaderSize = 10;

// While building, Len is the number of bytes written; while parsing it is the
// read cursor. `TPacketBuffer Pkt;` leaves Data uninitialised (builders only
// send the first Len bytes); use LoadPacket to fill one for parsing.
//
// Overrun is sticky: set when a write is cut at the capacity or a read takes
// bytes that were never loaded (or are refused by the read guard), and
// cleared only when the buffer is restarted (ResetPacket, PutFlapHeader,
// LoadPacket). The values read stay as before (zeros, shortened texts): the
// flag lets a sender refuse a cut packet and a parser call a short one
// malformed without checking every read.
struct TPacketBuffer {
  uint8_t Data[kPacketCapacity];
  uint16_t Len = 0;
  // Number of received bytes in Data; a built buffer counts as full.
  uint16_t Loaded = kPacketCapacity;
  bool Overrun = false;
};

// Received bytes kept elsewhere, parsed in place: the reads below follow the
// same rules on it as on a loaded TPacketBuffer (Len the cursor, zeros past
// Loaded, the read guard, the sticky Overrun) without a copy. The bytes must
// outlive it.
struct TPacketView {
  const uint8_t* Data = nullptr;
  uint16_t Len = 0;
  uint16_t Loaded = 0;
  bool Overrun = false;
};

struct TSnacHeader {
  uint16_t Family = 0;
  uint16_t SubType = 0;
  uint16_t Flags = 0;
  uint32_t RequestId = 0;
};

// Prepares a buffer for parsing: the received bytes (cut at the capacity, which
// flags an overrun), cursor at 0, Loaded the number of bytes kept. Reads past
// Loaded yield zeros; the memory there is left as it was.
void LoadPacket(TPacketBuffer& Pkt, const void* Bytes, size_t Count);
// The same for parsing in place: cut at the capacity (an overrun), cursor at 0.
TPacketView ViewPacket(const void* Bytes, size_t Count);

// Building. Every write obeys the capacity rule: it is cut at 8192 bytes,
// an integer keeping its low-order bytes, and the cut sets Overrun.
// PutIntBE, PutIntLE, PutBytes and PutText are inline, at the end.
void ResetPacket(TPacketBuffer& Pkt);
void PutByteLenText(TPacketBuffer& Pkt, std::string_view Text);
void PutDecimalText(TPacketBuffer& Pkt, uint32_t Value);
void PutWordLenText(TPacketBuffer& Pkt, std::string_view Text);
void PutZText(TPacketBuffer& Pkt, std::string_view Text);
void PutTaggedZText(TPacketBuffer& Pkt, std::string_view Text);
void PutTlvInt(TPacketBuffer& Pkt, uint16_t Type, uint16_t Length, uint32_t Value);
void PutTlvText(TPacketBuffer& Pkt, uint16_t Type, std::string_view Text);
void PutTlvBytes(TPacketBuffer& Pkt, uint16_t Type, uint16_t Count, const void* Bytes);
// Starts a frame at offset 0; FlapSeq is taken, then incremented (wrapping).
void PutFlapHeader(TPacketBuffer& Pkt, uint8_t Channel, uint16_t& FlapSeq);
void PutSnacHeader(TPacketBuffer& Pkt, uint16_t Family, uint16_t SubType, uint16_t Flags,
                   uint32_t RequestId);
// Writes the FLAP data length (Len - 6) into bytes 4-5.
void FinishFlap(TPacketBuffer& Pkt);

// Length fields written after their contents: BeginLength appends a 2-byte
// placeholder and returns its offset, EndLength* fills it with the number of
// bytes appended since.
uint16_t BeginLength(TPacketBuffer& Pkt);
void EndLengthBE(TPacketBuffer& Pkt, uint16_t LengthPos);
void EndLengthLE(TPacketBuffer& Pkt, uint16_t LengthPos);
// A TLV whose value is appended by the caller, closed with EndLengthBE.
uint16_t BeginTlv(TPacketBuffer& Pkt, uint16_t Type);

constexpr uint16_t SwapWord(uint16_t Value) {
  return static_cast<uint16_t>((Value >> 8) | (Value << 8));
}
constexpr uint32_t SwapDword(uint32_t Value) {
  return (Value >> 24) | ((Value >> 8) & 0xFF00) | ((Value << 8) & 0xFF0000) | (Value << 24);
}

// Parsing, at the cursor Len, of a TPacketBuffer or a TPacketView. Past the
// read guard integers read as 0 and texts end; nothing is ever read beyond
// Loaded. A read that wants bytes past Loaded or past the guard sets Overrun;
// skipping the terminator of a ZText at the end of the data does not (an
// empty ZText has none on the wire). TakeIntBE, TakeIntLE, TakeText and
// TakeBytes are inline, at the end.
template <class TPacket>
std::string TakeByteLenText(TPacket& Pkt);
template <class TPacket>
std::string TakeWordLenText(TPacket& Pkt);
template <class TPacket>
std::string TakeDwordLenTextLE(TPacket& Pkt);
template <class TPacket>
std::string TakeZText(TPacket& Pkt);
template <class TPacket>
std::string TakeTlvText(TPacket& Pkt, uint16_t& Type);
template <class TPacket>
uint32_t TakeTlvInt(TPacket& Pkt, uint16_t& Type);
template <class TPacket>
void TakeSnacHeader(TPacket& Pkt, TSnacHeader& Header);

// ---- The common case inline ----
// Every message passes through these a few dozen times, so the case of a
// read or write that lies wholly within the data and under the guard is
// inline; cuts, overruns and the guard are handled out of line (namespace
// edge) by the same rules.

namespace edge {
void PutIntBE(TPacketBuffer& Pkt, uint32_t Value, int Size);
void PutIntLE(TPacketBuffer& Pkt, uint32_t Value, int Size);
void PutBytes(TPacketBuffer& Pkt, const void* Bytes, size_t Count);
template <class TPacket>
uint32_t TakeIntBE(TPacket& Pkt, int Size);
template <class TPacket>
uint32_t TakeIntLE(TPacket& Pkt, int Size);
template <class TPacket>
std::string TakeText(TPacket& Pkt, int Count);
template <class TPacket>
std::string_view TakeBytes(TPacket& Pkt, int Count);

inline bool FitsWhole(const TPacketBuffer& Pkt, size_t Count) {
  return Pkt.Len <= kPacketCapacity && Count <= static_cast<size_t>(kPacketCapacity - Pkt.Len);
}

// Count bytes at the cursor are loaded and the read stays under the guard.
template <class TPacket>
bool ReadableWhole(const TPacket& Pkt, int Count) {
  return Count > 0 && Pkt.Len <= kReadGuard && Count <= kReadGuard + 1 - Pkt.Len &&
         Pkt.Len + Count <= Pkt.Loaded;
}
}  // namespace edge

inline void PutIntBE(TPacketBuffer& Pkt, uint32_t Value, int Size) {
  if (Size < 1 || Size > 4 || !edge::FitsWhole(Pkt, static_cast<size_t>(Size)))
    return edge::PutIntBE(Pkt, Value, Size);
  uint8_t* At = Pkt.Data + Pkt.Len;
  for (int I = Size - 1; I >= 0; --I, Value >>= 8) At[I] = static_cast<uint8_t>(Value);
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + Size);
}

inline void PutIntLE(TPacketBuffer& Pkt, uint32_t Value, int Size) {
  if (Size < 1 || Size > 4 || !edge::FitsWhole(Pkt, static_cast<size_t>(Size)))
    return edge::PutIntLE(Pkt, Value, Size);
  uint8_t* At = Pkt.Data + Pkt.Len;
  for (int I = 0; I < Size; ++I, Value >>= 8) At[I] = static_cast<uint8_t>(Value);
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + Size);
}

inline void PutBytes(TPacketBuffer& Pkt, const void* Bytes, size_t Count) {
  if (Count == 0 || !edge::FitsWhole(Pkt, Count)) return edge::PutBytes(Pkt, Bytes, Count);
  std::memcpy(Pkt.Data + Pkt.Len, Bytes, Count);
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + Count);
}

inline void PutText(TPacketBuffer& Pkt, std::string_view Text) {
  PutBytes(Pkt, Text.data(), Text.size());
}

template <class TPacket>
uint32_t TakeIntBE(TPacket& Pkt, int Size) {
  if (Size > 4 || !edge::ReadableWhole(Pkt, Size)) return edge::TakeIntBE(Pkt, Size);
  const uint8_t* At = Pkt.Data + Pkt.Len;
  uint32_t Value = 0;
  for (int I = 0; I < Size; ++I) Value = (Value << 8) | At[I];
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + Size);
  return Value;
}

template <class TPacket>
uint32_t TakeIntLE(TPacket& Pkt, int Size) {
  if (Size > 4 || !edge::ReadableWhole(Pkt, Size)) return edge::TakeIntLE(Pkt, Size);
  const uint8_t* At = Pkt.Data + Pkt.Len;
  uint32_t Value = 0;
  for (int I = 0; I < Size; ++I) Value |= static_cast<uint32_t>(At[I]) << (8 * I);
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + Size);
  return Value;
}

// As TakeText, without a copy: the view into Data holds only the loaded
// bytes, so it is shorter than TakeText's text after an overrun.
template <class TPacket>
std::string_view TakeBytes(TPacket& Pkt, int Count) {
  if (!edge::ReadableWhole(Pkt, Count)) return edge::TakeBytes(Pkt, Count);
  const std::string_view Held(reinterpret_cast<const char*>(Pkt.Data + Pkt.Len),
                              static_cast<size_t>(Count));
  Pkt.Len = static_cast<uint16_t>(Pkt.Len + Count);
  return Held;
}

template <class TPacket>
std::string TakeText(TPacket& Pkt, int Count) {
  if (!edge::ReadableWhole(Pkt, Count)) return edge::TakeText(Pkt, Count);
  return std::string(TakeBytes(Pkt, Count));
}

}  // namespace icq
