// SPDX-License-Identifier: GPL-3.0-or-later
// What the loopback OSCAR server says: frames sent when a client connects and
// answers chosen by the kind of frame the client sent.
#pragma once

#include "tests/support/OscarFrames.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oscartest {

enum class ServerRole { Login, Messaging };

// Selects client frames: by FLAP channel, by SNAC family/subtype, or by the
// request type (and optionally subtype) inside a CLI_TOICQSRV envelope.
class FrameMatch {
 public:
  static FrameMatch any();
  static FrameMatch channel(std::uint8_t channel);
  static FrameMatch snac(icq::TSnacId id);
  static FrameMatch serverRequest(std::uint16_t type, std::optional<std::uint16_t> subtype = {});

  bool matches(const ClientFrame& frame) const;
  std::string describe() const;

 private:
  enum class Kind { Any, Channel, Snac, ServerRequest };
  Kind FKind = Kind::Any;
  std::uint16_t FA = 0;
  std::uint16_t FB = 0;
  std::optional<std::uint16_t> FSubtype;
};

// One step of the server: bytes to send or closing the connection. Over the
// HTTP gateway, closing sends the gateway's close packet (type 7).
struct ServerAction {
  enum class Kind { Raw, Flap, Close };

  // Sent exactly as given (a whole frame, several frames, or garbage).
  static ServerAction raw(Bytes bytes);
  // A FLAP frame numbered with the connection's own sequence counter.
  static ServerAction flap(std::uint8_t channel, Bytes data);
  static ServerAction snac(icq::TSnacId id, const Bytes& body, std::uint32_t requestId = 0,
                           std::uint16_t flags = 0);
  static ServerAction close();

  Kind kind = Kind::Raw;
  std::uint8_t channel = 0;
  Bytes bytes;
};

using Actions = std::vector<ServerAction>;
// Runs on the server's thread with its lock held: it must not call back
// into the server.
using Responder = std::function<Actions(const ClientFrame&)>;

struct ScriptRule {
  FrameMatch match;
  Responder respond;
};

struct RoleScript {
  Actions onConnect;
  std::vector<ScriptRule> rules;  // the first matching rule answers

  Actions answerTo(const ClientFrame& frame) const;
};

// Values the default scripts put on the wire.
struct ScriptSettings {
  std::string messagingAddress;  // "127.0.0.1:port", sent in the redirect
  Bytes cookie;                  // authorisation cookie of the redirect
  std::uint32_t newUin = 0;      // UIN given out by SRV_NEWUIN
  bool cookiePerUin = false;     // stored lists: the cookie names the UIN
};

Bytes defaultCookie();  // 256 bytes, 00 01 02 ... ff

// Login server: greeting; CLI_IDENT answered with `answer` on channel 4 (the
// UIN echoed from the sign-on packet); CLI_REGISTERUSER answered with
// SRV_NEWUIN. A bare CLI_HELLO gets no answer.
Responder loginAnswerResponder(LoginAnswer answer, const ScriptSettings& settings);
RoleScript defaultLoginScript(const ScriptSettings& settings);

// Messaging server: greeting; CLI_COOKIE -> SRV_FAMILIES; CLI_FAMILIES ->
// SRV_FAMILIES2, SRV_MOTD; CLI_RATESREQUEST -> SRV_RATES; CLI_REQINFO,
// CLI_REQLOCATION, CLI_REQBUDDY, CLI_REQICBM, CLI_REQBOS -> their replies,
// SRV_REPLYBOS last. Replies echo the request id of the request.
RoleScript defaultMessagingScript();

// SNAC data of SRV_NEWUIN: starts with the 16-bit value 1; the UIN sits
// little-endian 46 bytes into it.
Bytes newUinData(std::uint32_t uin);

}  // namespace oscartest
