// SPDX-License-Identifier: GPL-3.0-or-later
// Messages of direct peer connections, parsed from unscrambled bodies.

#include <gtest/gtest.h>

#include <sstream>

#include "icq/packets/incoming/PeerMessageParsers.h"
#include "tests/incoming/MessageBodies.h"
#include "tests/support/PeerClient.h"

namespace icq {
namespace {

using incomingtest::Bytes;
using incomingtest::ByteWriter;
using incomingtest::Concat;
using incomingtest::hexBytes;
using incomingtest::ZText;

// Maps each peer kind to the word the expected lines use. The trailing "?" is reached only for a
// value outside the enumerators.
const char* KindName(TPeerMsgKind kind) {
  switch (kind) {
    case TPeerMsgKind::Ack: return "ack";
    case TPeerMsgKind::Cancel: return "cancel";
    case TPeerMsgKind::Text: return "text";
    case TPeerMsgKind::AutoRequest: return "auto request";
    case TPeerMsgKind::Plugin: return "plugin";
    case TPeerMsgKind::Other: return "other";
  }
  return "?";
}

// The parse as one line: "malformed", or the kind with seq and what it holds.
std::string Parsed(const Bytes& body) {
  // Parses from a pointer and size rather than a reader.
  const auto msg = ParsePeerMessage(body.data(), body.size());
  if (!msg) return "malformed";
  std::ostringstream out;
  out << KindName(msg->Kind) << " seq " << msg->Header.Seq;
  // The file port prints only when the message carries one, as the FileAck body does.
  if (msg->FileAckPort) out << " file port " << *msg->FileAckPort;
  if (!msg->Text.empty()) out << " '" << msg->Text << "'";
  // Non-plugin messages go to the Other case, so only plugins print plugin fields, whatever Plugin
  // holds.
  switch (msg->Kind == TPeerMsgKind::Plugin ? msg->Plugin : TPluginKind::Other) {
    case TPluginKind::Contacts:
      out << " contacts";
      for (const auto& line : msg->Contacts) out << " " << line;
      break;
    case TPluginKind::Url: out << " url " << msg->Url.Description << "|" << msg->Url.URL; break;
    case TPluginKind::ContactsRequest: out << " contacts request '" << msg->Reason << "'"; break;
    case TPluginKind::File:
      out << " file " << msg->FileDescription << "|" << msg->FileName << "|" << msg->FileSize << "|"
          << msg->FilePort;
      break;
    case TPluginKind::Other: break;
  }
  return out.str();
}

// Twenty-five zero bytes, a 32-bit name length, the name and the rest, wrapped as a body with
// 2030, sequence 31 and type 0x1A. Every plugin row therefore expects "seq 31".
Bytes Plugin(std::string_view name, const Bytes& rest) {
  ByteWriter w;
  w.bytes(Bytes(25, 0)).le32(static_cast<uint32_t>(name.size())).text(name).bytes(rest);
  return peertest::PeerMsgBody(2030, 31, 0x1A, w.data());
}

// Nineteen zero bytes, a 32-bit text length, the text, then anything after it.
Bytes Text32(std::string_view text, const Bytes& after = {}) {
  ByteWriter w;
  w.bytes(Bytes(19, 0)).le32(static_cast<uint32_t>(text.size())).text(text).bytes(after);
  return w.take();
}

// Keeps the first length bytes. Unlike the Cut in the other files, this is a length kept and not a
// count dropped, and a larger length pads with zeros.
Bytes Cut(Bytes body, size_t length) {
  body.resize(length);
  return body;
}

// A 2010 body with sequence 8, 'F' and 'i' at bytes 56 and 57, cut to 79 bytes. It then gains a
// 32-bit 2, "ab" and a big-endian port, 87 bytes in all. Port 0x1234 prints as 4660.
Bytes FileAck(uint16_t port) {
  Bytes body = peertest::PeerMsgBody(2010, 8, 0x1A, Bytes(60, 0));
  body[56] = 'F';
  body[57] = 'i';
  ByteWriter rest;
  rest.le32(2).text("ab").be16(port);
  body.resize(79);
  body.insert(body.end(), rest.data().begin(), rest.data().end());
  return body;
}

TEST(PeerMessageParsers, EachKindOfMessage) {
  const std::pair<Bytes, std::string> cases[] = {
      {peertest::PeerMsgBody(2030, 5, 1, Concat(hexBytes("00 00"), ZText("Salam"))),
       "text seq 5 'Salam'"},
      {peertest::PeerMsgBody(2030, 6, 0x03E8, hexBytes("00 00 01 00 00")), "auto request seq 6"},
      {peertest::PeerMsgBody(2030, 7, 0x0C, {}), "other seq 7"},
      {peertest::PeerMsgBody(2010, 9, 1, Bytes(13, 0)), "ack seq 9"},
      {FileAck(0x1234), "ack seq 8 file port 4660"},
      {peertest::PeerMsgBody(2000, 9, 1, {}), "cancel seq 9"},
      {peertest::PeerMsgBody(2020, 4, 1, {}), "other seq 4"},
      {Plugin("Contacts", Text32("2\xFE"
                                 "111\xFE"
                                 "Ali\xFE"
                                 "222\xFE"
                                 "Veli\xFE")),
       "plugin seq 31 contacts 111=Ali 222=Veli"},
      {Plugin("Web Page Address (URL)", Text32("site\xFEhttp://a.az")),
       "plugin seq 31 url site|http://a.az"},
      {Plugin("Request For Contacts", Text32("please")), "plugin seq 31 contacts request 'please'"},
      {Plugin("File", Text32("pics", Concat(Concat(hexBytes("12 34 00 00"), ZText("a.jpg")),
                                            hexBytes("00 04 00 00")))),
       "plugin seq 31 file pics|a.jpg|1024|4660"},
      {Plugin("Chat", Text32("hi")), "plugin seq 31"},
      // Cut bodies read zeros past their end, as the server's parsers do.
      {peertest::PeerMsgBody(2030, 3, 1, {}), "text seq 3"},
      // Not a message, or no whole header.
      {hexBytes("01 00 00 00"), "malformed"},
      {Cut(peertest::PeerMsgBody(2030, 5, 1, {}), 26), "malformed"},
      {{}, "malformed"},
  };
  // The expected line doubles as the failure label, pointing to the case that did not match.
  for (const auto& [body, expected] : cases) EXPECT_EQ(Parsed(body), expected) << expected;
}

}  // namespace
}  // namespace icq
