// SPDX-License-Identifier: GPL-3.0-or-later
// The UIN of every packet that names another user reaches the events only
// as decimal digits within 32 bits: anything else makes the packet malformed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "icq/packets/incoming/MessageParsers.h"
#include "icq/packets/incoming/PresenceParsers.h"
#include "tests/incoming/MessageBodies.h"
#include "tests/incoming/ParserCase.h"

namespace incomingtest {
namespace {

using namespace icq;
using oscartest::Bytes;
using oscartest::hexBytes;

// A byte-length UIN field.
Bytes UinField(const std::string& uin) {
  // The first byte is the length, which holds sizes up to 255; the longest UIN here has 40.
  // Characters are copied byte for byte, so NULs, signs and non-ASCII bytes reach the parser
  // unchanged.
  Bytes field{static_cast<uint8_t>(uin.size())};
  field.insert(field.end(), uin.begin(), uin.end());
  return field;
}

// Packet with its five-byte UIN field at At ("04 31 31 31 31") replaced.
Bytes WithUin(const Bytes& packet, size_t at, const std::string& uin) {
  // The packet must hold a five-byte field at At. Copying resumes at At + 5, so a UIN of another
  // size changes the packet's length. In ServerAck, the field starts after the first ten bytes.
  Bytes out(packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(at));
  const Bytes field = UinField(uin);
  out.insert(out.end(), field.begin(), field.end());
  out.insert(out.end(), packet.begin() + static_cast<std::ptrdiff_t>(at + 5), packet.end());
  return out;
}

struct TUinPacket {
  const char* Name;
  std::function<Bytes(const std::string& Uin)> Build;
  std::function<std::string(const Bytes&)> Parse;
};

// The UIN the parser read, or "malformed".
template <class TParse>
std::function<std::string(const Bytes&)> Parser(TParse parse) {
  // Each call reads from a fresh TWireReader. if constexpr chooses at compile time between a
  // record that is itself a string, taken as the UIN, and one with a UIN member, so the other
  // branch is never compiled.
  return [parse](const Bytes& bytes) -> std::string {
    TWireReader reader(bytes.data(), bytes.size());
    const auto record = parse(reader);
    if (!record) return kMalformed;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*record)>, std::string>)
      return *record;
    else
      return record->UIN;
  };
}

std::function<Bytes(const std::string&)> UinThen(const std::string& restHex) {
  return [restHex](const std::string& uin) {
    Bytes out = UinField(uin);
    const Bytes rest = hexBytes(restHex);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
  };
}

// Each builder yields a packet that parses with any UIN in good, so a rejection can only come from
// the UIN. UserOnline's tail is two zero bytes and a TLV count of zero.
const TUinPacket kPackets[] = {
    {"UserOnline", UinThen("00 00 00 00"), Parser(ParseUserOnline)},
    {"UserOffline", UinThen(""), Parser(ParseUserOffline)},
    {"AuthRequest", UinThen("00 02 6f 6b"), Parser(ParseAuthRequest)},
    {"AuthResponse", UinThen("01 00 00"), Parser(ParseAuthResponse)},
    {"AddedYou", UinThen(""), Parser(ParseAddedYou)},
    {"RecvMsg",
     [](const std::string& uin) {
       return WithUin(PlainMessage(0, oscartest::textBytes("hi")), 10, uin);
     },
     Parser(ParseRecvMsg)},
    {"ClientAck",
     [](const std::string& uin) { return WithUin(RelayedAck(1, 4, ZText("away")), 10, uin); },
     Parser(ParseClientAck)},
    {"ServerAck",
     [](const std::string& uin) {
       return WithUin(hexBytes("11 22 33 44 55 66 77 88 00 01 04 32 32 32 32"), 10, uin);
     },
     Parser(ParseServerAck)},
};

// Leading zeros are kept, and up to ten digits pass as far as 4294967295. Zero in any number of
// digits, 4294967296, longer strings, the empty string and any non-digit byte are rejected;
// non-digits include signs, spaces, a newline, a NUL and UTF-8 text.
TEST(SenderUin, OnlyDecimalDigitsWithin32BitsPass) {
  const std::string good[] = {"1", "1234", "0001", "0000000001", "4294967295"};
  const std::string bad[] = {"",
                             "0",
                             "000",
                             "0000000000",
                             "12a4",
                             "-123",
                             "+123",
                             "12 34",
                             "1234\n",
                             std::string("12\0"
                                         "4",
                                         4),
                             "4294967296",
                             "12345678901",
                             "\xD0\x9F\xD1\x80",
                             "1234567890123456789012345678901234567890"};
  for (const auto& packet : kPackets) {
    for (const std::string& uin : good) {
      EXPECT_EQ(packet.Parse(packet.Build(uin)), uin) << packet.Name;
    }
    for (const std::string& uin : bad)
      EXPECT_EQ(packet.Parse(packet.Build(uin)), kMalformed)
          << packet.Name << " from '" << uin << "'";
  }
}

}  // namespace
}  // namespace incomingtest
