// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts a TCP byte stream into whole FLAP frames in one fixed buffer.

#include <array>
#include <cstddef>
#include <cstdint>

#include "icq/core/PacketBuffer.h"

namespace icq {

inline constexpr size_t kMaxFlapDataLen = 8192;
inline constexpr uint8_t kFlapMarker = 0x2A;

// Header of one received frame, sequence and length in host order.
struct TFlapHeader {
  uint8_t Marker = 0;
  uint8_t Channel = 0;
  uint16_t Seq = 0;
  uint16_t Len = 0;
};

class TFlapReassembler {
 public:
  enum class TResult { Ok, TooLong, Malformed, Stopped };

  // OnFrame is called per complete frame as
  //   bool OnFrame(const TFlapHeader& header, const uint8_t* frame, size_t frameLen)
  // with the whole frame (header included). The bytes stay valid until the
  // next Feed or Reset. Returning false stops the read (its owner went away
  // or reconnected). A template rather than a std::function: it runs once
  // per frame on the receive path.
  //
  // Appends one read. TooLong and Malformed drop the rest of the read; the
  // owner then closes the connection.
  template <class TOnFrame>
  TResult Feed(const uint8_t* data, size_t len, TOnFrame&& onFrame);
  void Reset();

 private:
  // Moves the start of a frame cut by the read (at data[pos]) into the
  // buffer, as much as it still needs. FrameLen is set when that completed
  // the frame, which then lies in FBuffer.
  TResult Buffer(const uint8_t* data, size_t len, size_t& pos, TFlapHeader& header,
                 size_t& frameLen);

  std::array<uint8_t, kFlapHeaderSize + kMaxFlapDataLen> FBuffer{};
  size_t FCount = 0;
  bool FHeaderParsed = false;
  TFlapHeader FHeader;
};

template <class TOnFrame>
TFlapReassembler::TResult TFlapReassembler::Feed(const uint8_t* data, size_t len,
                                                 TOnFrame&& onFrame) {
  size_t pos = 0;
  while (pos < len) {
    // A frame that lies whole in the read is handed on where it lies.
    if (FCount == 0 && len - pos >= kFlapHeaderSize) {
      const uint8_t* frame = data + pos;
      const size_t dataLen = static_cast<size_t>(frame[4] << 8 | frame[5]);
      if (dataLen > kMaxFlapDataLen) return TResult::TooLong;
      if (len - pos >= kFlapHeaderSize + dataLen) {
        if (frame[0] != kFlapMarker) return TResult::Malformed;
        const TFlapHeader header{frame[0], frame[1],
                                 static_cast<uint16_t>(frame[2] << 8 | frame[3]),
                                 static_cast<uint16_t>(dataLen)};
        pos += kFlapHeaderSize + dataLen;
        if (!onFrame(header, frame, kFlapHeaderSize + dataLen)) return TResult::Stopped;
        continue;
      }
    }
    TFlapHeader header;
    size_t frameLen = 0;
    const TResult result = Buffer(data, len, pos, header, frameLen);
    if (result != TResult::Ok) return result;
    if (frameLen != 0 && !onFrame(header, FBuffer.data(), frameLen)) return TResult::Stopped;
  }
  return TResult::Ok;
}

}  // namespace icq
