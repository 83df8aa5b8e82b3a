// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One ICMP echo to an IPv4 address, sent from a worker thread over an
// unprivileged ICMP datagram socket; the result is handed to the main
// thread. Only one ping runs in the whole program at a time, so that a
// window per contact cannot flood the network.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "icq/net/MainThread.h"

namespace icq {

struct TPingResult {
  enum TKind {
    PING_REPLY,          // answered after Milliseconds
    PING_NO_REPLY,       // no answer in time, no address, or a send failure
    PING_NOT_SUPPORTED,  // the system refuses ICMP datagram sockets
  };
  TKind Kind = PING_NO_REPLY;
  int64_t Milliseconds = 0;
};

class TPinger {
 public:
  static constexpr int kTimeoutMs = 3000;
  static constexpr size_t kPayloadSize = 32;
  // The echo's payload, padded with zero bytes to kPayloadSize.
  static constexpr char kPayloadText[] = "Velmo Data User Details Pinger";

  explicit TPinger(TMainThread& Main);
  // Stops a running ping at once; its result is not delivered.
  ~TPinger();
  TPinger(const TPinger&) = delete;
  TPinger& operator=(const TPinger&) = delete;

  // Whether this process may open an ICMP datagram socket
  // (net.ipv4.ping_group_range must include one of its groups).
  static bool Supported();
  // Whether a ping runs anywhere in the program.
  static bool Running();

  // Main thread. Pings a dotted IPv4 address (anything else counts as no
  // address) and calls Done with the result on the main thread. False, and
  // nothing started, while another ping runs.
  bool Start(const std::string& DottedAddress, std::function<void(TPingResult)> Done);

 private:
  struct TState;
  TMainThread& FMain;
  // The running or last ping; its worker holds it too.
  std::shared_ptr<TState> FShared;
  uint16_t FSequence = 0;
};

}  // namespace icq
