// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders of messages through the server (CLI_SENDMSG on ICBM channels 1, 2
// and 4), of the server-side list packets and of authorization packets.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "icq/core/MessageKinds.h"
#include "icq/core/PacketBuffer.h"

namespace icq {

// Texts are UTF-8. Channel 1 carries the code page (character set 0) when it
// holds the whole text, else UCS-2 (character set 2); every other text goes
// out in the code page with "?" for a character it lacks.

// Channel 1, plain text. Cookie1 and Cookie2 form the 8-byte cookie.
void BuildCliSendMsgText(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1, uint32_t Cookie2,
                         uint32_t Uin, std::string_view Text);
// Channel 4, URL message: description, 0xFE, URL.
void BuildCliSendMsgUrl(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1, uint32_t Cookie2,
                        uint32_t Uin, uint32_t OwnUin, std::string_view Description,
                        std::string_view Url);
// Channel 4, notice that the recipient was added to the sender's list.
void BuildCliSendMsgAddedYou(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1,
                             uint32_t Cookie2, uint32_t Uin, uint32_t OwnUin);

struct TAdvancedMessage {
  uint32_t OwnStatus = 0;  // normalised before it is sent
  uint16_t InnerSeq = 0;
  uint32_t Uin = 0;  // recipient
  uint16_t MsgId = 0;
  uint8_t MsgType = 0;
  uint8_t MsgFlags = 0;
  std::string_view Text;
  std::span<const uint8_t> Extra;  // sent for types other than 1
  bool RichText = false;           // appends the rich-text marker
  uint16_t Tlv0AValue = 1;
  uint32_t TickCount = 0;  // milliseconds, the cookie's first half
};

// Channel 2, advanced (rendezvous) message.
void BuildCliSendMsgAdvanced(TPacketBuffer& Pkt, uint16_t& FlapSeq, const TAdvancedMessage& Msg);
// The one advanced message the client sends: a request for the contact's
// away message, Kind from AutoMessageKind, MsgId a random value below 0xFFFF.
void BuildCliSendAutoMsgRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t OwnStatus,
                                uint32_t Uin, uint16_t MsgId, uint8_t Kind, uint32_t TickCount);

// Server-side lists; an empty list gives the SNAC header alone. A list
// longer than one packet holds goes out as several: each list builder takes
// the leading entries that fit whole and returns how many it took (at least
// one of a non-empty list), the caller builds again from there.
void BuildCliAddContact(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::string_view UinText);
size_t BuildCliAddContacts(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::span<const uint32_t> Uins);
void BuildCliRemoveContact(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin);
size_t BuildCliAddVisible(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::span<const std::string> Uins);
size_t BuildCliAddInvisible(TPacketBuffer& Pkt, uint16_t& FlapSeq,
                            std::span<const std::string> Uins);

// Authorization: the request's reason goes out in UTF-8, the answer's in the
// code page (and empty when granted).
void BuildCliReqAuth(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, std::string_view Reason);
void BuildCliAuthorize(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, bool Granted,
                       std::string_view Reason);

}  // namespace icq
