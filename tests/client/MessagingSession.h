// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logged-in client whose messaging and SMS events are recorded as short
// texts; the SRV_RECVMSG bodies are those of the parser tests.

#include <cstdio>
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
    ASSERT_TRUE(h.WaitForEvent("OnMessageRecv 1111 sync"));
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
    auto& c = h.Client;
    auto& e = h.Events;
    using S = const std::string&;
    c.OnMessageRecv = [&e](S msg, S uin) { e.push_back("OnMessageRecv " + uin + " " + msg); };
    c.OnURLRecv = [&e](S d, S url, S uin) {
      e.push_back("OnURLRecv " + uin + " " + d + "|" + url);
    };
    c.OnWPagerRecv = [&e](S sender, S email, S ip, S msg) {
      e.push_back("OnWPagerRecv " + sender + "|" + email + "|" + ip + "|" + msg);
    };
    c.OnOfflineMsgRecv = [&e](icq::TDateTime when, S msg, S uin) {
      e.push_back("OnOfflineMsgRecv " + uin + " " + Date(when) + " " + msg);
    };
    c.OnOfflineURLRecv = [&e](icq::TDateTime when, S d, S url, S uin) {
      e.push_back("OnOfflineURLRecv " + uin + " " + Date(when) + " " + d + "|" + url);
    };
    c.OnMsgAck = [&e](S uin, uint16_t id) {
      e.push_back("OnMsgAck " + uin + " " + std::to_string(id));
    };
    c.OnAdvancedMsgAck = [&e](S uin, uint16_t id, uint8_t type, S msg) {
      e.push_back("OnAdvancedMsgAck " + uin + " " + std::to_string(id) + " " +
                  std::to_string(type) + " " + msg);
    };
    c.OnAutoMsgResponse = [&e](S uin, uint16_t id, uint8_t status, S msg) {
      e.push_back("OnAutoMsgResponse " + uin + " " + std::to_string(id) + " " +
                  std::to_string(status) + " " + msg);
    };
    c.OnContactListRecv = [&e](S uin, std::vector<std::string> list) {
      std::string joined;
      for (const auto& line : list) joined += (joined.empty() ? "" : ",") + line;
      e.push_back("OnContactListRecv " + uin + " " + joined);
    };
    c.OnContactListRequest = [&e](S uin, S reason) {
      e.push_back("OnContactListRequest " + uin + " " + reason);
    };
    c.OnFTRequest = [&e](const icq::TFTRequestRec& r) {
      e.push_back("OnFTRequest " + std::to_string(r.ReqType) + " " + std::to_string(r.ID1) + " " +
                  std::to_string(r.ID2) + " " + std::to_string(r.UIN) + " " + r.Description + "|" +
                  r.FileName + "|" + std::to_string(r.FileSize) + "|" + std::to_string(r.Seq) +
                  "|" + std::to_string(r.Port));
    };
    // Answers the client sends show in the order of the events.
    c.OnPktParse = [&e](const uint8_t* b, uint32_t len, bool incoming) {
      if (incoming || len < 28 || b[1] != 2) return;
      const icq::TSnacId id{uint16_t(b[6] << 8 | b[7]), uint16_t(b[8] << 8 | b[9])};
      if (id == snac::CLI_ACKMSG) e.push_back("sent CLI_ACKMSG");
      if (id == snac::CLI_TOICQSRV && (b[26] | b[27] << 8) == 62)
        e.push_back("sent CLI_ACKOFFLINEMSGS");
    };
    c.OnSMSRefused = [&e] { e.push_back("OnSMSRefused"); };
    c.OnSMSAck = [&e](S source, S network, S id, bool deliverable) {
      e.push_back("OnSMSAck " + source + "|" + network + "|" + id + "|" +
                  (deliverable ? "deliverable" : "not deliverable"));
    };
    c.OnSMSReply = [&e](S source, S sender, S time, S text) {
      e.push_back("OnSMSReply " + source + "|" + sender + "|" + time + "|" + text);
    };
  }

  static std::string Date(icq::TDateTime when) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", when);
    return text;
  }
};

}  // namespace clienttest
