// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/Framing.h"

namespace icq {

namespace {
// Offsets of the envelope's two length fields: TLV 0x0001 and its LE length.
constexpr uint16_t kEnvelopeTlvLengthPos = kFlapHeaderSize + kSnacHeaderSize + 2;
// The little-endian length opened by BeginLength in BeginServerRequest sits right after the
// two-byte TLV length. Both offsets are fixed, so they only hold when the envelope starts at the
// beginning of Pkt.
constexpr uint16_t kEnvelopeDataLengthPos = kEnvelopeTlvLengthPos + 2;
}  // namespace

void BeginSnacPacket(TPacketBuffer& Pkt, uint16_t& FlapSeq, TSnacId Snac, uint32_t RequestId) {
  PutFlapHeader(Pkt, kChannelSnac, FlapSeq);
  PutSnacHeader(Pkt, Snac.Family, Snac.SubType, 0, RequestId);
}

void BuildEmptySnac(TPacketBuffer& Pkt, uint16_t& FlapSeq, TSnacId Snac, uint32_t RequestId) {
  BeginSnacPacket(Pkt, FlapSeq, Snac, RequestId);
  FinishFlap(Pkt);
}

void BeginServerRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                        uint16_t RequestType) {
  // The request id is chosen from MetaSeq before the increment below.
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_TOICQSRV, MetaSeq == 2 ? 0x00010002 : 0);
  BeginTlv(Pkt, 0x0001);
  BeginLength(Pkt);
  PutIntLE(Pkt, OwnUin, 4);
  PutIntLE(Pkt, RequestType, 2);
  PutIntLE(Pkt, MetaSeq, 2);
  // The packet carries the value MetaSeq had on entry; the caller's counter moves on for the next
  // request.
  ++MetaSeq;
}

void FinishServerRequest(TPacketBuffer& Pkt) {
  // Both lengths close at the current end of Pkt, so FinishServerRequest must come after all the
  // request data and before any later bytes.
  EndLengthLE(Pkt, kEnvelopeDataLengthPos);
  EndLengthBE(Pkt, kEnvelopeTlvLengthPos);
  FinishFlap(Pkt);
}

}  // namespace icq
