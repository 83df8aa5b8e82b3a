// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: the server-stored list (family 0x0013) where the server
// offers it. At sign-on the client asks for the list with the time and
// item count of its copy, takes the list or the server's "up to date", and
// activates it before CLI_READY. Edits go in one transaction each and are
// answered in order, one result per item.

#include <algorithm>

#include "icq/client/ClientImpl.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/MessagePackets.h"
#include "icq/packets/StoredListPackets.h"
#include "icq/packets/incoming/StoredListParsers.h"

namespace icq {

namespace {

constexpr uint16_t kStoredListFamily = 0x0013;
// SNAC flag of a reply that more SNACs follow.
constexpr uint16_t kSnacMoreFollows = 0x0001;

// The local lists hold UINs only: a stored name of another network stays
// in the stored list alone.
void AddMissing(std::vector<std::string>& lines, const std::string& uin) {
  const bool digits =
      !uin.empty() && uin.size() <= 10 &&
      std::all_of(uin.begin(), uin.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && std::find(lines.begin(), lines.end(), uin) == lines.end()) lines.push_back(uin);
}

}  // namespace

// ---- Sign-on ----

void TICQClient::TImpl::StartStoredListSession(TWireReader& families) {
  FListOffered = false;
  while (families.Pos() + 2u <= families.End())
    if (families.IntBE(2) == kStoredListFamily) FListOffered = true;
  FListIn = false;
  FBosReplied = false;
  FListParts = {};
  FListLimits.clear();
  FPendingSteps.clear();
}

void TICQClient::TImpl::RequestStoredList() {
  // A copy of another UIN's list is no copy of this one: it must neither
  // pass for up to date nor merge into this user's lists.
  if (ServerList.UIN != UIN) {
    ServerList = {};
    ServerList.UIN = UIN;
  }
  TPacketBuffer pkt;
  BuildCliReqRoster(pkt, FFlapSeq, ServerList.Changed,
                    static_cast<uint16_t>(std::min<size_t>(ServerList.Items.size(), 0xFFFF)));
  SendFrame(pkt);
}

bool TICQClient::TImpl::HandleStoredListPart(TWireReader& r) {
  auto part = ParseSsiListPart(r);
  if (!part) return false;
  for (TSsiItem& item : part->Items) FListParts.Items.push_back(std::move(item));
  if (FSnacFlags & kSnacMoreFollows) return true;
  FListParts.Changed = part->Changed;
  FListParts.UIN = UIN;
  ServerList = std::move(FListParts);
  FListParts = {};
  StoredListArrived(false);
  return true;
}

bool TICQClient::TImpl::HandleStoredListUpToDate(TWireReader& r) {
  if (!FListOffered) return true;
  const auto upToDate = ParseSsiUpToDate(r);
  if (!upToDate) return false;
  StoredListArrived(true);
  return true;
}

bool TICQClient::TImpl::HandleStoredListRights(TWireReader& r) {
  auto limits = ParseSsiRights(r);
  if (!limits) return false;
  FListLimits = std::move(*limits);
  return true;
}

void TICQClient::TImpl::StoredListArrived(bool upToDate) {
  MergeStoredList();
  // OnServerListRecv stays with the client-side list's servers: its handlers
  // add what it lists, which here is in the list already.
  if (Self.OnServerList) Self.OnServerList(RosterView(ServerList, upToDate));
  if (FListIn) return;
  FListIn = true;
  if (FConnecting && FBosReplied) CompleteSignOn();
}

// The stored contacts join the local lists; local ones stay as they are.
void TICQClient::TImpl::MergeStoredList() {
  for (const TSsiItem& item : ServerList.Items) {
    switch (item.ItemType) {
      case SSI_CONTACT: AddMissing(ContactList, item.Name); break;
      case SSI_VISIBLE: AddMissing(VisibleList, item.Name); break;
      case SSI_INVISIBLE: AddMissing(InvisibleList, item.Name); break;
      default: break;
    }
  }
}

// ---- Edits ----

TSsiList TICQClient::TImpl::EditView() const {
  TSsiList view = ServerList;
  for (const TPendingStep& pending : FPendingSteps) {
    const TSsiStep& step = pending.Plan->Steps[pending.Step];
    ApplyStep(view, step, std::vector<uint16_t>(step.Items.size(), 0));
  }
  return view;
}

void TICQClient::TImpl::RaiseEdit(TListEditResult report) {
  if (Self.OnServerListEdit) Self.OnServerListEdit(report);
}

bool TICQClient::TImpl::SendEdit(TSsiPlan plan) {
  if (plan.Refused != LR_OK) {
    RaiseEdit(plan.Report);
    return false;
  }
  auto shared = std::make_shared<TSsiPlan>(std::move(plan));
  TPacketBuffer pkt;
  BuildCliEditStart(pkt, FFlapSeq, shared->AllowAuth);
  SendFrame(pkt);
  for (size_t i = 0; i < shared->Steps.size(); ++i) {
    // Steps are a few items each: one packet holds them.
    BuildCliListItems(pkt, FFlapSeq, shared->Steps[i].Op, shared->Steps[i].Items);
    SendFrame(pkt);
    FPendingSteps.push_back({shared, i});
  }
  BuildCliEditEnd(pkt, FFlapSeq);
  SendFrame(pkt);
  return true;
}

bool TICQClient::TImpl::HandleEditResults(TWireReader& r) {
  const auto results = ParseSsiResults(r);
  if (!results) return false;
  const TPendingStep pending = FPendingSteps.front();
  FPendingSteps.pop_front();
  const TSsiPlan& plan = *pending.Plan;
  ApplyStep(ServerList, plan.Steps[pending.Step], *results);
  if (pending.Step != plan.PrimaryStep) return true;

  TListEditResult report = plan.Report;
  report.Code = plan.PrimaryItem < results->size() ? (*results)[plan.PrimaryItem] : 0xFFFF;
  report.Result = ListResultOfCode(report.Code);
  RaiseEdit(report);
  if (report.Result == LR_AUTH_REQUIRED && report.Edit == LE_ADD_CONTACT && FLoggedIn) {
    const uint32_t uin = static_cast<uint32_t>(std::stoul(report.UIN));
    const uint16_t itemId = plan.Steps[plan.PrimaryStep].Items[plan.PrimaryItem].ItemID;
    SendEdit(PlanAddContact(EditView(), uin, report.Name, report.Group, true, itemId));
    TPacketBuffer pkt;
    BuildCliReqAuth(pkt, FFlapSeq, uin, {});
    SendFrame(pkt);
  }
  return true;
}

// ---- Public methods ----

bool TICQClient::ServerListOffered() const { return FImpl->FLoggedIn && FImpl->FListOffered; }

TServerRoster TICQClient::ServerRoster() const { return RosterView(ServerList, false); }

void TICQClient::RequestServerList() {
  if (!FImpl->FLoggedIn) return;
  if (FImpl->FListOffered)
    FImpl->RequestStoredList();
  else
    RequestContactList();
}

bool TICQClient::AddContact(uint32_t UIN, const std::string& Nick, const std::string& Group) {
  if (!ServerListOffered()) return false;
  const TSsiList view = FImpl->EditView();
  TSsiPlan plan = PlanAddContact(view, UIN, Nick, Group, false);
  const auto& limits = FImpl->FListLimits;
  const auto contacts = std::count_if(view.Items.begin(), view.Items.end(),
                                      [](const TSsiItem& i) { return i.ItemType == SSI_CONTACT; });
  if (plan.Refused == LR_OK && !limits.empty() && limits[SSI_CONTACT] > 0 &&
      contacts >= limits[SSI_CONTACT]) {
    plan.Refused = plan.Report.Result = LR_LIMIT;
  }
  if (!FImpl->SendEdit(std::move(plan))) return false;
  const std::string text = std::to_string(UIN);
  if (std::find(ContactList.begin(), ContactList.end(), text) == ContactList.end())
    ContactList.push_back(text);
  return true;
}

bool TICQClient::RenameContact(uint32_t UIN, const std::string& Nick) {
  return ServerListOffered() && FImpl->SendEdit(PlanRenameContact(FImpl->EditView(), UIN, Nick));
}

bool TICQClient::MoveContact(uint32_t UIN, const std::string& Group) {
  return ServerListOffered() && FImpl->SendEdit(PlanMoveContact(FImpl->EditView(), UIN, Group));
}

bool TICQClient::AddGroup(const std::string& Name) {
  return ServerListOffered() && FImpl->SendEdit(PlanAddGroup(FImpl->EditView(), Name));
}

bool TICQClient::RenameGroup(const std::string& Name, const std::string& NewName) {
  return ServerListOffered() && FImpl->SendEdit(PlanRenameGroup(FImpl->EditView(), Name, NewName));
}

bool TICQClient::RemoveGroup(const std::string& Name) {
  return ServerListOffered() && FImpl->SendEdit(PlanRemoveGroup(FImpl->EditView(), Name));
}

bool TICQClient::AddToVisibleList(uint32_t UIN) {
  return ServerListOffered() &&
         FImpl->SendEdit(PlanListEntry(FImpl->EditView(), SSI_VISIBLE, UIN, true));
}

bool TICQClient::RemoveFromVisibleList(uint32_t UIN) {
  return ServerListOffered() &&
         FImpl->SendEdit(PlanListEntry(FImpl->EditView(), SSI_VISIBLE, UIN, false));
}

bool TICQClient::AddToInvisibleList(uint32_t UIN) {
  return ServerListOffered() &&
         FImpl->SendEdit(PlanListEntry(FImpl->EditView(), SSI_INVISIBLE, UIN, true));
}

bool TICQClient::RemoveFromInvisibleList(uint32_t UIN) {
  return ServerListOffered() &&
         FImpl->SendEdit(PlanListEntry(FImpl->EditView(), SSI_INVISIBLE, UIN, false));
}

}  // namespace icq
