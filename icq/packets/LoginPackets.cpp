// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/LoginPackets.h"

#include <string>

#include "icq/core/Capabilities.h"
#include "icq/core/CodePage.h"
#include "icq/packets/Framing.h"

namespace icq {

namespace {

constexpr uint8_t kRoastTable[16] = {0xF3, 0x26, 0x81, 0xC4, 0x39, 0x86, 0xDB, 0x92,
                                     0x71, 0xA3, 0xB9, 0xE6, 0x53, 0x7A, 0x95, 0x7C};

// Sent as TLV 0x0003 of the identification frame.
constexpr char kClientIdText[] = "ICQ Inc. - Product of ICQ (TM).2003b.5.56.1.3916.85";

// CLI_FAMILIES sends Family and Version. CLI_READY sends all three fields plus kToolVersion.
struct TFamilyVersion {
  uint16_t Family, Version, ToolId;
};

// Families in the order CLI_FAMILIES and CLI_READY list them.
constexpr TFamilyVersion kFamilies[] = {
    {0x0001, 3, 0x0110}, {0x0013, 2, 0x0110}, {0x0002, 1, 0x0101}, {0x0003, 1, 0x0110},
    {0x0015, 1, 0x0110}, {0x0004, 1, 0x0110}, {0x0006, 1, 0x0110}, {0x0009, 1, 0x0110},
    {0x000A, 1, 0x0110}, {0x000B, 1, 0x0110},
};
// The same tool version is written for every family in CLI_READY.
constexpr uint16_t kToolVersion = 0x047B;

// FinishFlap follows the header directly, so the frame has no data.
void BuildEmptyFrame(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint8_t Channel) {
  PutFlapHeader(Pkt, Channel, FlapSeq);
  FinishFlap(Pkt);
}

// Connection type byte of the direct-connection block.
uint8_t ConnectionType(TProxyType Proxy) {
  // Only the two SOCKS types give 0x02. Every other proxy type, including none, gives 0x04.
  return Proxy == P_SOCKS4 || Proxy == P_SOCKS5 ? 0x02 : 0x04;
}

}  // namespace

void BuildCliHello(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  PutFlapHeader(Pkt, kChannelSignOn, FlapSeq);
  // A 4-byte value 1 opens each sign-on frame built here: hello, identification and cookie.
  PutIntBE(Pkt, 1, 4);
  FinishFlap(Pkt);
}

void BuildCliIdent(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, std::string_view Password) {
  PutFlapHeader(Pkt, kChannelSignOn, FlapSeq);
  PutIntBE(Pkt, 1, 4);
  PutTlvText(Pkt, 0x0001, std::to_string(Uin));  // short enough for no allocation
  // Passwords past 16 bytes are roasted with the table repeated.
  const std::string Wire = Utf8TextToAnsi(Password);
  // BeginTlv returns where the TLV length goes; EndLengthBE fills it in once the roasted bytes are
  // written.
  uint16_t PasswordLength = BeginTlv(Pkt, 0x0002);
  for (size_t I = 0; I < Wire.size(); ++I)
    PutIntBE(Pkt, static_cast<uint8_t>(Wire[I]) ^ kRoastTable[I % 16], 1);
  EndLengthBE(Pkt, PasswordLength);
  PutTlvText(Pkt, 0x0003, kClientIdText);
  // Fixed 2-byte TLVs 0x0016 to 0x001A and a 4-byte TLV 0x0014. None of them depends on the
  // arguments.
  PutTlvInt(Pkt, 0x0016, 2, 0x010A);
  PutTlvInt(Pkt, 0x0017, 2, 0x0005);
  PutTlvInt(Pkt, 0x0018, 2, 0x0025);
  PutTlvInt(Pkt, 0x0019, 2, 0x0001);
  PutTlvInt(Pkt, 0x001A, 2, 0x0E90);
  PutTlvInt(Pkt, 0x0014, 4, 0x55);
  PutTlvText(Pkt, 0x000F, "en");
  PutTlvText(Pkt, 0x000E, "us");
  FinishFlap(Pkt);
}

void BuildCliCookie(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::string_view Cookie) {
  PutFlapHeader(Pkt, kChannelSignOn, FlapSeq);
  PutIntBE(Pkt, 1, 4);
  // The cookie is copied as given, with no code-page conversion.
  PutTlvText(Pkt, 0x0006, Cookie);
  FinishFlap(Pkt);
}

void BuildLogOffFrame(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptyFrame(Pkt, FlapSeq, kChannelSignOn);
}

void BuildCliGoodbye(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptyFrame(Pkt, FlapSeq, kChannelSignOff);
}

void BuildKeepAlive(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptyFrame(Pkt, FlapSeq, kChannelKeepAlive);
}

void BuildCliFamilies(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_FAMILIES);
  // Each family adds 4 bytes, so the ten entries of kFamilies give a 40-byte body.
  for (const TFamilyVersion& F : kFamilies) {
    PutIntBE(Pkt, F.Family, 2);
    PutIntBE(Pkt, F.Version, 2);
  }
  FinishFlap(Pkt);
}

void BuildCliRatesRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_RATESREQUEST);
}

void BuildCliAckRates(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_ACKRATES);
  // The loop counter is 32-bit, but each rate class goes out in 2 bytes, giving a 10-byte body.
  for (uint32_t RateClass = 1; RateClass <= 5; ++RateClass) PutIntBE(Pkt, RateClass, 2);
  FinishFlap(Pkt);
}

void BuildCliReqInfo(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQINFO);
}

void BuildCliReqLocation(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQLOCATION);
}

void BuildCliReqBuddy(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQBUDDY);
}

void BuildCliReqIcbm(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQICBM);
}

void BuildCliReqBos(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQBOS);
}

namespace {
void PutSetIcbm(TPacketBuffer& Pkt, uint16_t& FlapSeq, bool TypingNotices) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SETICBM);
  PutIntBE(Pkt, 0, 2);  // channel
  // A 4-byte field; 0x0B differs from 0x03 only by bit 0x08.
  PutIntBE(Pkt, TypingNotices ? 0x0B : 0x03, 4);
  PutIntBE(Pkt, 8000, 2);
  PutIntBE(Pkt, 999, 2);
  PutIntBE(Pkt, 999, 2);
  PutIntBE(Pkt, 0, 4);
  FinishFlap(Pkt);
}
}  // namespace

void BuildCliSetIcbm(TPacketBuffer& Pkt, uint16_t& FlapSeq) { PutSetIcbm(Pkt, FlapSeq, false); }

void BuildCliSetIcbmTyping(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  PutSetIcbm(Pkt, FlapSeq, true);
}

void BuildCliSetUserInfo(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SETUSERINFO);
  // The whole capability block is copied as TLV 0x0005, and its length is the array's size.
  PutTlvBytes(Pkt, 0x0005, sizeof kOwnCapabilities, kOwnCapabilities);
  FinishFlap(Pkt);
}

void BuildCliSetIdleTime(TPacketBuffer& Pkt, uint16_t& FlapSeq, bool Idle) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SETIDLETIME);
  // A 4-byte value: 60 when Idle is set, otherwise 0.
  PutIntBE(Pkt, Idle ? 60 : 0, 4);
  FinishFlap(Pkt);
}

void BuildCliReady(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_READY);
  // Each family adds 8 bytes here: 80 bytes for the ten entries.
  for (const TFamilyVersion& F : kFamilies) {
    PutIntBE(Pkt, F.Family, 2);
    PutIntBE(Pkt, F.Version, 2);
    PutIntBE(Pkt, F.ToolId, 2);
    PutIntBE(Pkt, kToolVersion, 2);
  }
  FinishFlap(Pkt);
}

void BuildCliReqRoster2(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  // Unlike the other empty SNACs here, which use request id 0, this one uses a fixed non-zero
  // request id.
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQROSTER2, 0x00010004);
}

void BuildCliSetStatusShort(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Status) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SETSTATUS);
  PutTlvInt(Pkt, 0x0006, 4, Status);
  FinishFlap(Pkt);
}

void BuildCliSetStatus(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Status, uint32_t InternalIp,
                       uint16_t DirectPort, TProxyType Proxy, uint32_t DirectCookie) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SETSTATUS);
  PutTlvInt(Pkt, 0x0006, 4, Status);
  PutTlvInt(Pkt, 0x0008, 2, 0);
  // TLV 0x000C holds a fixed 37-byte block: 4+4+1+2+4+4+4+4+4+4+2. Its length is closed by
  // EndLengthBE below.
  uint16_t Block = BeginTlv(Pkt, 0x000C);
  PutIntBE(Pkt, InternalIp, 4);
  // The 16-bit port is widened to a 4-byte field.
  PutIntBE(Pkt, DirectPort, 4);
  PutIntBE(Pkt, ConnectionType(Proxy), 1);
  PutIntBE(Pkt, 8, 2);  // direct-connection protocol version
  PutIntBE(Pkt, DirectCookie, 4);
  PutIntBE(Pkt, 0x50, 4);
  PutIntBE(Pkt, 3, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 2);
  EndLengthBE(Pkt, Block);
  FinishFlap(Pkt);
}

}  // namespace icq
