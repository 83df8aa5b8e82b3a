// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/transport/FlapReassembler.h"

#include <algorithm>
#include <cstring>

namespace icq {

void TFlapReassembler::Reset() {
  FCount = 0;
  FHeaderParsed = false;
}

TFlapReassembler::TResult TFlapReassembler::Buffer(const uint8_t* data, size_t len, size_t& pos,
                                                   TFlapHeader& header, size_t& frameLen) {
  // Take what the header or the announced data still needs, not more.
  const size_t want =
      FHeaderParsed ? kFlapHeaderSize + FHeader.Len - FCount : kFlapHeaderSize - FCount;
  const size_t take = std::min(want, len - pos);
  std::memcpy(FBuffer.data() + FCount, data + pos, take);
  FCount += take;
  pos += take;

  if (!FHeaderParsed && FCount == kFlapHeaderSize) {
    FHeaderParsed = true;
    FHeader.Marker = FBuffer[0];
    FHeader.Channel = FBuffer[1];
    FHeader.Seq = static_cast<uint16_t>(FBuffer[2] << 8 | FBuffer[3]);
    const size_t dataLen = static_cast<size_t>(FBuffer[4] << 8 | FBuffer[5]);
    if (dataLen > kMaxFlapDataLen) {
      Reset();
      return TResult::TooLong;
    }
    FHeader.Len = static_cast<uint16_t>(dataLen);
  }
  if (FHeaderParsed && FCount == kFlapHeaderSize + size_t{FHeader.Len}) {
    // The marker is judged only once the whole frame is in.
    if (FHeader.Marker != kFlapMarker) {
      Reset();
      return TResult::Malformed;
    }
    header = FHeader;
    frameLen = FCount;
    Reset();
  }
  return TResult::Ok;
}

}  // namespace icq
