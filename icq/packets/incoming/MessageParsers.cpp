// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/MessageParsers.h"

#include <cstring>
#include <span>

#include "icq/core/CodePage.h"
#include "icq/core/TextFormat.h"

namespace icq {

namespace {

constexpr uint16_t kChannelPlain = 1;
constexpr uint16_t kChannelAdvanced = 2;
constexpr uint16_t kChannelOldStyle = 4;
constexpr uint16_t kTlvMessage = 2;          // channel 1
constexpr uint16_t kTlvRendezvous = 5;       // channel 2
constexpr uint16_t kTlvOldStyleMessage = 5;  // channel 4
constexpr uint16_t kTlvAutoRequest = 0x000F;
constexpr uint16_t kTlvExtension = 0x2711;
constexpr uint8_t kExtensionHeaderLen = 27;
// TLVs examined after the sender's user information.
constexpr int kMaxMessageTlvs = 6;
constexpr int kMaxRendezvousTlvs = 6;
constexpr int kMaxOldStyleTlvs = 5;
// Fixed blocks of an advanced message that nothing here uses.
constexpr uint32_t kRendezvousCookieAndCapability = 24;
constexpr uint32_t kExtensionHeaderRest = 26;    // after its length byte
constexpr uint32_t kExtensionSeqBlockRest = 16;  // after the sequence
constexpr uint32_t kStatusAndPriority = 4;
constexpr uint32_t kPluginHeaderRest = 20;  // before the plug-in name
constexpr uint32_t kPluginTextHeader = 19;  // before a plug-in's text
constexpr uint32_t kContactsTextHeader = 4;
constexpr uint32_t kFileRequestGap = 4;  // between description and file name
constexpr uint32_t kSmsReplyHeader = 7;
// A relayed acknowledgement's reason and its extension up to the type.
constexpr uint32_t kAckHeadBeforeType = 47;

// The sender's user information: Count TLVs, stopping at the guard.
void SkipUserInfo(TWireReader& r) {
  const uint32_t count = r.IntBE(2);
  for (uint32_t i = 0; i < count && r.Pos() <= kReadGuard; ++i) {
    r.IntBE(2);
    r.SkipTlvValue();
  }
}

// False without the message TLV.
bool ParsePlainMsg(TWireReader& r, TPlainMsg& msg) {
  r.IntBE(2);  // warning level
  SkipUserInfo(r);
  if (r.IntBE(2) != kTlvMessage) return false;
  r.Skip(2 + 2);     // TLV length, capabilities fragment id
  r.SkipTlvValue();  // capabilities
  r.Skip(2);         // message fragment id
  const int length = static_cast<int>(r.IntBE(2));
  msg.CharSet = static_cast<uint16_t>(r.IntBE(2));
  r.IntBE(2);  // character subset
  CharSetTextToUtf8(msg.CharSet, r.Bytes(length - 4), msg.Text);
  return true;
}

void ParsePlugin(TWireReader& r, TAdvancedMsg& msg) {
  r.ZText();
  r.Skip(kPluginHeaderRest);
  msg.Plugin = PluginKindOf(r.DwordLenTextLE());
  switch (msg.Plugin) {
    case TPluginKind::File:
      r.Skip(kPluginTextHeader);
      msg.File.Description = AnsiTextToUtf8(r.DwordLenTextLE());
      msg.File.Port = static_cast<uint16_t>(r.IntBE(2));
      r.Skip(2);
      msg.File.FileName = AnsiTextToUtf8(r.WordLenText());
      msg.File.FileSize = r.IntBE(4);
      break;
    case TPluginKind::ContactsRequest:
      r.Skip(kPluginTextHeader);
      msg.PluginText = AnsiTextToUtf8(r.DwordLenTextLE());
      break;
    case TPluginKind::Url:  // split before it is converted
      r.Skip(kPluginTextHeader);
      msg.PluginText = r.DwordLenTextLE();
      break;
    case TPluginKind::Contacts:
      r.Skip(kContactsTextHeader);
      msg.PluginText = r.DwordLenTextLE();
      ParseContactList(msg.PluginText, msg.Contacts);
      break;
    case TPluginKind::Other: break;
  }
}

std::optional<TAdvancedMsg> ParseAdvancedMsg(TWireReader& r) {
  TAdvancedMsg msg;
  r.IntBE(2);  // warning level
  // A "member since" TLV 5 among the user information is no rendezvous.
  SkipUserInfo(r);
  bool found = false;
  for (int i = 0; i < kMaxMessageTlvs && !found; ++i) {
    if (r.IntBE(2) == kTlvRendezvous)
      found = true;
    else
      r.SkipTlvValue();
  }
  if (!found) return std::nullopt;
  r.IntBE(2);                                // rendezvous length
  if (r.IntBE(2) != 0) return std::nullopt;  // cancel or accept: nothing to show
  r.Skip(kRendezvousCookieAndCapability);
  bool extension = false;
  for (int i = 0; i < kMaxRendezvousTlvs && !extension; ++i) {
    const uint32_t type = r.IntBE(2);
    if (type == kTlvExtension) {
      extension = true;
      continue;
    }
    if (type == kTlvAutoRequest) msg.AutoRequestMark = true;
    r.SkipTlvValue();
  }
  if (!extension) return std::nullopt;

  r.IntBE(2);  // extension length
  r.Peek(msg.Extension.data(), msg.Extension.size());
  if (r.IntBE(1) != kExtensionHeaderLen) return std::nullopt;
  r.Skip(kExtensionHeaderRest);
  msg.Seq = static_cast<uint16_t>(r.IntBE(2));
  r.Skip(kExtensionSeqBlockRest);
  msg.Type = static_cast<uint8_t>(r.IntBE(1));
  msg.Flags = static_cast<uint8_t>(r.IntBE(1));
  r.Skip(kStatusAndPriority);

  if (IsAutoMessageType(msg.Type) && msg.Flags == kMsgFlagsAutoRequest) {
    msg.Kind = TAdvancedKind::AutoMessage;
    if (!msg.AutoRequestMark) msg.Text = AnsiTextToUtf8(r.ZText());
  } else if (msg.Type == kMsgFileRequest) {
    msg.Kind = TAdvancedKind::FileRequest;
    msg.File.Description = AnsiTextToUtf8(r.ZText());
    r.Skip(kFileRequestGap);
    msg.File.FileName = AnsiTextToUtf8(r.ZText());
    msg.File.FileSize = r.IntLE(4);
  } else if (msg.Type == kMsgPlugin) {
    msg.Kind = TAdvancedKind::Plugin;
    ParsePlugin(r, msg);
  } else {
    msg.Kind = TAdvancedKind::Text;
    msg.Text = r.ZText();
  }
  return msg;
}

// The message TLV is found by its type read byte by byte: "05" starts the
// old layout with 40 bytes before the message, "00 05" the TLV.
std::optional<TOldStyleMsg> ParseOldStyleMsg(TWireReader& r) {
  r.IntBE(2);  // warning level
  SkipUserInfo(r);
  bool found = false;
  for (int i = 0; i < kMaxOldStyleTlvs && !found; ++i) {
    found = r.IntBE(2) == kTlvOldStyleMessage;
    if (found)
      r.IntBE(2);
    else
      r.SkipTlvValue();
  }
  if (!found) return std::nullopt;
  TOldStyleMsg msg;
  r.IntLE(4);  // sender again
  msg.TypeAndFlags = static_cast<uint16_t>(r.IntLE(2));
  msg.Text = r.ZText();
  if (msg.TypeAndFlags == kMsgPlugin) {
    r.Skip(kPluginHeaderRest);
    if (r.DwordLenTextLE().find("ICQSMS") != std::string::npos) {
      r.Skip(kSmsReplyHeader);
      const std::string xml = r.DwordLenTextLE();
      msg.SmsReply = true;
      msg.SmsSource = ValidUtf8(XmlTagText("source", xml));
      msg.SmsSender = ValidUtf8(XmlTagText("sender", xml));
      msg.SmsTime = ValidUtf8(XmlTagText("time", xml));
      msg.SmsText = ValidUtf8(XmlTagText("text", xml));
    }
  }
  return msg;
}

// Reads over bytes that must all be there: any read past the end fails the
// whole cursor, and the caller falls back to the general reader.
class TInPlace {
 public:
  explicit TInPlace(std::span<const uint8_t> bytes)
      : FAt(bytes.data()), FStart(bytes.data()), FEnd(bytes.data() + bytes.size()) {}
  bool Ok() const { return FOk; }
  size_t Consumed() const { return static_cast<size_t>(FAt - FStart); }
  const uint8_t* Take(size_t count) {
    if (!FOk || count > static_cast<size_t>(FEnd - FAt)) {
      FOk = false;
      return nullptr;
    }
    const uint8_t* at = FAt;
    FAt += count;
    return at;
  }
  uint32_t Word() {
    const uint8_t* at = Take(2);
    return at ? static_cast<uint32_t>(at[0] << 8 | at[1]) : 0;
  }
  uint32_t Dword() {
    const uint8_t* at = Take(4);
    return at ? static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
                    static_cast<uint32_t>(at[2]) << 8 | at[3]
              : 0;
  }
  std::string_view Text(size_t count) {
    const uint8_t* at = Take(count);
    return at ? std::string_view(reinterpret_cast<const char*>(at), count) : std::string_view();
  }

 private:
  const uint8_t* FAt;
  const uint8_t* FStart;
  const uint8_t* FEnd;
  bool FOk = true;
};

// The common case of a channel-1 message read straight off the bytes: every
// field within the data, a valid sender, the message TLV in its place and a
// text. False for anything else, with Msg's fields then unspecified and R
// untouched, and the general reader parses it as ever (the result is the
// same, as the tests compare).
bool ParsePlainRecvMsgInPlace(TWireReader& r, TRecvMsg& msg) {
  const std::span<const uint8_t> bytes = r.Rest();
  TInPlace in(bytes);
  const uint8_t* cookie = in.Take(msg.CookieAndChannel.size());
  if (!cookie) return false;
  std::memcpy(msg.CookieAndChannel.data(), cookie, msg.CookieAndChannel.size());
  msg.ID1 = static_cast<uint32_t>(cookie[0]) << 24 | static_cast<uint32_t>(cookie[1]) << 16 |
            static_cast<uint32_t>(cookie[2]) << 8 | cookie[3];
  msg.ID2 = static_cast<uint16_t>(cookie[4] << 8 | cookie[5]);
  msg.Channel = static_cast<uint16_t>(cookie[8] << 8 | cookie[9]);
  if (msg.Channel != kChannelPlain) return false;
  const uint8_t* uinLen = in.Take(1);
  const std::string_view uin = in.Text(uinLen ? *uinLen : 0);
  if (!in.Ok() || !TWireReader::IsUin(uin)) return false;
  in.Word();  // warning level
  const uint32_t infoCount = in.Word();
  for (uint32_t i = 0; i < infoCount && in.Ok(); ++i) {
    in.Word();
    in.Take(in.Word());
  }
  if (in.Word() != kTlvMessage) return false;
  in.Take(2 + 2);      // TLV length, capabilities fragment id
  in.Take(in.Word());  // capabilities
  in.Take(2);          // message fragment id
  const uint32_t length = in.Word();
  const uint16_t charSet = static_cast<uint16_t>(in.Word());
  in.Word();  // character subset
  if (length <= 4) return false;
  const std::string_view text = in.Text(length - 4);
  if (!in.Ok()) return false;
  // A burst mostly comes from one sender: its UIN is in place already.
  if (msg.UIN != uin) msg.UIN.assign(uin);
  auto* plain = std::get_if<TPlainMsg>(&msg.Body);
  if (!plain) plain = &msg.Body.emplace<TPlainMsg>();
  plain->CharSet = charSet;
  CharSetTextToUtf8(charSet, text, plain->Text);
  r.Skip(static_cast<uint32_t>(in.Consumed()));
  return true;
}

template <class TBody>
void SetBody(TRecvMsg& msg, std::optional<TBody> body) {
  if (body)
    msg.Body = std::move(*body);
  else
    msg.Body = std::monostate{};
}

}  // namespace

bool ParseRecvMsgInto(TWireReader& r, TRecvMsg& msg) {
  return ParsePlainRecvMsgInPlace(r, msg) || ParseRecvMsgGeneral(r, msg);
}

bool ParseRecvMsgGeneral(TWireReader& r, TRecvMsg& msg) {
  r.Peek(msg.CookieAndChannel.data(), msg.CookieAndChannel.size());
  msg.ID1 = r.IntBE(4);
  msg.ID2 = static_cast<uint16_t>(r.IntBE(2));
  r.IntBE(2);
  msg.Channel = static_cast<uint16_t>(r.IntBE(2));
  r.UinText(msg.UIN);
  switch (msg.Channel) {
    case kChannelPlain: {
      // The text of the last one is kept for its room.
      auto* plain = std::get_if<TPlainMsg>(&msg.Body);
      if (!plain) plain = &msg.Body.emplace<TPlainMsg>();
      if (!ParsePlainMsg(r, *plain)) msg.Body = std::monostate{};
      break;
    }
    case kChannelAdvanced: SetBody(msg, ParseAdvancedMsg(r)); break;
    case kChannelOldStyle: SetBody(msg, ParseOldStyleMsg(r)); break;
    default: msg.Body = std::monostate{}; break;
  }
  return !r.Malformed();
}

std::optional<TRecvMsg> ParseRecvMsg(TWireReader& r) {
  TRecvMsg msg;
  if (!ParseRecvMsgInto(r, msg)) return std::nullopt;
  return msg;
}

bool IsReportedAckStatus(uint8_t Status) {
  switch (Status) {
    case 0:
    case 4:
    case 9:
    case 10:
    case 12:
    case 14: return true;
    default: return false;
  }
}

std::optional<TClientAck> ParseClientAck(TWireReader& r) {
  TClientAck ack;
  r.Skip(4);
  ack.ID = static_cast<uint16_t>(r.IntBE(2));
  r.Skip(4);  // cookie end and channel
  ack.UIN = r.UinText();
  r.Skip(kAckHeadBeforeType);
  ack.Type = static_cast<uint8_t>(r.IntBE(1));
  r.Skip(1);  // flags
  ack.Status = static_cast<uint8_t>(r.IntBE(1));
  r.Skip(3);
  if (IsReportedAckStatus(ack.Status) && (IsAutoMessageType(ack.Type) || ack.Status != 0))
    ack.Text = AnsiTextToUtf8(r.ZText());
  if (r.Malformed()) return std::nullopt;
  return ack;
}

std::optional<TServerAck> ParseServerAck(TWireReader& r) {
  TServerAck ack;
  r.Skip(4);
  ack.ID = static_cast<uint16_t>(r.IntBE(4) & 0xFFFF);
  r.Skip(2);  // channel
  ack.UIN = r.UinText();
  if (r.Malformed()) return std::nullopt;
  return ack;
}

std::optional<TOfflineMsg> ParseOfflineMsg(TWireReader& r) {
  TOfflineMsg msg;
  msg.UIN = DecimalText(r.IntLE(4));
  msg.Year = static_cast<uint16_t>(r.IntLE(2));
  msg.Month = static_cast<uint8_t>(r.IntBE(1));
  msg.Day = static_cast<uint8_t>(r.IntBE(1));
  msg.Hour = static_cast<uint8_t>(r.IntBE(1));
  msg.Minute = static_cast<uint8_t>(r.IntBE(1));
  msg.TypeAndFlags = static_cast<uint16_t>(r.IntLE(2));
  msg.Text = r.ZText();
  if (r.Overrun()) return std::nullopt;
  return msg;
}

}  // namespace icq
