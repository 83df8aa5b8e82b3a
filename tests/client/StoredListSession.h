// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client against the loopback server with stored lists on, recording the
// stored-list, typing and presence events as EventText lines.

#include "tests/client/ClientHarness.h"
#include "tests/client/EventText.h"

#include <set>

namespace clienttest {

using oscartest::StoredItem;

inline StoredItem Group(std::string name, uint16_t id, std::vector<uint16_t> members) {
  oscartest::ByteWriter c8;
  for (const uint16_t m : members) c8.be16(m);
  return {std::move(name), id, 0, 1, oscartest::tlv(0x00C8, c8.take())};
}

inline StoredItem Contact(std::string uin, uint16_t group, uint16_t id, std::string nick,
                          bool awaitingAuth = false) {
  oscartest::ByteWriter tlvs;
  if (!nick.empty()) tlvs.bytes(oscartest::tlvText(0x0131, nick));
  if (awaitingAuth) tlvs.bytes(oscartest::tlv(0x0066, {}));
  return {std::move(uin), group, id, 0, tlvs.take()};
}

inline StoredItem Entry(std::string uin, uint16_t type, uint16_t id) {
  return {std::move(uin), 0, id, type, {}};
}

class StoredListSession : public ::testing::Test {
 protected:
  static constexpr uint32_t kOwnUin = 123456;

  void SetUp() override {
    server.setStoredLists(true);
    h.UseServer(server);
    static const std::set<std::string> kRecorded = {"OnServerList", "OnServerListEdit", "OnTyping",
                                                    "OnStatusChange", "OnUserOffline"};
    icq::ForEachEvent(h.Client, [&](const char* name, auto& event, const auto& names) {
      using TEvent = std::remove_reference_t<decltype(event)>;
      if constexpr (!icq::kAsksHandler<TEvent>) {
        if (!kRecorded.count(name)) return;
        event = [this, name, names](const auto&... args) {
          h.Events.push_back(EventText(name, names, args...));
        };
      }
    });
    h.Client.OnServerList = [this](const icq::TServerRoster& roster) {
      Rosters.push_back(roster);
      h.Events.push_back(std::string("OnServerList UpToDate=") +
                         (roster.UpToDate ? "true" : "false"));
    };
  }

  // The seeded list of kOwnUin: group Friends (1) with Ann (1001, item 7)
  // and Bob (1002, item 8, waiting for authorisation), 2001 visible, 2002
  // invisible, and a privacy item the client keeps but does not show.
  void SeedList() {
    server.storeItem(kOwnUin, Group("", 0, {1}));
    server.storeItem(kOwnUin, Group("Friends", 1, {7, 8}));
    server.storeItem(kOwnUin, Contact("1001", 1, 7, "Ann"));
    server.storeItem(kOwnUin, Contact("1002", 1, 8, "Bob", true));
    server.storeItem(kOwnUin, Entry("2001", 2, 20));
    server.storeItem(kOwnUin, Entry("2002", 3, 21));
    server.storeItem(kOwnUin, {"", 0, 30, 4, oscartest::tlv(0x00CA, {1})});
  }

  void SignOn() {
    h.Events.clear();
    h.Client.Login(icq::S_ONLINE, false);
    ASSERT_TRUE(h.WaitForEvent("OnLogin"));
    h.Settle(50ms);
  }

  void SignOff() {
    h.Client.LogOff();
    h.Settle(50ms);
  }

  // Waits for the Count-th OnServerListEdit and returns the edits so far.
  std::vector<std::string> Edits(size_t count) {
    h.WaitFor([&] { return EditLines().size() >= count; }, 5s);
    h.Settle(50ms);
    return EditLines();
  }
  std::vector<std::string> EditLines() const {
    std::vector<std::string> edits;
    for (const auto& e : h.Events)
      if (e.rfind("OnServerListEdit", 0) == 0) edits.push_back(e);
    return edits;
  }

  // The server's copy: one line per item, "type/group/item name".
  std::vector<std::string> ServerItems() const {
    std::vector<std::string> items;
    for (const auto& i : server.storedList(kOwnUin))
      items.push_back(std::to_string(i.type) + "/" + std::to_string(i.groupId) + "/" +
                      std::to_string(i.itemId) + " " + i.name + " " + oscartest::toHex(i.tlvs));
    return items;
  }

  OscarTestServer server;
  TClientHarness h;
  std::vector<icq::TServerRoster> Rosters;
};

}  // namespace clienttest
