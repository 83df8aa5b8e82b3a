// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages typed while no session stands. With --reconnect they wait for the
// next sign-on; without it they are refused at once. Either way the caller
// learns each message's fate from an event line:
//   {"event":"MessageQueued","Id":N,"UIN":U,"Waiting":W}
//   {"event":"QueuedMessageSent","Id":N,"UIN":U}
//   {"event":"MessageDropped","Id":N,"UIN":U,"Reason":"..."}
//   {"event":"MessageRefused","UIN":U,"Reason":"..."}

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "cli/EventPrinter.h"

namespace icq {
class TICQClient;
}

namespace velmo::cli {

class TMessageOutbox {
 public:
  // Wraps the client's OnLogin handler (bind the event printer, and the
  // reconnection, first); the object must outlive the client's events.
  TMessageOutbox(icq::TICQClient& Client, bool Queue, TLineSink Sink);
  TMessageOutbox(const TMessageOutbox&) = delete;
  TMessageOutbox& operator=(const TMessageOutbox&) = delete;

  // Runs SendNow at once while signed on; otherwise queues or refuses it.
  void Send(uint32_t UIN, std::function<void()> SendNow);
  // Reports every waiting message as dropped, for Reason.
  void DropAll(const std::string& Reason);
  size_t Waiting() const { return FWaiting.size(); }

  // Messages kept at most; more are refused.
  static constexpr size_t kMaxWaiting = 1000;

 private:
  struct TWaiting {
    uint64_t Id;
    uint32_t UIN;
    std::function<void()> SendNow;
  };
  void SignedOn();
  void Refuse(uint32_t UIN, const char* Reason);

  icq::TICQClient& FClient;
  bool FQueue;
  TLineSink FSink;
  std::deque<TWaiting> FWaiting;
  uint64_t FNextId = 1;
};

}  // namespace velmo::cli
