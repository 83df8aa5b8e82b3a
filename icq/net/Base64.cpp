// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/Base64.h"

namespace icq {

std::string Base64Encode(const std::string& Bytes) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Reserves four characters per started group of three bytes: 4 bytes reserve (6 / 3) * 4 = 8.
  out.reserve((Bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < Bytes.size(); i += 3) {
    // n is 3 except in the final group, where 1 or 2 bytes may remain; missing bytes count as zero
    // bits.
    size_t n = Bytes.size() - i < 3 ? Bytes.size() - i : 3;
    unsigned v = static_cast<unsigned char>(Bytes[i]) << 16;
    if (n > 1) v |= static_cast<unsigned char>(Bytes[i + 1]) << 8;
    if (n > 2) v |= static_cast<unsigned char>(Bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    // A final lone byte yields two characters and "==". Two final bytes yield three characters and
    // "=".
    out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    out += n > 2 ? kAlphabet[v & 63] : '=';
  }
  return out;
}

}  // namespace icq
