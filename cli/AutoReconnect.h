// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --reconnect: signs the client on again after a drop at the waits of the
// reconnect policy, announcing each planned try as
// {"event":"Reconnecting","InSeconds":N}.

#include <functional>
#include <memory>

#include "cli/EventPrinter.h"
#include "icq/client/ReconnectPolicy.h"

namespace icq {
class TICQClient;
class TMainThread;
class TMyTimer;
}  // namespace icq

namespace velmo::cli {

class TAutoReconnect {
 public:
  // Wraps the client's OnLogin and OnConnectionFailed handlers (bind the
  // event printer first); the object must outlive the client's events.
  // Tests hand in a policy of their own (clock, spread).
  TAutoReconnect(icq::TICQClient& Client, icq::TMainThread& Main, TLineSink Sink,
                 icq::TReconnectPolicy Policy = icq::TReconnectPolicy());
  ~TAutoReconnect();
  TAutoReconnect(const TAutoReconnect&) = delete;
  TAutoReconnect& operator=(const TAutoReconnect&) = delete;

  // Called when a session ends and no further try is planned.
  std::function<void()> OnGaveUp;

 private:
  void Ended();
  void Arm();
  void Tick();

  icq::TICQClient& FClient;
  TLineSink FSink;
  icq::TReconnectPolicy FPolicy;
  std::unique_ptr<icq::TMyTimer> FTimer;
};

}  // namespace velmo::cli
