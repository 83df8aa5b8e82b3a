// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logged-in client whose answers to incoming messages are recorded among
// its events; the SRV_RECVMSG bodies are those of the parser tests.

#include <string>

#include "tests/client/LoggedInClient.h"
#include "tests/incoming/MessageBodies.h"

namespace clienttest {

using oscartest::Bytes;
using oscartest::ByteWriter;
using oscartest::hexBytes;
using oscartest::snacFrame;

using incomingtest::AdvancedMessage;
using incomingtest::ExtensionHead;
using incomingtest::kCookie;
using incomingtest::OldStyleMessage;
using incomingtest::PlainMessage;
using incomingtest::PluginBody;
using incomingtest::ZText;

class MessagingSession : public LoggedInClient {
 protected:
  void Push(icq::TSnacId id, const Bytes& body) {
    server.push(ServerRole::Messaging, ServerSnac(id, body));
  }
  void PushMessage(const Bytes& body) { Push(snac::SRV_RECVMSG, body); }
  // Pushes a plain message as a marker and waits for it: everything pushed
  // before has been handled by then.
  void Sync() {
    PushMessage(PlainMessage(0, oscartest::textBytes("sync")));
    ASSERT_TRUE(h.WaitForEvent("OnMessageRecv Msg=sync UIN=1111"));
    h.Events.pop_back();
  }
  std::vector<ClientFrame> SentSince(size_t first) {
    const auto connections = server.connections();
    const auto& frames = connections.back().frames;
    return {frames.begin() + static_cast<std::ptrdiff_t>(std::min(first, frames.size())),
            frames.end()};
  }
  size_t SentCount() { return server.connections().back().frames.size(); }

  void RecordEvents() override {
    // Answers the client sends show in the order of the events.
    h.Client.OnPktParse = [&e = h.Events](const uint8_t* b, uint32_t len, bool incoming) {
      if (incoming || len < 28 || b[1] != 2) return;
      const icq::TSnacId id{uint16_t(b[6] << 8 | b[7]), uint16_t(b[8] << 8 | b[9])};
      if (id == snac::CLI_ACKMSG) e.push_back("sent CLI_ACKMSG");
      if (id == snac::CLI_TOICQSRV && (b[26] | b[27] << 8) == 62)
        e.push_back("sent CLI_ACKOFFLINEMSGS");
    };
  }
};

}  // namespace clienttest
