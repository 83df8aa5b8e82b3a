// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCP connections run by a worker thread each: TCustomSocket (thread,
// connection, outgoing queue), TProxySocket (destination and proxy
// credentials for the handshakes) and TEventSocket (events for an owner).
//
// Every notification runs on the main thread, one at a time and in the
// order of the events, so owners may call Close or SendData from inside one.
// The worker waits for connection events to be handled; received data and
// "all sent" it hands over without waiting, and reads on meanwhile: the next
// delivery carries all it read since. After Close no further notification
// of the socket runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "icq/core/Types.h"
#include "icq/net/MainThread.h"
#include "icq/net/ProxySettings.h"

namespace icq {

// IPv4 address in network order; kNoAddress marks a failed lookup.
constexpr uint32_t kNoAddress = 0xFFFFFFFFu;

// A dotted IPv4 address as is, otherwise the first IPv4 address the name
// resolves to; kNoAddress when there is none.
uint32_t ResolveHost(const std::string& Name);
// True when Handle becomes readable within Microseconds.
bool WaitReadable(int Handle, long Microseconds);

class TCustomSocket {
 public:
  explicit TCustomSocket(TMainThread& Main);
  virtual ~TCustomSocket();
  TCustomSocket(const TCustomSocket&) = delete;
  TCustomSocket& operator=(const TCustomSocket&) = delete;

  // Main thread. Connect resolves Host and connects to Host:Port on the
  // worker; Attach runs an already connected descriptor (the socket takes
  // ownership of it). Each socket serves one connection: once started,
  // further calls are ignored, also after Close.
  void Connect();
  void Attach(int Handle);
  // Ends the worker without any further notification. Never blocks.
  void Close();
  // Queues bytes for the worker to send, in order.
  void SendData(const void* Buffer, size_t Length);
  void SendText(const std::string& Text);
  // Gives back the room the receive and send buffers keep for the next
  // burst, where they hold no data: for a program that knows it is idle.
  // Bytes being delivered stay, also when this runs inside a delivery. The
  // worker gives back its send room at its next turn.
  void ReleaseSpareMemory();
  // Room the receive and send buffers hold now, in bytes.
  size_t KeptBufferBytes() const;

  // Closes the socket now and destroys it from the main loop later: the way
  // for an owner to free a socket from inside one of its notifications.
  static void DeleteLater(std::unique_ptr<TCustomSocket> Socket);

  TMainThread& MainThread() const { return FMain; }

  // TCP keep-alive: probes after IdleSeconds without traffic, then every
  // IntervalSeconds; after Probes unanswered ones the connection counts as
  // lost (a receive error). IdleSeconds 0: off.
  struct TKeepAlive {
    int IdleSeconds = 0;
    int IntervalSeconds = 0;
    int Probes = 0;
  };

  // Set by the owner before Connect.
  std::string Host;
  uint16_t Port = 0;
  TICQLangType ErrorLanguage = LANG_EN;
  TKeepAlive KeepAlive;

  // State, read on the main thread.
  int Handle = -1;                // -1 when none (or closed)
  uint32_t Address = kNoAddress;  // Host as resolved by the worker
  bool Outgoing = false;
  bool Started = false;
  bool Connected = false;
  // errno (or resolver code) of the last failure; 0 for handshake failures.
  // At a disconnect: ECONNRESET or ECONNABORTED, 0 when the peer closed.
  int LastError = 0;
  std::string ErrorMsg;               // text of the last failure, in ErrorLanguage
  const uint8_t* RecvData = nullptr;  // chunk being delivered; valid during DoDataReceived only
  uint32_t RecvLen = 0;

 protected:
  // Notifications, run on the main thread.
  virtual void DoError() { Close(); }
  virtual void DoConnect() {}
  virtual void DoConnectError() { Close(); }
  virtual void DoDisconnect() { Close(); }
  virtual void DoDataReceived() {}
  virtual void DoDataSent() {}

  // Main thread, at Connect: a host name the worker should resolve before
  // connecting (empty: none). Its result arrives through DestinationResolved
  // just before DoConnect.
  virtual std::string DestinationToResolve() const { return {}; }
  virtual void DestinationResolved(uint32_t /*Address*/) {}

  // Records a failure found on the main thread (LastError = 0).
  void SetFailure(int TextCode);
  // Close has been called: nothing more may reach the owner.
  bool Closed() const;

 private:
  struct TCore;
  struct TNote;

  void Start(int Fd, bool IsOutgoing);
  static void RunWorker(TCore& Core, TCustomSocket* Owner);
  static bool PumpQueue(TCore& Core, TCustomSocket* Owner, bool ReadRoom, bool& Readable);
  static int SendBatch(TCore& Core, bool WaitForRoom);
  static bool SendRemaining(TCore& Core);
  static bool InboxHasRoom(TCore& Core);
  static bool AwaitDelivered(TCore& Core);
  static void HandIn(TCore& Core, TCustomSocket* Owner, const uint8_t* Data, size_t Length);
  void DeliverInbox();
  static bool Notify(TCore& Core, TCustomSocket* Owner, const TNote& Note);
  void Deliver(const TNote& Note);

  TMainThread& FMain;
  std::shared_ptr<TCore> FCore;
};

class TProxySocket : public TCustomSocket {
 public:
  using TCustomSocket::TCustomSocket;

  std::string DestHost;
  uint32_t DestAddr = kNoAddress;  // DestHost resolved locally when ProxyResolve is false
  uint16_t DestPort = 0;
  // Credentials and name resolution; Host:Port above is where to connect.
  TProxySettings Proxy;
  bool Ready = false;  // no handshake pending: data events reach the owner

 protected:
  std::string DestinationToResolve() const override {
    return Proxy.ProxyResolve ? std::string() : DestHost;
  }
  void DestinationResolved(uint32_t Address) override { DestAddr = Address; }
};

class TEventSocket : public TProxySocket {
 public:
  using TProxySocket::TProxySocket;

  std::function<void(TEventSocket* Sender)> OnConnect;
  std::function<void(TEventSocket* Sender, TErrorType ErrorType, const std::string& ErrorMsg)>
      OnError;
  std::function<void(TEventSocket* Sender)> OnDisconnect;
  std::function<void(TEventSocket* Sender)> OnConnectError;
  std::function<void(TEventSocket* Sender, const uint8_t* Buffer, uint32_t BufLen)> OnDataReceived;
  std::function<void(TEventSocket* Sender)> OnDataSent;

 protected:
  void DoError() override;
  void DoConnect() override;
  void DoConnectError() override;
  void DoDisconnect() override;
  void DoDataReceived() override;
  void DoDataSent() override;

  // Delivers Data as a received chunk (bytes that followed a proxy reply).
  void DeliverData(const uint8_t* Data, uint32_t Length);
};

}  // namespace icq
