// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: messages between users and stored offline messages.

#include <chrono>

#include "icq/client/ClientImpl.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/Rtf.h"
#include "icq/core/SnacIds.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/Framing.h"
#include "icq/packets/MessagePackets.h"
#include "icq/packets/ServerRequests.h"
#include "icq/packets/incoming/MessageParsers.h"
#include "icq/packets/incoming/MetaParsers.h"

namespace icq {

namespace {

// Length bound handed to SplitUrlText for URLs that arrive in a plug-in message; the channel-1 and
// offline URL paths call it without a bound.
constexpr size_t kMaxPluginUrl = 255;
// Random part of a channel-1/4 cookie: below 0xFFFFAA.
constexpr uint32_t kCookieRandomBound = 0xFFFFAA;

// The millisecond count is cut to its low 32 bits, so the value wraps after about 49.7 days (2^32
// ms); RequestAwayMessage passes it on as is.
uint32_t TickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A file offered through the server.
TFTRequestRec FileRequestFrom(const TRecvMsg& msg, const TAdvancedMsg& advanced) {
  TFTRequestRec request;
  // ReqType 1 marks an offer through the server; 0 is used for offers on a direct connection.
  request.ReqType = 1;
  request.ID1 = msg.ID1;
  request.ID2 = msg.ID2;
  // The message carries the sender's UIN as text; DecimalValue turns it into a number, which is
  // then narrowed to 32 bits.
  request.UIN = static_cast<uint32_t>(DecimalValue(msg.UIN));
  request.Description = advanced.File.Description;
  request.FileName = advanced.File.FileName;
  request.FileSize = advanced.File.FileSize;
  request.Seq = advanced.Seq;
  request.Port = advanced.File.Port;
  return request;
}

}  // namespace

// ---- Sending ----

void TICQClient::SendMessage(uint32_t uin, const std::string& msg) {
  // When not logged in, the message is dropped without any sign to the caller.
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  // Each message gets a fresh random cookie value below kCookieRandomBound, so 0 to 0xFFFFA9.
  BuildCliSendMsgText(pkt, FImpl->FFlapSeq, 0, FImpl->RandomBelow(kCookieRandomBound), uin, msg);
  FImpl->SendFrame(pkt);
}

void TICQClient::SendURL(uint32_t uin, const std::string& url, const std::string& description) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  // Besides the recipient, the URL message carries the client's own UIN member.
  BuildCliSendMsgUrl(pkt, FImpl->FFlapSeq, 0, FImpl->RandomBelow(kCookieRandomBound), uin, UIN,
                     description, url);
  FImpl->SendFrame(pkt);
}

// Also offline: the notice may be the last thing sent before a log-off.
void TICQClient::SendYouWereAdded(uint32_t uin) {
  TPacketBuffer pkt;
  BuildCliSendMsgAddedYou(pkt, FImpl->FFlapSeq, 0, FImpl->RandomBelow(kCookieRandomBound), uin,
                          UIN);
  FImpl->SendFrame(pkt);
}

// id and msgType go out exactly as given; the current own status and the tick count are added.
void TICQClient::RequestAwayMessage(uint32_t uin, uint16_t id, uint8_t msgType) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSendAutoMsgRequest(pkt, FImpl->FFlapSeq, FImpl->FCurrentStatus, uin, id, msgType,
                             TickCount());
  FImpl->SendFrame(pkt);
}

bool TICQClient::RequestAwayMessage(uint32_t uin) {
  // A contact with no status entry (never reported online, or reported offline since) gives kind
  // 0, so no request is sent.
  const std::optional<uint32_t> status = ContactStatus(uin);
  const uint8_t kind = status ? AutoMessageKind(*status) : 0;
  // A kind of 0 means nothing is asked for; false tells the caller that no request went out.
  if (kind == 0) return false;
  // The request id is random in 0..0xFFFE and is reported back with the answer.
  RequestAwayMessage(uin, static_cast<uint16_t>(FImpl->RandomBelow(0xFFFF)), kind);
  return true;
}

void TICQClient::RequestOfflineMessages() {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  // FMetaSeq numbers this meta request; HandleDoneOfflineMsgs later sets it to 2 before
  // acknowledging.
  BuildCliReqOfflineMsgs(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN);
  FImpl->SendFrame(pkt);
}

// ---- SRV_RECVMSG ----

bool TICQClient::TImpl::HandleRecvMsg(TWireReader& r) {
  // One TRecvMsg is reused across packets: the scratch object is taken if present, else a new one
  // is allocated. While events run, FRecvScratch is empty, so a nested call allocates its own
  // object.
  std::unique_ptr<TRecvMsg> msg =
      FRecvScratch ? std::move(FRecvScratch) : std::make_unique<TRecvMsg>();
  const bool parsed = ParseRecvMsgInto(r, *msg);
  // Events are raised only for a message that parsed; the object goes back to FRecvScratch either
  // way.
  if (parsed) HandleRecvMsg(*msg);
  FRecvScratch = std::move(msg);
  return parsed;
}

void TICQClient::TImpl::HandleRecvMsg(const TRecvMsg& msg) {
  // Plain text goes to OnMessageRecv without the AnsiTextToUtf8 step used by the other paths; with
  // ConvertToPlaintext, an RTF body that reduces to nothing raises no event.
  if (const auto* plain = std::get_if<TPlainMsg>(&msg.Body)) {
    if (ConvertToPlaintext) {
      const std::string text = RtfToText(plain->Text);
      if (!text.empty() && Self.OnMessageRecv) Self.OnMessageRecv(text, msg.UIN);
    } else if (!plain->Text.empty() && Self.OnMessageRecv) {
      Self.OnMessageRecv(plain->Text, msg.UIN);
    }
  } else if (const auto* advanced = std::get_if<TAdvancedMsg>(&msg.Body)) {
    HandleAdvancedMsg(msg, *advanced);
  } else if (const auto* oldStyle = std::get_if<TOldStyleMsg>(&msg.Body)) {
    HandleOldStyleMsg(msg, *oldStyle);
  }
}

// The acknowledgement follows the event for auto-messages and plug-ins and
// precedes it for texts; file offers are answered by the user instead.
void TICQClient::TImpl::HandleAdvancedMsg(const TRecvMsg& msg, const TAdvancedMsg& advanced) {
  switch (advanced.Kind) {
    case TAdvancedKind::AutoMessage:
      // AutoRequestMark set means the sender asks for our away message, so no response event is
      // raised and the acknowledgement carries our text.
      if (!advanced.AutoRequestMark && Self.OnAutoMsgResponse)
        Self.OnAutoMsgResponse(msg.UIN, msg.ID2, advanced.Type, advanced.Text);
      SendMsgAck(msg, advanced, advanced.AutoRequestMark);
      return;
    case TAdvancedKind::FileRequest:
      // No acknowledgement is sent here; the user's answer to OnFTRequest decides what follows.
      if (Self.OnFTRequest) Self.OnFTRequest(FileRequestFrom(msg, advanced));
      return;
    case TAdvancedKind::Plugin: HandleAdvancedPlugin(msg, advanced); return;
    case TAdvancedKind::Text:
      SendMsgAck(msg, advanced, false);
      // The acknowledgement goes out even when the text is empty and no event is raised.
      if (!advanced.Text.empty()) RaiseTextMessage(advanced.Type, advanced.Text, msg.UIN);
      return;
  }
}

void TICQClient::TImpl::HandleAdvancedPlugin(const TRecvMsg& msg, const TAdvancedMsg& advanced) {
  switch (advanced.Plugin) {
    case TPluginKind::File:
      // A file plug-in returns before SendMsgAck, like a file request; every other plug-in kind,
      // including Other, falls through to the acknowledgement.
      if (Self.OnFTRequest) Self.OnFTRequest(FileRequestFrom(msg, advanced));
      return;
    case TPluginKind::ContactsRequest:
      if (Self.OnContactListRequest) Self.OnContactListRequest(msg.UIN, advanced.PluginText);
      break;
    case TPluginKind::Contacts:
      if (Self.OnContactListRecv) Self.OnContactListRecv(msg.UIN, advanced.Contacts);
      break;
    case TPluginKind::Url: {
      // Plug-in URLs are split with the kMaxPluginUrl bound.
      const TUrlParts url = SplitUrlText(advanced.PluginText, kMaxPluginUrl);
      if (Self.OnURLRecv) Self.OnURLRecv(url.Description, url.URL, msg.UIN);
      break;
    }
    case TPluginKind::Other: break;
  }
  SendMsgAck(msg, advanced, false);
}

void TICQClient::TImpl::SendMsgAck(const TRecvMsg& msg, const TAdvancedMsg& advanced,
                                   bool answerAutoRequest) {
  // Fixed tail of an acknowledgement that carries no reply text.
  static constexpr uint8_t kEmptyReply[11] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                              0x00, 0xFF, 0xFF, 0xFF, 0x00};
  TPacketBuffer pkt;
  BeginSnacPacket(pkt, FFlapSeq, snac::CLI_ACKMSG);
  // The reply copies the received cookie and channel bytes and the message's extension bytes
  // unchanged, so the sender can match it to its message.
  PutBytes(pkt, msg.CookieAndChannel.data(), msg.CookieAndChannel.size());
  PutByteLenText(pkt, msg.UIN);
  PutIntBE(pkt, 3, 2);  // reason
  PutBytes(pkt, advanced.Extension.data(), advanced.Extension.size());
  PutIntBE(pkt, 0, 4);
  // Our away text goes out only when it was asked for and the type is an auto-message type;
  // AutoAwayMessage is held as UTF-8 and converted to the code page here.
  if (answerAutoRequest && IsAutoMessageType(advanced.Type)) {
    PutZText(pkt, Utf8TextToAnsi(AutoAwayMessage));
  } else {
    PutBytes(pkt, kEmptyReply, sizeof kEmptyReply);
  }
  FinishFlap(pkt);
  SendFrame(pkt);
}

// Text in the code page; a URL is split before it is converted.
void TICQClient::TImpl::RaiseTextMessage(uint8_t type, const std::string& text,
                                         const std::string& uin) {
  if (type == kMsgPlain) {
    // Plain text is converted to UTF-8 before any RTF is stripped; types other than plain and URL
    // raise nothing.
    const std::string utf8 = AnsiTextToUtf8(text);
    if (Self.OnMessageRecv) Self.OnMessageRecv(ConvertToPlaintext ? RtfToText(utf8) : utf8, uin);
  } else if (type == kMsgUrl) {
    const TUrlParts url = SplitUrlText(text);
    if (Self.OnURLRecv) Self.OnURLRecv(url.Description, url.URL, uin);
  }
}

// Type and flags are compared as one word: only messages without flags count.
void TICQClient::TImpl::HandleOldStyleMsg(const TRecvMsg& msg, const TOldStyleMsg& oldStyle) {
  const uint16_t typeAndFlags = oldStyle.TypeAndFlags;
  // Under the plug-in type only SMS replies raise an event; every other plug-in message is
  // dropped.
  if (typeAndFlags == kMsgPlugin) {
    if (oldStyle.SmsReply && Self.OnSMSReply)
      Self.OnSMSReply(oldStyle.SmsSource, oldStyle.SmsSender, oldStyle.SmsTime, oldStyle.SmsText);
    return;
  }
  // Empty text is dropped before web-pager parsing or text delivery.
  if (oldStyle.Text.empty()) return;
  if (typeAndFlags == kMsgWebPager) {
    const TWebPagerParts pager = ParseWebPagerText(oldStyle.Text);
    if (Self.OnWPagerRecv) Self.OnWPagerRecv(pager.Sender, pager.Email, pager.SenderIP, pager.Msg);
    return;
  }
  // Only values up to 0xFF reach RaiseTextMessage, which takes a one-byte type.
  if (typeAndFlags <= 0xFF)
    RaiseTextMessage(static_cast<uint8_t>(typeAndFlags), oldStyle.Text, msg.UIN);
}

// ---- Acknowledgements ----

bool TICQClient::TImpl::HandleClientAck(TWireReader& r) {
  const auto ack = ParseClientAck(r);
  if (!ack) return false;
  // A parsed acknowledgement whose status is not reported is consumed without an event.
  if (!IsReportedAckStatus(ack->Status)) return true;
  if (IsAutoMessageType(ack->Type)) {
    // Auto-message types answer an earlier RequestAwayMessage, so they go to OnAutoMsgResponse
    // with the request id.
    if (Self.OnAutoMsgResponse) Self.OnAutoMsgResponse(ack->UIN, ack->ID, ack->Type, ack->Text);
  } else if (Self.OnAdvancedMsgAck) {
    Self.OnAdvancedMsgAck(ack->UIN, ack->ID, ack->Status, ack->Text);
  }
  return true;
}

bool TICQClient::TImpl::HandleServerAck(TWireReader& r) {
  const auto ack = ParseServerAck(r);
  if (!ack) return false;
  if (Self.OnMsgAck) Self.OnMsgAck(ack->UIN, ack->ID);
  return true;
}

// ---- Stored messages ----

bool TICQClient::TImpl::HandleOfflineMsg(TWireReader& r, const TMetaHeader&) {
  const auto msg = ParseOfflineMsg(r);
  if (!msg) return false;
  const std::string& text = msg->Text;  // in the code page
  // The stored minute-resolution time becomes a TDateTime for the offline events.
  const TDateTime when = EncodeDateTime(msg->Year, msg->Month, msg->Day, msg->Hour, msg->Minute);
  // The whole word is compared, so any type with flags set falls to default and is dropped.
  switch (msg->TypeAndFlags) {
    case kMsgPlain: {
      std::string utf8 = AnsiTextToUtf8(text);
      if (ConvertToPlaintext) utf8 = RtfToText(utf8);
      if (Self.OnOfflineMsgRecv) Self.OnOfflineMsgRecv(when, utf8, msg->UIN);
      break;
    }
    case kMsgUrl: {
      // The URL text is split without code-page conversion.
      const TUrlParts url = SplitUrlText(text);
      if (Self.OnOfflineURLRecv) Self.OnOfflineURLRecv(when, url.Description, url.URL, msg->UIN);
      break;
    }
    case kMsgWebPager: {
      // Stored web-pager messages raise the same event as live ones, with no time attached.
      const TWebPagerParts pager = ParseWebPagerText(text);
      if (Self.OnWPagerRecv)
        Self.OnWPagerRecv(pager.Sender, pager.Email, pager.SenderIP, pager.Msg);
      break;
    }
    default: break;
  }
  return true;
}

bool TICQClient::TImpl::HandleDoneOfflineMsgs(TWireReader&, const TMetaHeader&) {
  // FMetaSeq is set to 2, whatever it held, and the acknowledgement is built with that value.
  FMetaSeq = 2;
  TPacketBuffer pkt;
  BuildCliAckOfflineMsgs(pkt, FFlapSeq, FMetaSeq, UIN);
  SendFrame(pkt);
  return true;
}

}  // namespace icq
