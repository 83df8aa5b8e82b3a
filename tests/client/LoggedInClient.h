// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client logged in to the loopback server, its login events already
// checked and cleared; suites choose what to record besides the events
// before the login.

#include "tests/client/ClientHarness.h"
#include "tests/support/OscarFrames.h"

namespace clienttest {

class LoggedInClient : public ::testing::Test {
 protected:
  // Installs what the suite records besides the events (the harness records
  // those); runs before the login.
  virtual void RecordEvents() {}

  void SetUp() override {
    RecordEvents();
    h.UseServer(server);
    h.Client.Login(icq::S_ONLINE, false);
    ASSERT_TRUE(h.WaitForEvent("OnLogin"));
    ASSERT_TRUE(Next(FrameMatch::snac(snac::CLI_READY)));
    // Lets the socket hand over what it has to say before the test acts.
    h.Settle(50ms);
    ASSERT_EQ(h.Count("OnLogin"), 1u);
    h.Events.clear();
  }

  std::optional<ClientFrame> Next(FrameMatch match, size_t occurrence = 1) {
    return h.WaitForFrame(server, ServerRole::Messaging, match, occurrence);
  }
  // A server SNAC frame with the next server sequence number.
  oscartest::Bytes ServerSnac(icq::TSnacId id, const oscartest::Bytes& body, uint16_t flags = 0) {
    return oscartest::snacFrame(++Seq, id, body, 0, flags);
  }

  OscarTestServer server;
  TClientHarness h;
  uint16_t Seq = 100;
};

}  // namespace clienttest
