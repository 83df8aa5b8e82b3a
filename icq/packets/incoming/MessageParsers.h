// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages between users as the server delivers them: SRV_RECVMSG on ICBM
// channels 1, 2 and 4, the acknowledgements of the other client and of the
// server, and stored (offline) messages. Each parser takes the SNAC data
// (after the SNAC or meta reply header) and returns its record, or nothing
// when the packet is cut or claims more than it holds.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "icq/packets/incoming/MessageContent.h"
#include "icq/packets/incoming/WireReader.h"

namespace icq {

// Bytes of an advanced message's extension that its acknowledgement echoes.
inline constexpr size_t kExtensionEchoed = 47;

// Channel 1: the text of its character set, as UTF-8.
struct TPlainMsg {
  uint16_t CharSet = 0;
  std::string Text;
};

// A file offered in an advanced message (type 3 or the "File" plug-in).
struct TFileOffer {
  std::string Description;
  std::string FileName;
  uint32_t FileSize = 0;
  uint16_t Port = 0;  // only the plug-in names one
};

// What an advanced message carries, by its type and flags.
enum class TAdvancedKind {
  AutoMessage,  // a request for our auto-message, or the answer to ours
  FileRequest,  // type 3
  Plugin,       // type 26
  Text,         // any other type: Text
};

// Channel 2: the rendezvous' extension (TLV 0x2711).
struct TAdvancedMsg {
  std::array<uint8_t, kExtensionEchoed> Extension{};
  uint16_t Seq = 0;
  uint8_t Type = 0;
  uint8_t Flags = 0;
  bool AutoRequestMark = false;  // inner TLV 0x0F: the sender asks for our auto-message
  TAdvancedKind Kind = TAdvancedKind::Text;
  // AutoMessage (when not AutoRequestMark) and Text.
  std::string Text;
  TFileOffer File;  // FileRequest, and the File plug-in
  // Plugin: the kind named and its text (reason, contact list or URL text).
  TPluginKind Plugin = TPluginKind::Other;
  std::string PluginText;
  std::vector<std::string> Contacts;  // the Contacts plug-in: UIN=nick lines
};

// Channel 4: type and flags as one word, and the text.
struct TOldStyleMsg {
  uint16_t TypeAndFlags = 0;
  std::string Text;
  // A plug-in message whose name marks an SMS reply: its XML's values.
  bool SmsReply = false;
  std::string SmsSource, SmsSender, SmsTime, SmsText;
};

struct TRecvMsg {
  std::array<uint8_t, 10> CookieAndChannel{};  // echoed in the acknowledgement
  uint32_t ID1 = 0;                            // cookie bytes 0-3
  uint16_t ID2 = 0;                            // cookie bytes 4-5
  uint16_t Channel = 0;
  std::string UIN;
  // Nothing (monostate) for an unknown channel, a channel-1 message without
  // its message TLV, a rendezvous that is no request, an extension of another
  // version or a channel-4 message without its message TLV.
  std::variant<std::monostate, TPlainMsg, TAdvancedMsg, TOldStyleMsg> Body;
};
std::optional<TRecvMsg> ParseRecvMsg(TWireReader& R);
// The same into Out, reusing the room of its texts (a channel-1 message's
// text and sender take none of their own once Out has held one); false when
// malformed, Out then unspecified.
bool ParseRecvMsgInto(TWireReader& R, TRecvMsg& Out);
// The general reader alone, without the in-place read of the common
// channel-1 layout that ParseRecvMsgInto tries first; the tests hold the two
// to the same results.
bool ParseRecvMsgGeneral(TWireReader& R, TRecvMsg& Out);

// CLI_ACKMSG relayed from the other client.
struct TClientAck {
  uint16_t ID = 0;  // cookie bytes 4-5
  std::string UIN;
  uint8_t Type = 0;
  uint8_t Status = 0;  // accept status
  // The auto-message or the accept text; not read for a status the client
  // does not report, nor for status 0 of a message that is no auto-message.
  std::string Text;
};
std::optional<TClientAck> ParseClientAck(TWireReader& R);
// Statuses of a relayed acknowledgement that are reported.
bool IsReportedAckStatus(uint8_t Status);

// SRV_MSGACK_ADVANCED.
struct TServerAck {
  std::string UIN;
  uint16_t ID = 0;  // low 16 bits of cookie bytes 4-7
};
std::optional<TServerAck> ParseServerAck(TWireReader& R);

// SRV_OFFLINEMSG, after the meta sequence.
struct TOfflineMsg {
  std::string UIN;
  uint16_t Year = 0;
  uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0;
  uint16_t TypeAndFlags = 0;
  std::string Text;
};
std::optional<TOfflineMsg> ParseOfflineMsg(TWireReader& R);

}  // namespace icq
