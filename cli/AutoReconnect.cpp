#include "cli/AutoReconnect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "icq/client/ICQClient.h"
#include "icq/client/MyTimer.h"

namespace velmo::cli {

TAutoReconnect::TAutoReconnect(icq::TICQClient& client, icq::TMainThread& main, TLineSink sink)
    : Client(client), Sink(std::move(sink)), Timer(std::make_unique<icq::TMyTimer>(main)) {
  Timer->SetEnabled(false);
  Timer->SetOnTimer([this] { Tick(); });
  Client.OnLogin = [this, print = Client.OnLogin] {
    Policy.Reset();
    Timer->SetEnabled(false);
    if (print) print();
  };
  Client.OnConnectionFailed = [this, print = Client.OnConnectionFailed] {
    if (print) print();
    Ended();
  };
}

TAutoReconnect::~TAutoReconnect() { Timer->SetOnTimer(nullptr); }

void TAutoReconnect::Ended() {
  const auto wait = Policy.ConnectionEnded(Client.SessionEnd());
  if (!wait) {
    Timer->SetEnabled(false);
    return;
  }
  const auto seconds = (wait->count() + 500) / 1000;
  nlohmann::ordered_json line = {{"event", "Reconnecting"}, {"InSeconds", seconds}};
  Sink(line.dump());
  Arm();
}

void TAutoReconnect::Arm() {
  Timer->SetEnabled(false);
  Timer->SetInterval(static_cast<uint32_t>(std::max<long long>(Policy.TimeLeft().count(), 10)));
  Timer->SetEnabled(true);
}

// The timer may tick a little early: then it waits the rest.
void TAutoReconnect::Tick() {
  if (Policy.TakeDueTry()) {
    Timer->SetEnabled(false);
    Client.Login(Client.CurrentStatus());
  } else if (Policy.Pending()) {
    Arm();
  } else {
    Timer->SetEnabled(false);
  }
}

}  // namespace velmo::cli
