// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: the server-stored list kept in step with contacts.dat, and the
// client's copy of it kept in serverlist.dat between runs.

#include "app/ContactsFile.h"
#include "app/ListEditText.h"
#include "app/QtText.h"
#include "app/RosterMerge.h"
#include "app/ServerListFile.h"
#include "app/Session.h"
#include "app/SideSettings.h"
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
  // Contacts the server has not taken yet (not answered, or refused) are
  // not gone from it: they are offered again rather than dropped.
  QStringList notUploaded = Side().NotUploadedContacts();
  for (const auto& [uin, nick] : merge.Upload) notUploaded.append(QString::number(uin));
  for (const icq::TRosterContact& contact : roster.Contacts)
    notUploaded.removeAll(QString::fromStdString(contact.UIN));
  notUploaded.removeIf([this](const QString& uin) { return !FNicks.contains(uin); });
  notUploaded.removeDuplicates();
  std::erase_if(merge.Removed, [&](std::uint32_t uin) {
    return FUploads.contains(uin) || notUploaded.contains(QString::number(uin));
  });
  for (const QString& uin : notUploaded) FUploads[uin.toUInt()] = FNicks[uin];
  SetNotUploaded(notUploaded);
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

void TSession::SetNotUploaded(const QStringList& uins) {
  if (uins == Side().NotUploadedContacts()) return;
  Side().SetNotUploadedContacts(uins);
  Warn(Side().Save());
}

void TSession::OnServerListEdit(const icq::TListEditResult& result) {
  GroupEditDone(result);
  const bool added = result.Edit == icq::LE_ADD_CONTACT || result.Edit == icq::LE_ADD_AWAITING_AUTH;
  if (added && result.Result == icq::LR_OK) {
    QStringList notUploaded = Side().NotUploadedContacts();
    if (notUploaded.removeAll(QString::fromStdString(result.UIN))) SetNotUploaded(notUploaded);
  }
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
