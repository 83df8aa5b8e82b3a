// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inside of TICQClient: its handlers, routes and session state. Only
// the client's own units (icq/client/*.cpp) include this header, so a new
// handler or state field recompiles those alone, not every user of
// ICQClient.h. The handlers reach the client's properties by their own
// names (the references below) and its events through Self.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "icq/client/ICQClient.h"
#include "icq/client/StoredListModel.h"
#include "icq/transport/ICQNet.h"
#include "icq/transport/MyTimer.h"

namespace icq {

class TDirectControl;
class TMainThread;
class TThreadTimer;
class TWireReader;
struct TMetaHeader;
struct TPacketBuffer;
struct TRecvMsg;
struct TAdvancedMsg;
struct TOldStyleMsg;
struct TRosterItem;

class TICQClient::TImpl {
 public:
  TImpl(TICQClient& Client, TMainThread& MainThread);
  ~TImpl();
  TImpl(const TImpl&) = delete;
  TImpl& operator=(const TImpl&) = delete;

  TICQClient& Self;
  uint32_t& UIN;
  std::string& Password;
  std::string& ICQServer;
  uint16_t& ICQPort;
  TProxySettings& Proxy;
  bool& ConvertToPlaintext;
  std::vector<std::string>& ContactList;
  std::vector<std::string>& VisibleList;
  std::vector<std::string>& InvisibleList;
  std::string& AutoAwayMessage;
  bool& DisableDirectConnections;
  uint8_t& ConnectionTimeout;
  std::chrono::milliseconds& LivenessIdle;
  std::chrono::milliseconds& LivenessTimeout;
  std::string& GatewayHost;
  TSsiList& ServerList;

  // Handlers parse their frame and return false when its parser found it
  // malformed (ClientDispatch.cpp counts those).
  using TSnacHandler = bool (TImpl::*)(TWireReader& R);
  using TMetaHandler = bool (TImpl::*)(TWireReader& R, const TMetaHeader& Header);
  struct TSnacRoute {
    TSnacId Id;
    TSnacHandler Handler;
  };
  struct TMetaRoute {
    uint16_t Type;
    int SubType;  // -1: the meta type has none
    TMetaHandler Handler;
  };
  static const TSnacRoute kSnacRoutes[];
  static const TMetaRoute kMetaRoutes[];

  // Connection reactions and the watchdog (ICQClient.cpp).
  void NetError(TErrorType type, const std::string& msg);
  void NetDisconnect();
  void NetConnectError();
  void NetPktDump(const uint8_t* buffer, uint32_t len, bool incoming);
  void WatchdogTick();
  // (Re)arms the watchdog for a whole time-out: at the start of a sign-on or
  // registration and at each step of it that was answered.
  void StartWatchdog();
  void NextSignOnStep();
  void StopWatchdog();
  // Ends a session or login: LoggedIn cleared, watchdog off, the reason
  // kept, OnConnectionFailed.
  void FailConnection(TSessionEnd End);
  // Net->Disconnect for a close this client decided itself, after LastFrame
  // when given; a session still open then ends for End.
  void DisconnectNet(const TPacketBuffer* LastFrame = nullptr, TSessionEnd End = SE_DROPPED);
  void SendFrame(const TPacketBuffer& pkt);
  // A list in as many frames as it needs, each filled by one call of Build
  // (which takes the leading entries that fit); an empty list is one frame.
  template <class TEntry>
  void SendListFrames(size_t (*Build)(TPacketBuffer&, uint16_t&, std::span<const TEntry>),
                      std::span<const TEntry> Entries);
  void RaiseError(TErrorType type, int textCode);
  uint32_t RandomBelow(uint32_t bound);

  // The session's liveness check (ClientLiveness.cpp): from sign-on to its
  // end, a silent server is asked once and dropped when it stays silent.
  void StartLiveness();
  void StopLiveness();
  void FrameReceived();
  void LivenessTick();
  void ScheduleLiveness(std::chrono::steady_clock::duration Wait);

  // Dispatch (ClientDispatch.cpp): channel, SNAC and meta routing.
  void HandlePacket(const TFlapHeader& header, const uint8_t* data);
  bool DispatchSnac(TWireReader& r);
  bool HandleFromIcqSrv(TWireReader& r);

  // Login and registration (ClientLogin.cpp).
  void CopySettingsToNet();
  void HandleGreeting(uint16_t dataLen);
  void HandleClose(TWireReader& reader);
  void FollowRedirect(const std::string& address);
  void ReportMalformedLogin();
  bool HandleFamilies(TWireReader& r);
  bool HandleMotd(TWireReader& r);
  bool HandleFamilyVersions(TWireReader& r);
  void RequestRates();
  bool HandleRates(TWireReader& r);
  bool HandleReplyBos(TWireReader& r);
  // The end of sign-on: lists, status, CLI_READY, OnLogin.
  void CompleteSignOn();
  bool HandleRegRefused(TWireReader& r);
  bool HandleNewUIN(TWireReader& r);
  void FinishRegistration();

  // Direct connections (ClientDirect.cpp).
  void StartDirectControl();
  void StopDirectControl();
  bool DirectControlActive() const;
  uint16_t DirectControlPort() const;
  // A contact announced by SRV_USERONLINE that peers may connect as
  // (addresses in network order).
  void RegisterDirectPeer(uint32_t UIN, uint32_t Cookie, uint16_t Port, uint32_t InternalIP,
                          uint32_t ExternalIP);
  // A packet the manager passed on from a peer (Length counts its 2-byte
  // length prefix).
  void HandleDirectPacket(uint32_t UIN, const uint8_t* Packet, uint32_t Length);

  // Presence and lists (ClientPresence.cpp).
  bool HandleUserOnline(TWireReader& r);
  bool HandleUserOffline(TWireReader& r);
  bool HandleReplyRoster(TWireReader& r);
  // The items OnServerListRecv reports, as it reports them.
  static std::vector<TSrvContactRec> SrvContactRecs(const std::vector<TRosterItem>& Items);
  bool HandleUpdateAck(TWireReader& r);
  bool HandleAuthRequest(TWireReader& r);
  bool HandleAuthReply(TWireReader& r);
  bool HandleAddedYou(TWireReader& r);

  // Server-stored list (ClientStoredList.cpp).
  void StartStoredListSession(TWireReader& Families);
  void RequestStoredList();
  bool HandleStoredListPart(TWireReader& r);
  bool HandleStoredListUpToDate(TWireReader& r);
  bool HandleStoredListRights(TWireReader& r);
  bool HandleEditResults(TWireReader& r);
  void StoredListArrived(bool UpToDate);
  void MergeStoredList();
  // ServerList as it will be once the edits in flight are taken: new edits
  // are worked out on it, so that they neither undo nor collide with those.
  TSsiList EditView() const;
  // Sends an edit in one transaction, or reports its refusal; true when sent.
  bool SendEdit(TSsiPlan Plan);
  void RaiseEdit(TListEditResult Report);
  // Typing notices (ClientTyping.cpp).
  bool HandleTyping(TWireReader& r);

  // Messaging (ClientMessaging.cpp).
  bool HandleRecvMsg(TWireReader& r);
  void HandleRecvMsg(const TRecvMsg& msg);
  bool HandleClientAck(TWireReader& r);
  bool HandleServerAck(TWireReader& r);
  bool HandleOfflineMsg(TWireReader& r, const TMetaHeader& header);
  bool HandleDoneOfflineMsgs(TWireReader& r, const TMetaHeader& header);
  // Messaging: the decisions on one parsed SRV_RECVMSG.
  void HandleAdvancedMsg(const TRecvMsg& msg, const TAdvancedMsg& advanced);
  void HandleAdvancedPlugin(const TRecvMsg& msg, const TAdvancedMsg& advanced);
  void HandleOldStyleMsg(const TRecvMsg& msg, const TOldStyleMsg& oldStyle);
  void SendMsgAck(const TRecvMsg& msg, const TAdvancedMsg& advanced, bool answerAutoRequest);
  void RaiseTextMessage(uint8_t type, const std::string& text, const std::string& uin);

  // Directory and account replies (ClientDirectory.cpp).
  bool HandleInfoChangeDone(TWireReader& r, const TMetaHeader& header);
  bool HandleAuthDone(TWireReader& r, const TMetaHeader& header);
  bool HandleUnregisterReply(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaGeneral(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaWork(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaMore(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaAbout(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaMoreEmail(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaInterest(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaBackground(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaShortInfo(TWireReader& r, const TMetaHeader& header);
  bool HandleMetaFound(TWireReader& r, const TMetaHeader& header);
  // The UIN a user-detail reply describes, by its meta sequence ("" if none).
  std::string InfoRequestUin(uint16_t Seq) const;

  // SMS replies (ClientSMS.cpp).
  bool HandleSmsRefused(TWireReader& r, const TMetaHeader& header);
  bool HandleSmsAck(TWireReader& r, const TMetaHeader& header);

  TMainThread& FMainThread;
  TICQLangType FErrorLanguage = LANG_EN;
  bool FLoggedIn = false;
  uint32_t FCurrentStatus = 0;
  uint32_t FMalformedFrames = 0;
  uint32_t FMalformedPeerPackets = 0;
  // A login or registration is under way (from the call until it completes
  // or fails).
  bool FConnecting = false;
  // Inside DisconnectNet: the close is ours, not the server's.
  bool FOwnDisconnect = false;
  TSessionEnd FOwnEnd = SE_DROPPED;
  TSessionEnd FSessionEnd = SE_NONE;
  // The rates request of this messaging connection has gone out.
  bool FRatesRequested = false;
  // Watchdog time-out in milliseconds when non-zero, in place of
  // ConnectionTimeout (tests use a short one).
  uint32_t FWatchdogMs = 0;
  std::mt19937 FRandom;

  uint16_t FFlapSeq = 0;
  uint16_t FMetaSeq = 0;
  bool FFirstConnect = false;
  std::string FLoginCookie;
  bool FRegistering = false;
  std::string FNewPassword;
  uint32_t FDCCookie = 0;
  std::vector<std::string> FInfoRequests;  // "MetaSeq=UIN"
  std::vector<std::string> FShortInfoRequests;
  std::map<uint32_t, uint32_t> FContactStatus;  // UIN -> last online status
  std::unique_ptr<TICQNet> FNet;
  std::unique_ptr<TMyTimer> FTimer;
  // Liveness: one wait per idle period, none outside a session.
  std::unique_ptr<TThreadTimer> FLivenessTimer;
  std::chrono::steady_clock::time_point FLastFrame;
  std::optional<std::chrono::steady_clock::time_point> FProbeSent;
  std::unique_ptr<TDirectControl> FDirect;

  // Flags of the SNAC being handled.
  uint16_t FSnacFlags = 0;
  // The route taken last: a burst of one kind (messages, presence) skips
  // the search.
  const TSnacRoute* FLastRoute = nullptr;
  // The last message parsed, kept for the room of its texts; taken while a
  // message is being handled (an event handler that runs a nested loop gets
  // a fresh one).
  std::unique_ptr<TRecvMsg> FRecvScratch;
  // Server-stored list of this session: offered in SRV_FAMILIES; the list
  // (or its up-to-date answer) and SRV_REPLYBOS both needed to finish the
  // sign-on; a list arriving in several SNACs gathered in FListParts.
  bool FListOffered = false;
  bool FListIn = false;
  bool FBosReplied = false;
  TSsiList FListParts;
  std::vector<uint16_t> FListLimits;  // by item type; empty: none given
  // Edit packets sent and not yet answered, in order: the server answers
  // each with one SRV_UPDATEACK.
  struct TPendingStep {
    std::shared_ptr<TSsiPlan> Plan;
    size_t Step = 0;
  };
  std::deque<TPendingStep> FPendingSteps;
};

}  // namespace icq
