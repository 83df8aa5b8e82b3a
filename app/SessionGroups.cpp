// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: the contact list's groups, kept in the server-stored list when
// the account has one and in velmo.ini otherwise.

#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/TextBridge.h"
#include "icq/client/StoredListModel.h"

namespace velmo {

namespace {
QString ServerFallbackGroup() { return QString::fromUtf8(icq::kDefaultGroupName); }
}  // namespace

// Also offline: a copy of this account's stored list says the server keeps
// its groups, and edits made meanwhile would be lost at the next sign-on.
bool TSession::GroupsOnServer() const {
  const icq::TSsiList& list = FClient->ServerList;
  return FClient->ServerListOffered() || (list.UIN != 0 && list.UIN == FClient->UIN);
}

void TSession::LoadGroups() {
  FGroups = GroupsOnServer()
                ? TContactGroups::FromRoster(FClient->ServerRoster(), ServerFallbackGroup())
                : TContactGroups::FromLocal(FSide->LocalGroups(), FSide->LocalGroupMembers(),
                                            tr("Ümumi"));
}

void TSession::SetGroups(TContactGroups groups) {
  if (groups.Names() != FGroups.Names()) {
    FGroups = std::move(groups);
    emit GroupsChanged();
    return;
  }
  std::vector<std::pair<std::uint32_t, QString>> moved;
  for (const auto& [uin, nick] : FNicks) {
    const QString group = groups.GroupOf(uin);
    if (group != FGroups.GroupOf(uin)) moved.emplace_back(uin.toUInt(), group);
  }
  FGroups = std::move(groups);
  for (const auto& [uin, group] : moved) emit ContactMoved(uin, group);
}

void TSession::StoreLocalGroups() {
  FSide->SetLocalGroups(FGroups.Names());
  FSide->SetLocalGroupMembers(FGroups.LocalMembers());
  Warn(FSide->Save());
}

bool TSession::AddGroup(const QString& name) {
  if (name.isEmpty() || FGroups.Has(name)) return false;
  if (GroupsOnServer()) return FClient->AddGroup(ToUtf8(name));
  TContactGroups next = FGroups;
  next.Add(name);
  SetGroups(std::move(next));
  StoreLocalGroups();
  return true;
}

bool TSession::RenameGroup(const QString& name, const QString& newName) {
  if (!FGroups.Has(name) || newName.isEmpty() || FGroups.Has(newName)) return false;
  if (GroupsOnServer()) return FClient->RenameGroup(ToUtf8(name), ToUtf8(newName));
  // A closed group stays closed under its new name.
  QStringList collapsed = FSide->CollapsedGroups();
  if (collapsed.removeAll(name) > 0) FSide->SetCollapsedGroups(collapsed << newName);
  TContactGroups next = FGroups;
  next.Rename(name, newName);
  SetGroups(std::move(next));
  StoreLocalGroups();
  return true;
}

bool TSession::RemoveGroup(const QString& name) {
  const QString heir = FGroups.HeirOf(name);
  if (!FGroups.Has(name) || heir.isEmpty()) return false;
  if (!GroupsOnServer()) {
    TContactGroups next = FGroups;
    next.Remove(name);
    SetGroups(std::move(next));
    StoreLocalGroups();
    return true;
  }
  if (!FClient->ServerListOffered()) return false;
  // Removing a server group removes the contacts in it: they move out
  // first, and the group goes once the server took every move.
  std::set<std::uint32_t>& waiting = FGroupRemovals[name];
  const QStringList members = FGroups.MembersOf(name);
  for (const QString& uin : members) waiting.insert(uin.toUInt());
  for (const QString& uin : members) FClient->MoveContact(uin.toUInt(), ToUtf8(heir));
  if (members.isEmpty()) {
    FGroupRemovals.erase(name);
    return FClient->RemoveGroup(ToUtf8(name));
  }
  return true;
}

bool TSession::MoveContact(std::uint32_t uin, const QString& group) {
  const QString uinText = QString::number(uin);
  if (!FGroups.Has(group) || FGroups.GroupOf(uinText) == group) return false;
  if (GroupsOnServer()) return FClient->MoveContact(uin, ToUtf8(group));
  TContactGroups next = FGroups;
  next.Move(uinText, group);
  SetGroups(std::move(next));
  StoreLocalGroups();
  return true;
}

void TSession::GroupEditDone(const icq::TListEditResult& result) {
  const bool ok = result.Result == icq::LR_OK;
  if (result.Edit == icq::LE_RENAME_GROUP && ok) {
    QStringList collapsed = FSide->CollapsedGroups();
    if (collapsed.removeAll(FromUtf8(result.Group)) > 0) {
      FSide->SetCollapsedGroups(collapsed << FromUtf8(result.Name));
      Warn(FSide->Save());
    }
  }
  if (ok) SetGroups(TContactGroups::FromRoster(FClient->ServerRoster(), ServerFallbackGroup()));
  if (result.Edit != icq::LE_MOVE_CONTACT) return;
  const std::uint32_t uin = QString::fromStdString(result.UIN).toUInt();
  for (auto it = FGroupRemovals.begin(); it != FGroupRemovals.end();) {
    if (!it->second.erase(uin)) {
      ++it;
      continue;
    }
    // A contact that could not move out keeps its group.
    if (!ok) {
      it = FGroupRemovals.erase(it);
      continue;
    }
    if (it->second.empty()) {
      const QString name = it->first;
      it = FGroupRemovals.erase(it);
      FClient->RemoveGroup(ToUtf8(name));
      continue;
    }
    ++it;
  }
}

}  // namespace velmo
