// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OscarScript.h"

#include "tests/support/OscarStoredLists.h"

#include <cstdio>
#include <utility>

namespace oscartest {

// A default FrameMatch has kind Any with zeroed fields, so it matches every frame.
FrameMatch FrameMatch::any() { return FrameMatch(); }

FrameMatch FrameMatch::channel(std::uint8_t channel) {
  FrameMatch m;
  m.FKind = Kind::Channel;
  m.FA = channel;
  return m;
}

// Family goes into FA and subtype into FB; matches() rebuilds the id from the two to compare it.
FrameMatch FrameMatch::snac(icq::TSnacId id) {
  FrameMatch m;
  m.FKind = Kind::Snac;
  m.FA = id.Family;
  m.FB = id.SubType;
  return m;
}

// With no subtype given, the match accepts any request subtype of the given type.
FrameMatch FrameMatch::serverRequest(std::uint16_t type, std::optional<std::uint16_t> subtype) {
  FrameMatch m;
  m.FKind = Kind::ServerRequest;
  m.FA = type;
  m.FSubtype = subtype;
  return m;
}

// The Snac and ServerRequest kinds first check that the frame carries that envelope, so a frame of
// another shape never matches on its numbers alone.
bool FrameMatch::matches(const ClientFrame& frame) const {
  switch (FKind) {
    case Kind::Any: return true;
    case Kind::Channel: return frame.channel() == FA;
    case Kind::Snac: return frame.isSnac() && frame.snacId() == icq::TSnacId{FA, FB};
    case Kind::ServerRequest:
      return frame.isServerRequest() && frame.requestType() == FA &&
             (!FSubtype || frame.requestSubtype() == *FSubtype);
  }
  // Reached only when FKind holds a value outside the four kinds.
  return false;
}

// Any returns a literal before the buffer is used; every other text, at most "server request
// 65535/65535", fits well within 64 bytes.
std::string FrameMatch::describe() const {
  char text[64];
  switch (FKind) {
    case Kind::Any: return "any frame";
    case Kind::Channel: std::snprintf(text, sizeof text, "channel %u", unsigned(FA)); break;
    case Kind::Snac:
      std::snprintf(text, sizeof text, "SNAC 0x%04x/0x%04x", unsigned(FA), unsigned(FB));
      break;
    case Kind::ServerRequest:
      if (FSubtype)
        std::snprintf(text, sizeof text, "server request %u/%u", unsigned(FA), unsigned(*FSubtype));
      else
        std::snprintf(text, sizeof text, "server request %u", unsigned(FA));
      break;
  }
  return text;
}

ServerAction ServerAction::raw(Bytes bytes) {
  ServerAction a;
  a.kind = Kind::Raw;
  a.bytes = std::move(bytes);
  return a;
}

ServerAction ServerAction::flap(std::uint8_t channel, Bytes data) {
  ServerAction a;
  a.kind = Kind::Flap;
  a.channel = channel;
  a.bytes = std::move(data);
  return a;
}

// SNACs travel on FLAP channel 2; body, request id and flags go to the free snac() builder.
ServerAction ServerAction::snac(icq::TSnacId id, const Bytes& body, std::uint32_t requestId,
                                std::uint16_t flags) {
  return flap(2, oscartest::snac(id, body, requestId, flags));
}

ServerAction ServerAction::close() {
  ServerAction a;
  a.kind = Kind::Close;
  return a;
}

// Rules are tried in order and the first match ends the search, so a matching rule with no
// responder yields no actions even if a later rule would answer; a frame no rule matches also gets
// no actions.
Actions RoleScript::answerTo(const ClientFrame& frame) const {
  for (const auto& rule : rules)
    if (rule.match.matches(frame)) return rule.respond ? rule.respond(frame) : Actions{};
  return {};
}

// Each byte equals its index, giving 00 01 ... ff.
Bytes defaultCookie() {
  Bytes cookie(256);
  for (std::size_t i = 0; i < cookie.size(); ++i) cookie[i] = static_cast<std::uint8_t>(i);
  return cookie;
}

// After the 2-byte value 1 the loop pads 44 zero bytes to reach offset 46, then the UIN goes
// little-endian and a zero 16-bit value closes it, 52 bytes in all.
Bytes newUinData(std::uint32_t uin) {
  ByteWriter w;
  w.be16(1);
  while (w.data().size() < 46) w.u8(0);
  return w.le32(uin).be16(0).take();
}

namespace {

const Bytes kFlapVersion = hexBytes("00 00 00 01");

// Both default scripts send this on connect: one channel 1 FLAP carrying the version bytes.
Actions greeting() { return {ServerAction::flap(1, kFlapVersion)}; }

// A rule that answers one SNAC with fixed replies, echoing its request id.
ScriptRule reply(icq::TSnacId asked, std::vector<std::pair<icq::TSnacId, Bytes>> replies) {
  // The lambda owns its own copy of the replies and sends them in the given order, each with the
  // request id of the frame it answers.
  return {FrameMatch::snac(asked), [replies](const ClientFrame& request) {
            Actions out;
            for (const auto& [id, body] : replies)
              out.push_back(ServerAction::snac(id, body, request.requestId()));
            return out;
          }};
}

Bytes familyVersions() {
  ByteWriter w;
  // Pairs of family and version: family 0x01 gets version 3, 0x13 gets version 2, and every other
  // listed family gets version 1.
  for (std::uint16_t f : {0x01, 0x13, 0x02, 0x03, 0x15, 0x04, 0x06, 0x09, 0x0A, 0x0B})
    w.be16(f).be16(f == 0x01 ? 3 : f == 0x13 ? 2 : 1);
  return w.take();
}

Bytes rateClasses() {
  // One rate class with plausible limits and one empty group.
  ByteWriter w;
  w.be16(1);
  w.be16(1).be32(80).be32(2500).be32(2000).be32(1500).be32(800).be32(3400).be32(6000).be32(0).u8(0);
  w.be16(1).be16(0);
  return w.take();
}

}  // namespace

Responder loginAnswerResponder(LoginAnswer answer, const ScriptSettings& settings) {
  // The lambda holds copies of answer and settings, so changes to the caller's settings after this
  // call do not reach it.
  return [answer, settings](const ClientFrame& frame) -> Actions {
    // A bare CLI_HELLO (registration) carries only the FLAP version.
    if (frame.data().size() <= 4) return {};
    // A sign-on without TLV 1 yields an empty UIN and is still answered.
    const Bytes uin = frame.signOnTlv(1).value_or(Bytes{});
    // With cookiePerUin the cookie is built from the UIN text, so the messaging server's stored
    // lists can tell whose session a connection is; otherwise every client gets the same
    // configured cookie.
    const Bytes cookie = settings.cookiePerUin ? storedListCookie(bytesText(uin)) : settings.cookie;
    return {ServerAction::flap(
        4, loginAnswerData(answer, bytesText(uin), settings.messagingAddress, cookie))};
  };
}

RoleScript defaultLoginScript(const ScriptSettings& settings) {
  RoleScript script;
  script.onConnect = greeting();
  // Every channel 1 frame reaches this responder, which filters out bare hellos itself.
  script.rules.push_back(
      {FrameMatch::channel(1), loginAnswerResponder(LoginAnswer::Redirect, settings)});
  script.rules.push_back(
      reply(icq::snac::CLI_REGISTERUSER, {{icq::snac::SRV_NEWUIN, newUinData(settings.newUin)}}));
  return script;
}

RoleScript defaultMessagingScript() {
  RoleScript script;
  script.onConnect = greeting();
  // Only a channel 1 frame carrying TLV 6 is answered, with a fixed list of families.
  script.rules.push_back({FrameMatch::channel(1), [](const ClientFrame& frame) -> Actions {
                            if (!frame.signOnTlv(6)) return {};  // log-off frame or bare hello
                            return {
                                ServerAction::snac(icq::snac::SRV_FAMILIES,
                                                   hexBytes("00 01 00 02 00 03 00 04 00 06 00 09 "
                                                            "00 0a 00 0b 00 15"))};
                          }});
  // One CLI_FAMILIES request yields two SNACs, SRV_FAMILIES2 then SRV_MOTD, both echoing its
  // request id.
  script.rules.push_back(
      reply(icq::snac::CLI_FAMILIES,
            {{icq::snac::SRV_FAMILIES2, familyVersions()},
             {icq::snac::SRV_MOTD, ByteWriter().be16(4).bytes(tlvText(0x0B, "Welcome")).take()}}));
  script.rules.push_back(
      reply(icq::snac::CLI_RATESREQUEST, {{icq::snac::SRV_RATES, rateClasses()}}));
  script.rules.push_back(
      reply(icq::snac::CLI_REQINFO, {{icq::snac::SRV_REPLYINFO, hexBytes("00 00 00 00 00")}}));
  script.rules.push_back(
      reply(icq::snac::CLI_REQLOCATION, {{icq::snac::SRV_REPLYLOCATION, tlvU16(1, 0x0400)}}));
  script.rules.push_back(
      reply(icq::snac::CLI_REQBUDDY, {{icq::snac::SRV_REPLYBUDDY, ByteWriter()
                                                                      .bytes(tlvU16(1, 0x0258))
                                                                      .bytes(tlvU16(2, 0x02EE))
                                                                      .bytes(tlvU16(3, 0x0200))
                                                                      .take()}}));
  script.rules.push_back(reply(
      icq::snac::CLI_REQICBM,
      {{icq::snac::SRV_REPLYICBM, hexBytes("00 02 00 00 00 03 02 00 03 e7 03 e7 00 00 03 e8")}}));
  script.rules.push_back(
      reply(icq::snac::CLI_REQBOS,
            {{icq::snac::SRV_REPLYBOS,
              ByteWriter().bytes(tlvU16(1, 0x00A0)).bytes(tlvU16(2, 0x00A0)).take()}}));
  return script;
}

}  // namespace oscartest
