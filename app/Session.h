// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's session, without a window: the one protocol client, its Qt
// bridge and main-thread hand-off, the data directory with the settings,
// contacts and history kept there, signing on and off, reconnecting, and
// the account requests whose answers need what was asked. Windows receive
// it and connect to its signals; it knows none of them.
//
// Split by concern: Session.cpp (files, settings, contacts, history),
// SessionStatus.cpp (status, sign-on, reconnect), SessionAccount.cpp
// (account requests and their answers), SessionServerList.cpp (the
// server-stored list), SessionGroups.cpp (the contact list's groups).

#include "app/AutoAway.h"
#include "app/ConnectionFailure.h"
#include "app/ContactGroups.h"
#include "app/ContactRec.h"
#include "app/FileError.h"
#include "app/History.h"
#include "app/SettingsRec.h"
#include "icq/client/ICQClient.h"
#include "icq/client/ReconnectPolicy.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QTimer;

namespace velmo {

class TClientBridge;
class TPasswordStore;
class TQtMainThread;
class TSideSettings;

class TSession final : public QObject, public TAutoAwayTarget {
  Q_OBJECT

 public:
  // `dataDir` holds settings.dat, contacts.dat, serverlist.dat, velmo.ini
  // and History/; settings.dat and velmo.ini are read here, once.
  explicit TSession(const QString& dataDir, QObject* parent = nullptr);
  ~TSession() override;

  icq::TICQClient& Client() { return *FClient; }
  TClientBridge& Bridge() { return *FBridge; }
  const QString& DataDir() const { return FDataDir; }
  // velmo.ini as read at start and changed since.
  TSideSettings& Side() { return *FSide; }
  // There was no settings.dat at start.
  bool FirstStart() const { return FFirstStart; }
  // A UIN and a password (or one being read) to sign on with.
  bool HasAccount() const;
  // settings.dat could not be read at start (then the defaults hold);
  // given once, for the first window to tell the user.
  TFileStatus TakeStartFailure() { return std::exchange(FStartFailure, std::nullopt); }

  // ---- Settings ----
  // settings.dat as read or last stored.
  const TSettingsRec& Settings() const { return FSettings; }
  // Kept and written at once.
  void StoreSettings(const TSettingsRec& rec);
  // The main window's place, stored with the next settings it is put in.
  QRect WindowGeometry() const { return FWindowGeometry; }
  void SetWindowGeometry(const QRect& geometry) { FWindowGeometry = geometry; }
  // Stores the main window's place as it stands.
  void StoreWindowGeometry();
  // The account and connection half goes to the client while it is not
  // signed on, with the remembered status and velmo.ini's code page.
  void ApplyClientSettings(const TSettingsRec& rec);
  // The settings window's Apply: both halves applied, stored, and the
  // status sent again (for its message) while signed on.
  void ApplySettings(const TSettingsRec& rec);
  std::int32_t RememberedStatus() const { return FLastStatus; }
  // Where the password is kept: the desktop's secret service when one
  // answers, else settings.dat (SessionPassword.cpp).
  bool PasswordInKeychain() const { return FKeychainRuns; }

  // ---- Contacts and history ----
  // contacts.dat's records, each put on the client's list. A failure goes
  // to `failure` when given, else to FileFailed.
  std::vector<TContactRec> LoadContacts(TFileStatus* failure = nullptr);
  void SaveContact(std::uint32_t uin, const TContactRec& rec);
  // Off the file and the client's list.
  void RemoveContact(std::uint32_t uin);
  // The user's new nick, stored and, with a server-stored list, sent there.
  void RenameContact(std::uint32_t uin, const TContactRec& rec);
  // A contact the user adds from a search or a notice; ContactAdded says
  // so when it was not listed yet.
  void AddListedContact(std::uint32_t uin, const QString& nick);
  // On the contact list (stored, or put there by the server).
  bool Listed(const QString& uin) const;
  // The stored nick of a contact, or the UIN text without one.
  QString NickOf(const QString& uin) const;
  void WriteHistory(const QString& uin, const QString& text, THistoryDirection direction,
                    const QString& nick, const QString& dateText);

  // ---- Groups (SessionGroups.cpp) ----
  // The server-stored list's groups where this account has one, else the
  // local ones of velmo.ini.
  const TContactGroups& Groups() const { return FGroups; }
  bool GroupsOnServer() const;
  // Edits: at once for local groups, through the server for its groups
  // (then GroupsChanged or ContactMoved once it took them). False when they
  // cannot be made now: the server's groups while not signed on, or a name
  // Groups() refuses.
  bool AddGroup(const QString& name);
  bool RenameGroup(const QString& name, const QString& newName);
  // Its contacts go to Groups().HeirOf(name) first; the group goes only
  // when they all went.
  bool RemoveGroup(const QString& name);
  bool MoveContact(std::uint32_t uin, const QString& group);

  // ---- Status (SessionStatus.cpp) ----
  // Goes to a status, signing on first when offline.
  void ApplyStatus(std::uint32_t status) override;
  // The user's choice of status: a code, or -1 for offline; remembered.
  void ChooseStatus(std::int32_t code);
  // Keeps `message` as the answer of `status` (any status code; those
  // without a message ignore it).
  void SetStatusMessage(std::uint32_t status, const QString& message);
  bool LoggedIn() override;
  std::uint32_t NormalizedStatus() override;

  // ---- Account requests (SessionAccount.cpp) ----
  // The answers need what was asked: the new password is stored once the
  // server confirms it.
  void RegisterNewUIN(const std::string& password);
  void ChangePassword(const std::string& newPassword);
  void SetAuthorization(bool on);
  bool AuthorizationSet() const { return FAuthorizationSet; }
  // A status to sign on with once the settings window gets an account.
  void AwaitAccount(std::uint32_t status) { FPendingStatus = status; }
  void DropAwaitedAccount() { FPendingStatus.reset(); }
  // The settings window was confirmed: the awaited status signs on when an
  // account was given.
  void AccountConfirmed();

 signals:
  // One of the program's files failed; the user is told.
  void FileFailed(const TFileError& error);
  // The settings applied (window, auto-away, status messages).
  void SettingsApplied(const TSettingsRec& rec);
  void HistoryWritten(const QString& uin);
  // A received message, stored in the history right after; `date` is the
  // sender's time for a stored one, empty for a live one.
  void MessageArrived(const QString& uin, const QString& text, const QString& date);
  // A received URL (not kept in the history).
  void UrlArrived(const QString& uin, const QString& url, const QString& description,
                  const QString& date);
  // A contact put on the list that was not on it (nick may be empty).
  void ContactAdded(std::uint32_t uin, const QString& nick, bool stored);
  // The server-stored list named a listed contact anew (already stored).
  void ContactRenamed(std::uint32_t uin, const QString& nick);
  // The server-stored list no longer has a contact (already off the file).
  void ContactDropped(std::uint32_t uin);
  // The server-stored list has the contact waiting for its authorisation
  // (or no longer).
  void ContactAwaiting(std::uint32_t uin, bool awaiting);
  // The server refused an edit of its stored list; `text` says which and why.
  void ListEditFailed(const QString& text);
  // The groups' names or order changed (Groups() has them).
  void GroupsChanged();
  // A listed contact is in another group now.
  void ContactMoved(std::uint32_t uin, const QString& group);

  // Status display, in the order a sign-on goes.
  void AccountMissing(std::uint32_t status);
  void SigningOn();
  // Login() was called for this normalized status.
  void SignOnStarted(std::uint32_t code);
  // The status changed while signed on.
  void StatusApplied(std::uint32_t status);
  void SignedOn();
  // The user chose offline.
  void WentOffline();
  // The client's LogOff event.
  void SignedOff();
  void ConnectionLost(const TConnectionFailure& failure);
  // A new try comes after `waitMs`.
  void ReconnectPlanned(qint64 waitMs);
  // An engine error the user must know.
  void ErrorReported(const QString& text);
  // A status the settings window waited for is to be chosen.
  void AwaitedStatusReady(std::int32_t code);

  // The secret service answered or failed; PasswordInKeychain() tells.
  void PasswordPlaceChanged();

  // Account answers.
  void NewUinRegistered(const QString& uin, const QString& password);
  void PasswordChangeAnswered(bool changedOk);

 private:
  void BindClientEvents();
  // settings.dat with FSettings, its password left out while the secret
  // service holds it.
  void SaveSettingsFile();
  void ReadKeychainPassword();
  void KeepPasswordInKeychain();
  void Warn(const TFileStatus& status);
  void ReceiveMessage(const std::string& msg, const std::string& uin, const QString& date);
  void ReceiveUrl(const std::string& description, const std::string& url, const std::string& uin,
                  const QString& date);

  void OnLogin();
  void OnLogOff();
  void OnConnectionFailed();
  void OnError(icq::TErrorType type, const std::string& msg);
  void OnServerListRecv(const std::vector<icq::TSrvContactRec>& list);
  // The server-stored list (SessionServerList.cpp).
  void OnServerList(const icq::TServerRoster& roster);
  void OnServerListEdit(const icq::TListEditResult& result);
  void KeepServerList();
  // Puts FUploads on the server's list once it takes edits.
  void SendUploads();
  void SetNotUploaded(const QStringList& uins);
  // The groups (SessionGroups.cpp).
  void LoadGroups();
  // Takes `groups`, telling what changed for the listed contacts.
  void SetGroups(TContactGroups groups);
  void StoreLocalGroups();
  // A server edit's result for the group removals that wait on moves.
  void GroupEditDone(const icq::TListEditResult& result);
  void PlanReconnect();
  void ReconnectTimerTimer();
  void OnInfoChanged(icq::TInfoType type, bool changedOk);

  QString FDataDir;
  // The hand-off outlives the client, whose workers post through it.
  std::unique_ptr<TQtMainThread> FMainThread;
  std::unique_ptr<icq::TICQClient> FClient;
  std::unique_ptr<TClientBridge> FBridge;
  std::unique_ptr<TSideSettings> FSide;

  TSettingsRec FSettings;
  QRect FWindowGeometry;
  bool FFirstStart = false;
  TFileStatus FStartFailure;
  std::int32_t FLastStatus = -1;
  // Stored nicks by UIN text.
  std::map<QString, QString> FNicks;
  // History failures the user was told of, as (UIN, cause): one notice per
  // contact and cause, again only after a write for that contact succeeded.
  std::set<std::pair<QString, QString>> FToldHistoryFailures;

  QTimer* FKeepAliveTimer = nullptr;
  // Signs on again after a dropped connection, when FReconnect says so.
  QTimer* FReconnectTimer = nullptr;
  icq::TReconnectPolicy FReconnect;
  // The stored list's copy as serverlist.dat last had it.
  icq::TSsiList FKeptServerList;
  TContactGroups FGroups;
  // Stored contacts the server's list lacked at its first list, to go up
  // to it once signed on (the list comes before that), with their nicks.
  std::map<std::uint32_t, QString> FUploads;
  // Server groups to remove once their contacts moved out, with the UINs
  // whose moves are awaited.
  std::map<QString, std::set<std::uint32_t>> FGroupRemovals;
  // The last engine error the user must know, told with a failed connection.
  QString FLastError;

  // The secret service: whether it answers, what it holds for which UIN,
  // and a sign-on that waits for its first answer.
  std::unique_ptr<TPasswordStore> FPasswords;
  bool FKeychainRuns = false;
  bool FPasswordReading = false;
  std::optional<std::uint32_t> FSignOnAfterRead;
  std::uint32_t FKeychainUin = 0;
  std::string FKeychainPassword;
  bool FFileHasPassword = false;

  std::optional<std::uint32_t> FPendingStatus;
  bool FAuthorizationSet = false;
  std::string FNewPassword;
  std::string FRegistrationPassword;
};

}  // namespace velmo
