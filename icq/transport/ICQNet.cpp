// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/transport/ICQNet.h"

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "icq/net/ErrorText.h"
#include "icq/net/HTTPSocket.h"
#include "icq/net/ProxySockets.h"
#include "icq/net/Socket.h"
#include "icq/net/ThreadTimer.h"

namespace icq {

namespace {

constexpr uint16_t kGatewayDefaultPort = 80;

// A server connection whose network vanished without a word (no FIN ever
// comes) is noticed within about two minutes: 60 s + 6 probes 10 s apart.
constexpr TCustomSocket::TKeepAlive kServerKeepAlive{60, 10, 6};

// How long a last frame may take to leave before its socket is dropped.
constexpr std::chrono::seconds kLingerBound{5};
// The sweep period sets how far past kLingerBound a stuck lingering socket can live.
constexpr int kLingerSweepMs = 250;

// "host" or "host:port" (port 80 when absent or unreadable).
void SplitHostPort(const std::string& text, std::string& host, uint16_t& port) {
  // The last colon splits host from port. Without one, substr(0, npos) takes the whole text as the
  // host.
  const auto colon = text.rfind(':');
  host = text.substr(0, colon);
  port = kGatewayDefaultPort;
  if (colon == std::string::npos) return;
  unsigned value = 0;
  for (char c : text.substr(colon + 1)) {
    // The check stops a digit from being added once the value is already past 0xFFFF, so the
    // unsigned sum cannot overflow. For example, "gw:8080" gives 8080, while "gw:70000", "gw:" and
    // "gw:8a" keep port 80.
    if (c < '0' || c > '9' || value > 0xFFFF) return;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 0 && value <= 0xFFFF) port = static_cast<uint16_t>(value);
}

}  // namespace

TICQNet::TICQNet(TMainThread& mainThread) : FMainThread(mainThread) {}

TICQNet::~TICQNet() {
  CloseSockets();
  // The timer, whose callback sweeps FLingering, is gone before the lingering sockets are handed
  // to DeleteLater.
  FLingerTimer.reset();
  for (auto& lingering : FLingering) TCustomSocket::DeleteLater(std::move(lingering.Socket));
}

// ---- Sockets ----

std::unique_ptr<TEventSocket> TICQNet::MakeSocket(TProxyType kind, TSlot slot) {
  // Proxied sockets connect to the proxy and carry the server in DestHost and DestPort with Ready
  // false; a direct socket dials the server itself. An unknown kind yields null.
  std::unique_ptr<TEventSocket> socket;
  switch (kind) {
    case P_NONE: socket = std::make_unique<TEventSocket>(FMainThread); break;
    case P_SOCKS4: socket = std::make_unique<TSOCKS4Socket>(FMainThread); break;
    case P_SOCKS5: socket = std::make_unique<TSOCKS5Socket>(FMainThread); break;
    case P_HTTPS: socket = std::make_unique<THTTPSSocket>(FMainThread); break;
    case P_HTTP: socket = std::make_unique<THTTPSocket>(FMainThread); break;
    default: return nullptr;
  }
  if (kind == P_NONE) {
    socket->Host = Host;
    socket->Port = Port;
    socket->Ready = true;
  } else {
    socket->Host = Proxy.ProxyHost;
    socket->Port = Proxy.ProxyPort;
    socket->DestHost = Host;
    socket->DestPort = Port;
    socket->Ready = false;
  }
  socket->Proxy = Proxy;
  // Every socket's texts in the client's language, the first one included.
  socket->ErrorLanguage = ErrorLanguage;
  socket->KeepAlive = kServerKeepAlive;
  socket->OnConnect = [this](TEventSocket* s) { SocketConnect(s); };
  socket->OnError = [this](TEventSocket* s, TErrorType t, const std::string& m) {
    SocketError(s, t, m);
  };
  socket->OnConnectError = [this](TEventSocket* s) { SocketConnectError(s); };
  socket->OnDisconnect = [this](TEventSocket* s) { SocketDisconnect(s); };
  socket->OnDataReceived = [this](TEventSocket* s, const uint8_t* d, uint32_t n) {
    SocketData(s, d, n);
  };
  // Only sockets in the send slot get an OnDataSent handler, an empty one; main sockets leave it
  // unset.
  if (slot == TSlot::Send) socket->OnDataSent = [](TEventSocket*) {};
  return socket;
}

// socket is moved from, so the caller's pointer is null afterwards.
void TICQNet::FreeSocket(std::unique_ptr<TEventSocket>& socket) {
  if (!socket) return;
  // May run inside the socket's own notification: close now, destroy later.
  TCustomSocket::DeleteLater(std::move(socket));
}

void TICQNet::FreeOther(TEventSocket* sender) {
  // The partner of the sender is freed while the sender stays. The generation bump makes frame
  // loops and monitor reconnects that are in flight on the old pair give up.
  ++FGeneration;
  FreeSocket(sender == FMainSocket.get() ? FSendSocket : FMainSocket);
}

bool TICQNet::IsOurs(TEventSocket* sender) const {
  return sender && (sender == FMainSocket.get() || sender == FSendSocket.get());
}

void TICQNet::CloseSockets() {
  FreeSocket(FMainSocket);
  FreeSocket(FSendSocket);
  // The gateway session ends with its sockets: nothing may be sent to it
  // later, nor before the next one has been opened.
  FGatewaySid.clear();
  // ParseFlapStream and SocketData take a snapshot of FGeneration and compare it after callbacks,
  // to detect that the sockets were closed under them.
  ++FGeneration;
}

void TICQNet::ReleaseSpareMemory() {
  for (auto* socket : {FMainSocket.get(), FSendSocket.get()})
    if (socket) socket->ReleaseSpareMemory();
  for (auto& lingering : FLingering) lingering.Socket->ReleaseSpareMemory();
}

size_t TICQNet::KeptBufferBytes() const {
  size_t kept = 0;
  for (const auto* socket : {FMainSocket.get(), FSendSocket.get()})
    if (socket) kept += socket->KeptBufferBytes();
  for (const auto& lingering : FLingering) kept += lingering.Socket->KeptBufferBytes();
  return kept;
}

void TICQNet::Connect() {
  UnreachableMsg.clear();
  DisconnectMsg.clear();
  // The reassembler is reset so that a partial frame from an earlier connection is not joined to
  // the new stream.
  FReassembler.Reset();
  CloseSockets();
  FHelloSent = false;
  FSenderReady = false;
  // An unsupported proxy type returns with no socket and raises no event.
  if (Proxy.ProxyType != P_NONE && Proxy.ProxyType != P_SOCKS4 && Proxy.ProxyType != P_SOCKS5 &&
      Proxy.ProxyType != P_HTTPS && Proxy.ProxyType != P_HTTP)
    return;
  FMainSocket = MakeSocket(Proxy.ProxyType, TSlot::Main);
  if (Proxy.ProxyType == P_HTTP) {
    // A gateway session first connects to the fixed gateway host for the hello. The queue is
    // cleared so that frames from an earlier session are not posted into the new one.
    SplitHostPort(GatewayFixedHost, FMainSocket->DestHost, FMainSocket->DestPort);
    std::lock_guard lock(FSendQueue);
    FSendQueue.Clear();
  }
  FMainSocket->Connect();
}

void TICQNet::Disconnect() {
  DisconnectMsg.clear();
  CloseSockets();
  if (OnDisconnect) OnDisconnect();
}

void TICQNet::SendAndDisconnect(const uint8_t* buffer, size_t length) {
  if (Proxy.ProxyType == P_HTTP) {
    SendGatewayFarewell(buffer, length);
  } else {
    SendData(buffer, length);
    // The socket would drop what it has not sent yet when closed; it keeps
    // running, unheard, until the frame is out.
    if (FMainSocket) Linger(std::move(FMainSocket), false);
  }
  Disconnect();
}

// Linger gives the socket new callbacks that only end the lingering. It ends on the first answer,
// or on the first data-sent notice if untilAnswered is false, or on error or disconnect. The timer
// sweep ends it after kLingerBound at the latest.
void TICQNet::Linger(std::unique_ptr<TEventSocket> socket, bool untilAnswered) {
  TEventSocket* raw = socket.get();
  const auto end = [this](TEventSocket* s) { EndLingering(s); };
  raw->OnConnect = nullptr;
  raw->OnDataReceived = nullptr;
  raw->OnDataSent = nullptr;
  if (untilAnswered)
    raw->OnDataReceived = [this](TEventSocket* s, const uint8_t*, uint32_t) { EndLingering(s); };
  else
    raw->OnDataSent = end;
  raw->OnDisconnect = end;
  raw->OnConnectError = end;
  raw->OnError = [this](TEventSocket* s, TErrorType, const std::string&) { EndLingering(s); };
  FLingering.push_back({std::move(socket), std::chrono::steady_clock::now() + kLingerBound});
  // The timer is made once and reused. It is enabled on each Linger and disabled by EndLingering
  // when the list empties.
  if (!FLingerTimer) {
    FLingerTimer = std::make_unique<TThreadTimer>(FMainThread);
    FLingerTimer->SetInterval(kLingerSweepMs);
    FLingerTimer->OnTimer = [this](TThreadTimer*) { EndOverdueLingering(); };
  }
  FLingerTimer->SetEnabled(true);
}

// A socket that is not in the list is ignored, apart from the timer check.
void TICQNet::EndLingering(TEventSocket* socket) {
  for (auto it = FLingering.begin(); it != FLingering.end(); ++it) {
    if (it->Socket.get() != socket) continue;
    TCustomSocket::DeleteLater(std::move(it->Socket));
    FLingering.erase(it);
    break;
  }
  if (FLingering.empty() && FLingerTimer) FLingerTimer->SetEnabled(false);
}

void TICQNet::EndOverdueLingering() {
  const auto now = std::chrono::steady_clock::now();
  // Pointers are collected first because EndLingering erases from FLingering, which would break a
  // loop over it.
  std::vector<TEventSocket*> overdue;
  for (const auto& lingering : FLingering)
    if (lingering.Deadline <= now) overdue.push_back(lingering.Socket.get());
  for (TEventSocket* socket : overdue) EndLingering(socket);
}

void TICQNet::SendData(const uint8_t* buffer, size_t length) {
  // Over the gateway, frames wait in the queue until a ready send socket posts them.
  if (Proxy.ProxyType == P_HTTP) {
    if (OnPktDump) OnPktDump(buffer, static_cast<uint32_t>(length), false);
    {
      std::lock_guard lock(FSendQueue);
      FSendQueue.AppendBlock(buffer, length);
    }
    FlushGatewayQueue();
    return;
  }
  // Without a main socket the frame is not sent or dumped.
  if (!FMainSocket) return;
  if (OnPktDump) OnPktDump(buffer, static_cast<uint32_t>(length), false);
  FMainSocket->SendData(buffer, length);
}

// ---- Socket notifications ----

void TICQNet::SocketConnect(TEventSocket* sender) {
  if (!IsOurs(sender)) return;
  // Direct and SOCKS connections need nothing on connect; the owner starts talking on its own.
  if (Proxy.ProxyType != P_HTTP) return;
  if (sender == FSendSocket.get()) {
    FSenderReady = true;
    FlushGatewayQueue();
    return;
  }
  // The first main connection asks for the hello. Each reconnection after it long-polls /monitor
  // with the session id.
  if (FHelloSent) {
    sender->SendText(BuildGatewayRequest("GET", GatewayUrl("/monitor?sid=" + FGatewaySid),
                                         FGatewayHost, Proxy, 0));
  } else {
    FHelloSent = true;
    sender->SendText(BuildGatewayRequest("GET", "http://" + GatewayFixedHost + "/hello",
                                         GatewayFixedHost, Proxy, 0));
  }
}

void TICQNet::SocketError(TEventSocket* sender, TErrorType type, const std::string& msg) {
  if (!IsOurs(sender)) return;
  // UnreachableMsg is set only for errors raised before the connection was made.
  if (!sender->Connected) UnreachableMsg = msg;
  FreeOther(sender);
  if (OnError) OnError(type, msg);
  if (OnConnectError) OnConnectError();
}

void TICQNet::SocketConnectError(TEventSocket* sender) {
  if (!IsOurs(sender)) return;
  UnreachableMsg = sender->ErrorMsg;
  FreeOther(sender);
  if (OnConnectError) OnConnectError();
}

void TICQNet::SocketDisconnect(TEventSocket* sender) {
  if (!IsOurs(sender)) return;
  // A reset or abort reads as a dropped connection; any other close reads as closed by the server.
  const bool reset = sender->LastError == ECONNRESET || sender->LastError == ECONNABORTED;
  DisconnectMsg = ErrorText(ErrorLanguage, reset ? ETX_CONN_RESET : ETX_SERVER_CLOSED);
  FreeOther(sender);
  if (OnDisconnect) OnDisconnect();
}

void TICQNet::SocketData(TEventSocket* sender, const uint8_t* data, uint32_t len) {
  if (!IsOurs(sender)) return;
  // Any bytes on the send socket count as the POST's answer; their content is not parsed.
  if (sender == FSendSocket.get()) {
    // The answer to a POST: the next one goes out on a fresh connection.
    FSenderReady = false;
    ReconnectSender();
    return;
  }
  if (Proxy.ProxyType != P_HTTP) {
    ParseFlapStream(data, len);
    return;
  }
  // If parsing closed or replaced the sockets, for example on GW_CLOSE or a protocol failure, the
  // generation changed and no monitor poll is reopened.
  const uint64_t generation = FGeneration;
  ParseGatewayStream(data, len);
  if (generation == FGeneration) ReconnectMonitor();
}

// ---- Frames ----

bool TICQNet::ParseFlapStream(const uint8_t* data, size_t len) {
  if (len != 0 && OnServerBytes) OnServerBytes();
  const uint64_t generation = FGeneration;
  const auto result = FReassembler.Feed(
      data, len, [&](const TFlapHeader& header, const uint8_t* frame, size_t frameLen) {
        if (OnPktDump) OnPktDump(frame, static_cast<uint32_t>(frameLen), true);
        if (OnHandlePkt) OnHandlePkt(header, frame + kFlapHeaderSize);
        // Returning false stops Feed once a handler closed the sockets, so later frames in the
        // same read are not delivered.
        return generation == FGeneration;
      });
  switch (result) {
    case TFlapReassembler::TResult::Ok: return true;
    case TFlapReassembler::TResult::Stopped: return false;
    case TFlapReassembler::TResult::TooLong: ProtocolFailure(ETX_PACKET_TOO_LONG); return false;
    case TFlapReassembler::TResult::Malformed: ProtocolFailure(ETX_MALFORMED_PACKET); return false;
  }
  // This is reached only for a value outside the enum.
  return false;
}

// A stream we cannot frame any more is a dead connection: besides the error,
// the owner hears that the connection failed.
void TICQNet::ProtocolFailure(int textCode) {
  CloseSockets();
  if (OnError) OnError(ERR_PROTOCOL, ErrorText(ErrorLanguage, textCode));
  if (OnConnectError) OnConnectError();
}

// ---- HTTP gateway ----

void TICQNet::ParseGatewayStream(const uint8_t* data, size_t len) {
  ForEachGatewayPacket(
      data, len, [this](const TGatewayPacket& packet) { return HandleGatewayPacket(packet); });
}

bool TICQNet::HandleGatewayPacket(const TGatewayPacket& packet) {
  switch (packet.Type) {
    case GW_HELLO_REPLY: {
      const TGatewayHello hello = ParseGatewayHello(packet);
      FGatewaySeq = 0;
      FGatewaySid = hello.Sid;
      FGatewayHost = hello.Host;
      FGatewayPort = hello.Port;
      // A pending login makes the next flush send the connect packet instead of data.
      FGatewayLoginPending = true;
      ReconnectSender();
      return true;
    }
    // ForEachGatewayPacket guarantees BodyLen >= 12, so the subtraction cannot wrap. A false
    // result stops the walk over the remaining packets.
    case GW_FLAP_DATA: return ParseFlapStream(packet.Body + 12, packet.BodyLen - 12);
    case GW_CLOSE:
      CloseSockets();
      if (OnError) OnError(ERR_PROXY, ErrorText(ErrorLanguage, ETX_HTTP_PROXY_INIT));
      if (OnConnectError) OnConnectError();
      // The session is gone, so the rest of the response is not walked.
      return false;
    default: return true;
  }
}

std::string TICQNet::GatewayUrl(const std::string& path) const {
  return "http://" + FGatewayHost + path;
}

// The monitor long-poll uses a fresh connection per response, aimed at the gateway named by the
// hello.
void TICQNet::ReconnectMonitor() {
  FreeSocket(FMainSocket);
  FMainSocket = MakeSocket(P_HTTP, TSlot::Main);
  FMainSocket->DestHost = FGatewayHost;
  FMainSocket->DestPort = FGatewayPort;
  FMainSocket->ErrorLanguage = ErrorLanguage;
  FMainSocket->Connect();
}

// The sender is replaced after each answer, and on hello, and is not ready until its OnConnect
// fires.
void TICQNet::ReconnectSender() {
  FreeSocket(FSendSocket);
  FSenderReady = false;
  FSendSocket = MakeSocket(P_HTTP, TSlot::Send);
  FSendSocket->DestHost = FGatewayHost;
  FSendSocket->DestPort = FGatewayPort;
  FSendSocket->ErrorLanguage = ErrorLanguage;
  FSendSocket->Connect();
}

// The last frames of a gateway session go out on a connection of their own
// that lives until the gateway has answered; freeing the session's sockets
// at once would cut the request short or never send it.
void TICQNet::SendGatewayFarewell(const uint8_t* buffer, size_t length) {
  if (OnPktDump) OnPktDump(buffer, static_cast<uint32_t>(length), false);
  std::string payload = TakeGatewayQueue();
  payload.append(reinterpret_cast<const char*>(buffer), length);
  // Without a session, or before its connect packet, no server would hear it.
  if (FGatewaySid.empty() || FGatewayLoginPending) return;
  std::unique_ptr<TEventSocket> socket = MakeSocket(P_HTTP, TSlot::Send);
  socket->DestHost = FGatewayHost;
  socket->DestPort = FGatewayPort;
  socket->ErrorLanguage = ErrorLanguage;
  TEventSocket* raw = socket.get();
  // Linger clears OnConnect, so the handler that sends the request is set after it.
  Linger(std::move(socket), true);
  // The request is built now, with the current sid and seq, before Disconnect clears the sid.
  raw->OnConnect = [request = GatewayPost(GW_FLAP_DATA, payload)](TEventSocket* s) {
    s->SendText(request);
  };
  raw->Connect();
}

std::string TICQNet::GatewayPost(uint16_t type, const std::string& payload) {
  // A queue longer than one gateway packet holds leaves as several packets
  // of the same request; the gateway joins the FLAP stream again.
  std::string body;
  size_t pos = 0;
  // The do-while emits at least one packet, even for an empty payload. For example, 20000 bytes
  // split by 8180 (8192 - 12) give packets of 8180, 8180 and 3640 bytes.
  do {
    const size_t chunk = std::min(payload.size() - pos, kMaxGatewayPayload);
    body += GatewayHeader(type, chunk);
    body.append(payload, pos, chunk);
    pos += chunk;
  } while (pos < payload.size());
  // The hello resets FGatewaySeq to 0, so the first POST of a session carries seq=1.
  ++FGatewaySeq;
  const std::string url =
      GatewayUrl("/data?sid=" + FGatewaySid + "&seq=" + std::to_string(FGatewaySeq));
  std::string request = BuildGatewayRequest("POST", url, FGatewayHost, Proxy, body.size());
  request += body;
  return request;
}

void TICQNet::SendGatewayPost(uint16_t type, const std::string& payload) {
  // This requires FSendSocket; FlushGatewayQueue checks for it before calling.
  FSendSocket->SendText(GatewayPost(type, payload));
  // One request per connection: the next POST waits for this one's answer.
  FSenderReady = false;
}

void TICQNet::FlushGatewayQueue() {
  if (!FSenderReady || !FSendSocket) return;
  // The first flush after a hello sends only the connect packet. Frames queued later wait for the
  // next ready sender.
  if (FGatewayLoginPending) {
    FGatewayLoginPending = false;
    {
      // Frames queued before the server connection exists have no taker.
      std::lock_guard lock(FSendQueue);
      FSendQueue.Clear();
    }
    SendGatewayPost(GW_CONNECT, GatewayConnectPayload(Host, Port));
    return;
  }
  const std::string payload = TakeGatewayQueue();
  if (!payload.empty()) SendGatewayPost(GW_FLAP_DATA, payload);
}

std::string TICQNet::TakeGatewayQueue() {
  std::string payload;
  std::lock_guard lock(FSendQueue);
  uint8_t chunk[TNetBuffer::kMaxBlock];
  // The lock is held for the whole drain. Each Peek copies the bytes at the head, Consume's result
  // decides whether the head block is dropped, and a Peek of 0 ends the loop.
  while (const size_t n = FSendQueue.Peek(chunk)) {
    payload.append(reinterpret_cast<const char*>(chunk), n);
    if (FSendQueue.Consume(n)) FSendQueue.DropHead();
  }
  return payload;
}

}  // namespace icq
