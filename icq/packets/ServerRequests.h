// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders of requests to the ICQ server itself, carried in CLI_TOICQSRV
// (offline messages, user details, searches, account settings, SMS), and of
// the registration packet CLI_REGISTERUSER. Each request is numbered with
// MetaSeq, which it then increments.
//
// Texts are UTF-8. Search texts go out in the code page when it holds them,
// else in UTF-8 (Utf8ToFreeText); passwords in the code page, with "?" for a
// character it lacks.

#include <cstdint>
#include <string_view>

#include "icq/core/PacketBuffer.h"
#include "icq/packets/WhitePagesQuery.h"

namespace icq {

void BuildCliReqOfflineMsgs(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                            uint32_t OwnUin);
void BuildCliAckOfflineMsgs(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                            uint32_t OwnUin);
// Full user details (2000/1202).
void BuildCliMetaReqFullInfo(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                             uint32_t OwnUin, uint32_t Uin);
void BuildCliSetAuth(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                     bool AuthRequired, bool WebAware);
void BuildCliMetaSetPass(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                         std::string_view NewPassword);
void BuildCliMetaUnreg(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                       std::string_view Password);
void BuildCliSearchByUin(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                         uint32_t Uin);
void BuildCliSearchByMail(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                          std::string_view Email);
void BuildCliSearchByName(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                          std::string_view FirstName, std::string_view LastName,
                          std::string_view NickName, std::string_view Email);
void BuildCliSearchRandom(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                          uint16_t ChatGroup);

void BuildCliSearchWhitePages(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                              uint32_t OwnUin, const TWhitePagesQuery& Query);

// SMS through the server: Phone and Text go out in UTF-8, XML-escaped. TimeText is UtcStampText(),
// CodePage the code page's number (AnsiCodePageNumber()). The caller sends no
// SMS with an empty text.
void BuildCliSendSms(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                     std::string_view Phone, std::string_view Text, std::string_view TimeText,
                     unsigned CodePage);

// Asks the login server for a new UIN with this password (no envelope).
void BuildCliRegisterUser(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::string_view Password);

}  // namespace icq
