// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames a client sends to the messaging server during a login, written
// out by hand (sequence numbers blanked as "__ __").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/OscarTestServer.h"

namespace clienttest {

// Channel 1, FLAP length 0x0108 = 264: four version bytes, a TLV 6 header of four bytes, and the
// 256-byte cookie filled 0, 1, ..., 255.
inline const std::string kCookieFrame = [] {
  std::string hex = "2a 01 __ __ 01 08 00 00 00 01 00 06 01 00";
  oscartest::Bytes cookie(256);
  for (int i = 0; i < 256; ++i) cookie[i] = static_cast<uint8_t>(i);
  return hex + " " + oscartest::toHex(cookie);
}();
// Length 0x32 = 50: the 10-byte SNAC header plus ten family/version pairs of four bytes each.
inline const std::string kFamilies =
    "2a 02 __ __ 00 32 00 01 00 17 00 00 00 00 00 00"
    " 00 01 00 03 00 13 00 02 00 02 00 01 00 03 00 01 00 15 00 01"
    " 00 04 00 01 00 06 00 01 00 09 00 01 00 0a 00 01 00 0b 00 01";
// Length 0x0a = 10: a SNAC header with no data. The kReq frames below have the same shape.
inline const std::string kRatesRequest = "2a 02 __ __ 00 0a 00 01 00 06 00 00 00 00 00 00";
// Length 0x14 = 20: the header plus five rate class ids, 1 through 5.
inline const std::string kAckRates =
    "2a 02 __ __ 00 14 00 01 00 08 00 00 00 00 00 00 00 01 00 02 00 03 00 04 00 05";
inline const std::string kSetIcbm =
    "2a 02 __ __ 00 1a 00 04 00 02 00 00 00 00 00 00"
    " 00 00 00 00 00 03 1f 40 03 e7 03 e7 00 00 00 00";
inline const std::string kReqInfo = "2a 02 __ __ 00 0a 00 01 00 0e 00 00 00 00 00 00";
inline const std::string kReqLocation = "2a 02 __ __ 00 0a 00 02 00 02 00 00 00 00 00 00";
inline const std::string kReqBuddy = "2a 02 __ __ 00 0a 00 03 00 02 00 00 00 00 00 00";
inline const std::string kReqIcbm = "2a 02 __ __ 00 0a 00 04 00 04 00 00 00 00 00 00";
inline const std::string kReqBos = "2a 02 __ __ 00 0a 00 09 00 02 00 00 00 00 00 00";
// Length 0x4e = 78: the header, a TLV 5 header and 0x40 = 64 bytes, which are four 16-byte
// entries.
inline const std::string kSetUserInfo =
    "2a 02 __ __ 00 4e 00 02 00 04 00 00 00 00 00 00 00 05 00 40"
    " 09 46 13 49 4c 7f 11 d1 82 22 44 45 53 54 00 00"
    " 97 b1 27 51 24 3c 43 34 ad 22 d6 ab f7 3f 14 92"
    " 2e 7a 64 75 fa df 4d c8 88 6f ea 35 95 fd b6 df"
    " 09 46 13 44 4c 7f 11 d1 82 22 44 45 53 54 00 00";
// Each screen name is a length byte and its digits, so two of them give 10 + 5 + 5 = 0x14.
inline const std::string kAddContact1111And2222 =
    "2a 02 __ __ 00 14 00 03 00 04 00 00 00 00 00 00 04 31 31 31 31 04 32 32 32 32";
inline const std::string kAddContact1111 =
    "2a 02 __ __ 00 0f 00 03 00 04 00 00 00 00 00 00 04 31 31 31 31";
inline const std::string kAddInvisible3333 =
    "2a 02 __ __ 00 0f 00 09 00 07 00 00 00 00 00 00 04 33 33 33 33";
// An empty list is still sent, as a header-only SNAC.
inline const std::string kAddInvisibleEmpty = "2a 02 __ __ 00 0a 00 09 00 07 00 00 00 00 00 00";
inline const std::string kAddVisible4444 =
    "2a 02 __ __ 00 0f 00 09 00 05 00 00 00 00 00 00 04 34 34 34 34";
inline const std::string kAddVisibleEmpty = "2a 02 __ __ 00 0a 00 09 00 05 00 00 00 00 00 00";
// The two idle frames differ only in their last four bytes: 0 here, 0x3c = 60 in kIdleOn.
inline const std::string kIdleOff = "2a 02 __ __ 00 0e 00 01 00 11 00 00 00 00 00 00 00 00 00 00";
inline const std::string kIdleOn = "2a 02 __ __ 00 0e 00 01 00 11 00 00 00 00 00 00 00 00 00 3c";
// Length 0x5a = 90: the header plus ten eight-byte family entries.
inline const std::string kReady =
    "2a 02 __ __ 00 5a 00 01 00 02 00 00 00 00 00 00"
    " 00 01 00 03 01 10 04 7b 00 13 00 02 01 10 04 7b 00 02 00 01 01 01 04 7b"
    " 00 03 00 01 01 10 04 7b 00 15 00 01 01 10 04 7b 00 04 00 01 01 10 04 7b"
    " 00 06 00 01 01 10 04 7b 00 09 00 01 01 10 04 7b 00 0a 00 01 01 10 04 7b"
    " 00 0b 00 01 01 10 04 7b";

// CLI_SETSTATUS with the direct-connection block of a client that offers no
// direct connections: address, port and cookie 0.
// ConnectionType is 04 without a proxy, 02 behind SOCKS.
inline std::string FullStatus(const std::string& status, const std::string& connectionType = "04") {
  // Length 0x41 = 65 = 10 header + TLV 6 (8) + TLV 8 (6) + TLV 0x0c (4 + 0x25). This holds only if
  // status is exactly four bytes of hex.
  return "2a 02 __ __ 00 41 00 01 00 1e 00 00 00 00 00 00 00 06 00 04 " + status +
         " 00 08 00 02 00 00 00 0c 00 25 00 00 00 00 00 00 00 00 " + connectionType +
         " 00 08 00 00 00 00"
         " 00 00 00 50 00 00 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}
inline std::string ShortStatus(const std::string& status) {
  // Length 0x12 = 18: the header and the four-byte TLV 6 status alone.
  return "2a 02 __ __ 00 12 00 01 00 1e 00 00 00 00 00 00 00 06 00 04 " + status;
}

// Everything the client sends on the messaging connection up to CLI_READY,
// with Uploads (lists, idle flag, status) in the middle.
inline std::vector<std::string> MessagingSequence(const std::vector<std::string>& uploads) {
  // The fixed frames before the uploads, in the order the client sends them.
  std::vector<std::string> frames = {kCookieFrame, kFamilies, kRatesRequest, kAckRates,
                                     kSetIcbm,     kReqInfo,  kReqLocation,  kReqBuddy,
                                     kReqIcbm,     kReqBos,   kSetUserInfo};
  frames.insert(frames.end(), uploads.begin(), uploads.end());
  frames.push_back(kReady);
  return frames;
}

// Frames of all connections, in order, carry one counter that goes up by one.
inline void ExpectConsecutiveSequence(const std::vector<oscartest::ConnectionLog>& connections) {
  // The sequence numbers of every connection are joined in connection order into one list.
  std::vector<uint16_t> sequence;
  for (const auto& connection : connections)
    for (const auto& frame : connection.frames) sequence.push_back(frame.sequence());
  for (size_t i = 1; i < sequence.size(); ++i)
    EXPECT_EQ(static_cast<uint16_t>(sequence[i - 1] + 1), sequence[i]) << "frame " << i;
}

}  // namespace clienttest
