// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: the own presence after login, the local contact list and the
// presence and list notices of other users.

#include "icq/client/ClientImpl.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/net/ErrorText.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/MessagePackets.h"
#include "icq/packets/incoming/PresenceParsers.h"

#include <algorithm>
#include <unordered_set>

namespace icq {

namespace {

// Item type of a group, matching the ItemType numbering of TSrvContactRec.
constexpr uint16_t kRosterGroup = 1;
constexpr size_t kShortStringMax = 255;

// Four bytes in network order as dotted decimal.
std::string DottedAddress(uint32_t networkOrderBE) {
  return std::to_string(networkOrderBE >> 24) + "." +
         std::to_string((networkOrderBE >> 16) & 0xFF) + "." +
         std::to_string((networkOrderBE >> 8) & 0xFF) + "." + std::to_string(networkOrderBE & 0xFF);
}

// An item name that is a UIN; anything else (or too large) is 0.
uint32_t UinFromName(const std::string& name) {
  // More than 10 characters cannot fit 32 bits; with at most 10 digits the uint64_t sum cannot
  // overflow. Leading zeros are accepted ("007" gives 7), but signs and spaces give 0.
  if (name.empty() || name.size() > 10) return 0;
  uint64_t value = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  // "4294967295" gives 0xFFFFFFFF, while "4294967296" gives 0.
  return value > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(value);
}

std::string ShortString(std::string text) {
  // The text is cut to at most 255 bytes. Continuation bytes (10xxxxxx) are skipped backwards, so
  // the cut lands on a lead byte: when a two-byte character starts at byte 254, text[255] is a
  // continuation byte, so end becomes 254 and 254 bytes are kept.
  if (text.size() > kShortStringMax) {
    size_t end = kShortStringMax;  // not inside a UTF-8 sequence
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
  }
  return text;
}

}  // namespace

void TICQClient::ChangeStatus(uint32_t NewStatus) {
  // When not logged in, nothing is sent and FCurrentStatus keeps its old value.
  if (!FImpl->FLoggedIn) return;
  const uint32_t oldPresence = NormalizeStatus(FImpl->FCurrentStatus);
  const uint32_t newPresence = NormalizeStatus(NewStatus);
  // A change of flags alone is not sent (and not kept).
  if (oldPresence == newPresence) return;
  // Leaving invisible sends the invisible list, and entering it sends the visible list; both go
  // out before the new status.
  if (oldPresence == S_INVISIBLE)
    FImpl->SendListFrames<std::string>(BuildCliAddInvisible, InvisibleList);
  else if (newPresence == S_INVISIBLE)
    FImpl->SendListFrames<std::string>(BuildCliAddVisible, VisibleList);
  TPacketBuffer pkt;
  const auto idle = [](uint32_t presence) { return presence == S_AWAY || presence == S_NA; };
  // Entering away or N/A sets the idle flag, and leaving both clears it; a move from away to N/A
  // sends it set again.
  if (idle(newPresence) || idle(oldPresence)) {
    BuildCliSetIdleTime(pkt, FImpl->FFlapSeq, idle(newPresence));
    FImpl->SendFrame(pkt);
  }
  // The full NewStatus, flags included, is sent even though only the normalized presence was
  // compared.
  BuildCliSetStatusShort(pkt, FImpl->FFlapSeq, NewStatus);
  FImpl->SendFrame(pkt);
  FImpl->FCurrentStatus = NewStatus;
}

bool TICQClient::AddContact(uint32_t UIN) {
  // With a server-stored list, the add becomes a stored-list edit and its result is returned.
  if (FImpl->FLoggedIn && FImpl->FListOffered) return AddContact(UIN, {}, {});
  const std::string text = std::to_string(UIN);
  // A duplicate returns false without sending anything; when logged off, the UIN is only kept
  // locally.
  if (std::find(ContactList.begin(), ContactList.end(), text) != ContactList.end()) return false;
  ContactList.push_back(text);
  if (FImpl->FLoggedIn) {
    TPacketBuffer pkt;
    BuildCliAddContact(pkt, FImpl->FFlapSeq, text);
    FImpl->SendFrame(pkt);
  }
  return true;
}

void TICQClient::AddContacts(const std::vector<uint32_t>& UINs) {
  if (FImpl->FLoggedIn) {
    // When logged in, each UIN goes through AddContact, so each may send its own packet or edit.
    for (const uint32_t uin : UINs) AddContact(uin);
    return;
  }
  // The set also drops duplicates within UINs itself.
  std::unordered_set<std::string> listed(ContactList.begin(), ContactList.end());
  for (const uint32_t uin : UINs)
    if (std::string text = std::to_string(uin); listed.insert(text).second)
      ContactList.push_back(std::move(text));
}

void TICQClient::RemoveContact(uint32_t UIN) {
  const std::string text = std::to_string(UIN);
  const auto found = std::find(ContactList.begin(), ContactList.end(), text);
  // The local entry is removed in every state; the server is told only when logged in.
  if (found != ContactList.end()) ContactList.erase(found);
  if (FImpl->FLoggedIn && FImpl->FListOffered) {
    FImpl->SendEdit(PlanRemoveContact(FImpl->EditView(), UIN));
  } else if (FImpl->FLoggedIn) {
    TPacketBuffer pkt;
    BuildCliRemoveContact(pkt, FImpl->FFlapSeq, UIN);
    FImpl->SendFrame(pkt);
  }
}

void TICQClient::RequestContactList() {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliReqRoster2(pkt, FImpl->FFlapSeq);
  FImpl->SendFrame(pkt);
}

void TICQClient::RequestAuthorization(uint32_t UIN, const std::string& Reason) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliReqAuth(pkt, FImpl->FFlapSeq, UIN, Reason);
  FImpl->SendFrame(pkt);
}

void TICQClient::SendAuthResponse(uint32_t UIN, bool Granted, const std::string& Reason) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliAuthorize(pkt, FImpl->FFlapSeq, UIN, Granted, Reason);
  FImpl->SendFrame(pkt);
}

std::optional<uint32_t> TICQClient::ContactStatus(uint32_t UIN) const {
  // FContactStatus is filled by HandleUserOnline and cleared per UIN by HandleUserOffline.
  const auto found = FImpl->FContactStatus.find(UIN);
  if (found == FImpl->FContactStatus.end()) return std::nullopt;
  return found->second;
}

bool TICQClient::TImpl::HandleUserOnline(TWireReader& r) {
  const auto user = ParseUserOnline(r);
  if (!user) return false;
  // A notice with no TLVs is consumed without any change.
  if (user->TlvCount == 0) return true;
  if (DirectControlActive()) {
    bool warned = false;
    for (const TPeerAnnouncement& peer : user->Peers) {
      // Peers of connection type 2 or 4 are registered; any other type raises a single warning per
      // notice.
      if (peer.ConnectionType == 2 || peer.ConnectionType == 4) {
        RegisterDirectPeer(UinFromName(user->UIN), peer.Cookie, peer.Port, peer.InternalIP,
                           peer.ExternalIP);
      } else if (!warned) {
        warned = true;
        RaiseError(ERR_WARNING, ETX_UNKNOWN_PEER_PROXY);
      }
    }
  }
  // A name that is not a UIN is stored under key 0.
  FContactStatus[UinFromName(user->UIN)] = user->Status;
  if (Self.OnStatusChange) Self.OnStatusChange(user->UIN, user->Status);
  if (Self.OnOnlineInfo)
    Self.OnOnlineInfo({.UIN = user->UIN,
                       .Port = user->Port,
                       .InternalIP = DottedAddress(user->InternalIP),
                       .ExternalIP = DottedAddress(user->ExternalIP),
                       .OnlineTime = user->OnlineSince ? *user->OnlineSince / 86400.0 + 25569.0 : 0,
                       .Idle = user->Idle,
                       .ICQVersion = user->ICQVersion,
                       .MirandaVersion = user->MirandaVersion,
                       .ProtoVer = static_cast<uint8_t>(user->ProtoVersion & 0xFF),
                       .UserCaps = user->UserCaps});
  return true;
}

bool TICQClient::TImpl::HandleUserOffline(TWireReader& r) {
  const auto uin = ParseUserOffline(r);
  if (!uin) return false;
  FContactStatus.erase(UinFromName(*uin));
  if (Self.OnUserOffline) Self.OnUserOffline(*uin);
  return true;
}

std::vector<TSrvContactRec> TICQClient::TImpl::SrvContactRecs(
    const std::vector<TRosterItem>& items) {
  std::vector<TSrvContactRec> list;
  for (const TRosterItem& item : items) {
    switch (item.ItemType) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 14: break;
      // Only types 0, 1, 2, 3 and 14 are passed on.
      default: continue;  // item kinds this client does not keep
    }
    TSrvContactRec rec;
    rec.ItemType = item.ItemType;
    rec.ItemID = item.ItemID;
    rec.GroupID = item.GroupID;
    rec.SMSNumber = ShortString(ValidUtf8(item.SMSNumber));
    rec.Authorized = !item.AwaitingAuth;
    if (item.ItemType == kRosterGroup) {
      // For a group, the UIN field carries the group id and the name comes from ItemName; other
      // items take the UIN from ItemName (0 if it is not a UIN) and the name from Nick.
      rec.UIN = item.GroupID;
      rec.Name = ShortString(ValidUtf8(item.ItemName));
    } else {
      rec.UIN = UinFromName(item.ItemName);
      rec.Name = ShortString(ValidUtf8(item.Nick));
    }
    list.push_back(std::move(rec));
  }
  return list;
}

bool TICQClient::TImpl::HandleReplyRoster(TWireReader& r) {
  // While the stored list is offered, roster replies are parts of it; otherwise an empty roster
  // raises no event.
  if (FListOffered) return HandleStoredListPart(r);
  const auto roster = ParseRoster(r);
  if (!roster) return false;
  if (roster->Items.empty()) return true;
  if (Self.OnServerListRecv) Self.OnServerListRecv(SrvContactRecs(roster->Items));
  return true;
}

bool TICQClient::TImpl::HandleUpdateAck(TWireReader& r) {
  // While stored-list edits await results, this reply belongs to them; otherwise any code other
  // than 0, 2, 3 or 14 is reported as 10.
  if (FListOffered && !FPendingSteps.empty()) return HandleEditResults(r);
  const auto code = ParseUpdateAck(r);
  if (!code) return false;
  const bool known = *code == 0 || *code == 2 || *code == 3 || *code == 14;
  if (Self.OnSSLChangeResponse) Self.OnSSLChangeResponse(known ? *code : 10);
  return true;
}

bool TICQClient::TImpl::HandleAuthRequest(TWireReader& r) {
  const auto request = ParseAuthRequest(r);
  if (!request) return false;
  if (Self.OnAuthRequest) Self.OnAuthRequest(request->UIN, request->Reason);
  return true;
}

bool TICQClient::TImpl::HandleAuthReply(TWireReader& r) {
  const auto response = ParseAuthResponse(r);
  if (!response) return false;
  if (Self.OnAuthResponse) Self.OnAuthResponse(response->UIN, response->Granted, response->Reason);
  return true;
}

bool TICQClient::TImpl::HandleAddedYou(TWireReader& r) {
  const auto uin = ParseAddedYou(r);
  if (!uin) return false;
  if (Self.OnAddedYou) Self.OnAddedYou(*uin);
  return true;
}

}  // namespace icq
