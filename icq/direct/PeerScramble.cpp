// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/direct/PeerScramble.h"

#include <random>

namespace icq {

const char CheckData[305] =
    "As part of this software beta version Mirabilis is granting a limited access to the ICQ "
    "network, servers, directories, listings, information and databases (\"ICQ Services and "
    "Information\"). The ICQ Service and Information may databases (\"ICQ Services and "
    "Information\"). The ICQ Service and Information may";

namespace {

// Multiplied by the data length, wrapping modulo 2^32, and added to the check value to form the
// XOR key; scrambling and unscrambling must use the same factor.
constexpr uint32_t kKeyFactor = 0x59163139;
// M1 >= 10 and the checks read data[4] and data[6].
constexpr uint32_t kMinData = 11;

// Draws a number from 0 to 65534. Each thread seeds its own engine once, so concurrent callers
// share no generator state.
uint32_t RandomBelow65535() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<uint32_t>(0, 65534)(engine);
}

uint8_t Table(uint32_t Index) { return static_cast<uint8_t>(CheckData[Index % 256]); }

uint32_t ReadWord(const uint8_t* p) {
  // Little-endian. The top byte is widened first because p[3] << 24 on a promoted int overflows
  // for bytes of 0x80 and up.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void WriteWord(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t Mask(const uint8_t* data) {
  // Spreads bytes 4 and 6 over all four byte lanes. Both sides compute it on plaintext, so
  // unscrambling must undo the XOR of word 4 before calling it.
  return (static_cast<uint32_t>(data[4]) << 24) | (data[6] << 16) | (data[4] << 8) | data[6];
}

// Only the first quarter of the data is XORed: peers do exactly this.
void XorQuarter(uint8_t* data, uint32_t length, uint32_t key, uint32_t first) {
  // Each step rewrites a whole word. Table indexes by the byte offset i, taken modulo 256.
  for (uint32_t i = first; i < (length + 3) / 4; i += 4)
    WriteWord(data + i, ReadWord(data + i) ^ (key + Table(i)));
}

}  // namespace

void ScramblePeerPacket(uint8_t* Body, uint32_t Length, uint8_t Version) {
  uint8_t* data = Body;
  if (Version > 6) {
    // Guards the decrement below against wrapping to 4294967295.
    if (Length == 0) return;
    ++data;
    --Length;
  }
  // Eleven bytes is the least for which m1, at least 10, can name a byte inside the data, and for
  // which Length - 10 below is never zero.
  if (Length < kMinData) return;
  // m1 picks a byte between offset 10 and Length - 1, capped at 254 so it fits one byte. Length
  // 100 and a draw of 500 give 500 % 90 + 10 = 60; Length 1000 and 500 give 500 % 245 + 10 = 20.
  const uint32_t m1 = RandomBelow65535() % (Length < 255 ? Length - 10 : 245) + 10;
  const uint32_t x1 = data[m1] ^ 0xFF;
  const uint32_t x2 = RandomBelow65535() % 220;
  const uint32_t x3 = Table(x2) ^ 0xFF;
  // Packs m1, the inverted byte at m1, x2 and the inverted table byte at x2 into one word, then
  // hides it under the mask.
  const uint32_t check = ((m1 << 24) | (x1 << 16) | (x2 << 8) | x3) ^ Mask(data);
  XorQuarter(data, Length, Length * kKeyFactor + check, 0);
  // Word 0 is overwritten after the XOR, which is why unscrambling starts its XOR at offset 4.
  WriteWord(data, check);
}

bool UnscramblePeerPacket(uint8_t* Body, uint32_t Length, uint8_t Version) {
  uint8_t* data = Body;
  if (Version > 6) {
    if (Length == 0) return false;
    ++data;
    --Length;
  }
  if (Length < kMinData) return false;
  const uint32_t check = ReadWord(data);
  // Uses the same key as scrambling, since Length and the check word are unchanged. It skips word
  // 0, which holds the check rather than data.
  XorQuarter(data, Length, Length * kKeyFactor + check, 4);
  const uint32_t c = check ^ Mask(data);
  const uint32_t m1 = c >> 24;
  // Rejects offsets the scrambler never picks or that fall outside the data.
  if (m1 < 10 || m1 >= Length) return false;
  if (((c >> 16) & 0xFF) != (data[m1] ^ 0xFFu)) return false;
  const uint32_t x2 = (c >> 8) & 0xFF;
  // Only an x2 below 220, the range the scrambler draws from, is compared with the table byte.
  return x2 >= 220 || (c & 0xFF) == (Table(x2) ^ 0xFFu);
}

}  // namespace icq
