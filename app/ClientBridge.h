// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TClientBridge: every event of one TICQClient, bound once, re-emitted as a
// Qt signal named like the event without "On" (OnMessageRecv ->
// MessageRecv). Windows connect to the signals they need instead of to the
// client's single handler slots. Events are raised on the main thread, so
// connections are direct and a record or byte view passed by reference is
// valid for the duration of the emission only.

#include <QMetaType>
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

#include "icq/client/ICQClient.h"

namespace velmo {

// Each signal's parameter list must accept the arguments of its event, or the matching Forward
// call fails to compile. The client must outlive the bridge, because FClient is a reference and
// the destructor reaches the client through it.
class TClientBridge final : public QObject {
  Q_OBJECT

 public:
  // Takes over every event handler of Client; the destructor clears them.
  explicit TClientBridge(icq::TICQClient& client, QObject* parent = nullptr);
  // Must run while the client is still alive, since it clears the client's handlers through
  // FClient.
  ~TClientBridge() override;
  // The client's handlers capture this object's address, so a copy would receive none of the
  // events and would clear the original's handlers when destroyed.
  TClientBridge(const TClientBridge&) = delete;
  TClientBridge& operator=(const TClientBridge&) = delete;

  // Lets a window that holds only the bridge reach the client, for instance to send a command in
  // answer to a signal.
  icq::TICQClient& Client() const { return FClient; }

 signals:
  void Login();
  void LogOff();
  // Slots get the client's strings by const reference; a slot that keeps the text must copy it
  // before returning.
  void MessageRecv(const std::string& Msg, const std::string& UIN);
  void WPagerRecv(const std::string& PSender, const std::string& PEmail,
                  const std::string& PSenderIP, const std::string& Msg);
  void URLRecv(const std::string& Description, const std::string& URL, const std::string& UIN);
  void OfflineMsgRecv(icq::TDateTime DateTime, const std::string& Msg, const std::string& UIN);
  void OfflineURLRecv(icq::TDateTime DateTime, const std::string& Description,
                      const std::string& URL, const std::string& UIN);
  // Buffer points to BufLen bytes that are valid only during the emission. Incoming tells received
  // packets from sent ones.
  void PktParse(const uint8_t* Buffer, uint32_t BufLen, bool Incoming);
  // The same for packets of a direct connection, with the UIN of the peer as a number rather than
  // text.
  void PktDirectParse(const uint8_t* Buffer, uint32_t BufLen, bool Incoming, uint32_t UIN);
  void ConnectionFailed();
  void StatusChange(const std::string& UIN, uint32_t Status);
  void UserOffline(const std::string& UIN);
  void AddedYou(const std::string& UIN);
  void UserGeneralInfo(const icq::TUserGeneralInfo& Info);
  void UserWorkInfo(const icq::TUserWorkInfo& Info);
  void UserInfoMore(const icq::TUserInfoMore& Info);
  void UserInfoAbout(const std::string& UIN, const std::string& About);
  void UserInfoInterests(const std::string& UIN, const std::vector<std::string>& Interests);
  void UserInfoMoreEmails(const std::string& UIN, const std::vector<std::string>& Emails);
  void UserInfoBackground(const std::string& UIN, const std::vector<std::string>& Pasts,
                          const std::vector<std::string>& Affiliations);
  void UserInfoShort(const icq::TUserInfoShort& Info);
  void UserFound(const icq::TUserFound& Found);
  void UserNotFound();
  // The vector is passed by reference and is only valid while the signal is being emitted, like
  // the other records.
  void ServerListRecv(const std::vector<icq::TSrvContactRec>& SrvContactList);
  void AdvancedMsgAck(const std::string& UIN, uint16_t ID, uint8_t AcceptType,
                      const std::string& AcceptMsg);
  void MsgAck(const std::string& UIN, uint16_t ID);
  void NewUINRegistered(const std::string& UIN);
  void NewUINRefused();
  void AutoMsgResponse(const std::string& UIN, uint16_t ID, uint8_t RespStatus,
                       const std::string& Msg);
  void UnregisterOk();
  void UnregisterBadPassword();
  void ContactListRecv(const std::string& UIN, const std::vector<std::string>& ContactList);
  void ContactListRequest(const std::string& UIN, const std::string& Reason);
  void DirectPacketAck(uint16_t ID);
  void SMSRefused();
  void SMSAck(const std::string& Source, const std::string& Network, const std::string& MsgId,
              bool Deliverable);
  void SMSReply(const std::string& Source, const std::string& SmsSender, const std::string& Time,
                const std::string& Text);
  void OnlineInfo(const icq::TOnlineInfo& Info);
  // Error carries the engine's kind and text. ConnectionFailure can take such a text as the reason
  // shown to the user.
  void Error(icq::TErrorType ErrorType, const std::string& ErrorMsg);
  void InfoChanged(icq::TInfoType InfoType, bool ChangedOk);
  void AuthorizationChangedOk();
  void AuthResponse(const std::string& UIN, bool Granted, const std::string& Reason);
  void AuthRequest(const std::string& UIN, const std::string& Reason);
  void SSLChangeResponse(uint16_t ErrorCode);
  void FTRequest(const icq::TFTRequestRec& RequestRec);
  void FTInit(const icq::TFTInit& Init);
  void FTStart(const icq::TFTStartRec& StartRec, const std::string& FileName, uint32_t FileSize,
               uint32_t Speed);
  // Data is read-only here and valid only during the emission. LastPacket marks the final chunk of
  // a file.
  void FTFileData(uint32_t UIN, const uint8_t* Data, uint32_t DataLen, bool LastPacket);
  void SendFileStart(uint32_t UIN, const icq::TSendFileRec& SendFileRec);
  // This is the one signal with writable parameters: a slot fills Data and sets DataLen and
  // IsLastPacket. With no slot connected, nothing is written. With several slots, they run in
  // connection order and the last writes stand.
  void SendFileData(uint32_t UIN, uint8_t* Data, uint32_t& DataLen, bool& IsLastPacket);
  // Aborted tells a cancelled send from a completed one. The record is the same kind that
  // SendFileStart gave.
  void SendFileFinish(uint32_t UIN, const icq::TSendFileRec& SendFileRec, bool Aborted);
  void ServerList(const icq::TServerRoster& Roster);
  void ServerListEdit(const icq::TListEditResult& Result);
  void Typing(const std::string& UIN, icq::TTypingState State);

 private:
  // A reference, so the bridge neither owns the client nor can be pointed at another one.
  icq::TICQClient& FClient;
};

}  // namespace velmo

// Direct connections need no registration. These declarations let the values be held in a QVariant
// or carried through a queued connection.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(icq::TErrorType)
Q_DECLARE_METATYPE(icq::TInfoType)
Q_DECLARE_METATYPE(icq::TUserGeneralInfo)
Q_DECLARE_METATYPE(icq::TUserWorkInfo)
Q_DECLARE_METATYPE(icq::TUserInfoMore)
Q_DECLARE_METATYPE(icq::TUserInfoShort)
Q_DECLARE_METATYPE(icq::TUserFound)
Q_DECLARE_METATYPE(icq::TOnlineInfo)
Q_DECLARE_METATYPE(icq::TFTInit)
Q_DECLARE_METATYPE(icq::TFTRequestRec)
Q_DECLARE_METATYPE(icq::TFTStartRec)
Q_DECLARE_METATYPE(icq::TSendFileRec)
Q_DECLARE_METATYPE(std::vector<icq::TSrvContactRec>)
Q_DECLARE_METATYPE(icq::TServerRoster)
Q_DECLARE_METATYPE(icq::TListEditResult)
Q_DECLARE_METATYPE(icq::TTypingState)
