// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders of the sign-on, session set-up, keep-alive, presence and log-off
// packets. Each fills Pkt with one finished frame numbered with FlapSeq.

#include <cstdint>
#include <string_view>

#include "icq/core/PacketBuffer.h"
#include "icq/core/Types.h"

namespace icq {

// Sign-on channel, no SNAC header. The password is UTF-8 and goes out in the
// code page.
void BuildCliHello(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliIdent(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, std::string_view Password);
void BuildCliCookie(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::string_view Cookie);
// Empty frame on channel 1: logging off, and after unregistering.
void BuildLogOffFrame(TPacketBuffer& Pkt, uint16_t& FlapSeq);
// Empty frame on channel 4: leaving the login server at the redirect.
void BuildCliGoodbye(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildKeepAlive(TPacketBuffer& Pkt, uint16_t& FlapSeq);

// Session set-up on the messaging server.
void BuildCliFamilies(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliRatesRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliAckRates(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliReqInfo(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliReqLocation(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliReqBuddy(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliReqIcbm(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliReqBos(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliSetIcbm(TPacketBuffer& Pkt, uint16_t& FlapSeq);
// The same with flag 0x0008: the client takes typing notices.
void BuildCliSetIcbmTyping(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliSetUserInfo(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliSetIdleTime(TPacketBuffer& Pkt, uint16_t& FlapSeq, bool Idle);
void BuildCliReady(TPacketBuffer& Pkt, uint16_t& FlapSeq);
void BuildCliReqRoster2(TPacketBuffer& Pkt, uint16_t& FlapSeq);

// Status change alone.
void BuildCliSetStatusShort(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Status);
// Status with the direct-connection data. InternalIp is in host order and
// goes out first octet first (192.168.0.1 = 0xC0A80001); pass IP, port and
// cookie 0 when direct connections are off, port 0 behind a proxy.
void BuildCliSetStatus(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Status, uint32_t InternalIp,
                       uint16_t DirectPort, TProxyType Proxy, uint32_t DirectCookie);

}  // namespace icq
