// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TICQClient: the engine's one entry point for an application. It owns the
// server connection, the login watchdog and the user's lists, turns method
// calls into packets and incoming packets into events.
//
// Everything runs on the main thread of the hand-off the client was created
// with: method calls, connection callbacks, timer ticks and every event.
//
// Every text of a property, method argument or event (messages, nicks,
// directory fields, away texts, passwords, SMS texts, error texts) is UTF-8.
// The code page (SetAnsiCodePage) belongs to the wire: the engine converts
// where a packet is built or read.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "icq/client/ClientEvents.h"
#include "icq/client/ClientTypes.h"
#include "icq/client/StoredListTypes.h"
#include "icq/core/Presence.h"
#include "icq/core/SnacIds.h"
#include "icq/core/Types.h"
#include "icq/net/ProxySettings.h"
#include "icq/packets/StoredListPackets.h"
#include "icq/packets/WhitePagesQuery.h"

namespace icq {

class TDirectControl;
class TMainThread;

class TICQClient {
 public:
  explicit TICQClient(TMainThread& mainThread);
  ~TICQClient();
  TICQClient(const TICQClient&) = delete;
  TICQClient& operator=(const TICQClient&) = delete;

  // ---- Published properties (plain fields: copied at each connection) ----
  uint32_t UIN = 0;
  std::string Password;
  std::string ICQServer;
  uint16_t ICQPort = 0;
  // ProxyType ... ProxyResolve, for the server connection.
  TProxySettings Proxy;
  bool ConvertToPlaintext = false;
  std::vector<std::string> ContactList;  // one decimal UIN per line
  std::vector<std::string> VisibleList;
  std::vector<std::string> InvisibleList;
  std::string AutoAwayMessage;
  bool DisableDirectConnections = false;
  uint8_t ConnectionTimeout = 0;  // seconds; 0 disables the watchdog
  // A session that has heard no frame from the server for LivenessIdle asks
  // the server for its own details (every server answers); when no frame at
  // all follows within LivenessTimeout, the session ends as timed out
  // (SE_DROPPED). Zero in either turns the check off.
  std::chrono::milliseconds LivenessIdle = std::chrono::minutes(3);
  std::chrono::milliseconds LivenessTimeout = std::chrono::seconds(60);
  // Gateway host of the HTTP-gateway kind ("host" or "host:port").
  std::string GatewayHost = kDefaultGatewayHost;
  // The server-stored list as this client last had it. An application keeps
  // it between runs: its time and item count let the server answer "up to
  // date" at sign-on instead of sending the whole list again. The client
  // replaces it when the server sends the list and changes it with every
  // edit the server accepts.
  TSsiList ServerList;

  // Properties with behaviour behind them.
  TICQLangType ErrorLanguage() const;
  void SetErrorLanguage(TICQLangType language);
  // Process-wide range for the direct-connection listener.
  static uint16_t PortRangeFirst();
  static uint16_t PortRangeLast();
  static void SetPortRangeFirst(uint16_t port);
  static void SetPortRangeLast(uint16_t port);

  // ---- Public state ----
  bool LoggedIn() const;
  // A login (or registration) is under way: not yet signed on, not failed.
  bool Connecting() const;
  uint32_t CurrentStatus() const;
  // The direct-connection manager of this session; null when there is none.
  const TDirectControl* DirectControl() const;
  // The peers that manager knows; empty without one.
  std::vector<TDirectPeer> DirectPeers() const;
  // A contact's status as the last online notice of this session gave it;
  // none before one, after its offline notice, or from an earlier session.
  std::optional<uint32_t> ContactStatus(uint32_t UIN) const;
  // Why the last login, session or registration ended; set before
  // OnConnectionFailed is raised.
  TSessionEnd SessionEnd() const;
  // The server of this session keeps a stored list (it offered family
  // 0x0013 at sign-on): the list edits below work, and AddContact and
  // RemoveContact go through it.
  bool ServerListOffered() const;
  // ServerList as named groups and contacts.
  TServerRoster ServerRoster() const;
  // Why the last connection could not reach its server (host unknown,
  // connection refused, a proxy that refused), UTF-8 in ErrorLanguage;
  // empty when the server was reached. Read from OnConnectionFailed on.
  std::string UnreachableMsg() const;

  // Main thread, when the program is idle (not while data streams in): the
  // connections give back the room their empty buffers keep for the next
  // burst. Safe inside any event handler.
  void ReleaseSpareMemory();
  // Room the connections' buffers hold now, in bytes.
  size_t KeptBufferBytes() const;

  // ---- Diagnostics ----
  // Received frames that were cut or claimed more than they held, since the
  // client was created; they raised nothing.
  uint32_t MalformedFrames() const;
  // Packets from peers that failed their check or were no whole message,
  // since the client was created; they raised and answered nothing.
  uint32_t MalformedPeerPackets() const;
  // What the dispatcher routes: SNACs, and meta replies as (type, subtype),
  // subtype -1 for a type without subtypes.
  static std::vector<TSnacId> RoutedSnacs();
  static std::vector<std::pair<uint16_t, int>> RoutedMetaReplies();

  // ---- Events (unset handlers are skipped) ----
  // An event with more than four parameters takes one record of
  // ClientEvents.h. A new event is also listed in ClientEventList.h, which
  // velmo-cli, the tests and the application's bridge walk.
  std::function<void()> OnLogin;
  std::function<void()> OnLogOff;
  std::function<void(const std::string& Msg, const std::string& UIN)> OnMessageRecv;
  std::function<void(const std::string& PSender, const std::string& PEmail,
                     const std::string& PSenderIP, const std::string& Msg)>
      OnWPagerRecv;
  std::function<void(const std::string& Description, const std::string& URL,
                     const std::string& UIN)>
      OnURLRecv;
  std::function<void(TDateTime DateTime, const std::string& Msg, const std::string& UIN)>
      OnOfflineMsgRecv;
  std::function<void(TDateTime DateTime, const std::string& Description, const std::string& URL,
                     const std::string& UIN)>
      OnOfflineURLRecv;
  std::function<void(const uint8_t* Buffer, uint32_t BufLen, bool Incoming)> OnPktParse;
  std::function<void(const uint8_t* Buffer, uint32_t BufLen, bool Incoming, uint32_t UIN)>
      OnPktDirectParse;
  std::function<void()> OnConnectionFailed;
  std::function<void(const std::string& UIN, uint32_t Status)> OnStatusChange;
  std::function<void(const std::string& UIN)> OnUserOffline;
  std::function<void(const std::string& UIN)> OnAddedYou;
  std::function<void(const TUserGeneralInfo& Info)> OnUserGeneralInfo;
  std::function<void(const TUserWorkInfo& Info)> OnUserWorkInfo;
  std::function<void(const TUserInfoMore& Info)> OnUserInfoMore;
  std::function<void(const std::string& UIN, const std::string& About)> OnUserInfoAbout;
  std::function<void(const std::string& UIN, std::vector<std::string> Interests)>
      OnUserInfoInterests;
  std::function<void(const std::string& UIN, std::vector<std::string> Emails)> OnUserInfoMoreEmails;
  std::function<void(const std::string& UIN, std::vector<std::string> Pasts,
                     std::vector<std::string> Affiliations)>
      OnUserInfoBackground;
  std::function<void(const TUserInfoShort& Info)> OnUserInfoShort;
  std::function<void(const TUserFound& Found)> OnUserFound;
  std::function<void()> OnUserNotFound;
  std::function<void(std::vector<TSrvContactRec> SrvContactList)> OnServerListRecv;
  std::function<void(const std::string& UIN, uint16_t ID, uint8_t AcceptType,
                     const std::string& AcceptMsg)>
      OnAdvancedMsgAck;
  std::function<void(const std::string& UIN, uint16_t ID)> OnMsgAck;
  std::function<void(const std::string& UIN)> OnNewUINRegistered;
  std::function<void()> OnNewUINRefused;
  std::function<void(const std::string& UIN, uint16_t ID, uint8_t RespStatus,
                     const std::string& Msg)>
      OnAutoMsgResponse;
  std::function<void()> OnUnregisterOk;
  std::function<void()> OnUnregisterBadPassword;
  std::function<void(const std::string& UIN, std::vector<std::string> ContactList)>
      OnContactListRecv;
  std::function<void(const std::string& UIN, const std::string& Reason)> OnContactListRequest;
  std::function<void(uint16_t ID)> OnDirectPacketAck;
  std::function<void()> OnSMSRefused;
  std::function<void(const std::string& Source, const std::string& Network,
                     const std::string& MsgId, bool Deliverable)>
      OnSMSAck;
  std::function<void(const std::string& Source, const std::string& SmsSender,
                     const std::string& Time, const std::string& Text)>
      OnSMSReply;
  std::function<void(const TOnlineInfo& Info)> OnOnlineInfo;
  std::function<void(TErrorType ErrorType, const std::string& ErrorMsg)> OnError;
  std::function<void(TInfoType InfoType, bool ChangedOk)> OnInfoChanged;
  std::function<void()> OnAuthorizationChangedOk;
  std::function<void(const std::string& UIN, bool Granted, const std::string& Reason)>
      OnAuthResponse;
  std::function<void(const std::string& UIN, const std::string& Reason)> OnAuthRequest;
  std::function<void(uint16_t ErrorCode)> OnSSLChangeResponse;
  std::function<void(const TFTRequestRec& RequestRec)> OnFTRequest;
  std::function<void(const TFTInit& Init)> OnFTInit;
  std::function<void(const TFTStartRec& StartRec, const std::string& FileName, uint32_t FileSize,
                     uint32_t Speed)>
      OnFTStart;
  std::function<void(uint32_t UIN, const uint8_t* Data, uint32_t DataLen, bool LastPacket)>
      OnFTFileData;
  std::function<void(uint32_t UIN, const TSendFileRec& SendFileRec)> OnSendFileStart;
  std::function<void(uint32_t UIN, uint8_t* Data, uint32_t& DataLen, bool& IsLastPacket)>
      OnSendFileData;
  std::function<void(uint32_t UIN, const TSendFileRec& SendFileRec, bool Aborted)> OnSendFileFinish;
  // The server-stored list arrived (at sign-on and when asked), or the
  // server found ServerList up to date; the contacts in it are also merged
  // into ContactList, VisibleList and InvisibleList.
  std::function<void(const TServerRoster& Roster)> OnServerList;
  // An edit of the server-stored list was done or refused.
  std::function<void(const TListEditResult& Result)> OnServerListEdit;
  // Another user began, paused or finished typing a message to this one.
  std::function<void(const std::string& UIN, TTypingState State)> OnTyping;

  // ---- Session ----
  void Login(uint32_t Status, bool BirthDay = false);
  void LogOff();
  void RegisterNewUIN(const std::string& Password);
  void SendKeepAlive();
  void ChangeStatus(uint32_t NewStatus);

  // ---- Lists ----
  // With a server-stored list, AddContact adds to it (to the first group,
  // "General" made when there is none) and RemoveContact removes from it;
  // otherwise both change ContactList and tell the server as before.
  bool AddContact(uint32_t UIN);
  // AddContact for each, in one pass over ContactList however long it is
  // (a list loaded at start).
  void AddContacts(const std::vector<uint32_t>& UINs);
  void RemoveContact(uint32_t UIN);
  void RequestContactList();

  // ---- Server-stored list (only where ServerListOffered) ----
  // Each edit goes in one transaction and ends in OnServerListEdit. They
  // return false when nothing was sent: not signed on, no stored list, or
  // the edit was refused at once (then OnServerListEdit says why). A
  // contact that needs authorisation is added again as awaiting it, and the
  // authorisation request is sent.
  void RequestServerList();
  bool AddContact(uint32_t UIN, const std::string& Nick, const std::string& Group);
  bool RenameContact(uint32_t UIN, const std::string& Nick);
  bool MoveContact(uint32_t UIN, const std::string& Group);
  bool AddGroup(const std::string& Name);
  bool RenameGroup(const std::string& Name, const std::string& NewName);
  // Removes the group and the contacts in it.
  bool RemoveGroup(const std::string& Name);
  bool AddToVisibleList(uint32_t UIN);
  bool RemoveFromVisibleList(uint32_t UIN);
  bool AddToInvisibleList(uint32_t UIN);
  bool RemoveFromInvisibleList(uint32_t UIN);

  // ---- Typing notices ----
  void SendTyping(uint32_t UIN, TTypingState State);

  // ---- Messaging ----
  void SendMessage(uint32_t UIN, const std::string& Msg);
  void SendURL(uint32_t UIN, const std::string& URL, const std::string& Description);
  void SendYouWereAdded(uint32_t UIN);
  // Asks for the contact's away message of the kind its known status has,
  // under an id of the client's choosing; false (nothing sent) when its
  // status is unknown or has no away message.
  bool RequestAwayMessage(uint32_t UIN);
  void RequestAwayMessage(uint32_t UIN, uint16_t ID, uint8_t MsgType);
  void RequestOfflineMessages();

  // ---- Authorisation ----
  void RequestAuthorization(uint32_t UIN, const std::string& Reason);
  void SendAuthResponse(uint32_t UIN, bool Granted, const std::string& Reason);

  // ---- Directory and account ----
  void RequestInfo(uint32_t UIN);
  void SearchByMail(const std::string& Email);
  void SearchByUIN(uint32_t UIN);
  void SearchByName(const std::string& FirstName, const std::string& LastName,
                    const std::string& NickName, const std::string& Email);
  void SearchRandom(uint8_t Group);
  using TWhitePagesQuery = icq::TWhitePagesQuery;
  void SearchWhitePages(const TWhitePagesQuery& Query);
  void SetAuthorization(bool AuthRequired, bool WebAware);
  void ChangePassword(const std::string& NewPassword);
  void UnregisterUIN(const std::string& Password);

  // ---- SMS ----
  void SendSMS(const std::string& Destination, const std::string& Text);

  // Default login server; tests and the command line override ICQServer.
  static constexpr const char* kDefaultICQServer = "login.icq.com";
  static constexpr const char* kDefaultGatewayHost = "http.proxy.icq.com";

 private:
  // Handlers, routes and session state (ClientImpl.h, seen only by the
  // client's own units).
  class TImpl;
  // A watchdog time-out in milliseconds, shorter than a whole second (tests).
  void SetWatchdogMs(uint32_t Milliseconds);

  std::unique_ptr<TImpl> FImpl;

  friend class TICQClientTestAccess;
};

}  // namespace icq
