// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers: expected bytes written as hex strings, compared as hex text so
// that a failure shows where the bytes differ.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "icq/core/PacketBuffer.h"

namespace testhex {

// "2A 02 | 00 01" -> bytes; blanks, bars and line breaks are ignored.
inline std::string Bytes(std::string_view Hex) {
  std::string Out;
  int Pending = -1;
  for (char C : Hex) {
    int V;
    if (C >= '0' && C <= '9')
      V = C - '0';
    else if (C >= 'a' && C <= 'f')
      V = C - 'a' + 10;
    else if (C >= 'A' && C <= 'F')
      V = C - 'A' + 10;
    else if (C == ' ' || C == '|' || C == '\n')
      continue;
    else
      throw std::invalid_argument("bad hex digit");
    if (Pending < 0) {
      Pending = V;
    } else {
      Out += static_cast<char>(Pending * 16 + V);
      Pending = -1;
    }
  }
  if (Pending >= 0) throw std::invalid_argument("odd number of hex digits");
  return Out;
}

// Bytes as "2A 02 00 01".
inline std::string Hex(std::string_view Data) {
  std::string Out;
  char Buf[4];
  for (unsigned char C : Data) {
    std::snprintf(Buf, sizeof Buf, Out.empty() ? "%02X" : " %02X", C);
    Out += Buf;
  }
  return Out;
}

// Normalised form of a hand-written hex string.
inline std::string Norm(std::string_view HexText) { return Hex(Bytes(HexText)); }

// ASCII text as hex, for readable expectations holding texts.
inline std::string Ascii(std::string_view Text) { return Hex(Text); }

// The first Len bytes of a built packet, as hex.
inline std::string Sent(const icq::TPacketBuffer& Pkt) {
  return Hex(std::string_view(reinterpret_cast<const char*>(Pkt.Data), Pkt.Len));
}

}  // namespace testhex
