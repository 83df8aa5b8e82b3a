// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edits of the server-stored list worked out on the client's copy: which
// items go to the server in which packets (the group's member list updated
// with every contact it gains or loses, the master group with every group),
// and how the copy changes once the server has taken them. No sockets here.

#include <cstdint>
#include <string>
#include <vector>

#include "icq/client/StoredListTypes.h"
#include "icq/core/SnacIds.h"
#include "icq/packets/StoredListItem.h"

namespace icq {

// One packet of an edit: CLI_ADDBUDDY, CLI_UPDATEGROUP or CLI_DELETEBUDDY.
struct TSsiStep {
  TSnacId Op;
  std::vector<TSsiItem> Items;
};

// An edit: its packets in order, and which item's result is the edit's.
// Refused other than LR_OK: found wanting before anything was sent.
struct TSsiPlan {
  TListEditResult Report;
  bool AllowAuth = false;
  std::vector<TSsiStep> Steps;
  size_t PrimaryStep = 0;
  size_t PrimaryItem = 0;
  TListResult Refused = LR_OK;
};

// The group new contacts go to when none is named.
inline constexpr const char* kDefaultGroupName = "General";

const TSsiItem* FindContact(const TSsiList& List, uint32_t UIN);

// ItemID: the id to use, 0 for a free one (a contact added again keeps
// the id its group's member list already names).
TSsiPlan PlanAddContact(const TSsiList& List, uint32_t UIN, const std::string& Nick,
                        const std::string& Group, bool AwaitingAuth, uint16_t ItemID = 0);
TSsiPlan PlanRemoveContact(const TSsiList& List, uint32_t UIN);
TSsiPlan PlanRenameContact(const TSsiList& List, uint32_t UIN, const std::string& Nick);
TSsiPlan PlanMoveContact(const TSsiList& List, uint32_t UIN, const std::string& Group);
TSsiPlan PlanAddGroup(const TSsiList& List, const std::string& Name);
TSsiPlan PlanRenameGroup(const TSsiList& List, const std::string& Name, const std::string& NewName);
// A group goes with the contacts in it.
TSsiPlan PlanRemoveGroup(const TSsiList& List, const std::string& Name);
// An entry of the visible (SSI_VISIBLE) or invisible (SSI_INVISIBLE) list.
TSsiPlan PlanListEntry(const TSsiList& List, TSsiItemType Type, uint32_t UIN, bool Add);

// The items of Step that the server took (result 0) change the copy.
void ApplyStep(TSsiList& List, const TSsiStep& Step, const std::vector<uint16_t>& Results);

// The copy as named groups and contacts.
TServerRoster RosterView(const TSsiList& List, bool UpToDate);

}  // namespace icq
