// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/direct/PeerPackets.h"

#include "icq/core/CodePage.h"
#include "icq/direct/PeerScramble.h"

namespace icq {

namespace {

constexpr uint16_t kInitRestLength = 0x002B;
constexpr uint16_t kMsgHeaderTag = 14;

}  // namespace

// Only the first kPeerInitSize bytes are read; extra bytes are ignored. Fields are read in the
// order BuildPeerInit writes them, and the length word and the two zero bytes are skipped.
std::optional<TPeerInit> ParsePeerInit(const uint8_t* Body, size_t Length) {
  if (Length < kPeerInitSize || Body[0] != PEER_INIT) return std::nullopt;
  TPacketBuffer pkt;
  LoadPacket(pkt, Body, kPeerInitSize);
  pkt.Len = 1;
  TPeerInit init;
  init.Version = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  TakeIntLE(pkt, 2);
  init.RecipientUIN = TakeIntLE(pkt, 4);
  TakeIntLE(pkt, 2);
  init.Port = TakeIntLE(pkt, 4);
  init.SenderUIN = TakeIntLE(pkt, 4);
  // Both addresses and the cookie are big-endian; every other field is little-endian.
  init.ExternalIP = TakeIntBE(pkt, 4);
  init.InternalIP = TakeIntBE(pkt, 4);
  init.ConnectionFlag = static_cast<uint8_t>(TakeIntLE(pkt, 1));
  init.Port2 = TakeIntLE(pkt, 4);
  init.Cookie = TakeIntBE(pkt, 4);
  return init;
}

void BuildPeerInit(TPacketBuffer& Pkt, const TPeerInit& Init) {
  ResetPacket(Pkt);
  // 1+2+2+4+2+4+4+4+4+1+4+4+4+4+4 = 48 bytes, which is kPeerInitSize. kInitRestLength (0x2B = 43)
  // counts the bytes after the type, version and length word: 48 − 5. The parser does not read the
  // last three words.
  PutIntLE(Pkt, PEER_INIT, 1);
  PutIntLE(Pkt, Init.Version, 2);
  PutIntLE(Pkt, kInitRestLength, 2);
  PutIntLE(Pkt, Init.RecipientUIN, 4);
  PutIntLE(Pkt, 0, 2);
  PutIntLE(Pkt, Init.Port, 4);
  PutIntLE(Pkt, Init.SenderUIN, 4);
  PutIntBE(Pkt, Init.ExternalIP, 4);
  PutIntBE(Pkt, Init.InternalIP, 4);
  PutIntLE(Pkt, Init.ConnectionFlag, 1);
  PutIntLE(Pkt, Init.Port2, 4);
  PutIntBE(Pkt, Init.Cookie, 4);
  PutIntLE(Pkt, 0x50, 4);
  PutIntLE(Pkt, 3, 4);
  PutIntLE(Pkt, 0, 4);
}

void BuildPeerInitAck(TPacketBuffer& Pkt) {
  ResetPacket(Pkt);
  // A four-byte little-endian body that holds only the type.
  PutIntLE(Pkt, PEER_INIT_ACK, 4);
}

void BuildPeerInit2(TPacketBuffer& Pkt, bool Accepting) {
  ResetPacket(Pkt);
  // 1 + 8×4 = 33 bytes, which is kPeerInit2Size. Accepting decides which of the two words carries
  // 0x00040001 and sets the third word.
  PutIntLE(Pkt, PEER_INIT2, 1);
  PutIntLE(Pkt, 0x0A, 4);
  PutIntLE(Pkt, 1, 4);
  PutIntLE(Pkt, Accepting ? 1 : 0, 4);
  PutIntLE(Pkt, 0, 4);
  PutIntLE(Pkt, 0, 4);
  PutIntLE(Pkt, Accepting ? 0x00040001 : 0, 4);
  PutIntLE(Pkt, 0, 4);
  PutIntLE(Pkt, Accepting ? 0 : 0x00040001, 4);
}

void PutPeerMsgHeader(TPacketBuffer& Pkt, uint16_t Command, uint16_t Seq, uint16_t TypeWord) {
  ResetPacket(Pkt);
  // 1+4+2+2+2+12+2+2 = 27 bytes, written from an empty buffer; the payload follows.
  PutIntLE(Pkt, PEER_MSG, 1);
  PutIntLE(Pkt, 0, 4);
  PutIntLE(Pkt, Command, 2);
  PutIntLE(Pkt, kMsgHeaderTag, 2);
  PutIntLE(Pkt, Seq, 2);
  for (int i = 0; i < 3; ++i) PutIntLE(Pkt, 0, 4);
  PutIntLE(Pkt, TypeWord, 2);
  PutIntLE(Pkt, 0, 2);
}

void BuildPeerAck(TPacketBuffer& Pkt, uint16_t Seq) {
  static constexpr uint8_t kEmptyReply[] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0x00, 0xFF, 0xFF, 0xFF, 0x00};
  PutPeerMsgHeader(Pkt, kPeerCmdAck, Seq, 1);
  PutIntLE(Pkt, 0, 2);
  PutBytes(Pkt, kEmptyReply, sizeof kEmptyReply);
  // Scrambling runs last, over the whole body, so nothing may be appended after it.
  ScramblePeerPacket(Pkt.Data, Pkt.Len, kPeerVersion);
}

void BuildPeerAutoReply(TPacketBuffer& Pkt, std::string_view Text, uint16_t TypeWord,
                        uint16_t Seq) {
  PutPeerMsgHeader(Pkt, kPeerCmdAck, Seq, TypeWord);
  PutIntLE(Pkt, 0, 2);
  // The UTF-8 text is converted to the ANSI code page before it is written.
  PutZText(Pkt, Utf8TextToAnsi(Text));
  ScramblePeerPacket(Pkt.Data, Pkt.Len, kPeerVersion);
}

}  // namespace icq
