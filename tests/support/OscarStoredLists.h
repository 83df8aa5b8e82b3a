// SPDX-License-Identifier: GPL-3.0-or-later
// The loopback server's stored lists (family 0x0013), switched on with
// OscarTestServer::setStoredLists: one list per UIN kept across sign-ons,
// the up-to-date check, edits answered with result codes, presence only
// for the contacts in a session's stored list, and typing notices relayed
// between sessions. Written from the wire layout, not from the engine.
#pragma once

#include "tests/support/OscarScript.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace oscartest {

// One stored item; tlvs is its TLV block as the client sent it.
struct StoredItem {
  std::string name;
  std::uint16_t groupId = 0;
  std::uint16_t itemId = 0;
  std::uint16_t type = 0;
  Bytes tlvs;
};

// The cookie a login server gives UIN when stored lists are on, so that the
// messaging server knows whose session a connection is.
Bytes storedListCookie(std::string_view uin);

class StoredLists {
 public:
  struct Outgoing {
    int connectionId = 0;
    Actions actions;
  };

  // A frame of a messaging connection: true when it was the stored lists'
  // to answer (the script is then not asked). Out collects what to send.
  bool handle(int connectionId, const ClientFrame& frame, std::vector<Outgoing>& out);
  // A messaging connection closed: its contacts' watchers hear it went.
  void closed(int connectionId, std::vector<Outgoing>& out);

  void requireAuth(std::uint32_t uin) { FAuthRequired.insert(std::to_string(uin)); }
  void setContactLimit(std::uint16_t limit) { FContactLimit = limit; }
  void setChunkItems(std::size_t items) { FChunkItems = items ? items : 1; }
  void store(std::uint32_t uin, StoredItem item);
  std::vector<StoredItem> list(std::uint32_t uin) const;
  std::uint32_t changed(std::uint32_t uin) const;

 private:
  struct Session {
    std::string uin;
    bool active = false;
    bool ready = false;
    bool allowAuth = false;
    std::uint32_t status = 0;
  };
  struct List {
    std::uint32_t changed = 0;
    std::vector<StoredItem> items;
  };

  void sendList(int connectionId, const List& list, std::vector<Outgoing>& out) const;
  Bytes edit(int connectionId, Session& session, std::uint16_t op, const Bytes& body,
             std::vector<Outgoing>& out);
  std::uint16_t apply(Session& session, List& list, std::uint16_t op, const StoredItem& item);
  bool watches(const Session& watcher, const std::string& uin) const;
  void announce(const Session& who, bool online, std::vector<Outgoing>& out) const;
  int sessionOf(const std::string& uin) const;
  void touch(List& list);

  std::map<int, Session> FSessions;
  std::map<std::string, List> FLists;
  std::set<std::string> FAuthRequired;
  std::uint16_t FContactLimit = 500;
  std::size_t FChunkItems = 1000;
  std::uint32_t FClock = 0x5F000000;
};

}  // namespace oscartest
