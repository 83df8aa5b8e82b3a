// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client on its own main-thread loop against the loopback OSCAR server,
// with every event it raises recorded as its EventText.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "icq/client/ICQClient.h"
#include "icq/core/SnacIds.h"
#include "icq/net/EventLoop.h"
#include "tests/client/EventText.h"
#include "tests/support/OscarTestServer.h"

namespace icq {

// Reaches what tests may set and the public interface does not offer.
class TICQClientTestAccess {
 public:
  // A watchdog time-out in milliseconds, shorter than a whole second.
  static void SetWatchdogMs(TICQClient& client, uint32_t milliseconds) {
    client.SetWatchdogMs(milliseconds);
  }
};

}  // namespace icq

namespace clienttest {

using namespace std::chrono_literals;
using oscartest::ClientFrame;
using oscartest::FrameMatch;
using oscartest::OscarTestServer;
using oscartest::ServerRole;
namespace snac = icq::snac;

class TClientHarness {
 public:
  TClientHarness() { RecordEventTexts(Client, Events); }

  // Points the client at the loopback login server.
  void UseServer(const OscarTestServer& server) {
    Client.ICQServer = "127.0.0.1";
    Client.ICQPort = server.loginPort();
    Client.UIN = 123456;
    Client.Password = "secret";
  }

  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    return Loop.RunUntil(done, timeout);
  }
  bool WaitForEvent(const std::string& event, std::chrono::milliseconds timeout = 10s) {
    return WaitFor([&] { return Count(event) > 0; }, timeout);
  }
  // Runs the loop in short slices until a condition outside it holds (the
  // loopback server's recordings).
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Loop.RunUntil([] { return false; }, 10ms);
    }
    return true;
  }
  // The Occurrence-th frame of Role matching Match, with the loop running.
  std::optional<ClientFrame> WaitForFrame(OscarTestServer& server, ServerRole role,
                                          FrameMatch match, size_t occurrence = 1) {
    std::optional<ClientFrame> frame;
    WaitUntil([&] {
      frame = server.waitForFrame(role, match, 0ms, occurrence);
      return frame.has_value();
    });
    return frame;
  }
  // Keeps the loop running a little so that a duplicate event would show.
  void Settle(std::chrono::milliseconds time = 300ms) {
    Loop.RunUntil([] { return false; }, time);
  }
  size_t Count(const std::string& event) const {
    return static_cast<size_t>(std::count(Events.begin(), Events.end(), event));
  }

  // Sockets are released through the loop: it runs once more after the client.
  ~TClientHarness() {
    ClientOwner.reset();
    while (Loop.RunPending() > 0) {
    }
  }

  icq::TEventLoop Loop;
  std::unique_ptr<icq::TICQClient> ClientOwner = std::make_unique<icq::TICQClient>(Loop);
  icq::TICQClient& Client = *ClientOwner;
  std::vector<std::string> Events;
};

// A frame's hex with the sequence number blanked: the client's counter
// starts at a random value.
inline std::string HexWithoutSeq(const ClientFrame& frame) {
  std::string hex = frame.hex();
  if (hex.size() >= 11) hex.replace(6, 5, "__ __");
  return hex;
}

}  // namespace clienttest
