// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: the server-stored list kept in step with contacts.dat, and the
// client's copy of it kept in serverlist.dat between runs.

#include "app/ContactsFile.h"
#include "app/ListEditText.h"
#include "app/QtText.h"
#include "app/RosterMerge.h"
#include "app/ServerListFile.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "icq/client/StoredListModel.h"

namespace velmo {

void TSession::RenameContact(std::uint32_t uin, const TContactRec& rec) {
  SaveContact(uin, rec);
  if (FClient->ServerListOffered()) FClient->RenameContact(uin, rec.Nick);
}

void TSession::OnServerList(const icq::TServerRoster& roster) {
  std::map<std::uint32_t, QString> local;
  for (const auto& [uin, nick] : FNicks) local.emplace(uin.toUInt(), nick);
  const bool firstList = FKeptServerList.UIN == 0 || FKeptServerList.UIN != FClient->UIN;
  TRosterMerge merge = MergeRoster(local, roster, firstList);
  // Not gone from the server: not put there yet.
  std::erase_if(merge.Removed, [this](std::uint32_t uin) { return FUploads.contains(uin); });
  for (const auto& [uin, nick] : merge.Upload) FUploads[uin] = nick;
  // The rows that follow go to the server's groups.
  SetGroups(TContactGroups::FromRoster(roster, QString::fromUtf8(icq::kDefaultGroupName)));
  // The engine has these on its list already; only the rows and the file
  // follow.
  for (const auto& [uin, nick] : merge.Added) emit ContactAdded(uin, nick, true);
  for (const auto& [uin, nick] : merge.Renamed) {
    FNicks[QString::number(uin)] = nick;
    emit ContactRenamed(uin, nick);
  }
  for (const std::uint32_t uin : merge.Removed) {
    FNicks.erase(QString::number(uin));
    Warn(DeleteContact(FDataDir, uin));
    emit ContactDropped(uin);
  }
  for (const icq::TRosterContact& contact : roster.Contacts)
    if (const std::uint32_t uin = QString::fromStdString(contact.UIN).toUInt())
      emit ContactAwaiting(uin, contact.AwaitingAuth);
  // Contacts kept before the server kept a list join it, so that it is
  // whole there too.
  SendUploads();
  KeepServerList();
}

void TSession::SendUploads() {
  if (!FClient->ServerListOffered()) return;
  for (const auto& [uin, nick] : std::exchange(FUploads, {}))
    if (FNicks.contains(QString::number(uin))) FClient->AddContact(uin, ToUtf8(nick), {});
}

void TSession::OnServerListEdit(const icq::TListEditResult& result) {
  GroupEditDone(result);
  if (result.Result == icq::LR_OK) {
    if (result.Edit == icq::LE_ADD_AWAITING_AUTH)
      emit ContactAwaiting(QString::fromStdString(result.UIN).toUInt(), true);
    KeepServerList();
  } else if (result.Result != icq::LR_AUTH_REQUIRED) {
    // Authorisation required is no failure: the engine adds the contact
    // again as awaiting it.
    emit ListEditFailed(ListEditFailureText(result));
  }
}

// Also when the session ends: an edit's later steps (a group's members)
// change the copy after its result was raised.
void TSession::KeepServerList() {
  const icq::TSsiList& list = FClient->ServerList;
  if (list.UIN == 0 || list == FKeptServerList) return;
  FKeptServerList = list;
  Warn(SaveServerList(FDataDir, list));
}

}  // namespace velmo
