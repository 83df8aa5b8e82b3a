// TICQClient: messages between users and stored offline messages.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

#include "icq/client/ICQClient.h"
#include "icq/client/MessageContent.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/Rtf.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/Framing.h"
#include "icq/packets/MessagePackets.h"
#include "icq/packets/ServerRequests.h"

namespace icq {

namespace {

constexpr uint16_t kChannelPlain = 1;
constexpr uint16_t kChannelAdvanced = 2;
constexpr uint16_t kChannelOldStyle = 4;
constexpr uint16_t kTlvMessage = 2;           // channel 1
constexpr uint16_t kTlvRendezvous = 5;        // channel 2
constexpr uint16_t kTlvOldStyleMessage = 5;   // channel 4
constexpr uint16_t kTlvAutoRequest = 0x000F;
constexpr uint16_t kTlvExtension = 0x2711;
constexpr uint8_t kExtensionHeaderLen = 27;
constexpr size_t kExtensionKept = 47;         // echoed in the acknowledgement
// TLVs examined after the sender's user information.
constexpr int kMaxMessageTlvs = 6;
constexpr int kMaxRendezvousTlvs = 6;
constexpr int kMaxOldStyleTlvs = 5;
constexpr size_t kMaxPluginUrl = 255;
// Random part of a channel-1/4 cookie: below 0xFFFFAA.
constexpr uint32_t kCookieRandomBound = 0xFFFFAA;

void Skip(TPacketBuffer& pkt, uint32_t count) {
  pkt.Len = static_cast<uint16_t>(std::min<uint32_t>(pkt.Len + count, kPacketCapacity));
}

void SkipTlv(TPacketBuffer& pkt) { Skip(pkt, TakeIntBE(pkt, 2)); }

// The sender's user information: Count TLVs, stopping at the end of the data.
void SkipUserInfo(TPacketBuffer& pkt) {
  const uint32_t count = TakeIntBE(pkt, 2);
  for (uint32_t i = 0; i < count && pkt.Len <= kReadGuard; ++i) {
    TakeIntBE(pkt, 2);
    SkipTlv(pkt);
  }
}

uint32_t TickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A file request received through the server, before its own fields.
TFTRequestRec FileRequestFrom(uint32_t ID1, uint16_t ID2, const std::string& UIN, uint16_t Seq) {
  TFTRequestRec request;
  request.ReqType = 1;
  request.ID1 = ID1;
  request.ID2 = ID2;
  request.UIN = static_cast<uint32_t>(DecimalValue(UIN));
  request.Seq = Seq;
  return request;
}

}  // namespace

struct TICQClient::TIncomingMsg {
  std::array<uint8_t, 10> CookieAndChannel{};
  uint32_t ID1 = 0;
  uint16_t ID2 = 0;
  std::string UIN;
  // Channel 2 only.
  std::array<uint8_t, kExtensionKept> Extension{};
  uint8_t Type = 0;
  bool AutoRequestMark = false;  // inner TLV 0x0F: the sender asks for our auto-message
};

// ---- Sending ----

void TICQClient::SendMessage(uint32_t uin, const std::string& msg) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSendMsgText(pkt, FlapSeq, 0, RandomBelow(kCookieRandomBound), uin, msg);
  SendFrame(pkt);
}

void TICQClient::SendURL(uint32_t uin, const std::string& url, const std::string& description) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSendMsgUrl(pkt, FlapSeq, 0, RandomBelow(kCookieRandomBound), uin, UIN, description,
                     url);
  SendFrame(pkt);
}

// Also offline: the notice may be the last thing sent before a log-off.
void TICQClient::SendYouWereAdded(uint32_t uin) {
  TPacketBuffer pkt;
  BuildCliSendMsgAddedYou(pkt, FlapSeq, 0, RandomBelow(kCookieRandomBound), uin, UIN);
  SendFrame(pkt);
}

void TICQClient::RequestAwayMessage(uint32_t uin, uint16_t id, uint8_t msgType) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSendAutoMsgRequest(pkt, FlapSeq, FCurrentStatus, uin, id, msgType, TickCount());
  SendFrame(pkt);
}

void TICQClient::RequestOfflineMessages() {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliReqOfflineMsgs(pkt, FlapSeq, MetaSeq, UIN);
  SendFrame(pkt);
}

// ---- SRV_RECVMSG ----

void TICQClient::HandleRecvMsg(TPacketBuffer& pkt) {
  TIncomingMsg msg;
  std::memcpy(msg.CookieAndChannel.data(), pkt.Data + pkt.Len, msg.CookieAndChannel.size());
  msg.ID1 = TakeIntBE(pkt, 4);
  msg.ID2 = static_cast<uint16_t>(TakeIntBE(pkt, 2));
  TakeIntBE(pkt, 2);
  const uint32_t channel = TakeIntBE(pkt, 2);
  msg.UIN = TakeByteLenText(pkt);
  switch (channel) {
    case kChannelPlain: HandlePlainMsg(pkt, msg); break;
    case kChannelAdvanced: HandleAdvancedMsg(pkt, msg); break;
    case kChannelOldStyle: HandleOldStyleMsg(pkt, msg); break;
    default: break;
  }
}

void TICQClient::HandlePlainMsg(TPacketBuffer& pkt, const TIncomingMsg& msg) {
  TakeIntBE(pkt, 2);  // warning level
  SkipUserInfo(pkt);
  if (TakeIntBE(pkt, 2) != kTlvMessage) return;
  Skip(pkt, 4);           // TLV length, capabilities fragment id
  SkipTlv(pkt);           // capabilities
  Skip(pkt, 2);           // message fragment id
  const int length = static_cast<int>(TakeIntBE(pkt, 2));
  const auto charSet = static_cast<uint16_t>(TakeIntBE(pkt, 2));
  TakeIntBE(pkt, 2);      // character subset
  std::string text = CharSetTextToUtf8(charSet, TakeText(pkt, length - 4));
  if (ConvertToPlaintext) text = RtfToText(text);
  if (!text.empty() && OnMessageRecv) OnMessageRecv(text, msg.UIN);
}

void TICQClient::HandleAdvancedMsg(TPacketBuffer& pkt, const TIncomingMsg& received) {
  TIncomingMsg msg = received;
  TakeIntBE(pkt, 2);  // warning level
  // A "member since" TLV 5 among the user information is no rendezvous.
  SkipUserInfo(pkt);
  bool found = false;
  for (int i = 0; i < kMaxMessageTlvs && !found; ++i) {
    if (TakeIntBE(pkt, 2) == kTlvRendezvous) {
      found = true;
    } else {
      SkipTlv(pkt);
    }
  }
  if (!found) return;
  TakeIntBE(pkt, 2);                  // rendezvous length
  if (TakeIntBE(pkt, 2) != 0) return; // cancel or accept: nothing to show
  Skip(pkt, 24);                      // cookie and capability
  bool extension = false;
  for (int i = 0; i < kMaxRendezvousTlvs && !extension; ++i) {
    const uint32_t type = TakeIntBE(pkt, 2);
    if (type == kTlvExtension) {
      extension = true;
      continue;
    }
    if (type == kTlvAutoRequest) msg.AutoRequestMark = true;
    SkipTlv(pkt);
  }
  if (!extension) return;

  TakeIntBE(pkt, 2);  // extension length
  if (pkt.Len <= kPacketCapacity - kExtensionKept)
    std::memcpy(msg.Extension.data(), pkt.Data + pkt.Len, kExtensionKept);
  if (TakeIntBE(pkt, 1) != kExtensionHeaderLen) return;
  Skip(pkt, 26);
  const auto seq = static_cast<uint16_t>(TakeIntBE(pkt, 2));
  Skip(pkt, 16);
  msg.Type = static_cast<uint8_t>(TakeIntBE(pkt, 1));
  const auto flags = static_cast<uint8_t>(TakeIntBE(pkt, 1));
  Skip(pkt, 4);  // status and priority

  if (IsAutoMessageType(msg.Type) && flags == kMsgFlagsAutoRequest) {
    if (!msg.AutoRequestMark) {
      const std::string reply = AnsiTextToUtf8(TakeZText(pkt));
      if (OnAutoMsgResponse) OnAutoMsgResponse(msg.UIN, msg.ID2, msg.Type, reply);
    }
    SendMsgAck(msg, msg.AutoRequestMark);
    return;
  }
  if (msg.Type == kMsgFileRequest) {
    // Answered by the user accepting or declining, not acknowledged here.
    TFTRequestRec request = FileRequestFrom(msg.ID1, msg.ID2, msg.UIN, seq);
    request.Description = AnsiTextToUtf8(TakeZText(pkt));
    Skip(pkt, 4);
    request.FileName = AnsiTextToUtf8(TakeZText(pkt));
    request.FileSize = TakeIntLE(pkt, 4);
    if (OnFTRequest) OnFTRequest(request);
    return;
  }
  if (msg.Type == kMsgPlugin) {
    HandleAdvancedPlugin(pkt, msg, seq);
    return;
  }
  const std::string text = TakeZText(pkt);
  SendMsgAck(msg, false);
  if (!text.empty()) RaiseTextMessage(msg.Type, text, msg.UIN);
}

void TICQClient::HandleAdvancedPlugin(TPacketBuffer& pkt, const TIncomingMsg& msg,
                                      uint16_t seq) {
  TakeZText(pkt);
  Skip(pkt, 20);
  const std::string name = TakeDwordLenTextLE(pkt);
  switch (PluginKindOf(name)) {
    case TPluginKind::File: {
      TFTRequestRec request = FileRequestFrom(msg.ID1, msg.ID2, msg.UIN, seq);
      Skip(pkt, 19);
      request.Description = AnsiTextToUtf8(TakeDwordLenTextLE(pkt));
      request.Port = static_cast<uint16_t>(TakeIntBE(pkt, 2));
      Skip(pkt, 2);
      request.FileName = AnsiTextToUtf8(TakeWordLenText(pkt));
      request.FileSize = TakeIntBE(pkt, 4);
      if (OnFTRequest) OnFTRequest(request);
      return;  // not acknowledged
    }
    case TPluginKind::ContactsRequest: {
      Skip(pkt, 19);
      const std::string reason = AnsiTextToUtf8(TakeDwordLenTextLE(pkt));
      if (OnContactListRequest) OnContactListRequest(msg.UIN, reason);
      break;
    }
    case TPluginKind::Contacts: {
      Skip(pkt, 4);
      std::vector<std::string> contacts;
      ParseContactList(TakeDwordLenTextLE(pkt), contacts);
      if (OnContactListRecv) OnContactListRecv(msg.UIN, std::move(contacts));
      break;
    }
    case TPluginKind::Url: {
      Skip(pkt, 19);
      const TUrlParts url = SplitUrlText(TakeDwordLenTextLE(pkt), kMaxPluginUrl);
      if (OnURLRecv) OnURLRecv(url.Description, url.URL, msg.UIN);
      break;
    }
    case TPluginKind::Other: break;
  }
  SendMsgAck(msg, false);
}

void TICQClient::SendMsgAck(const TIncomingMsg& msg, bool answerAutoRequest) {
  static constexpr uint8_t kEmptyReply[11] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                              0x00, 0xFF, 0xFF, 0xFF, 0x00};
  TPacketBuffer pkt;
  BeginSnacPacket(pkt, FlapSeq, 0x0004, 0x000B);
  PutBytes(pkt, msg.CookieAndChannel.data(), msg.CookieAndChannel.size());
  PutByteLenText(pkt, msg.UIN);
  PutIntBE(pkt, 3, 2);  // reason
  PutBytes(pkt, msg.Extension.data(), msg.Extension.size());
  PutIntBE(pkt, 0, 4);
  if (answerAutoRequest && IsAutoMessageType(msg.Type)) {
    PutZText(pkt, Utf8TextToAnsi(AutoAwayMessage));
  } else {
    PutBytes(pkt, kEmptyReply, sizeof kEmptyReply);
  }
  FinishFlap(pkt);
  SendFrame(pkt);
}

// Text in the code page; a URL is split before it is converted.
void TICQClient::RaiseTextMessage(uint8_t type, const std::string& text, const std::string& uin) {
  if (type == kMsgPlain) {
    const std::string utf8 = AnsiTextToUtf8(text);
    if (OnMessageRecv) OnMessageRecv(ConvertToPlaintext ? RtfToText(utf8) : utf8, uin);
  } else if (type == kMsgUrl) {
    const TUrlParts url = SplitUrlText(text);
    if (OnURLRecv) OnURLRecv(url.Description, url.URL, uin);
  }
}

void TICQClient::HandleOldStyleMsg(TPacketBuffer& pkt, const TIncomingMsg& msg) {
  TakeIntBE(pkt, 2);  // warning level
  SkipUserInfo(pkt);
  bool found = false;
  for (int i = 0; i < kMaxOldStyleTlvs && !found; ++i) {
    found = TakeIntBE(pkt, 2) == kTlvOldStyleMessage;
    if (found) {
      TakeIntBE(pkt, 2);
    } else {
      SkipTlv(pkt);
    }
  }
  if (!found) return;
  TakeIntLE(pkt, 4);  // sender again
  // Type and flags compared as one word: only messages without flags count.
  const uint32_t typeAndFlags = TakeIntLE(pkt, 2);
  const std::string text = TakeZText(pkt);
  if (typeAndFlags == kMsgPlugin) {
    Skip(pkt, 20);
    if (TakeDwordLenTextLE(pkt).find("ICQSMS") != std::string::npos) HandleSmsReply(pkt);
    return;
  }
  if (text.empty()) return;
  if (typeAndFlags == kMsgWebPager) {
    const TWebPagerParts pager = ParseWebPagerText(text);
    if (OnWPagerRecv) OnWPagerRecv(pager.Sender, pager.Email, pager.SenderIP, pager.Msg);
    return;
  }
  if (typeAndFlags <= 0xFF) RaiseTextMessage(static_cast<uint8_t>(typeAndFlags), text, msg.UIN);
}

// ---- Acknowledgements ----

void TICQClient::HandleClientAck(TPacketBuffer& pkt) {
  Skip(pkt, 4);
  const auto id = static_cast<uint16_t>(TakeIntBE(pkt, 2));
  Skip(pkt, 4);
  const std::string uin = TakeByteLenText(pkt);
  Skip(pkt, kExtensionKept);
  const auto type = static_cast<uint8_t>(TakeIntBE(pkt, 1));
  Skip(pkt, 1);
  const auto status = static_cast<uint8_t>(TakeIntBE(pkt, 1));
  Skip(pkt, 3);
  switch (status) {
    case 0: case 4: case 9: case 10: case 12: case 14: break;
    default: return;
  }
  if (IsAutoMessageType(type)) {
    const std::string reply = AnsiTextToUtf8(TakeZText(pkt));
    if (OnAutoMsgResponse) OnAutoMsgResponse(uin, id, type, reply);
    return;
  }
  const std::string acceptMsg = status == 0 ? std::string() : AnsiTextToUtf8(TakeZText(pkt));
  if (OnAdvancedMsgAck) OnAdvancedMsgAck(uin, id, status, acceptMsg);
}

void TICQClient::HandleServerAck(TPacketBuffer& pkt) {
  Skip(pkt, 4);
  const uint32_t cookieEnd = TakeIntBE(pkt, 4);
  Skip(pkt, 2);
  const std::string uin = TakeByteLenText(pkt);
  if (OnMsgAck) OnMsgAck(uin, static_cast<uint16_t>(cookieEnd & 0xFFFF));
}

// ---- Stored messages ----

void TICQClient::HandleOfflineMsg(TPacketBuffer& pkt, const TMetaReply&) {
  const std::string uin = DecimalText(TakeIntLE(pkt, 4));
  const auto year = static_cast<int>(TakeIntLE(pkt, 2));
  const auto month = static_cast<int>(TakeIntBE(pkt, 1));
  const auto day = static_cast<int>(TakeIntBE(pkt, 1));
  const auto hour = static_cast<int>(TakeIntBE(pkt, 1));
  const auto minute = static_cast<int>(TakeIntBE(pkt, 1));
  const uint32_t typeAndFlags = TakeIntLE(pkt, 2);
  const std::string text = TakeZText(pkt);
  const TDateTime when = EncodeDateTime(year, month, day, hour, minute);
  switch (typeAndFlags) {
    case kMsgPlain: {
      std::string utf8 = AnsiTextToUtf8(text);
      if (ConvertToPlaintext) utf8 = RtfToText(utf8);
      if (OnOfflineMsgRecv) OnOfflineMsgRecv(when, utf8, uin);
      break;
    }
    case kMsgUrl: {
      const TUrlParts url = SplitUrlText(text);
      if (OnOfflineURLRecv) OnOfflineURLRecv(when, url.Description, url.URL, uin);
      break;
    }
    case kMsgWebPager: {
      const TWebPagerParts pager = ParseWebPagerText(text);
      if (OnWPagerRecv) OnWPagerRecv(pager.Sender, pager.Email, pager.SenderIP, pager.Msg);
      break;
    }
    default: break;
  }
}

void TICQClient::HandleDoneOfflineMsgs(TPacketBuffer&, const TMetaReply&) {
  MetaSeq = 2;
  TPacketBuffer pkt;
  BuildCliAckOfflineMsgs(pkt, FlapSeq, MetaSeq, UIN);
  SendFrame(pkt);
}

}  // namespace icq
