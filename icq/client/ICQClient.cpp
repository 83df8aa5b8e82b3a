// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: creation, properties, the reactions to the connection and the
// watchdog, and the session calls that need no other concern.

#include "icq/client/ClientImpl.h"

#include <algorithm>
#include <chrono>

#include "icq/core/PacketBuffer.h"
#include "icq/direct/DirectControl.h"
#include "icq/net/ErrorText.h"
#include "icq/net/TCPServer.h"
#include "icq/net/ThreadTimer.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/incoming/MessageParsers.h"

namespace icq {

// Wires the connection object and the watchdog timer to this TImpl. TICQClient's constructor
// creates it only after filling in the default server and port, so the initialisers below see
// those defaults.
TICQClient::TImpl::TImpl(TICQClient& client, TMainThread& mainThread)
    : Self(client),
      UIN(client.UIN),
      Password(client.Password),
      ICQServer(client.ICQServer),
      ICQPort(client.ICQPort),
      Proxy(client.Proxy),
      ConvertToPlaintext(client.ConvertToPlaintext),
      ContactList(client.ContactList),
      VisibleList(client.VisibleList),
      InvisibleList(client.InvisibleList),
      AutoAwayMessage(client.AutoAwayMessage),
      DisableDirectConnections(client.DisableDirectConnections),
      ConnectionTimeout(client.ConnectionTimeout),
      LivenessIdle(client.LivenessIdle),
      LivenessTimeout(client.LivenessTimeout),
      GatewayHost(client.GatewayHost),
      ServerList(client.ServerList),
      FMainThread(mainThread) {
  // Each callback captures this. The destructor clears all of them before it resets FNet, so none
  // can call into a TImpl that is being destroyed.
  FNet = std::make_unique<TICQNet>(mainThread);
  FNet->OnError = [this](TErrorType type, const std::string& msg) { NetError(type, msg); };
  FNet->OnHandlePkt = [this](const TFlapHeader& header, const uint8_t* data) {
    HandlePacket(header, data);
  };
  // One clock reading per read rather than per frame.
  FNet->OnServerBytes = [this] { FrameReceived(); };
  FNet->OnDisconnect = [this] { NetDisconnect(); };
  FNet->OnConnectError = [this] { NetConnectError(); };
  FNet->OnPktDump = [this](const uint8_t* buffer, uint32_t len, bool incoming) {
    NetPktDump(buffer, len, incoming);
  };

  FTimer = std::make_unique<TMyTimer>(mainThread);
  FTimer->SetOnTimer([this] { WatchdogTick(); });
  // The timer stays off until StartWatchdog arms it for a sign-on step.
  FTimer->SetEnabled(false);

  FRandom.seed(
      static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  // Starts the FLAP sequence at a random value from 0 to 43689; each frame builder takes its
  // number from FFlapSeq and advances it.
  FFlapSeq = static_cast<uint16_t>(RandomBelow(43690));
}

// Liveness and direct control stop first, while FNet still exists. Then every FNet callback is
// cleared, so tearing the connection down cannot reach back into this half-destroyed object.
TICQClient::TImpl::~TImpl() {
  StopLiveness();
  StopDirectControl();
  FNet->OnError = nullptr;
  FNet->OnDisconnect = nullptr;
  FNet->OnConnectError = nullptr;
  FNet->OnHandlePkt = nullptr;
  FNet->OnServerBytes = nullptr;
  FNet->OnPktDump = nullptr;
  FNet.reset();
  FTimer->SetOnTimer(nullptr);
  FTimer.reset();
}

TICQClient::TICQClient(TMainThread& mainThread) {
  // These are process-wide, and every new client sets them back to 3000–50000. That overrides any
  // earlier SetPortRangeFirst or SetPortRangeLast call.
  icq::PortRangeFirst = 3000;
  icq::PortRangeLast = 50000;
  // Only unset fields get defaults: port 0 becomes 5190, and an empty server name becomes
  // kDefaultICQServer.
  if (ICQPort == 0) ICQPort = 5190;
  if (ICQServer.empty()) ICQServer = kDefaultICQServer;
  FImpl = std::make_unique<TImpl>(*this, mainThread);
}

TICQClient::~TICQClient() = default;

// bound must be at least 1; a bound of 43690 yields values from 0 to 43689.
uint32_t TICQClient::TImpl::RandomBelow(uint32_t bound) {
  return std::uniform_int_distribution<uint32_t>(0, bound - 1)(FRandom);
}

// ---- Properties and state ----

TICQLangType TICQClient::ErrorLanguage() const { return FImpl->FErrorLanguage; }
bool TICQClient::LoggedIn() const { return FImpl->FLoggedIn; }
bool TICQClient::Connecting() const { return FImpl->FConnecting; }
uint32_t TICQClient::CurrentStatus() const { return FImpl->FCurrentStatus; }
const TDirectControl* TICQClient::DirectControl() const { return FImpl->FDirect.get(); }
TSessionEnd TICQClient::SessionEnd() const { return FImpl->FSessionEnd; }
// FNet and FDirect are each checked for null, so this also works when there is no
// direct-connection manager.
void TICQClient::ReleaseSpareMemory() {
  if (FImpl->FNet) FImpl->FNet->ReleaseSpareMemory();
  if (FImpl->FDirect) FImpl->FDirect->ReleaseSpareMemory();
}

// A missing connection or manager counts as 0 bytes.
size_t TICQClient::KeptBufferBytes() const {
  return (FImpl->FNet ? FImpl->FNet->KeptBufferBytes() : 0) +
         (FImpl->FDirect ? FImpl->FDirect->KeptBufferBytes() : 0);
}

uint32_t TICQClient::MalformedFrames() const { return FImpl->FMalformedFrames; }
uint32_t TICQClient::MalformedPeerPackets() const { return FImpl->FMalformedPeerPackets; }
// A value of 0 makes StartWatchdog fall back to ConnectionTimeout seconds.
void TICQClient::SetWatchdogMs(uint32_t milliseconds) { FImpl->FWatchdogMs = milliseconds; }

// FNet gets the language too, so the socket error texts it produces match the client's texts.
void TICQClient::SetErrorLanguage(TICQLangType language) {
  FImpl->FErrorLanguage = language;
  FImpl->FNet->ErrorLanguage = language;
}

// FNet keeps the text in the error language's code page; it is converted to UTF-8 only when read.
std::string TICQClient::UnreachableMsg() const {
  return ErrorTextToUtf8(FImpl->FErrorLanguage, FImpl->FNet->UnreachableMsg);
}

uint16_t TICQClient::PortRangeFirst() { return icq::PortRangeFirst; }
uint16_t TICQClient::PortRangeLast() { return icq::PortRangeLast; }
void TICQClient::SetPortRangeFirst(uint16_t port) { icq::PortRangeFirst = port; }
void TICQClient::SetPortRangeLast(uint16_t port) { icq::PortRangeLast = port; }

// ---- Sending ----

void TICQClient::TImpl::SendFrame(const TPacketBuffer& pkt) {
  // A cut packet's inner lengths claim bytes that were never written.
  // Refuse it rather than send it garbled.
  if (pkt.Overrun) {
    --FFlapSeq;  // the builder numbered it; keep the server's sequence unbroken
    if (Self.OnError) Self.OnError(ERR_WARNING, "Packet too long to send");
    return;
  }
  // FNet sends through the gateway queue when an HTTP proxy is used, and straight to the socket
  // otherwise.
  FNet->SendData(pkt.Data, pkt.Len);
}

template <class TEntry>
void TICQClient::TImpl::SendListFrames(size_t (*Build)(TPacketBuffer&, uint16_t&,
                                                       std::span<const TEntry>),
                                       std::span<const TEntry> Entries) {
  // Build returns how many entries it fitted into one frame, and the loop repeats until every
  // entry has been consumed. If a builder fitted 100 entries per frame, 250 entries would go out
  // as frames of 100, 100 and 50. An empty span still sends one frame, because this is a do-while
  // loop.
  TPacketBuffer pkt;
  size_t sent = 0;
  do {
    sent += Build(pkt, FFlapSeq, Entries.subspan(sent));
    SendFrame(pkt);
  } while (sent < Entries.size());
}

// The template is defined only in this file, so the two entry types used elsewhere (UINs and
// strings) are instantiated here.
template void TICQClient::TImpl::SendListFrames(size_t (*)(TPacketBuffer&, uint16_t&,
                                                           std::span<const uint32_t>),
                                                std::span<const uint32_t>);
template void TICQClient::TImpl::SendListFrames(size_t (*)(TPacketBuffer&, uint16_t&,
                                                           std::span<const std::string>),
                                                std::span<const std::string>);

void TICQClient::TImpl::RaiseError(TErrorType type, int code) {
  if (Self.OnError)
    Self.OnError(type, ErrorTextToUtf8(FErrorLanguage, ErrorText(FErrorLanguage, code)));
}

// ---- Connection reactions ----

// The connection reports texts of the error language's code page.
void TICQClient::TImpl::NetError(TErrorType type, const std::string& msg) {
  if (Self.OnError) Self.OnError(type, ErrorTextToUtf8(FErrorLanguage, msg));
}

void TICQClient::TImpl::NetDisconnect() {
  // FOwnDisconnect is true only while DisconnectNet runs. FNet::Disconnect raises OnDisconnect
  // synchronously, so this branch sees our own closes.
  if (FOwnDisconnect) {
    // Our own close in the middle of a sign-on is the redirect: the watchdog
    // goes on watching the messaging server.
    if (FConnecting) return;
    StopWatchdog();
    // FOwnEnd records why we closed. It ends the session only if one was signed on.
    if (FLoggedIn) FailConnection(FOwnEnd);
    return;
  }
  StopWatchdog();
  // A close with no login under way and no session is ignored.
  if (!FLoggedIn && !FConnecting) return;
  // The server's close or a reset would otherwise end the session without a
  // word on why.
  if (!FNet->DisconnectMsg.empty()) NetError(ERR_SOCKET, FNet->DisconnectMsg);
  FailConnection(SE_DROPPED);
}

// Any failure to connect counts as a dropped session.
void TICQClient::TImpl::NetConnectError() { FailConnection(SE_DROPPED); }

void TICQClient::TImpl::NetPktDump(const uint8_t* buffer, uint32_t len, bool incoming) {
  if (Self.OnPktParse) Self.OnPktParse(buffer, len, incoming);
}

// Clears the session flags and both timers before the event, so a handler that logs in again
// starts from a clean state.
void TICQClient::TImpl::FailConnection(TSessionEnd end) {
  FLoggedIn = false;
  FConnecting = false;
  StopWatchdog();
  StopLiveness();
  // Whatever ends a registration connection ends the registration, not a
  // session.
  FSessionEnd = FRegistering ? SE_REGISTRATION : end;
  FRegistering = false;
  if (Self.OnConnectionFailed) Self.OnConnectionFailed();
}

// The previous flag and end value are saved and restored. A disconnect started inside another
// disconnect's callbacks therefore leaves the outer one's values intact when it returns.
void TICQClient::TImpl::DisconnectNet(const TPacketBuffer* lastFrame, TSessionEnd end) {
  const bool outer = FOwnDisconnect;
  const TSessionEnd outerEnd = FOwnEnd;
  FOwnDisconnect = true;
  FOwnEnd = end;
  if (lastFrame)
    FNet->SendAndDisconnect(lastFrame->Data, lastFrame->Len);
  else
    FNet->Disconnect();
  FOwnDisconnect = outer;
  FOwnEnd = outerEnd;
}

// ---- Watchdog ----

void TICQClient::TImpl::StartWatchdog() {
  // FWatchdogMs takes precedence. Otherwise ConnectionTimeout seconds are used, so 30 gives 30000
  // ms. If both are 0, the timer stays off.
  const uint32_t interval =
      FWatchdogMs != 0 ? FWatchdogMs : static_cast<uint32_t>(ConnectionTimeout) * 1000;
  FTimer->SetInterval(interval);
  // Turning the timer off first restarts its countdown from the full interval.
  FTimer->SetEnabled(false);
  if (interval != 0) FTimer->SetEnabled(true);
}

// Each answered sign-on step gives the next step a full interval; once signed on, it does nothing.
void TICQClient::TImpl::NextSignOnStep() {
  if (FConnecting) StartWatchdog();
}

void TICQClient::TImpl::StopWatchdog() { FTimer->SetEnabled(false); }

// A step of the sign-on or registration went unanswered. The connection is
// closed before the events, so that a handler may log in again at once.
void TICQClient::TImpl::WatchdogTick() {
  // Stopping the timer first makes the watchdog fire only once per arming.
  StopWatchdog();
  if (!FConnecting) return;
  // Clearing FConnecting before the close stops NetDisconnect from taking the redirect path. With
  // no session signed on, it then raises nothing, so FailConnection below runs only once.
  FConnecting = false;
  DisconnectNet();
  RaiseError(ERR_CONNTIMEOUT, ETX_CONN_TIMEOUT);
  FailConnection(SE_DROPPED);
}

// ---- Session ----

void TICQClient::LogOff() {
  // The frame is built first, so it takes the next sequence number before the connection closes.
  TPacketBuffer pkt;
  BuildLogOffFrame(pkt, FImpl->FFlapSeq);
  FImpl->StopWatchdog();
  FImpl->StopLiveness();
  // With FConnecting cleared, NetDisconnect treats this close as an ordinary log-off rather than a
  // redirect.
  FImpl->FConnecting = false;
  // The socket closes once the log-off frame is on the wire.
  FImpl->DisconnectNet(&pkt, SE_LOG_OFF);
  // This is set here as well, because a log-off without a signed-on session never passes through
  // FailConnection.
  FImpl->FSessionEnd = FImpl->FRegistering ? SE_REGISTRATION : SE_LOG_OFF;
  if (OnConnectionFailed) OnConnectionFailed();
  FImpl->StopDirectControl();
  FImpl->StopWatchdog();
  if (OnLogOff) OnLogOff();
}

void TICQClient::SendKeepAlive() {
  // Keep-alives go out only while signed on; otherwise nothing is built and the sequence number is
  // not used.
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildKeepAlive(pkt, FImpl->FFlapSeq);
  FImpl->SendFrame(pkt);
}

}  // namespace icq
