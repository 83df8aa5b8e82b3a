// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message packets of direct peer connections (PEER_MSG, protocol version 8)
// once their scrambling is undone: the header, and what the packet asks of
// the client. Pure functions over the body, beside the parsers of messages
// through the server; the plug-in names and texts are read as there
// (MessageContent.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "icq/packets/incoming/MessageContent.h"

namespace icq {

// Packet types: the first byte of a peer packet's body.
inline constexpr uint8_t PEER_INIT = 0xFF;
inline constexpr uint8_t PEER_INIT_ACK = 0x01;
inline constexpr uint8_t PEER_INIT2 = 0x03;
inline constexpr uint8_t PEER_MSG = 0x02;

inline constexpr size_t kPeerMsgHeaderSize = 27;

inline constexpr uint16_t kPeerCmdCancel = 2000;
inline constexpr uint16_t kPeerCmdAck = 2010;
inline constexpr uint16_t kPeerCmdMessage = 2030;
// Type words with all of these bits set ask for the auto-message.
inline constexpr uint16_t kPeerAutoRequestMask = 0x03E0;

constexpr bool IsPeerAutoRequest(uint16_t TypeWord) {
  return (TypeWord & kPeerAutoRequestMask) == kPeerAutoRequestMask;
}

// The header of an unscrambled PEER_MSG body.
struct TPeerMsgHeader {
  uint16_t Command = 0;
  uint16_t Seq = 0;
  uint16_t TypeWord = 0;
  uint16_t Status = 0;
};
// Nothing when Body is not a PEER_MSG with a whole header.
std::optional<TPeerMsgHeader> ParsePeerMsgHeader(const uint8_t* Body, size_t Length);

enum class TPeerMsgKind {
  Ack,          // command 2010; FileAckPort when it accepts a file
  Cancel,       // command 2000
  Text,         // type word 1: Text as sent (code page, maybe rich text)
  AutoRequest,  // a request for the auto-message, answered by the reply alone
  Plugin,       // type word 26: Plugin and its contents
  Other,        // anything else: acknowledged only
};

struct TPeerMessage {
  TPeerMsgHeader Header;
  TPeerMsgKind Kind = TPeerMsgKind::Other;
  std::optional<uint16_t> FileAckPort;
  std::string Text;
  TPluginKind Plugin = TPluginKind::Other;
  // ContactsRequest: the reason as UTF-8; Url: the parts (UTF-8).
  std::string Reason;
  TUrlParts Url;
  std::vector<std::string> Contacts;  // Contacts: UIN=nick lines
  // File: description and file name as UTF-8.
  std::string FileDescription, FileName;
  uint16_t FilePort = 0;
  uint32_t FileSize = 0;
};
// Nothing when Body is not a PEER_MSG with a whole header. Fields past the
// end of the body read as zeros and empty texts.
std::optional<TPeerMessage> ParsePeerMessage(const uint8_t* Body, size_t Length);

}  // namespace icq
