// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AutoReconnect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "icq/client/ICQClient.h"
#include "icq/transport/MyTimer.h"

namespace velmo::cli {

TAutoReconnect::TAutoReconnect(icq::TICQClient& client, icq::TMainThread& main, TLineSink sink,
                               icq::TReconnectPolicy policy)
    : FClient(client),
      FSink(std::move(sink)),
      FPolicy(std::move(policy)),
      FTimer(std::make_unique<icq::TMyTimer>(main)) {
  // The timer stays off until Ended arms it, so no tick comes before a try is planned.
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer([this] { Tick(); });
  // Each handler keeps the one bound before it, the event printer's, and calls it. After a
  // sign-on, the policy is reset and any pending try is cancelled before the event is printed.
  FClient.OnLogin = [this, print = FClient.OnLogin] {
    FPolicy.Reset();
    FTimer->SetEnabled(false);
    if (print) print();
  };
  // The failure is printed before Ended runs, so its line comes ahead of the Reconnecting line.
  FClient.OnConnectionFailed = [this, print = FClient.OnConnectionFailed] {
    if (print) print();
    Ended();
  };
}

// Clears the callback that captures this before the members are destroyed.
TAutoReconnect::~TAutoReconnect() { FTimer->SetOnTimer(nullptr); }

void TAutoReconnect::Ended() {
  const auto wait = FPolicy.ConnectionEnded(FClient.SessionEnd());
  if (!wait) {
    FTimer->SetEnabled(false);
    if (OnGaveUp) OnGaveUp();
    return;
  }
  // Rounds milliseconds to the nearest whole second: 1499 ms gives 1, and 1500 ms gives 2.
  const auto seconds = (wait->count() + 500) / 1000;
  nlohmann::ordered_json line = {{"event", "Reconnecting"}, {"InSeconds", seconds}};
  FSink(line.dump());
  Arm();
}

void TAutoReconnect::Arm() {
  FTimer->SetEnabled(false);
  // The interval is at least 10 ms, so a time left of zero or less still waits briefly.
  FTimer->SetInterval(static_cast<uint32_t>(std::max<long long>(FPolicy.TimeLeft().count(), 10)));
  FTimer->SetEnabled(true);
}

// The timer may tick a little early: then it waits the rest.
void TAutoReconnect::Tick() {
  if (FPolicy.TakeDueTry()) {
    FTimer->SetEnabled(false);
    FClient.Login(FClient.CurrentStatus());
  } else if (FPolicy.Pending()) {
    Arm();
  } else {
    FTimer->SetEnabled(false);
  }
}

}  // namespace velmo::cli
