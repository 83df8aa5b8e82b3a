// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/MessagePackets.h"

#include <algorithm>

#include "icq/core/Capabilities.h"
#include "icq/core/CodePage.h"
#include "icq/core/Presence.h"
#include "icq/packets/Framing.h"

namespace icq {

namespace {

// Appended by BuildCliSendMsgAdvanced when RichText is set, after a 4-byte little-endian length of
// 38.
constexpr std::string_view kRichTextMarker = "{97B12751-243C-4334-AD22-D6ABF73F1492}";

// Cookie, ICBM channel and recipient: the start of every CLI_SENDMSG.
void BeginSendMsg(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1, uint32_t Cookie2,
                  uint16_t Channel, uint32_t Uin) {
  // The two cookie halves go out big-endian, in the order given.
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SENDMSG);
  PutIntBE(Pkt, Cookie1, 4);
  PutIntBE(Pkt, Cookie2, 4);
  PutIntBE(Pkt, Channel, 2);
  // The recipient goes out as decimal text. BuildCliAddContacts sizes each such entry as one
  // length byte plus the digits.
  PutDecimalText(Pkt, Uin);
}

// TLV 0x0005 of a channel-4 message: sender, type, flags, text.
void PutChannel4Body(TPacketBuffer& Pkt, uint32_t OwnUin, uint8_t MsgType,
                     std::string_view Description, std::string_view Url, bool HasText) {
  uint16_t Tlv = BeginTlv(Pkt, 0x0005);
  // The sender UIN is little-endian inside the big-endian TLV.
  PutIntLE(Pkt, OwnUin, 4);
  PutIntBE(Pkt, MsgType, 1);
  PutIntBE(Pkt, 0, 1);  // flags
  if (HasText) {
    // The text is description + 0xFE + URL, written as one ZText.
    PutIntLE(Pkt, static_cast<uint32_t>(Description.size() + 1 + Url.size() + 1), 2);
    PutText(Pkt, Description);
    PutIntBE(Pkt, 0xFE, 1);
    PutText(Pkt, Url);
    // The closing zero byte is the last +1 counted above.
    PutIntBE(Pkt, 0, 1);
  } else {
    PutIntLE(Pkt, 0, 2);  // two zero bytes after type and flags
    PutZText(Pkt, {});
  }
  EndLengthBE(Pkt, Tlv);
  // An empty TLV 0x0006 (length 0) follows TLV 0x0005.
  PutTlvInt(Pkt, 0x0006, 0, 0);
}

// Appends byte-length texts while each fits whole; returns how many did
// (the first always goes in, an empty packet has room for any).
size_t PutByteLenTexts(TPacketBuffer& Pkt, std::span<const std::string> Texts) {
  size_t Taken = 0;
  for (const std::string& Text : Texts) {
    // A text costs one length byte plus at most 255 bytes, so a 300-byte text counts as 256. The
    // Taken > 0 test lets the first text in without the check.
    if (Taken > 0 && Pkt.Len + 1 + std::min<size_t>(Text.size(), 0xFF) > kPacketCapacity) break;
    PutByteLenText(Pkt, Text);
    ++Taken;
  }
  return Taken;
}

// Gives the decimal width of Value: 0 gives 1, 10 gives 2, and 4294967295 gives 10.
size_t DecimalDigits(uint32_t Value) {
  size_t Digits = 1;
  while (Value >= 10) {
    Value /= 10;
    ++Digits;
  }
  return Digits;
}

}  // namespace

void BuildCliSendMsgText(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1, uint32_t Cookie2,
                         uint32_t Uin, std::string_view Text) {
  BeginSendMsg(Pkt, FlapSeq, Cookie1, Cookie2, 0x0001, Uin);
  uint16_t Message = BeginTlv(Pkt, 0x0002);
  // A 1-byte TLV 0x0501 of value 0x01 precedes the text fragment inside TLV 0x0002.
  PutTlvInt(Pkt, 0x0501, 1, 0x01);
  uint16_t Fragment = BeginTlv(Pkt, 0x0101);
  // ASCII reads the same in every code page: it goes out as it is.
  const bool ascii = AsciiRunEnd(Text) == Text.size();
  // ASCII text skips conversion and takes a default TCharSetText, so that object's CharSet is what
  // goes out.
  const TCharSetText Wire = ascii ? TCharSetText{} : Utf8ToCharSetText(Text);
  PutIntBE(Pkt, Wire.CharSet, 2);
  PutIntBE(Pkt, 0, 2);  // character subset
  // ASCII text is written straight from the caller's view; otherwise the converted bytes are
  // written.
  PutText(Pkt, ascii ? Text : std::string_view(Wire.Bytes));
  // TLV 0x0101 lies inside TLV 0x0002, so the inner length is closed first; both end at the same
  // position.
  EndLengthBE(Pkt, Fragment);
  EndLengthBE(Pkt, Message);
  PutTlvInt(Pkt, 0x0006, 0, 0);
  FinishFlap(Pkt);
}

void BuildCliSendMsgUrl(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1, uint32_t Cookie2,
                        uint32_t Uin, uint32_t OwnUin, std::string_view Description,
                        std::string_view Url) {
  BeginSendMsg(Pkt, FlapSeq, Cookie1, Cookie2, 0x0004, Uin);
  // Both parts are converted before framing, so the lengths in PutChannel4Body count code-page
  // bytes.
  PutChannel4Body(Pkt, OwnUin, kMsgUrl, Utf8TextToAnsi(Description), Utf8TextToAnsi(Url), true);
  FinishFlap(Pkt);
}

void BuildCliSendMsgAddedYou(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Cookie1,
                             uint32_t Cookie2, uint32_t Uin, uint32_t OwnUin) {
  BeginSendMsg(Pkt, FlapSeq, Cookie1, Cookie2, 0x0004, Uin);
  // With HasText false, empty description and URL are passed and never read.
  PutChannel4Body(Pkt, OwnUin, kMsgAddedYou, {}, {}, false);
  FinishFlap(Pkt);
}

void BuildCliSendMsgAdvanced(TPacketBuffer& Pkt, uint16_t& FlapSeq, const TAdvancedMessage& Msg) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_SENDMSG);
  // TickCount and MsgId form the 8-byte cookie here and are repeated inside TLV 0x0005. This first
  // TickCount is little-endian; the repeat is big-endian.
  PutIntLE(Pkt, Msg.TickCount, 4);
  PutIntBE(Pkt, Msg.MsgId, 2);
  PutIntBE(Pkt, 0, 2);
  // ICBM channel 2.
  PutIntBE(Pkt, 0x0002, 2);
  PutDecimalText(Pkt, Msg.Uin);

  uint16_t Rendezvous = BeginTlv(Pkt, 0x0005);
  PutIntBE(Pkt, 0, 2);  // request type
  PutIntBE(Pkt, Msg.TickCount, 4);
  PutIntBE(Pkt, Msg.MsgId, 2);
  PutIntBE(Pkt, 0, 2);
  PutBytes(Pkt, kCapServerRelay.data(), kCapServerRelay.size());
  PutTlvInt(Pkt, 0x000A, 2, Msg.Tlv0AValue);
  PutTlvInt(Pkt, 0x000F, 0, 0);

  // TLV 0x2711 is nested inside TLV 0x0005 and is closed before it at the end.
  uint16_t Extension = BeginTlv(Pkt, 0x2711);
  PutIntLE(Pkt, 27, 2);
  PutIntLE(Pkt, 8, 2);
  PutIntBE(Pkt, 0, 4);  // 16 zero bytes, then 2 more
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 2);
  PutIntBE(Pkt, 0x03, 1);
  PutIntBE(Pkt, 0, 4);
  // InnerSeq is written twice in the extension header, around the 2-byte little-endian 14.
  PutIntBE(Pkt, Msg.InnerSeq, 2);
  PutIntLE(Pkt, 14, 2);
  PutIntBE(Pkt, Msg.InnerSeq, 2);
  PutIntBE(Pkt, 0, 4);  // 12 zero bytes
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, Msg.MsgType, 1);
  PutIntBE(Pkt, Msg.MsgFlags, 1);
  // OwnStatus goes out normalised, in 2 little-endian bytes.
  PutIntLE(Pkt, NormalizeStatus(Msg.OwnStatus), 2);
  // 1 only when the flags equal kMsgFlagsAutoRequest, otherwise 0.
  PutIntLE(Pkt, Msg.MsgFlags == kMsgFlagsAutoRequest ? 1 : 0, 2);
  // An empty text still sends length 1 and a single zero byte.
  if (Msg.Text.empty()) {
    PutIntLE(Pkt, 1, 2);  // length 1: the terminator alone
    PutIntBE(Pkt, 0, 1);
  } else {
    // A non-empty text is converted to the code page before PutZText writes it.
    PutZText(Pkt, Utf8TextToAnsi(Msg.Text));
  }
  // Plain messages get the two 4-byte colours and ignore Extra; every other type gets Extra's
  // bytes as they are.
  if (Msg.MsgType == kMsgPlain) {
    PutIntBE(Pkt, 0, 4);           // text colour
    PutIntBE(Pkt, 0xFFFFFF00, 4);  // background colour
  } else {
    PutBytes(Pkt, Msg.Extra.data(), Msg.Extra.size());
  }
  if (Msg.RichText) {
    PutIntLE(Pkt, static_cast<uint32_t>(kRichTextMarker.size()), 4);
    PutText(Pkt, kRichTextMarker);
  }
  // The inner extension TLV closes first, then the rendezvous TLV that contains it.
  EndLengthBE(Pkt, Extension);
  EndLengthBE(Pkt, Rendezvous);
  // An empty TLV 0x0003 follows the rendezvous TLV.
  PutTlvInt(Pkt, 0x0003, 0, 0);
  FinishFlap(Pkt);
}

void BuildCliSendAutoMsgRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t OwnStatus,
                                uint32_t Uin, uint16_t MsgId, uint8_t Kind, uint32_t TickCount) {
  TAdvancedMessage Msg;
  Msg.OwnStatus = OwnStatus;
  // InnerSeq 0xFFFF, empty Text (sent as the lone terminator), empty Extra and RichText off;
  // everything else comes from the arguments.
  Msg.InnerSeq = 0xFFFF;
  Msg.Uin = Uin;
  Msg.MsgId = MsgId;
  Msg.MsgType = Kind;
  Msg.MsgFlags = kMsgFlagsAutoRequest;
  Msg.Tlv0AValue = 1;
  Msg.TickCount = TickCount;
  BuildCliSendMsgAdvanced(Pkt, FlapSeq, Msg);
}

void BuildCliAddContact(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::string_view UinText) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_ADDCONTACT);
  // UinText goes in as given, preceded by its byte length.
  PutByteLenText(Pkt, UinText);
  FinishFlap(Pkt);
}

size_t BuildCliAddContacts(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::span<const uint32_t> Uins) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_ADDCONTACT);
  size_t Taken = 0;
  for (uint32_t Uin : Uins) {
    // Each UIN needs one length byte plus its digits. For example, 123456 needs 7 bytes. The loop
    // stops at the first UIN that would pass kPacketCapacity.
    if (Pkt.Len + 1 + DecimalDigits(Uin) > kPacketCapacity) break;
    PutDecimalText(Pkt, Uin);
    ++Taken;
  }
  FinishFlap(Pkt);
  return Taken;
}

void BuildCliRemoveContact(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_REMOVECONTACT);
  PutDecimalText(Pkt, Uin);
  FinishFlap(Pkt);
}

size_t BuildCliAddVisible(TPacketBuffer& Pkt, uint16_t& FlapSeq,
                          std::span<const std::string> Uins) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_ADDVISIBLE);
  // The visible and invisible builders differ only in the SNAC id.
  const size_t Taken = PutByteLenTexts(Pkt, Uins);
  FinishFlap(Pkt);
  return Taken;
}

size_t BuildCliAddInvisible(TPacketBuffer& Pkt, uint16_t& FlapSeq,
                            std::span<const std::string> Uins) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_ADDINVISIBLE);
  const size_t Taken = PutByteLenTexts(Pkt, Uins);
  FinishFlap(Pkt);
  return Taken;
}

void BuildCliReqAuth(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, std::string_view Reason) {
  // Fixed request id 0x18; the answer in BuildCliAuthorize uses 0x1A.
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_REQAUTH, 0x18);
  PutDecimalText(Pkt, Uin);
  // The reason is passed through ValidUtf8 and written with a 2-byte length, then followed by two
  // zero bytes.
  PutWordLenText(Pkt, ValidUtf8(Reason));
  PutIntBE(Pkt, 0, 2);
  FinishFlap(Pkt);
}

void BuildCliAuthorize(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, bool Granted,
                       std::string_view Reason) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_AUTHORIZE, 0x1A);
  PutDecimalText(Pkt, Uin);
  PutIntBE(Pkt, Granted ? 1 : 0, 1);
  // When Granted is set an empty text is sent, so Reason is not used.
  PutWordLenText(Pkt, Granted ? std::string() : Utf8TextToAnsi(Reason));
  PutIntBE(Pkt, 0, 2);
  FinishFlap(Pkt);
}

}  // namespace icq
