// SPDX-License-Identifier: GPL-3.0-or-later
// The packet buffer's readers driven by a script over received bytes: the
// first byte picks how many script bytes follow, the rest is the packet.
// Reads never leave the record; a read past the data always marks the
// buffer, and reads that stay inside the data and below the guard never do.

#include <cstdlib>
#include <string>

#include "icq/core/PacketBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  const size_t ScriptLen = Data[0] % 32 < Size - 1 ? Data[0] % 32 : Size - 1;
  const uint8_t* Script = Data + 1;
  icq::TPacketBuffer Pkt;
  icq::LoadPacket(Pkt, Script + ScriptLen, Size - 1 - ScriptLen);
  const bool StartedOver = Pkt.Overrun;
  bool Inside = true;  // every read so far ended within the data and the guard
  bool Past = false;   // some read ended past the data
  uint16_t Type = 0;
  for (size_t I = 0; I < ScriptLen; ++I) {
    const int Arg = Script[I] >> 3;
    switch (Script[I] & 7) {
      case 0: icq::TakeIntBE(Pkt, Arg % 5); break;
      case 1: icq::TakeIntLE(Pkt, Arg % 5); break;
      case 2: icq::TakeText(Pkt, Arg * 300); break;
      case 3: icq::TakeByteLenText(Pkt); break;
      case 4: icq::TakeWordLenText(Pkt); break;
      case 5: icq::TakeDwordLenTextLE(Pkt); break;
      case 6: icq::TakeTlvText(Pkt, Type); break;
      default: icq::TakeTlvInt(Pkt, Type); break;
    }
    if (Pkt.Len > Pkt.Loaded) Past = true;
    if (Pkt.Len > Pkt.Loaded || Pkt.Len > icq::kReadGuard) Inside = false;
  }
  if (Inside && !StartedOver && Pkt.Overrun) std::abort();
  if (Past && !Pkt.Overrun) std::abort();
  return 0;
}
