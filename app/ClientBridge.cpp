// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClientBridge.h"

#include <functional>

#include "icq/client/ClientEventList.h"

namespace velmo {

namespace {

// Event -> Signal, checked by the compiler against the signal's parameters;
// lists handed over by value are emitted by reference.
template <class... TArgs, class... TSignalArgs>
void Forward(std::function<void(TArgs...)>& event, TClientBridge* bridge,
             void (TClientBridge::*signal)(TSignalArgs...)) {
  // The lambda takes arguments in the event's own types and passes them to the signal through the
  // member pointer. The conversion to the signal's parameter types happens at this call, so a
  // mismatch fails to compile. Arguments the event passes by value arrive as copies here and then
  // bind to the signal's const references. It captures `bridge` and `signal` by value, so it stays
  // valid as long as the bridge lives.
  event = [bridge, signal](TArgs... args) { (bridge->*signal)(args...); };
}

}  // namespace

// Each Forward overwrites the handler the client held for that event. Any handler set before the
// bridge is lost, and one set afterwards replaces the signal. The binding happens only here, so
// every event raised from now on reaches the matching signal.
TClientBridge::TClientBridge(icq::TICQClient& c, QObject* parent) : QObject(parent), FClient(c) {
  Forward(c.OnLogin, this, &TClientBridge::Login);
  Forward(c.OnLogOff, this, &TClientBridge::LogOff);
  Forward(c.OnMessageRecv, this, &TClientBridge::MessageRecv);
  Forward(c.OnWPagerRecv, this, &TClientBridge::WPagerRecv);
  Forward(c.OnURLRecv, this, &TClientBridge::URLRecv);
  Forward(c.OnOfflineMsgRecv, this, &TClientBridge::OfflineMsgRecv);
  Forward(c.OnOfflineURLRecv, this, &TClientBridge::OfflineURLRecv);
  // The packet events hand over a raw buffer pointer, not a copy, so a connected slot sees the
  // client's own bytes for the length given.
  Forward(c.OnPktParse, this, &TClientBridge::PktParse);
  Forward(c.OnPktDirectParse, this, &TClientBridge::PktDirectParse);
  Forward(c.OnConnectionFailed, this, &TClientBridge::ConnectionFailed);
  Forward(c.OnStatusChange, this, &TClientBridge::StatusChange);
  Forward(c.OnUserOffline, this, &TClientBridge::UserOffline);
  Forward(c.OnAddedYou, this, &TClientBridge::AddedYou);
  Forward(c.OnUserGeneralInfo, this, &TClientBridge::UserGeneralInfo);
  Forward(c.OnUserWorkInfo, this, &TClientBridge::UserWorkInfo);
  Forward(c.OnUserInfoMore, this, &TClientBridge::UserInfoMore);
  Forward(c.OnUserInfoAbout, this, &TClientBridge::UserInfoAbout);
  Forward(c.OnUserInfoInterests, this, &TClientBridge::UserInfoInterests);
  Forward(c.OnUserInfoMoreEmails, this, &TClientBridge::UserInfoMoreEmails);
  Forward(c.OnUserInfoBackground, this, &TClientBridge::UserInfoBackground);
  Forward(c.OnUserInfoShort, this, &TClientBridge::UserInfoShort);
  Forward(c.OnUserFound, this, &TClientBridge::UserFound);
  Forward(c.OnUserNotFound, this, &TClientBridge::UserNotFound);
  Forward(c.OnServerListRecv, this, &TClientBridge::ServerListRecv);
  Forward(c.OnAdvancedMsgAck, this, &TClientBridge::AdvancedMsgAck);
  Forward(c.OnMsgAck, this, &TClientBridge::MsgAck);
  Forward(c.OnNewUINRegistered, this, &TClientBridge::NewUINRegistered);
  Forward(c.OnNewUINRefused, this, &TClientBridge::NewUINRefused);
  Forward(c.OnAutoMsgResponse, this, &TClientBridge::AutoMsgResponse);
  Forward(c.OnUnregisterOk, this, &TClientBridge::UnregisterOk);
  Forward(c.OnUnregisterBadPassword, this, &TClientBridge::UnregisterBadPassword);
  Forward(c.OnContactListRecv, this, &TClientBridge::ContactListRecv);
  Forward(c.OnContactListRequest, this, &TClientBridge::ContactListRequest);
  Forward(c.OnDirectPacketAck, this, &TClientBridge::DirectPacketAck);
  Forward(c.OnSMSRefused, this, &TClientBridge::SMSRefused);
  Forward(c.OnSMSAck, this, &TClientBridge::SMSAck);
  Forward(c.OnSMSReply, this, &TClientBridge::SMSReply);
  Forward(c.OnOnlineInfo, this, &TClientBridge::OnlineInfo);
  Forward(c.OnError, this, &TClientBridge::Error);
  Forward(c.OnInfoChanged, this, &TClientBridge::InfoChanged);
  Forward(c.OnAuthorizationChangedOk, this, &TClientBridge::AuthorizationChangedOk);
  Forward(c.OnAuthResponse, this, &TClientBridge::AuthResponse);
  Forward(c.OnAuthRequest, this, &TClientBridge::AuthRequest);
  Forward(c.OnSSLChangeResponse, this, &TClientBridge::SSLChangeResponse);
  // The file-transfer events follow. A receiving transfer reports request, init, start and data; a
  // sending one reports start, data and finish.
  Forward(c.OnFTRequest, this, &TClientBridge::FTRequest);
  Forward(c.OnFTInit, this, &TClientBridge::FTInit);
  Forward(c.OnFTStart, this, &TClientBridge::FTStart);
  Forward(c.OnFTFileData, this, &TClientBridge::FTFileData);
  Forward(c.OnSendFileStart, this, &TClientBridge::SendFileStart);
  // SendFileData's non-const reference and pointer parameters pass straight through. A slot can
  // therefore fill Data and set DataLen and IsLastPacket, and the client reads the results back
  // once the emission returns.
  Forward(c.OnSendFileData, this, &TClientBridge::SendFileData);
  Forward(c.OnSendFileFinish, this, &TClientBridge::SendFileFinish);
  // The server-stored list arrives here as one roster, and list edits arrive as separate results.
  Forward(c.OnServerList, this, &TClientBridge::ServerList);
  Forward(c.OnServerListEdit, this, &TClientBridge::ServerListEdit);
  // Typing is the last event bound. An event the client adds later reaches no signal until a
  // Forward line is added here.
  Forward(c.OnTyping, this, &TClientBridge::Typing);
}

TClientBridge::~TClientBridge() {
  // Sets to null each event that ForEachEvent visits. After the bridge is destroyed, the client no
  // longer holds lambdas that capture its address. The name and the third argument are ignored.
  icq::ForEachEvent(FClient, [](const char*, auto& event, const auto&) { event = nullptr; });
}

}  // namespace velmo
