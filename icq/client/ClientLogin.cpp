// TICQClient: from Login to OnLogin (sign-on, redirect, negotiation, upload
// of lists and status) and the registration of a new UIN.

#include <arpa/inet.h>

#include <charconv>

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/net/ErrorText.h"
#include "icq/net/TCPServer.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/MessagePackets.h"
#include "icq/packets/ServerRequests.h"

namespace icq {

namespace {

// TLV types of the login server's channel-4 answer.
constexpr uint16_t kTlvUin = 1;
constexpr uint16_t kTlvBadPassword = 4;
constexpr uint16_t kTlvServerAddress = 5;
constexpr uint16_t kTlvCookie = 6;
constexpr uint16_t kTlvTooOften = 8;

// "host:port" with a decimal port; false for anything else.
bool SplitServerAddress(const std::string& address, std::string& host, uint16_t& port) {
  const auto colon = address.find(':');
  if (colon == std::string::npos) return false;
  const char* first = address.data() + colon + 1;
  const char* last = address.data() + address.size();
  const auto [ptr, ec] = std::from_chars(first, last, port);
  if (first == last || ec != std::errc() || ptr != last) return false;
  host = address.substr(0, colon);
  return true;
}

// Lines of the contact list as UINs; a line that is no decimal UIN is
// skipped rather than sent as a wrong number.
std::vector<uint32_t> ContactUins(const std::vector<std::string>& lines) {
  std::vector<uint32_t> uins;
  for (const auto& line : lines) {
    uint32_t uin = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), uin);
    if (!line.empty() && ec == std::errc() && ptr == line.data() + line.size())
      uins.push_back(uin);
  }
  return uins;
}

}  // namespace

void TICQClient::CopySettingsToNet() {
  Net->Host = ICQServer;
  Net->Port = ICQPort;
  Net->ProxyType = ProxyType;
  Net->ProxyHost = ProxyHost;
  Net->ProxyPort = ProxyPort;
  // Proxies have always been given the code page's bytes.
  Net->ProxyUserID = Utf8TextToAnsi(ProxyUserID);
  Net->ProxyPass = Utf8TextToAnsi(ProxyPass);
  Net->ProxyAuth = ProxyAuth;
  Net->ProxyResolve = ProxyResolve;
  Net->ErrorLanguage = FErrorLanguage;
  Net->GatewayFixedHost = GatewayHost;
}

void TICQClient::Login(uint32_t Status, bool BirthDay) {
  StopDirectControl();
  if (!DisableDirectConnections) StartDirectControl();
  MetaSeq = 2;
  LoginCookie.clear();
  FirstConnect = true;
  FCurrentStatus = BirthDay ? Status | S_BIRTHDAY_FLAG : Status;
  FLoggedIn = false;
  Registering = false;
  CopySettingsToNet();
  StartWatchdog();
  FConnecting = true;
  Net->Connect();
}

void TICQClient::RegisterNewUIN(const std::string& Password) {
  Registering = true;
  NewPassword = Password;
  FLoggedIn = false;
  CopySettingsToNet();
  StartWatchdog();
  FConnecting = true;
  Net->Connect();
}

// ---- Channel 1: the server's greeting ----

void TICQClient::HandleGreeting(uint16_t dataLen) {
  if (dataLen != 4) {
    FirstConnect = false;
    return;
  }
  TPacketBuffer pkt;
  if (Registering) {
    BuildCliHello(pkt, FlapSeq);
    SendFrame(pkt);
    BuildCliRegisterUser(pkt, FlapSeq, NewPassword);
    SendFrame(pkt);
    return;
  }
  if (FirstConnect)
    BuildCliIdent(pkt, FlapSeq, UIN, Password);
  else
    BuildCliCookie(pkt, FlapSeq, LoginCookie);
  SendFrame(pkt);
  FirstConnect = false;
}

// ---- Channel 4: the login server's answer, or the end of a session ----

void TICQClient::ReportMalformedLogin() {
  RaiseError(ERR_PROTOCOL, ETX_MALFORMED_LOGIN);
  FailConnection();
}

void TICQClient::HandleClose(TPacketBuffer& pkt) {
  if (FLoggedIn || Registering) {
    FailConnection();
    DisconnectNet();
    return;
  }
  uint16_t type = 0;
  TakeTlvText(pkt, type);
  if (type != kTlvUin) {
    ReportMalformedLogin();
    DisconnectNet();
    return;
  }
  const std::string value = TakeTlvText(pkt, type);
  switch (type) {
    case kTlvBadPassword:
      // The server closes the connection itself after this answer.
      RaiseError(ERR_LOGIN, ETX_BAD_PASSWORD);
      FailConnection();
      return;
    case kTlvTooOften:
      RaiseError(ERR_LOGIN, ETX_TOO_OFTEN_LOGINS);
      FailConnection();
      return;
    case kTlvServerAddress: {
      LoginCookie = TakeTlvText(pkt, type);
      if (type != kTlvCookie) {
        ReportMalformedLogin();
        DisconnectNet();
        return;
      }
      FollowRedirect(value);
      return;
    }
    default:
      ReportMalformedLogin();
      DisconnectNet();
  }
}

void TICQClient::FollowRedirect(const std::string& address) {
  TPacketBuffer pkt;
  BuildCliGoodbye(pkt, FlapSeq);
  // The planned close also stops the watchdog: the messaging server stage
  // runs without it.
  DisconnectNet(&pkt);
  CopySettingsToNet();
  std::string host;
  uint16_t port = 0;
  if (!SplitServerAddress(address, host, port) || port == 0) {
    ReportMalformedLogin();
    return;
  }
  Net->Host = host;
  Net->Port = port;
  Net->Connect();
}

// ---- Service negotiation on the messaging server ----

void TICQClient::HandleFamilies(TPacketBuffer&) {
  TPacketBuffer pkt;
  BuildCliFamilies(pkt, FlapSeq);
  SendFrame(pkt);
}

void TICQClient::HandleMotd(TPacketBuffer&) {
  TPacketBuffer pkt;
  BuildCliRatesRequest(pkt, FlapSeq);
  SendFrame(pkt);
}

void TICQClient::HandleRates(TPacketBuffer&) {
  using TBuilder = void (*)(TPacketBuffer&, uint16_t&);
  static constexpr TBuilder kReplies[] = {
      BuildCliAckRates,    BuildCliSetIcbm,  BuildCliReqInfo, BuildCliReqLocation,
      BuildCliReqBuddy,    BuildCliReqIcbm,  BuildCliReqBos,
  };
  TPacketBuffer pkt;
  for (const TBuilder build : kReplies) {
    build(pkt, FlapSeq);
    SendFrame(pkt);
  }
}

void TICQClient::HandleReplyBos(TPacketBuffer&) {
  TPacketBuffer pkt;
  BuildCliSetUserInfo(pkt, FlapSeq);
  SendFrame(pkt);

  const std::vector<uint32_t> contacts = ContactUins(ContactList);
  if (!contacts.empty()) {
    BuildCliAddContacts(pkt, FlapSeq, contacts);
    SendFrame(pkt);
  }

  const uint32_t presence = NormalizeStatus(FCurrentStatus);
  if (presence == S_INVISIBLE)
    BuildCliAddVisible(pkt, FlapSeq, VisibleList);
  else
    BuildCliAddInvisible(pkt, FlapSeq, InvisibleList);
  SendFrame(pkt);

  BuildCliSetIdleTime(pkt, FlapSeq, presence == S_AWAY || presence == S_NA);
  SendFrame(pkt);

  DCCookie = RandomBelow(2147483647);
  uint32_t address = 0;
  uint16_t port = 0;
  uint32_t cookie = 0;
  if (DirectControlActive()) {
    address = ntohl(LocalAddress());
    port = ProxyType == P_NONE ? DirectControlPort() : 0;
    cookie = DCCookie;
  }
  BuildCliSetStatus(pkt, FlapSeq, FCurrentStatus, address, port, ProxyType, cookie);
  SendFrame(pkt);

  BuildCliReady(pkt, FlapSeq);
  SendFrame(pkt);

  FLoggedIn = true;
  FConnecting = false;
  StopWatchdog();
  InfoRequests.clear();
  ShortInfoRequests.clear();
  if (OnLogin) OnLogin();
}

// ---- Registration replies ----

void TICQClient::HandleRegRefused(TPacketBuffer&) {
  if (OnNewUINRefused) OnNewUINRefused();
}

void TICQClient::HandleNewUIN(TPacketBuffer& pkt) {
  const uint16_t dataStart = pkt.Len;
  if (TakeIntBE(pkt, 2) != 1) return;
  pkt.Len = static_cast<uint16_t>(dataStart + 46);
  const uint32_t uin = TakeIntLE(pkt, 4);
  if (OnNewUINRegistered) OnNewUINRegistered(std::to_string(uin));
}

}  // namespace icq
