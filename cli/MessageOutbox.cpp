// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MessageOutbox.h"

#include <nlohmann/json.hpp>

#include "icq/client/ICQClient.h"

namespace velmo::cli {

// The previous OnLogin handler is captured by value and runs first, then the queue is flushed.
// Handlers bound after this constructor would replace the wrapper. The wrapper captures this, so
// the outbox must outlive the client's events.
TMessageOutbox::TMessageOutbox(icq::TICQClient& client, bool queue, TLineSink sink)
    : FClient(client), FQueue(queue), FSink(std::move(sink)) {
  FClient.OnLogin = [this, before = FClient.OnLogin] {
    if (before) before();
    SignedOn();
  };
}

void TMessageOutbox::Send(uint32_t uin, std::function<void()> sendNow) {
  // While signed on the message goes at once and no event line is written.
  if (FClient.LoggedIn()) {
    sendNow();
    return;
  }
  if (!FQueue) {
    Refuse(uin, "not signed on");
    return;
  }
  // The cap is checked before an Id is taken, so refused messages consume no Id. Ids start at 1
  // and are never reused, even after DropAll.
  if (FWaiting.size() >= kMaxWaiting) {
    Refuse(uin, "too many messages waiting");
    return;
  }
  const uint64_t id = FNextId++;
  FWaiting.push_back({id, uin, std::move(sendNow)});
  nlohmann::ordered_json line = {
      {"event", "MessageQueued"}, {"Id", id}, {"UIN", uin}, {"Waiting", FWaiting.size()}};
  FSink(line.dump());
}

// In order; a session that ends while they go keeps the rest waiting.
void TMessageOutbox::SignedOn() {
  // LoggedIn is rechecked before each message because SendNow may end the session, and whatever is
  // left keeps waiting for the next sign-on. Each message is removed before its SendNow runs, so
  // it is never sent twice.
  while (!FWaiting.empty() && FClient.LoggedIn()) {
    TWaiting message = std::move(FWaiting.front());
    FWaiting.pop_front();
    message.SendNow();
    nlohmann::ordered_json line = {
        {"event", "QueuedMessageSent"}, {"Id", message.Id}, {"UIN", message.UIN}};
    FSink(line.dump());
  }
}

// Each waiting message gets one MessageDropped line. On an empty queue nothing is written.
void TMessageOutbox::DropAll(const std::string& reason) {
  while (!FWaiting.empty()) {
    const TWaiting message = std::move(FWaiting.front());
    FWaiting.pop_front();
    nlohmann::ordered_json line = {
        {"event", "MessageDropped"}, {"Id", message.Id}, {"UIN", message.UIN}, {"Reason", reason}};
    FSink(line.dump());
  }
}

void TMessageOutbox::Refuse(uint32_t uin, const char* reason) {
  // A refused message has no Id, since it never entered the queue.
  nlohmann::ordered_json line = {{"event", "MessageRefused"}, {"UIN", uin}, {"Reason", reason}};
  FSink(line.dump());
}

}  // namespace velmo::cli
