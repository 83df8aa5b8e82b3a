// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/client/StoredListModel.h"

#include <algorithm>
#include <set>

namespace icq {

namespace {

bool IsGroup(const TSsiItem& item) { return item.ItemType == SSI_GROUP; }
// The master group is the group item with GroupID 0; its Members hold the ids of the other groups,
// in order.
bool IsMaster(const TSsiItem& item) { return IsGroup(item) && item.GroupID == 0; }

// Returns the first item of Type with exactly Name; the master is never matched, so a group search
// cannot return it even when names agree.
const TSsiItem* FindItem(const TSsiList& list, uint16_t type, const std::string& name) {
  for (const TSsiItem& item : list.Items)
    if (item.ItemType == type && item.Name == name && !IsMaster(item)) return &item;
  return nullptr;
}

// Unlike FindItem this finds the master too, for id 0.
const TSsiItem* FindGroupById(const TSsiList& list, uint16_t id) {
  for (const TSsiItem& item : list.Items)
    if (IsGroup(item) && item.GroupID == id) return &item;
  return nullptr;
}

// The master group; an empty one when the list has none yet.
TSsiItem Master(const TSsiList& list) {
  // A copy is returned, so callers edit it without touching the list.
  if (const TSsiItem* master = FindGroupById(list, 0)) return *master;
  TSsiItem master;
  master.ItemType = SSI_GROUP;
  master.HasMembers = true;
  return master;
}

// Where a contact goes when no group is named: the first group of the
// master's order, else the first group at all.
const TSsiItem* DefaultGroup(const TSsiList& list) {
  if (const TSsiItem* master = FindGroupById(list, 0))
    for (const uint16_t id : master->Members)
      if (const TSsiItem* group = FindGroupById(list, id)) return group;
  for (const TSsiItem& item : list.Items)
    if (IsGroup(item) && item.GroupID != 0) return &item;
  return nullptr;
}

// The lowest id no item of the kind uses: group ids among groups, item ids
// among all other items (unique over the list, whatever the group).
uint16_t FreeId(const TSsiList& list, bool group) {
  std::set<uint16_t> used;
  // Groups are keyed by GroupID and every other item by ItemID, so a contact and a group may share
  // a number.
  for (const TSsiItem& item : list.Items)
    if (IsGroup(item) == group) used.insert(group ? item.GroupID : item.ItemID);
  // Ids start at 1, so 0 is never handed out; with used ids {1, 2, 4} the result is 3.
  uint16_t id = 1;
  while (used.count(id) && id < 0x7FFF) ++id;
  return id;
}

// Taking the group by value makes the result a new item for a step. Removing every copy of Id
// before appending keeps it listed at most once, and an added id that was already present moves to
// the end.
TSsiItem WithMember(TSsiItem group, uint16_t id, bool add) {
  group.HasMembers = true;
  auto& members = group.Members;
  members.erase(std::remove(members.begin(), members.end(), id), members.end());
  if (add) members.push_back(id);
  return group;
}

// Result stays LR_OK and Code 0 until a refusal or the server's answer sets them.
TListEditResult Report(TListEdit edit, std::string uin, std::string name, std::string group) {
  TListEditResult report;
  report.Edit = edit;
  report.UIN = std::move(uin);
  report.Name = std::move(name);
  report.Group = std::move(group);
  return report;
}

// The plan has no steps, and the refusal is kept both in the report and in Refused.
TSsiPlan Refuse(TListEditResult report, TListResult result) {
  TSsiPlan plan;
  plan.Report = std::move(report);
  plan.Report.Result = result;
  plan.Refused = result;
  return plan;
}

// Members start empty; callers fill them.
TSsiItem NewGroup(const TSsiList& list, const std::string& name) {
  TSsiItem group;
  group.Name = name;
  group.GroupID = FreeId(list, true);
  group.ItemType = SSI_GROUP;
  group.HasMembers = true;
  return group;
}

// An unknown id, or no group at all, gives an empty name.
std::string GroupName(const TSsiList& list, uint16_t id) {
  const TSsiItem* group = FindGroupById(list, id);
  return group ? group->Name : std::string();
}

// Adds Contact to a group (made by the plan when missing): the contact, the
// group's member list, and the master group's for a new group.
void AddToGroup(TSsiPlan& plan, const TSsiList& list, TSsiItem contact, const TSsiItem* group,
                const std::string& newGroupName) {
  // For an existing group the contact is added first and then the group's member list gains its
  // id. PrimaryStep is set from the current size, so it stays right when earlier steps, as in a
  // move, are already there.
  if (group) {
    contact.GroupID = group->GroupID;
    plan.Steps.push_back({snac::CLI_ADDBUDDY, {contact}});
    plan.PrimaryStep = plan.Steps.size() - 1;
    plan.Steps.push_back({snac::CLI_UPDATEGROUP, {WithMember(*group, contact.ItemID, true)}});
    return;
  }
  TSsiItem created = NewGroup(list, newGroupName);
  contact.GroupID = created.GroupID;
  // The new group carries the contact's id from its creation, so it needs no later update. It is
  // sent before the contact, and the master then gains the group's id.
  created.Members = {contact.ItemID};
  plan.Steps.push_back({snac::CLI_ADDBUDDY, {created}});
  plan.Steps.push_back({snac::CLI_ADDBUDDY, {contact}});
  plan.PrimaryStep = plan.Steps.size() - 1;
  plan.Steps.push_back({snac::CLI_UPDATEGROUP, {WithMember(Master(list), created.GroupID, true)}});
}

}  // namespace

const TSsiItem* FindContact(const TSsiList& list, uint32_t uin) {
  return FindItem(list, SSI_CONTACT, std::to_string(uin));
}

// AwaitingAuth lets a contact already in the list be added again; otherwise an existing one is
// refused and reported with its current group.
TSsiPlan PlanAddContact(const TSsiList& list, uint32_t uin, const std::string& nick,
                        const std::string& groupName, bool awaitingAuth, uint16_t itemId) {
  TListEditResult report =
      Report(awaitingAuth ? LE_ADD_AWAITING_AUTH : LE_ADD_CONTACT, std::to_string(uin), nick, {});
  const TSsiItem* existing = FindContact(list, uin);
  if (existing && !awaitingAuth) {
    report.Group = GroupName(list, existing->GroupID);
    return Refuse(report, LR_ALREADY_EXISTS);
  }
  // With no group named, the default group is used; if none exists, or the named one is missing, a
  // group is created under the given name, or under kDefaultGroupName when the name is empty.
  const TSsiItem* group =
      groupName.empty() ? DefaultGroup(list) : FindItem(list, SSI_GROUP, groupName);
  const std::string newGroupName = groupName.empty() ? kDefaultGroupName : groupName;
  // The report names the group even when it is created only by this plan.
  report.Group = group ? group->Name : newGroupName;
  TSsiPlan plan;
  plan.Report = report;
  plan.AllowAuth = awaitingAuth;
  TSsiItem contact;
  contact.Name = report.UIN;
  // The id is chosen in this order: the existing contact's, then the caller's nonzero ItemID, then
  // a free one.
  contact.ItemID = existing ? existing->ItemID : itemId ? itemId : FreeId(list, false);
  contact.ItemType = SSI_CONTACT;
  contact.Nick = nick;
  contact.AwaitingAuth = awaitingAuth;
  AddToGroup(plan, list, std::move(contact), group, newGroupName);
  return plan;
}

// The delete is step 0 and so the primary step. The member update is sent only when the contact's
// group is found.
TSsiPlan PlanRemoveContact(const TSsiList& list, uint32_t uin) {
  TListEditResult report = Report(LE_REMOVE_CONTACT, std::to_string(uin), {}, {});
  const TSsiItem* contact = FindContact(list, uin);
  if (!contact) return Refuse(report, LR_NOT_FOUND);
  report.Name = contact->Nick;
  report.Group = GroupName(list, contact->GroupID);
  TSsiPlan plan;
  plan.Report = report;
  plan.Steps.push_back({snac::CLI_DELETEBUDDY, {*contact}});
  if (const TSsiItem* group = FindGroupById(list, contact->GroupID))
    plan.Steps.push_back({snac::CLI_UPDATEGROUP, {WithMember(*group, contact->ItemID, false)}});
  return plan;
}

// A nick change is sent as CLI_UPDATEGROUP carrying the whole contact item, so its other fields
// stay as they are.
TSsiPlan PlanRenameContact(const TSsiList& list, uint32_t uin, const std::string& nick) {
  TListEditResult report = Report(LE_RENAME_CONTACT, std::to_string(uin), nick, {});
  const TSsiItem* contact = FindContact(list, uin);
  if (!contact) return Refuse(report, LR_NOT_FOUND);
  report.Group = GroupName(list, contact->GroupID);
  TSsiItem renamed = *contact;
  renamed.Nick = nick;
  TSsiPlan plan;
  plan.Report = report;
  plan.Steps.push_back({snac::CLI_UPDATEGROUP, {renamed}});
  return plan;
}

// A contact changes group as servers allow it: removed from the old group
// and added to the new one under a new item id.
TSsiPlan PlanMoveContact(const TSsiList& list, uint32_t uin, const std::string& groupName) {
  TListEditResult report = Report(LE_MOVE_CONTACT, std::to_string(uin), {}, groupName);
  const TSsiItem* contact = FindContact(list, uin);
  // Checks run in order: an unknown contact, then an empty group name, then a move to the
  // contact's own group.
  if (!contact) return Refuse(report, LR_NOT_FOUND);
  report.Name = contact->Nick;
  if (groupName.empty()) return Refuse(report, LR_INVALID);
  const TSsiItem* group = FindItem(list, SSI_GROUP, groupName);
  // A group name that is not found leaves group null, and AddToGroup then creates a group of that
  // name.
  if (group && group->GroupID == contact->GroupID) return Refuse(report, LR_ALREADY_EXISTS);
  TSsiPlan plan;
  plan.Report = report;
  plan.Steps.push_back({snac::CLI_DELETEBUDDY, {*contact}});
  if (const TSsiItem* old = FindGroupById(list, contact->GroupID))
    plan.Steps.push_back({snac::CLI_UPDATEGROUP, {WithMember(*old, contact->ItemID, false)}});
  TSsiItem moved = *contact;
  // The free id is sought while the old contact is still in the list, so it always differs from
  // the old id.
  moved.ItemID = FreeId(list, false);
  AddToGroup(plan, list, std::move(moved), group, groupName);
  return plan;
}

// The group add is step 0 and the primary step; the master then gains the new group's id at the
// end of its order.
TSsiPlan PlanAddGroup(const TSsiList& list, const std::string& name) {
  TListEditResult report = Report(LE_ADD_GROUP, {}, name, name);
  if (name.empty()) return Refuse(report, LR_INVALID);
  if (FindItem(list, SSI_GROUP, name)) return Refuse(report, LR_ALREADY_EXISTS);
  const TSsiItem group = NewGroup(list, name);
  TSsiPlan plan;
  plan.Report = report;
  plan.Steps.push_back({snac::CLI_ADDBUDDY, {group}});
  plan.Steps.push_back({snac::CLI_UPDATEGROUP, {WithMember(Master(list), group.GroupID, true)}});
  return plan;
}

// Renaming a group to its own name is refused as LR_ALREADY_EXISTS, since FindItem finds the group
// itself.
TSsiPlan PlanRenameGroup(const TSsiList& list, const std::string& name,
                         const std::string& newName) {
  TListEditResult report = Report(LE_RENAME_GROUP, {}, newName, name);
  const TSsiItem* group = FindItem(list, SSI_GROUP, name);
  if (!group) return Refuse(report, LR_NOT_FOUND);
  if (newName.empty()) return Refuse(report, LR_INVALID);
  if (FindItem(list, SSI_GROUP, newName)) return Refuse(report, LR_ALREADY_EXISTS);
  TSsiItem renamed = *group;
  renamed.Name = newName;
  TSsiPlan plan;
  plan.Report = report;
  plan.Steps.push_back({snac::CLI_UPDATEGROUP, {renamed}});
  return plan;
}

// One packet deletes the group's contacts and then the group, and PrimaryItem points at the group
// inside it. Only SSI_CONTACT items are taken along, and the group's own member list is not
// updated because the group goes.
TSsiPlan PlanRemoveGroup(const TSsiList& list, const std::string& name) {
  TListEditResult report = Report(LE_REMOVE_GROUP, {}, name, name);
  const TSsiItem* group = FindItem(list, SSI_GROUP, name);
  if (!group) return Refuse(report, LR_NOT_FOUND);
  TSsiPlan plan;
  plan.Report = report;
  TSsiStep removal{snac::CLI_DELETEBUDDY, {}};
  for (const TSsiItem& item : list.Items)
    if (item.ItemType == SSI_CONTACT && item.GroupID == group->GroupID)
      removal.Items.push_back(item);
  removal.Items.push_back(*group);
  plan.PrimaryItem = removal.Items.size() - 1;
  plan.Steps.push_back(std::move(removal));
  plan.Steps.push_back({snac::CLI_UPDATEGROUP, {WithMember(Master(list), group->GroupID, false)}});
  return plan;
}

// Any type other than SSI_VISIBLE is reported as an invisible-list edit. Entries belong to no
// group, so no member list is updated.
TSsiPlan PlanListEntry(const TSsiList& list, TSsiItemType type, uint32_t uin, bool add) {
  const bool visible = type == SSI_VISIBLE;
  const TListEdit edit = add ? (visible ? LE_ADD_VISIBLE : LE_ADD_INVISIBLE)
                             : (visible ? LE_REMOVE_VISIBLE : LE_REMOVE_INVISIBLE);
  TListEditResult report = Report(edit, std::to_string(uin), {}, {});
  const TSsiItem* entry = FindItem(list, type, report.UIN);
  if (add && entry) return Refuse(report, LR_ALREADY_EXISTS);
  if (!add && !entry) return Refuse(report, LR_NOT_FOUND);
  TSsiPlan plan;
  plan.Report = report;
  if (add) {
    TSsiItem item;
    item.Name = report.UIN;
    item.ItemID = FreeId(list, false);
    item.ItemType = type;
    plan.Steps.push_back({snac::CLI_ADDBUDDY, {item}});
  } else {
    plan.Steps.push_back({snac::CLI_DELETEBUDDY, {*entry}});
  }
  return plan;
}

// Results are matched to Items by position; an item with no result, or a nonzero one, leaves the
// copy unchanged.
void ApplyStep(TSsiList& list, const TSsiStep& step, const std::vector<uint16_t>& results) {
  for (size_t i = 0; i < step.Items.size(); ++i) {
    if (i >= results.size() || results[i] != 0) continue;
    const TSsiItem& item = step.Items[i];
    // Items are identified by the triple of type, GroupID and ItemID, not by name.
    const auto same = [&](const TSsiItem& other) {
      return other.ItemType == item.ItemType && other.GroupID == item.GroupID &&
             other.ItemID == item.ItemID;
    };
    const auto found = std::find_if(list.Items.begin(), list.Items.end(), same);
    // A delete removes only the first match. An add or update replaces a match, or appends the
    // item when none exists.
    if (step.Op == snac::CLI_DELETEBUDDY) {
      if (found != list.Items.end()) list.Items.erase(found);
    } else if (found != list.Items.end()) {
      *found = item;
    } else {
      list.Items.push_back(item);
    }
  }
}

// Items are reported in list order; the master group is left out of Groups, and items of other
// types are dropped.
TServerRoster RosterView(const TSsiList& list, bool upToDate) {
  TServerRoster roster;
  roster.Changed = list.Changed;
  roster.UpToDate = upToDate;
  for (const TSsiItem& item : list.Items) {
    switch (item.ItemType) {
      case SSI_GROUP:
        if (item.GroupID != 0) roster.Groups.push_back({item.Name, item.GroupID});
        break;
      case SSI_CONTACT:
        // The group's name is looked up per contact and is empty when its GroupID names no group.
        roster.Contacts.push_back({.UIN = item.Name,
                                   .Nick = item.Nick,
                                   .Group = GroupName(list, item.GroupID),
                                   .AwaitingAuth = item.AwaitingAuth,
                                   .SMSNumber = item.SMSNumber,
                                   .Comment = item.Comment,
                                   .GroupID = item.GroupID,
                                   .ItemID = item.ItemID});
        break;
      case SSI_VISIBLE: roster.Visible.push_back(item.Name); break;
      case SSI_INVISIBLE: roster.Invisible.push_back(item.Name); break;
      case SSI_IGNORE: roster.Ignored.push_back(item.Name); break;
      default: break;
    }
  }
  return roster;
}

// Any code other than those listed gives LR_OTHER; 0 is success, the same value ApplyStep checks
// for.
TListResult ListResultOfCode(uint16_t code) {
  switch (code) {
    case 0x00: return LR_OK;
    case 0x02: return LR_NOT_FOUND;
    case 0x03: return LR_ALREADY_EXISTS;
    case 0x0A: return LR_INVALID;
    case 0x0C: return LR_LIMIT;
    case 0x0D: return LR_NOT_ICQ;
    case 0x0E: return LR_AUTH_REQUIRED;
    default: return LR_OTHER;
  }
}

}  // namespace icq
