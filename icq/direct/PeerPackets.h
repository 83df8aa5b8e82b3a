// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Packets of the peer protocol (version 8): the handshake and the message
// packets, with their builders and pure parsers. A packet on the wire is a
// 2-byte little-endian body length followed by the body, whose first byte
// is the packet type; builders here fill a packet buffer with the body only.
// The message parsers are in icq/packets/incoming/PeerMessageParsers.h.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "icq/core/PacketBuffer.h"
#include "icq/packets/incoming/PeerMessageParsers.h"

namespace icq {

inline constexpr uint8_t kPeerVersion = 8;
inline constexpr uint16_t kMaxPeerBody = 8192;
inline constexpr size_t kPeerInitSize = 48;
inline constexpr size_t kPeerInit2Size = 33;
struct TPeerInit {
  uint16_t Version = 0;
  uint32_t RecipientUIN = 0;
  uint32_t Port = 0;
  uint32_t SenderUIN = 0;
  uint32_t ExternalIP = 0;  // network order
  uint32_t InternalIP = 0;  // network order
  uint8_t ConnectionFlag = 0;
  uint32_t Port2 = 0;
  uint32_t Cookie = 0;  // read big-endian: the announced cookie sent reversed
};

// nullopt when Body is not a complete PEER_INIT.
std::optional<TPeerInit> ParsePeerInit(const uint8_t* Body, size_t Length);

void BuildPeerInit(TPacketBuffer& Pkt, const TPeerInit& Init);
void BuildPeerInitAck(TPacketBuffer& Pkt);
// The accepting side's form, or the form of the side that connected.
void BuildPeerInit2(TPacketBuffer& Pkt, bool Accepting);
// Acknowledgement of a message, scrambled.
void BuildPeerAck(TPacketBuffer& Pkt, uint16_t Seq);
// The auto-message answering a request of TypeWord, scrambled.
void BuildPeerAutoReply(TPacketBuffer& Pkt, std::string_view Text, uint16_t TypeWord, uint16_t Seq);
// A message header (check value 0, status 0) before its payload, unscrambled.
void PutPeerMsgHeader(TPacketBuffer& Pkt, uint16_t Command, uint16_t Seq, uint16_t TypeWord);

}  // namespace icq
