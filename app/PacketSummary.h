// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-line summary of a FLAP frame in the packet dump.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace velmo {

struct TPacketSummary {
  QString Channel;  // decimal
  QString Length;   // the FLAP data length, decimal
  QString Seq;      // "0x" and four hexadecimal digits
  QString Snac;     // "SNAC(ff,ss)", with " [meta name]" for meta requests
  QString Cmd;      // the packet's name
};

// `frame` starts with the FLAP header; fields beyond `size` read as zero.
TPacketSummary SummarizeFlap(const std::uint8_t* frame, std::size_t size, bool incoming);

}  // namespace velmo
