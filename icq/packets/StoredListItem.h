// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of the server-stored list (family 0x0013) as it travels: the
// same record is read from the server's list, kept by the client between
// sessions and written back in edits, so a TLV this client does not know
// goes back to the server as it came.

#include <cstdint>
#include <string>
#include <vector>

namespace icq {

enum TSsiItemType : uint16_t {
  SSI_CONTACT = 0x0000,
  SSI_GROUP = 0x0001,
  SSI_VISIBLE = 0x0002,
  SSI_INVISIBLE = 0x0003,
  SSI_PRIVACY = 0x0004,
  SSI_IGNORE = 0x000E,
};

namespace ssitlv {
inline constexpr uint16_t kAwaitingAuth = 0x0066;
inline constexpr uint16_t kMembers = 0x00C8;  // group ids (master group) or item ids (a group)
inline constexpr uint16_t kPrivacy = 0x00CA;
inline constexpr uint16_t kNick = 0x0131;
inline constexpr uint16_t kSmsNumber = 0x013A;
inline constexpr uint16_t kComment = 0x013C;
}  // namespace ssitlv

struct TSsiTlv {
  uint16_t Type = 0;
  std::string Value;
  friend bool operator==(const TSsiTlv&, const TSsiTlv&) = default;
};

struct TSsiItem {
  std::string Name;  // UTF-8: a UIN for contacts and list entries, the title of a group
  uint16_t GroupID = 0;
  uint16_t ItemID = 0;
  uint16_t ItemType = SSI_CONTACT;
  // Known TLVs by name; OtherTlvs keeps the rest in their order.
  std::string Nick;
  std::string SMSNumber;
  std::string Comment;
  bool AwaitingAuth = false;
  std::vector<uint16_t> Members;  // TLV 0x00C8 of a group
  bool HasMembers = false;        // the item carries TLV 0x00C8 (possibly empty)
  int Privacy = -1;               // TLV 0x00CA, -1 when absent
  std::vector<TSsiTlv> OtherTlvs;
  friend bool operator==(const TSsiItem&, const TSsiItem&) = default;
};

template <class TVisitor>
void ForEachField(const TSsiItem& r, TVisitor&& v) {
  v("Name", r.Name);
  v("GroupID", r.GroupID);
  v("ItemID", r.ItemID);
  v("ItemType", r.ItemType);
  v("Nick", r.Nick);
  v("SMSNumber", r.SMSNumber);
  v("Comment", r.Comment);
  v("AwaitingAuth", r.AwaitingAuth);
  v("Members", r.Members);
}

// The stored list as the client last had it: whose it is, the server's time
// of its last change and every item. Changed and the item count are what
// the up-to-date check at sign-on sends.
struct TSsiList {
  uint32_t UIN = 0;
  uint32_t Changed = 0;
  std::vector<TSsiItem> Items;
  friend bool operator==(const TSsiList&, const TSsiList&) = default;
};

}  // namespace icq
