#include "icq/client/ICQNet.h"

#include <algorithm>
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
constexpr int kLingerSweepMs = 250;

// "host" or "host:port" (port 80 when absent or unreadable).
void SplitHostPort(const std::string& text, std::string& host, uint16_t& port) {
  const auto colon = text.rfind(':');
  host = text.substr(0, colon);
  port = kGatewayDefaultPort;
  if (colon == std::string::npos) return;
  unsigned value = 0;
  for (char c : text.substr(colon + 1)) {
    if (c < '0' || c > '9' || value > 0xFFFF) return;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 0 && value <= 0xFFFF) port = static_cast<uint16_t>(value);
}

}  // namespace

TICQNet::TICQNet(TMainThread& mainThread) : FMainThread(mainThread) {}

TICQNet::~TICQNet() {
  CloseSockets();
  LingerTimer.reset();
  for (auto& lingering : Lingering) TCustomSocket::DeleteLater(std::move(lingering.Socket));
}

// ---- Sockets ----

std::unique_ptr<TEventSocket> TICQNet::MakeSocket(TProxyType kind, TSlot slot) {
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
  if (slot == TSlot::Send) socket->OnDataSent = [](TEventSocket*) {};
  return socket;
}

void TICQNet::FreeSocket(std::unique_ptr<TEventSocket>& socket) {
  if (!socket) return;
  // May run inside the socket's own notification: close now, destroy later.
  TCustomSocket::DeleteLater(std::move(socket));
}

void TICQNet::FreeOther(TEventSocket* sender) {
  ++FGeneration;
  FreeSocket(sender == MainSocket.get() ? SendSocket : MainSocket);
}

bool TICQNet::IsOurs(TEventSocket* sender) const {
  return sender && (sender == MainSocket.get() || sender == SendSocket.get());
}

void TICQNet::CloseSockets() {
  FreeSocket(MainSocket);
  FreeSocket(SendSocket);
  // The gateway session ends with its sockets: nothing may be sent to it
  // later, nor before the next one has been opened.
  GatewaySid.clear();
  ++FGeneration;
}

void TICQNet::Connect() {
  UnreachableMsg.clear();
  FReassembler.Reset();
  CloseSockets();
  HelloSent = false;
  SenderReady = false;
  if (Proxy.ProxyType != P_NONE && Proxy.ProxyType != P_SOCKS4 && Proxy.ProxyType != P_SOCKS5 &&
      Proxy.ProxyType != P_HTTPS && Proxy.ProxyType != P_HTTP)
    return;
  MainSocket = MakeSocket(Proxy.ProxyType, TSlot::Main);
  if (Proxy.ProxyType == P_HTTP) {
    SplitHostPort(GatewayFixedHost, MainSocket->DestHost, MainSocket->DestPort);
    std::lock_guard lock(SendQueue);
    SendQueue.Clear();
  }
  MainSocket->Connect();
}

void TICQNet::Disconnect() {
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
    if (MainSocket) Linger(std::move(MainSocket), false);
  }
  Disconnect();
}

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
  Lingering.push_back({std::move(socket), std::chrono::steady_clock::now() + kLingerBound});
  if (!LingerTimer) {
    LingerTimer = std::make_unique<TTHreadTimer>(FMainThread);
    LingerTimer->SetInterval(kLingerSweepMs);
    LingerTimer->OnTimer = [this](TTHreadTimer*) { EndOverdueLingering(); };
  }
  LingerTimer->SetEnabled(true);
}

void TICQNet::EndLingering(TEventSocket* socket) {
  for (auto it = Lingering.begin(); it != Lingering.end(); ++it) {
    if (it->Socket.get() != socket) continue;
    TCustomSocket::DeleteLater(std::move(it->Socket));
    Lingering.erase(it);
    break;
  }
  if (Lingering.empty() && LingerTimer) LingerTimer->SetEnabled(false);
}

void TICQNet::EndOverdueLingering() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<TEventSocket*> overdue;
  for (const auto& lingering : Lingering)
    if (lingering.Deadline <= now) overdue.push_back(lingering.Socket.get());
  for (TEventSocket* socket : overdue) EndLingering(socket);
}

void TICQNet::SendData(const uint8_t* buffer, size_t length) {
  if (Proxy.ProxyType == P_HTTP) {
    if (OnPktDump) OnPktDump(buffer, static_cast<uint32_t>(length), false);
    {
      std::lock_guard lock(SendQueue);
      SendQueue.AppendBlock(buffer, length);
    }
    FlushGatewayQueue();
    return;
  }
  if (!MainSocket) return;
  if (OnPktDump) OnPktDump(buffer, static_cast<uint32_t>(length), false);
  MainSocket->SendData(buffer, length);
}

// ---- Socket notifications ----

void TICQNet::SocketConnect(TEventSocket* sender) {
  if (!IsOurs(sender)) return;
  if (Proxy.ProxyType != P_HTTP) return;
  if (sender == SendSocket.get()) {
    SenderReady = true;
    FlushGatewayQueue();
    return;
  }
  if (HelloSent) {
    sender->SendText(BuildGatewayRequest("GET", GatewayUrl("/monitor?sid=" + GatewaySid),
                                         GatewayHost, Proxy, 0));
  } else {
    HelloSent = true;
    sender->SendText(BuildGatewayRequest("GET", "http://" + GatewayFixedHost + "/hello",
                                         GatewayFixedHost, Proxy, 0));
  }
}

void TICQNet::SocketError(TEventSocket* sender, TErrorType type, const std::string& msg) {
  if (!IsOurs(sender)) return;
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
  FreeOther(sender);
  if (OnDisconnect) OnDisconnect();
}

void TICQNet::SocketData(TEventSocket* sender, const uint8_t* data, uint32_t len) {
  if (!IsOurs(sender)) return;
  if (sender == SendSocket.get()) {
    // The answer to a POST: the next one goes out on a fresh connection.
    SenderReady = false;
    ReconnectSender();
    return;
  }
  if (Proxy.ProxyType != P_HTTP) {
    ParseFlapStream(data, len);
    return;
  }
  const uint64_t generation = FGeneration;
  ParseGatewayStream(data, len);
  if (generation == FGeneration) ReconnectMonitor();
}

// ---- Frames ----

bool TICQNet::ParseFlapStream(const uint8_t* data, size_t len) {
  const uint64_t generation = FGeneration;
  const auto result = FReassembler.Feed(
      data, len, [&](const TFlapHeader& header, const uint8_t* frame, size_t frameLen) {
        if (OnPktDump) OnPktDump(frame, static_cast<uint32_t>(frameLen), true);
        if (OnHandlePkt) OnHandlePkt(header, frame + kFlapHeaderSize);
        return generation == FGeneration;
      });
  switch (result) {
    case TFlapReassembler::TResult::Ok: return true;
    case TFlapReassembler::TResult::Stopped: return false;
    case TFlapReassembler::TResult::TooLong: ProtocolFailure(ETX_PACKET_TOO_LONG); return false;
    case TFlapReassembler::TResult::Malformed: ProtocolFailure(ETX_MALFORMED_PACKET); return false;
  }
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
      GatewaySeq = 0;
      GatewaySid = hello.Sid;
      GatewayHost = hello.Host;
      GatewayPort = hello.Port;
      GatewayLoginPending = true;
      ReconnectSender();
      return true;
    }
    case GW_FLAP_DATA: return ParseFlapStream(packet.Body + 12, packet.BodyLen - 12);
    case GW_CLOSE:
      CloseSockets();
      if (OnError) OnError(ERR_PROXY, ErrorText(ErrorLanguage, ETX_HTTP_PROXY_INIT));
      if (OnConnectError) OnConnectError();
      return false;
    default: return true;
  }
}

std::string TICQNet::GatewayUrl(const std::string& path) const {
  return "http://" + GatewayHost + path;
}

void TICQNet::ReconnectMonitor() {
  FreeSocket(MainSocket);
  MainSocket = MakeSocket(P_HTTP, TSlot::Main);
  MainSocket->DestHost = GatewayHost;
  MainSocket->DestPort = GatewayPort;
  MainSocket->ErrorLanguage = ErrorLanguage;
  MainSocket->Connect();
}

void TICQNet::ReconnectSender() {
  FreeSocket(SendSocket);
  SenderReady = false;
  SendSocket = MakeSocket(P_HTTP, TSlot::Send);
  SendSocket->DestHost = GatewayHost;
  SendSocket->DestPort = GatewayPort;
  SendSocket->ErrorLanguage = ErrorLanguage;
  SendSocket->Connect();
}

// The last frames of a gateway session go out on a connection of their own
// that lives until the gateway has answered; freeing the session's sockets
// at once would cut the request short or never send it.
void TICQNet::SendGatewayFarewell(const uint8_t* buffer, size_t length) {
  if (OnPktDump) OnPktDump(buffer, static_cast<uint32_t>(length), false);
  std::string payload = TakeGatewayQueue();
  payload.append(reinterpret_cast<const char*>(buffer), length);
  // Without a session, or before its connect packet, no server would hear it.
  if (GatewaySid.empty() || GatewayLoginPending) return;
  std::unique_ptr<TEventSocket> socket = MakeSocket(P_HTTP, TSlot::Send);
  socket->DestHost = GatewayHost;
  socket->DestPort = GatewayPort;
  socket->ErrorLanguage = ErrorLanguage;
  TEventSocket* raw = socket.get();
  Linger(std::move(socket), true);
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
  do {
    const size_t chunk = std::min(payload.size() - pos, kMaxGatewayPayload);
    body += GatewayHeader(type, chunk);
    body.append(payload, pos, chunk);
    pos += chunk;
  } while (pos < payload.size());
  ++GatewaySeq;
  const std::string url =
      GatewayUrl("/data?sid=" + GatewaySid + "&seq=" + std::to_string(GatewaySeq));
  std::string request = BuildGatewayRequest("POST", url, GatewayHost, Proxy, body.size());
  request += body;
  return request;
}

void TICQNet::SendGatewayPost(uint16_t type, const std::string& payload) {
  SendSocket->SendText(GatewayPost(type, payload));
  // One request per connection: the next POST waits for this one's answer.
  SenderReady = false;
}

void TICQNet::FlushGatewayQueue() {
  if (!SenderReady || !SendSocket) return;
  if (GatewayLoginPending) {
    GatewayLoginPending = false;
    {
      // Frames queued before the server connection exists have no taker.
      std::lock_guard lock(SendQueue);
      SendQueue.Clear();
    }
    SendGatewayPost(GW_CONNECT, GatewayConnectPayload(Host, Port));
    return;
  }
  const std::string payload = TakeGatewayQueue();
  if (!payload.empty()) SendGatewayPost(GW_FLAP_DATA, payload);
}

std::string TICQNet::TakeGatewayQueue() {
  std::string payload;
  std::lock_guard lock(SendQueue);
  uint8_t chunk[TNetBuffer::kMaxBlock];
  while (const size_t n = SendQueue.Peek(chunk)) {
    payload.append(reinterpret_cast<const char*>(chunk), n);
    if (SendQueue.Consume(n)) SendQueue.DropHead();
  }
  return payload;
}

}  // namespace icq
