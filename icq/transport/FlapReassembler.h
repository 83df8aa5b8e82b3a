// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts a TCP byte stream into whole FLAP frames in one fixed buffer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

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

  // Called per complete frame: header, the whole frame (header included)
  // and its size. The bytes stay valid until the next Feed or Reset.
  // Returning false stops the read (its owner went away or reconnected).
  using TFrameFn =
      std::function<bool(const TFlapHeader& header, const uint8_t* frame, size_t frameLen)>;

  // Appends one read. TooLong and Malformed drop the rest of the read; the
  // owner then closes the connection.
  TResult Feed(const uint8_t* data, size_t len, const TFrameFn& onFrame);
  void Reset();

 private:
  std::array<uint8_t, kFlapHeaderSize + kMaxFlapDataLen> FBuffer{};
  size_t FCount = 0;
  bool FHeaderParsed = false;
  TFlapHeader FHeader;
};

}  // namespace icq
