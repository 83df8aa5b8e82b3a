// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TICQNet: the client's one connection to an ICQ server (login server, then
// messaging server), directly, through a SOCKS4/SOCKS5/CONNECT proxy, or as
// the request cycle of the HTTP gateway. It cuts the incoming stream into
// FLAP frames and writes outgoing ones; it knows nothing of SNACs.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "icq/core/Types.h"
#include "icq/net/NetBuffer.h"
#include "icq/net/ProxySettings.h"
#include "icq/transport/FlapReassembler.h"
#include "icq/transport/GatewayPacket.h"

namespace icq {

class TMainThread;
class TEventSocket;
class TThreadTimer;

class TICQNet {
 public:
  explicit TICQNet(TMainThread& mainThread);
  ~TICQNet();
  TICQNet(const TICQNet&) = delete;
  TICQNet& operator=(const TICQNet&) = delete;

  // Connection settings, copied in by the client before each Connect.
  std::string Host;
  uint16_t Port = 0;
  TProxySettings Proxy;
  TICQLangType ErrorLanguage = LANG_EN;
  // First target of the HTTP gateway: "host" (port 80) or "host:port".
  std::string GatewayFixedHost;

  // Why the last Connect could not reach its server (host unknown, refused,
  // a proxy that refused), in the error language's code page; empty while
  // it has not failed so. A refused connection reports no OnError text.
  std::string UnreachableMsg;
  // Why the server side ended the connection (closed by the server,
  // connection reset), in the error language's code page; set before
  // OnDisconnect, empty after a close of our own.
  std::string DisconnectMsg;

  // Callbacks to the owner; unset ones are skipped.
  std::function<void(TErrorType ErrorType, const std::string& ErrorMsg)> OnError;
  // One complete frame; Data (header.Len bytes) is valid during the call only.
  std::function<void(const TFlapHeader& Header, const uint8_t* Data)> OnHandlePkt;
  // Once per read of frame bytes, before any of its frames is handled (a
  // handler may run a nested loop for long): what needs to know only that
  // the server is sending, not each frame.
  std::function<void()> OnServerBytes;
  std::function<void()> OnDisconnect;
  std::function<void()> OnConnectError;
  std::function<void(const uint8_t* Buffer, uint32_t BufLen, bool Incoming)> OnPktDump;

  // Opens a new connection to Host:Port, dropping any current one.
  void Connect();
  // Sends one complete FLAP frame; dropped silently without a connection.
  void SendData(const uint8_t* Buffer, size_t Length);
  // Drops the connection and reports OnDisconnect.
  void Disconnect();
  // Sends a last frame (log-off, goodbye), then disconnects as Disconnect
  // does. The socket carrying the frame stays, unheard, until the frame has
  // left (over the gateway: until the gateway has answered its request), for
  // a few seconds at most.
  void SendAndDisconnect(const uint8_t* Buffer, size_t Length);
  // Drops the connection without any report.
  void CloseSockets();
  // The program is idle: every socket gives back the room its empty
  // buffers keep.
  void ReleaseSpareMemory();
  // Room the sockets' buffers hold now, in bytes.
  size_t KeptBufferBytes() const;

 private:
  enum class TSlot { Main, Send };

  std::unique_ptr<TEventSocket> MakeSocket(TProxyType kind, TSlot slot);
  void FreeSocket(std::unique_ptr<TEventSocket>& socket);
  void FreeOther(TEventSocket* sender);
  bool IsOurs(TEventSocket* sender) const;
  // Keeps a closed-off socket until it has sent its queue (or, with
  // UntilAnswered, received an answer), or until its time is up.
  void Linger(std::unique_ptr<TEventSocket> socket, bool untilAnswered);
  void EndLingering(TEventSocket* socket);
  void EndOverdueLingering();

  // Socket notifications.
  void SocketConnect(TEventSocket* sender);
  void SocketError(TEventSocket* sender, TErrorType type, const std::string& msg);
  void SocketConnectError(TEventSocket* sender);
  void SocketDisconnect(TEventSocket* sender);
  void SocketData(TEventSocket* sender, const uint8_t* data, uint32_t len);

  // Returns false when the connection ended or was replaced meanwhile.
  bool ParseFlapStream(const uint8_t* data, size_t len);
  void ProtocolFailure(int textCode);

  // HTTP gateway cycle.
  void ParseGatewayStream(const uint8_t* data, size_t len);
  bool HandleGatewayPacket(const TGatewayPacket& packet);
  void ReconnectMonitor();
  void ReconnectSender();
  void FlushGatewayQueue();
  std::string TakeGatewayQueue();
  void SendGatewayFarewell(const uint8_t* buffer, size_t length);
  std::string GatewayUrl(const std::string& path) const;
  // The whole POST request carrying Payload as gateway packets of Type; it
  // takes the next sequence number.
  std::string GatewayPost(uint16_t type, const std::string& payload);
  void SendGatewayPost(uint16_t type, const std::string& payload);

  TMainThread& FMainThread;
  TFlapReassembler FReassembler;
  // Changes whenever the sockets are dropped or replaced, so that a read
  // being parsed learns that its connection is gone.
  uint64_t FGeneration = 0;

  std::unique_ptr<TEventSocket> FMainSocket;
  std::unique_ptr<TEventSocket> FSendSocket;
  bool FSenderReady = false;
  // Closed-off sockets still delivering a last frame.
  struct TLingering {
    std::unique_ptr<TEventSocket> Socket;
    std::chrono::steady_clock::time_point Deadline;
  };
  std::vector<TLingering> FLingering;
  std::unique_ptr<TThreadTimer> FLingerTimer;

  TNetBuffer FSendQueue;
  bool FHelloSent = false;
  std::string FGatewaySid;
  std::string FGatewayHost;
  uint16_t FGatewayPort = 0;
  uint16_t FGatewaySeq = 0;
  bool FGatewayLoginPending = false;
};

}  // namespace icq
