// SPDX-License-Identifier: GPL-3.0-or-later
// The server stream cut into reads of any size: every frame handed on is
// whole, marked and no longer than its header says.

#include <cstdlib>

#include "icq/core/PacketBuffer.h"
#include "icq/transport/FlapReassembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  // The first byte sets the read size, as a socket would cut the stream.
  const size_t Chunk = 1 + Data[0] % 64;
  ++Data;
  --Size;
  icq::TFlapReassembler Reassembler;
  const auto OnFrame = [](const icq::TFlapHeader& Header, const uint8_t* Frame, size_t FrameLen) {
    if (FrameLen != icq::kFlapHeaderSize + size_t{Header.Len} || Frame[0] != icq::kFlapMarker ||
        Header.Len > icq::kMaxFlapDataLen)
      std::abort();
    // As the dispatcher does: the SNAC header from the frame's data.
    icq::TPacketBuffer Pkt;
    icq::LoadPacket(Pkt, Frame + icq::kFlapHeaderSize, Header.Len);
    icq::TSnacHeader Snac;
    icq::TakeSnacHeader(Pkt, Snac);
    if (Pkt.Overrun != (Header.Len < icq::kSnacHeaderSize)) std::abort();
    return true;
  };
  for (size_t Pos = 0; Pos < Size; Pos += Chunk) {
    const size_t Len = Size - Pos < Chunk ? Size - Pos : Chunk;
    if (Reassembler.Feed(Data + Pos, Len, OnFrame) != icq::TFlapReassembler::TResult::Ok)
      Reassembler.Reset();
  }
  return 0;
}
