// SPDX-License-Identifier: GPL-3.0-or-later
// A peer packet body: scrambling and unscrambling give back the bytes, and
// the handshake and message parsers read only what they were given.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "icq/direct/PeerPackets.h"
#include "icq/direct/PeerScramble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size > icq::kMaxPeerBody) return 0;
  const auto Length = static_cast<uint32_t>(Size);

  icq::ParsePeerInit(Data, Size);
  icq::ParsePeerMsgHeader(Data, Size);
  icq::ParsePeerMessage(Data, Size);

  // What arrived is unscrambled in place, whatever it holds.
  std::vector<uint8_t> Received(Data, Data + Size);
  icq::UnscramblePeerPacket(Received.data(), Length, icq::kPeerVersion);

  // A body with 11 data bytes or more after its type byte carries a check
  // value: it comes back whole but for the word the check value took.
  constexpr size_t kCheckWordEnd = 5;
  std::vector<uint8_t> Body(Data, Data + Size);
  icq::ScramblePeerPacket(Body.data(), Length, icq::kPeerVersion);
  const bool Restored = icq::UnscramblePeerPacket(Body.data(), Length, icq::kPeerVersion);
  if (Size >= 12 &&
      (!Restored || Body[0] != Data[0] ||
       std::memcmp(Body.data() + kCheckWordEnd, Data + kCheckWordEnd, Size - kCheckWordEnd) != 0))
    std::abort();
  return 0;
}
