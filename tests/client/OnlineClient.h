// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client logged in to the loopback server for the contact-list,
// presence, directory and account handlers.

#include "tests/client/LoggedInClient.h"

namespace clienttest {

class OnlineClient : public LoggedInClient {
 protected:
  // Pushes SNAC frames and waits for the offline notice pushed after them,
  // so that everything they raised has been recorded.
  std::vector<std::string> Feed(const std::vector<oscartest::Bytes>& snacs) {
    for (const auto& frame : snacs) server.push(ServerRole::Messaging, frame);
    server.push(ServerRole::Messaging,
                ServerSnac(snac::SRV_USEROFFLINE, oscartest::hexBytes("03 39 39 39")));
    EXPECT_TRUE(h.WaitForEvent("OnUserOffline UIN=999"));
    std::vector<std::string> events;
    events.swap(h.Events);
    if (!events.empty() && events.back() == "OnUserOffline UIN=999") events.pop_back();
    return events;
  }
  // The frames (sequence blanked) that Action sends, found by a keep-alive
  // sent after it as a marker.
  std::vector<std::string> SentBy(const std::function<void()>& action) {
    const size_t before = server.connections().back().frames.size();
    action();
    h.Client.SendKeepAlive();
    EXPECT_TRUE(Next(FrameMatch::channel(5), ++Markers));
    const auto frames = server.connections().back().frames;
    std::vector<std::string> sent;
    for (size_t i = before; i + 1 < frames.size(); ++i) sent.push_back(HexWithoutSeq(frames[i]));
    return sent;
  }
  oscartest::Bytes Snac(icq::TSnacId id, const std::string& hex, uint16_t flags = 0) {
    return ServerSnac(id, oscartest::hexBytes(hex), flags);
  }
  // SRV_FROMICQSRV of meta type 2010 with this subtype; Payload starts with
  // the result byte.
  oscartest::Bytes MetaReply(uint16_t seq, uint16_t subtype, const oscartest::Bytes& payload) {
    oscartest::ByteWriter w;
    w.le16(subtype).bytes(payload);
    return ServerSnac(snac::SRV_FROMICQSRV,
                      oscartest::serverReplyData(123456, 2010, seq, w.data()));
  }

  size_t Markers = 0;
};

}  // namespace clienttest
