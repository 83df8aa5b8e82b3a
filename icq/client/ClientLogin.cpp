// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: from Login to OnLogin (sign-on, redirect, negotiation, upload
// of lists and status) and the registration of a new UIN.

#include <arpa/inet.h>

#include <charconv>

#include "icq/client/ClientImpl.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/net/ErrorText.h"
#include "icq/net/TCPServer.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/MessagePackets.h"
#include "icq/packets/ServerRequests.h"
#include "icq/packets/StoredListPackets.h"
#include "icq/packets/incoming/LoginParsers.h"
#include "icq/packets/incoming/MetaParsers.h"
#include "icq/packets/incoming/WireReader.h"

namespace icq {

namespace {

// Lines of the contact list as UINs; a line that is no decimal UIN is
// skipped rather than sent as a wrong number.
std::vector<uint32_t> ContactUins(const std::vector<std::string>& lines) {
  std::vector<uint32_t> uins;
  for (const auto& line : lines) {
    uint32_t uin = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), uin);
    if (!line.empty() && ec == std::errc() && ptr == line.data() + line.size()) uins.push_back(uin);
  }
  return uins;
}

}  // namespace

void TICQClient::TImpl::CopySettingsToNet() {
  FNet->Host = ICQServer;
  FNet->Port = ICQPort;
  FNet->Proxy = Proxy;
  // Proxies have always been given the code page's bytes.
  FNet->Proxy.ProxyUserID = Utf8TextToAnsi(Proxy.ProxyUserID);
  FNet->Proxy.ProxyPass = Utf8TextToAnsi(Proxy.ProxyPass);
  FNet->ErrorLanguage = FErrorLanguage;
  FNet->GatewayFixedHost = GatewayHost;
}

void TICQClient::Login(uint32_t Status, bool BirthDay) {
  FImpl->StopDirectControl();
  if (!DisableDirectConnections) FImpl->StartDirectControl();
  FImpl->FMetaSeq = 2;
  FImpl->FContactStatus.clear();
  FImpl->FLoginCookie.clear();
  FImpl->FFirstConnect = true;
  FImpl->FCurrentStatus = BirthDay ? Status | S_BIRTHDAY_FLAG : Status;
  FImpl->FLoggedIn = false;
  FImpl->FRegistering = false;
  FImpl->CopySettingsToNet();
  FImpl->FConnecting = true;
  FImpl->StartWatchdog();
  FImpl->FNet->Connect();
}

void TICQClient::RegisterNewUIN(const std::string& Password) {
  FImpl->FRegistering = true;
  FImpl->FNewPassword = Password;
  FImpl->FLoggedIn = false;
  FImpl->CopySettingsToNet();
  FImpl->FConnecting = true;
  FImpl->StartWatchdog();
  FImpl->FNet->Connect();
}

// ---- Channel 1: the server's greeting ----

void TICQClient::TImpl::HandleGreeting(uint16_t dataLen) {
  if (dataLen != 4) {
    FFirstConnect = false;
    return;
  }
  NextSignOnStep();
  TPacketBuffer pkt;
  if (FRegistering) {
    BuildCliHello(pkt, FFlapSeq);
    SendFrame(pkt);
    BuildCliRegisterUser(pkt, FFlapSeq, FNewPassword);
    SendFrame(pkt);
    return;
  }
  if (FFirstConnect)
    BuildCliIdent(pkt, FFlapSeq, UIN, Password);
  else
    BuildCliCookie(pkt, FFlapSeq, FLoginCookie);
  SendFrame(pkt);
  FFirstConnect = false;
}

// ---- Channel 4: the login server's answer, or the end of a session ----

void TICQClient::TImpl::ReportMalformedLogin() {
  RaiseError(ERR_PROTOCOL, ETX_MALFORMED_LOGIN);
  FailConnection(SE_DROPPED);
}

// Each ending closes the connection first and reports afterwards: a login
// that failed must not stay connected, and a handler may log in again at
// once.
void TICQClient::TImpl::HandleClose(TWireReader& reader) {
  if (FLoggedIn || FRegistering) {
    const TSessionEnd end =
        FLoggedIn && IsEndedByOtherClient(reader) ? SE_OTHER_CLIENT : SE_DROPPED;
    const bool dropped = FLoggedIn && end == SE_DROPPED;
    FLoggedIn = false;
    FConnecting = false;
    DisconnectNet();
    if (dropped) RaiseError(ERR_SOCKET, ETX_SERVER_CLOSED);
    FailConnection(end);
    return;
  }
  const bool signingOn = FConnecting;
  FConnecting = false;
  const TLoginAnswer answer = ParseLoginAnswer(reader);
  switch (answer.Kind) {
    case TLoginAnswerKind::BadPassword:
      DisconnectNet();
      RaiseError(ERR_LOGIN, ETX_BAD_PASSWORD);
      FailConnection(SE_BAD_PASSWORD);
      return;
    case TLoginAnswerKind::TooOften:
      DisconnectNet();
      RaiseError(ERR_LOGIN, ETX_TOO_OFTEN_LOGINS);
      FailConnection(SE_TOO_OFTEN);
      return;
    case TLoginAnswerKind::Redirect:
      FLoginCookie = answer.Cookie;
      FConnecting = signingOn;
      FollowRedirect(answer.Address);
      return;
    case TLoginAnswerKind::Malformed:
      DisconnectNet();
      ReportMalformedLogin();
      return;
  }
}

void TICQClient::TImpl::FollowRedirect(const std::string& address) {
  TPacketBuffer pkt;
  BuildCliGoodbye(pkt, FFlapSeq);
  DisconnectNet(&pkt);
  CopySettingsToNet();
  std::string host;
  uint16_t port = 0;
  if (!SplitServerAddress(address, host, port) || port == 0) {
    ReportMalformedLogin();
    return;
  }
  FNet->Host = host;
  FNet->Port = port;
  FRatesRequested = false;
  NextSignOnStep();
  FNet->Connect();
}

// ---- Service negotiation on the messaging server ----

// Every server sends SRV_FAMILIES, answers CLI_FAMILIES with
// SRV_FAMILIES2, CLI_RATESREQUEST with SRV_RATES and CLI_REQBOS with
// SRV_REPLYBOS; each step waits for one of those. Only the message of the
// day is optional: the rates request goes out on whichever of it and
// SRV_FAMILIES2 comes first.

bool TICQClient::TImpl::HandleFamilies(TWireReader& r) {
  StartStoredListSession(r);
  NextSignOnStep();
  TPacketBuffer pkt;
  BuildCliFamilies(pkt, FFlapSeq);
  SendFrame(pkt);
  return true;
}

bool TICQClient::TImpl::HandleMotd(TWireReader&) {
  RequestRates();
  return true;
}

bool TICQClient::TImpl::HandleFamilyVersions(TWireReader&) {
  RequestRates();
  return true;
}

void TICQClient::TImpl::RequestRates() {
  if (FRatesRequested || !FConnecting) return;
  FRatesRequested = true;
  NextSignOnStep();
  TPacketBuffer pkt;
  BuildCliRatesRequest(pkt, FFlapSeq);
  SendFrame(pkt);
}

bool TICQClient::TImpl::HandleRates(TWireReader&) {
  NextSignOnStep();
  using TBuilder = void (*)(TPacketBuffer&, uint16_t&);
  TPacketBuffer pkt;
  const auto send = [&](TBuilder build) {
    build(pkt, FFlapSeq);
    SendFrame(pkt);
  };
  send(BuildCliAckRates);
  // A server that keeps lists relays typing notices too: the client says
  // it takes them.
  send(FListOffered ? BuildCliSetIcbmTyping : BuildCliSetIcbm);
  send(BuildCliReqInfo);
  if (FListOffered) {
    send(BuildCliReqListRights);
    RequestStoredList();
  }
  for (const TBuilder build :
       {BuildCliReqLocation, BuildCliReqBuddy, BuildCliReqIcbm, BuildCliReqBos})
    send(build);
  return true;
}

bool TICQClient::TImpl::HandleReplyBos(TWireReader&) {
  FBosReplied = true;
  // With a stored list, sign-on ends once the list is in too.
  if (!FListOffered || FListIn) CompleteSignOn();
  return true;
}

void TICQClient::TImpl::CompleteSignOn() {
  TPacketBuffer pkt;
  // The stored list replaces the client-side one: the server reports
  // presence for it once activated.
  if (FListOffered) {
    BuildCliActivateList(pkt, FFlapSeq);
    SendFrame(pkt);
  }
  BuildCliSetUserInfo(pkt, FFlapSeq);
  SendFrame(pkt);

  const std::vector<uint32_t> contacts = ContactUins(ContactList);
  if (!contacts.empty() && !FListOffered) SendListFrames<uint32_t>(BuildCliAddContacts, contacts);

  const uint32_t presence = NormalizeStatus(FCurrentStatus);
  if (presence == S_INVISIBLE)
    SendListFrames<std::string>(BuildCliAddVisible, VisibleList);
  else
    SendListFrames<std::string>(BuildCliAddInvisible, InvisibleList);

  BuildCliSetIdleTime(pkt, FFlapSeq, presence == S_AWAY || presence == S_NA);
  SendFrame(pkt);

  FDCCookie = RandomBelow(2147483647);
  uint32_t address = 0;
  uint16_t port = 0;
  uint32_t cookie = 0;
  if (DirectControlActive()) {
    address = ntohl(LocalAddress());
    port = Proxy.ProxyType == P_NONE ? DirectControlPort() : 0;
    cookie = FDCCookie;
  }
  BuildCliSetStatus(pkt, FFlapSeq, FCurrentStatus, address, port, Proxy.ProxyType, cookie);
  SendFrame(pkt);

  BuildCliReady(pkt, FFlapSeq);
  SendFrame(pkt);

  FLoggedIn = true;
  FConnecting = false;
  StopWatchdog();
  StartLiveness();
  FInfoRequests.clear();
  FShortInfoRequests.clear();
  if (Self.OnLogin) Self.OnLogin();
}

// ---- Registration replies ----

bool TICQClient::TImpl::HandleRegRefused(TWireReader&) {
  if (Self.OnNewUINRefused) Self.OnNewUINRefused();
  FinishRegistration();
  return true;
}

bool TICQClient::TImpl::HandleNewUIN(TWireReader& r) {
  const auto reply = ParseNewUin(r);
  if (reply && reply->Carried && Self.OnNewUINRegistered)
    Self.OnNewUINRegistered(std::to_string(reply->UIN));
  FinishRegistration();
  return reply.has_value();
}

// The registration has its answer: the connection has served its purpose and
// is closed, whether or not the server would close it.
void TICQClient::TImpl::FinishRegistration() {
  if (!FRegistering) return;  // a handler has started something else
  TPacketBuffer pkt;
  BuildCliGoodbye(pkt, FFlapSeq);
  FConnecting = false;
  StopWatchdog();
  DisconnectNet(&pkt);
  FailConnection(SE_REGISTRATION);
}

}  // namespace icq
