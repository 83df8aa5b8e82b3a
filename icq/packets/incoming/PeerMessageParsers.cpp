// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/PeerMessageParsers.h"

#include "icq/core/CodePage.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/incoming/WireReader.h"

namespace icq {

namespace {

// Offsets in an unscrambled PEER_MSG body.
constexpr uint16_t kCommandAt = 5;  // after the type byte and the check value
// Command at offset 5, then a word that is skipped, Seq at 9, and 12 skipped bytes, which places
// the type word at 5 + 2 + 2 + 2 + 12 = 23, as ParsePeerMsgHeader reads it.
constexpr uint16_t kTypeWordAt = 23;
// 23 + 2 + 27 = 52: the plug-in name's length dword begins here.
constexpr uint16_t kPluginNameAt = kTypeWordAt + 2 + 27;
constexpr size_t kFileAckMarkAt = 56;  // "Fi" of a file acknowledgement
constexpr uint16_t kFileAckPortTextAt = 79;
// Between a plug-in's name and its text.
constexpr uint32_t kPluginTextHeader = 19;

// Only moves forward. A reader already at or past the offset is left where it is.
void SkipTo(TWireReader& r, uint16_t at) {
  if (r.Pos() < at) r.Skip(at - r.Pos());
}

// An unknown plug-in name returns before anything else is read. Known plug-ins skip the header
// between name and text, then read the text in the layout of their kind.
void ParsePeerPlugin(TWireReader& r, TPeerMessage& msg) {
  SkipTo(r, kPluginNameAt);
  msg.Plugin = PluginKindOf(r.DwordLenTextLE());
  if (msg.Plugin == TPluginKind::Other) return;
  r.Skip(kPluginTextHeader);
  switch (msg.Plugin) {
    case TPluginKind::Contacts: ParseContactList(r.DwordLenTextLE(), msg.Contacts); break;
    case TPluginKind::Url: msg.Url = SplitUrlText(r.DwordLenTextLE()); break;
    case TPluginKind::ContactsRequest: msg.Reason = AnsiTextToUtf8(r.DwordLenTextLE()); break;
    case TPluginKind::File:
      msg.FileDescription = AnsiTextToUtf8(r.DwordLenTextLE());
      // The port is big-endian and the size little-endian. Two bytes between the port and the
      // zero-terminated file name are skipped.
      msg.FilePort = static_cast<uint16_t>(r.IntBE(2));
      r.Skip(2);
      msg.FileName = AnsiTextToUtf8(r.ZText());
      msg.FileSize = r.IntLE(4);
      break;
    case TPluginKind::Other: break;
  }
}

}  // namespace

std::optional<TPeerMsgHeader> ParsePeerMsgHeader(const uint8_t* Body, size_t Length) {
  // The header reader is limited to the 27 header bytes, so no header field can reach into the
  // message body.
  if (Length < kPeerMsgHeaderSize || Body[0] != PEER_MSG) return std::nullopt;
  TWireReader r(Body, kPeerMsgHeaderSize);
  r.Skip(kCommandAt);
  TPeerMsgHeader header;
  header.Command = static_cast<uint16_t>(r.IntLE(2));
  r.IntLE(2);
  header.Seq = static_cast<uint16_t>(r.IntLE(2));
  r.Skip(12);
  header.TypeWord = static_cast<uint16_t>(r.IntLE(2));
  header.Status = static_cast<uint16_t>(r.IntLE(2));
  return header;
}

std::optional<TPeerMessage> ParsePeerMessage(const uint8_t* Body, size_t Length) {
  const auto header = ParsePeerMsgHeader(Body, Length);
  if (!header) return std::nullopt;
  TPeerMessage msg;
  msg.Header = *header;
  // A second reader over the whole body starts again at offset 0. SkipTo then moves it to each
  // fixed offset.
  TWireReader r(Body, Length);
  switch (header->Command) {
    case kPeerCmdAck:
      msg.Kind = TPeerMsgKind::Ack;
      // Bytes 56 and 57 must be "Fi", which needs at least 58 bytes. Only then are the port text
      // skipped and the port read.
      if (Length >= kFileAckMarkAt + 2 && Body[kFileAckMarkAt] == 'F' &&
          Body[kFileAckMarkAt + 1] == 'i') {
        SkipTo(r, kFileAckPortTextAt);
        r.DwordLenTextLE();
        msg.FileAckPort = static_cast<uint16_t>(r.IntBE(2));
      }
      return msg;
    case kPeerCmdCancel: msg.Kind = TPeerMsgKind::Cancel; return msg;
    case kPeerCmdMessage: break;
    // Any other command leaves Kind as Other.
    default: return msg;
  }
  if (header->TypeWord == kMsgPlain) {
    msg.Kind = TPeerMsgKind::Text;
    // The text follows the 27-byte header and a two-byte priority word. It is kept as sent, not
    // converted.
    SkipTo(r, kPeerMsgHeaderSize);
    r.Skip(2);  // priority
    msg.Text = r.ZText();
  } else if (IsPeerAutoRequest(header->TypeWord)) {
    msg.Kind = TPeerMsgKind::AutoRequest;
  } else if (header->TypeWord == kMsgPlugin) {
    msg.Kind = TPeerMsgKind::Plugin;
    ParsePeerPlugin(r, msg);
  }
  return msg;
}

}  // namespace icq
