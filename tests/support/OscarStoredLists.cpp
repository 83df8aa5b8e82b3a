// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OscarStoredLists.h"

#include <algorithm>

namespace oscartest {

namespace {

namespace snac = icq::snac;

// Item type values, compared against StoredItem::type.
constexpr std::uint16_t kContact = 0;
constexpr std::uint16_t kGroup = 1;
constexpr std::uint16_t kAwaitingAuthTlv = 0x0066;
constexpr std::string_view kCookiePrefix = "uin:";

// Per-item result codes; edit() writes one for each item into the SRV_UPDATEACK body.
constexpr std::uint16_t kDone = 0x00;
constexpr std::uint16_t kNotFound = 0x02;
constexpr std::uint16_t kAlreadyThere = 0x03;
constexpr std::uint16_t kInvalid = 0x0A;
constexpr std::uint16_t kLimit = 0x0C;
constexpr std::uint16_t kAuthRequired = 0x0E;

bool sameSnac(const ClientFrame& frame, icq::TSnacId id) {
  return frame.isSnac() && frame.snacId() == id;
}

// Accepts 1 to 10 ASCII digits only, so "" and an 11-digit name are both rejected.
bool isUin(const std::string& name) {
  return !name.empty() && name.size() <= 10 &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Name and TLV block are each prefixed by their 16-bit length, with group id, item id and type
// between them.
Bytes itemBytes(const StoredItem& item) {
  ByteWriter w;
  w.be16(item.name.size()).text(item.name).be16(item.groupId).be16(item.itemId).be16(item.type);
  w.be16(item.tlvs.size()).bytes(item.tlvs);
  return w.take();
}

// userOffline below uses the same layout, with 0 in place of the 1 and no status TLV.
Bytes userOnline(const std::string& uin, std::uint32_t status) {
  ByteWriter w;
  w.u8(uin.size()).text(uin).be16(0).be16(1).bytes(tlvU32(6, status));
  return w.take();
}

Bytes userOffline(const std::string& uin) {
  ByteWriter w;
  w.u8(uin.size()).text(uin).be16(0).be16(0);
  return w.take();
}

}  // namespace

// handle() recognises this prefix in the sign-on cookie and takes the rest as the session's UIN.
Bytes storedListCookie(std::string_view uin) {
  ByteWriter w;
  w.text(kCookiePrefix).text(uin);
  return w.take();
}

// Lists are keyed by the decimal UIN text, the same key a session's uin uses.
void StoredLists::store(std::uint32_t uin, StoredItem item) {
  List& list = FLists[std::to_string(uin)];
  list.items.push_back(std::move(item));
  touch(list);
}

std::vector<StoredItem> StoredLists::list(std::uint32_t uin) const {
  const auto found = FLists.find(std::to_string(uin));
  return found == FLists.end() ? std::vector<StoredItem>{} : found->second.items;
}

std::uint32_t StoredLists::changed(std::uint32_t uin) const {
  const auto found = FLists.find(std::to_string(uin));
  return found == FLists.end() ? 0 : found->second.changed;
}

// FClock only grows, so every change gives the list a new, larger stamp; the first touch gives
// 0x5F000001, and a UIN never touched reports 0.
void StoredLists::touch(List& list) { list.changed = ++FClock; }

// FSessions[id] creates a session for any connection on its first frame, so every later lookup
// finds one.
bool StoredLists::handle(int id, const ClientFrame& frame, std::vector<Outgoing>& out) {
  Session& session = FSessions[id];
  if (frame.channel() == 1) {
    const auto cookie = frame.signOnTlv(6);
    if (!cookie) return false;
    const std::string text = bytesText(*cookie);
    // A cookie without the prefix leaves uin empty, and that session then shares the list stored
    // under the empty key.
    if (text.rfind(kCookiePrefix, 0) == 0) session.uin = text.substr(kCookiePrefix.size());
    // This answer replaces the script's SRV_FAMILIES (true is returned) and adds family 0x0013 to
    // the list.
    out.push_back(
        {id,
         {ServerAction::snac(snac::SRV_FAMILIES, hexBytes("00 01 00 02 00 03 00 04 00 06 00 09 "
                                                          "00 0a 00 0b 00 13 00 15"))}});
    return true;
  }
  if (!frame.isSnac()) return false;
  const Bytes body = frame.snacData();
  // Status and ready changes return false, so the script still answers these frames after the
  // watchers are told.
  if (sameSnac(frame, snac::CLI_SETSTATUS)) {
    if (const auto status = findTlv(body, 0, 6)) session.status = ByteReader(*status).be32();
    if (session.ready) announce(session, true, out);
    return false;
  }
  if (sameSnac(frame, snac::CLI_READY)) {
    session.ready = true;
    announce(session, true, out);
    return false;
  }
  if (sameSnac(frame, snac::CLI_TYPING)) {
    ByteReader r(body);
    r.skip(8);
    const std::uint16_t channel = r.be16();
    const Bytes to = r.bytes(r.u8());
    const std::uint16_t state = r.be16();
    // The notice goes to the newest ready session of the recipient; with none it is dropped, yet
    // true still keeps the script from answering.
    const int target = sessionOf(bytesText(to));
    if (target) {
      ByteWriter w;
      w.bytes(Bytes(8, 0)).be16(channel).u8(session.uin.size()).text(session.uin).be16(state);
      out.push_back({target, {ServerAction::snac(snac::SRV_TYPING, w.take())}});
    }
    return true;
  }
  if (frame.snacId().Family != 0x0013) return false;

  // Looking the list up by uin creates an empty one (stamp 0) for a UIN never stored.
  List& list = FLists[session.uin];
  const icq::TSnacId id13 = frame.snacId();
  if (id13 == snac::CLI_REQUNKNOWN) {
    ByteWriter limits;
    for (std::uint16_t type = 0; type <= 14; ++type)
      limits.be16(type == kContact ? FContactLimit : type <= 3 ? 200 : 1);
    out.push_back(
        {id,
         {ServerAction::snac(snac::SRV_REPLYUNKNOWN, tlv(4, limits.take()), frame.requestId())}});
  } else if (id13 == snac::CLI_REQROSTER) {
    ByteReader r(body);
    const std::uint32_t time = r.be32();
    const std::uint16_t count = r.be16();
    // Up to date only when both stamp and count agree; for example, a new UIN with no list matches
    // a client sending 0 and 0.
    if (time == list.changed && count == list.items.size())
      out.push_back(
          {id,
           {ServerAction::snac(snac::SRV_REPLYROSTEROK, ByteWriter().be32(time).be16(count).take(),
                               frame.requestId())}});
    else
      sendList(id, list, out);
  } else if (id13 == snac::CLI_REQROSTER2) {
    sendList(id, list, out);
  } else if (id13 == snac::CLI_UNKNOWN1) {
    // active must be set before the loop, because watches() ignores inactive sessions.
    session.active = true;
    for (const auto& [otherId, other] : FSessions)
      if (otherId != id && other.ready && watches(session, other.uin))
        out.push_back(
            {id, {ServerAction::snac(snac::SRV_USERONLINE, userOnline(other.uin, other.status))}});
  } else if (id13 == snac::CLI_ADDSTART) {
    session.allowAuth = ByteReader(body).be32() == 0x00010000;
  } else if (id13 == snac::CLI_ADDEND) {
    session.allowAuth = false;
  } else if (id13 == snac::CLI_ADDBUDDY || id13 == snac::CLI_UPDATEGROUP ||
             id13 == snac::CLI_DELETEBUDDY) {
    // The answer goes before the presence changes the edit brings.
    std::vector<Outgoing> presence;
    const Bytes results = edit(id, session, id13.SubType, body, presence);
    out.push_back({id, {ServerAction::snac(snac::SRV_UPDATEACK, results, frame.requestId())}});
    out.insert(out.end(), presence.begin(), presence.end());
  } else {
    return false;  // authorisation requests and the rest: recorded only
  }
  return true;
}

void StoredLists::sendList(int id, const List& list, std::vector<Outgoing>& out) const {
  Actions actions;
  std::size_t sent = 0;
  do {
    // Chunks hold FChunkItems each, and only the last lacks flag 0x0001; with 2500 items and 1000
    // per chunk that gives 1000, 1000, 500. An empty list still sends one SNAC with zero items.
    const std::size_t count = std::min(FChunkItems, list.items.size() - sent);
    ByteWriter w;
    w.u8(0).be16(count);
    for (std::size_t i = sent; i < sent + count; ++i) w.bytes(itemBytes(list.items[i]));
    w.be32(list.changed);
    sent += count;
    const bool more = sent < list.items.size();
    actions.push_back(ServerAction::snac(snac::SRV_REPLYROSTER, w.take(), 0, more ? 0x0001 : 0));
  } while (sent < list.items.size());
  out.push_back({id, std::move(actions)});
}

Bytes StoredLists::edit(int id, Session& session, std::uint16_t op, const Bytes& body,
                        std::vector<Outgoing>& out) {
  List& list = FLists[session.uin];
  ByteReader r(body);
  ByteWriter results;
  // The smallest item, with empty name and TLVs, takes 10 bytes, so shorter leftovers are ignored;
  // each parsed item adds one result in order.
  while (r.remaining() >= 10) {
    StoredItem item;
    item.name = bytesText(r.bytes(r.be16()));
    item.groupId = r.be16();
    item.itemId = r.be16();
    item.type = r.be16();
    item.tlvs = r.bytes(r.be16());
    const std::uint16_t result = apply(session, list, op, item);
    results.be16(result);
    // Presence follows only a successful contact edit on an active session whose contact has a
    // ready session; an update sends none.
    if (result != kDone || item.type != kContact || !session.active) continue;
    const int contact = sessionOf(item.name);
    if (!contact) continue;
    const Session& other = FSessions[contact];
    if (op == snac::CLI_ADDBUDDY.SubType)
      out.push_back(
          {id, {ServerAction::snac(snac::SRV_USERONLINE, userOnline(other.uin, other.status))}});
    else if (op == snac::CLI_DELETEBUDDY.SubType)
      out.push_back({id, {ServerAction::snac(snac::SRV_USEROFFLINE, userOffline(other.uin))}});
  }
  return results.take();
}

std::uint16_t StoredLists::apply(Session& session, List& list, std::uint16_t op,
                                 const StoredItem& item) {
  // Items are identified by type, group id and item id; the name takes no part.
  const auto same = [&](const StoredItem& other) {
    return other.type == item.type && other.groupId == item.groupId && other.itemId == item.itemId;
  };
  const auto found = std::find_if(list.items.begin(), list.items.end(), same);
  // An update replaces the whole stored item, a delete removes it, and both need the item to
  // exist.
  if (op == snac::CLI_UPDATEGROUP.SubType || op == snac::CLI_DELETEBUDDY.SubType) {
    if (found == list.items.end()) return kNotFound;
    if (op == snac::CLI_UPDATEGROUP.SubType)
      *found = item;
    else
      list.items.erase(found);
    touch(list);
    return kDone;
  }
  if (found != list.items.end()) return kAlreadyThere;
  // Checks run in order, so at the limit a duplicate name gets kLimit, not kAlreadyThere.
  if (item.type == kContact) {
    if (!isUin(item.name)) return kInvalid;
    const bool groupExists = std::any_of(list.items.begin(), list.items.end(), [&](const auto& i) {
      // Group id 0 never counts as an existing group, so a contact there is always invalid.
      return i.type == kGroup && i.groupId == item.groupId && item.groupId != 0;
    });
    if (!groupExists) return kInvalid;
    const auto contacts = std::count_if(list.items.begin(), list.items.end(),
                                        [](const auto& i) { return i.type == kContact; });
    if (static_cast<std::size_t>(contacts) >= FContactLimit) return kLimit;
    for (const auto& i : list.items)
      if (i.type == kContact && i.name == item.name) return kAlreadyThere;
    const bool awaiting = findTlv(item.tlvs, 0, kAwaitingAuthTlv).has_value();
    // An auth-required UIN is added only if the item carries the awaiting TLV and the session is
    // between CLI_ADDSTART with the allowing value and CLI_ADDEND.
    if (FAuthRequired.count(item.name) && !(awaiting && session.allowAuth)) return kAuthRequired;
  } else if (item.type == kGroup) {
    // A second group with the same group id is refused whatever its item id; other types are added
    // unchecked.
    for (const auto& i : list.items)
      if (i.type == kGroup && i.groupId == item.groupId) return kAlreadyThere;
  }
  list.items.push_back(item);
  touch(list);
  return kDone;
}

bool StoredLists::watches(const Session& watcher, const std::string& uin) const {
  const auto found = FLists.find(watcher.uin);
  if (!watcher.active || found == FLists.end()) return false;
  return std::any_of(found->second.items.begin(), found->second.items.end(),
                     [&](const StoredItem& i) { return i.type == kContact && i.name == uin; });
}

void StoredLists::announce(const Session& who, bool online, std::vector<Outgoing>& out) const {
  for (const auto& [id, watcher] : FSessions) {
    // The session itself is skipped by address; another session of the same UIN is told like any
    // watcher.
    if (&watcher == &who || !watches(watcher, who.uin)) continue;
    out.push_back(
        {id,
         {online ? ServerAction::snac(snac::SRV_USERONLINE, userOnline(who.uin, who.status))
                 : ServerAction::snac(snac::SRV_USEROFFLINE, userOffline(who.uin))}});
  }
}

// Connection ids iterate in ascending order, so the highest ready id wins; 0 means no ready
// session has that UIN.
int StoredLists::sessionOf(const std::string& uin) const {
  int newest = 0;
  for (const auto& [id, session] : FSessions)
    if (session.ready && session.uin == uin) newest = id;
  return newest;
}

void StoredLists::closed(int id, std::vector<Outgoing>& out) {
  const auto found = FSessions.find(id);
  if (found == FSessions.end()) return;
  // The copy outlives the erase, which must come first, so that sessionOf no longer finds the
  // closing session and announce does not notify it.
  const Session gone = found->second;
  FSessions.erase(found);
  // Offline goes out only if the closing session was ready and no other ready session of that UIN
  // remains.
  if (gone.ready && !sessionOf(gone.uin)) announce(gone, false, out);
}

}  // namespace oscartest
