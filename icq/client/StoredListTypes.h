// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the client reports about the server-stored list: the whole list as
// named contacts and groups (OnServerList), and the result of each edit
// (OnServerListEdit).

#include <cstdint>
#include <string>
#include <vector>

#include "icq/packets/StoredListItem.h"

namespace icq {

// An edit's result as the server gave it (or as the client found it before
// sending anything).
enum TListResult {
  LR_OK,
  LR_NOT_FOUND,
  LR_ALREADY_EXISTS,
  LR_INVALID,
  LR_LIMIT,
  LR_NOT_ICQ,  // an ICQ contact in a list that takes none
  LR_AUTH_REQUIRED,
  LR_OTHER,  // a code this client does not know (Code has it)
};

// The wire code of a result, and the result of a code.
TListResult ListResultOfCode(uint16_t Code);

enum TListEdit {
  LE_ADD_CONTACT,
  LE_ADD_AWAITING_AUTH,  // added again, waiting for authorisation
  LE_RENAME_CONTACT,
  LE_MOVE_CONTACT,
  LE_REMOVE_CONTACT,
  LE_ADD_GROUP,
  LE_RENAME_GROUP,
  LE_REMOVE_GROUP,
  LE_ADD_VISIBLE,
  LE_REMOVE_VISIBLE,
  LE_ADD_INVISIBLE,
  LE_REMOVE_INVISIBLE,
};

// OnServerListEdit: one edit done or refused.
struct TListEditResult {
  TListEdit Edit = LE_ADD_CONTACT;
  std::string UIN;    // empty for a group edit
  std::string Name;   // the nick, or the group's name (the new one for a rename)
  std::string Group;  // the contact's group (the new one for a move)
  TListResult Result = LR_OK;
  uint16_t Code = 0;  // the server's code; 0 for a refusal found before sending
};

template <class TVisitor>
void ForEachField(const TListEditResult& r, TVisitor&& v) {
  v("Edit", r.Edit);
  v("UIN", r.UIN);
  v("Name", r.Name);
  v("Group", r.Group);
  v("Result", r.Result);
  v("Code", r.Code);
}

struct TRosterGroup {
  std::string Name;
  uint16_t GroupID = 0;
};

template <class TVisitor>
void ForEachField(const TRosterGroup& r, TVisitor&& v) {
  v("Name", r.Name);
  v("GroupID", r.GroupID);
}

struct TRosterContact {
  std::string UIN;
  std::string Nick;
  std::string Group;  // its group's name
  bool AwaitingAuth = false;
  std::string SMSNumber;
  std::string Comment;
  uint16_t GroupID = 0;
  uint16_t ItemID = 0;
};

template <class TVisitor>
void ForEachField(const TRosterContact& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("Nick", r.Nick);
  v("Group", r.Group);
  v("AwaitingAuth", r.AwaitingAuth);
  v("SMSNumber", r.SMSNumber);
  v("Comment", r.Comment);
  v("GroupID", r.GroupID);
  v("ItemID", r.ItemID);
}

// OnServerList: the whole stored list. UpToDate: the server found the
// client's copy current and sent nothing; the list is that copy.
struct TServerRoster {
  uint32_t Changed = 0;
  bool UpToDate = false;
  std::vector<TRosterGroup> Groups;
  std::vector<TRosterContact> Contacts;
  std::vector<std::string> Visible;
  std::vector<std::string> Invisible;
  std::vector<std::string> Ignored;
};

template <class TVisitor>
void ForEachField(const TServerRoster& r, TVisitor&& v) {
  v("Changed", r.Changed);
  v("UpToDate", r.UpToDate);
  v("Groups", r.Groups);
  v("Contacts", r.Contacts);
  v("Visible", r.Visible);
  v("Invisible", r.Invisible);
  v("Ignored", r.Ignored);
}

}  // namespace icq
