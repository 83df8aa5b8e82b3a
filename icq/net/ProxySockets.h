// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sockets that tunnel their connection through a proxy: SOCKS4 (with the
// host-name form), SOCKS5 (no authentication, or user name and password) and
// HTTP CONNECT. The owner sets Host:Port to the proxy, DestHost/DestPort to
// the target and the proxy fields, leaves Ready false and calls Connect.
// Success: Ready, OnConnect, then OnDataReceived for everything after the
// proxy's reply. Failure: the socket closes with LastError 0 and ErrorMsg
// set, then OnConnectError (SOCKS) or OnError(ERR_SOCKET) (CONNECT).

#include <cstdint>
#include <string>

#include "icq/net/Socket.h"

namespace icq {

// Limits of the requests, refused before anything is sent.
constexpr size_t kSocks4MaxUserID = 247;
constexpr size_t kSocks5MaxHost = 249;
constexpr size_t kSocks5MaxCredential = 255;
constexpr size_t kSocks5MaxCredentials = 253;  // user name and password together

class TSOCKSSocket : public TEventSocket {
 public:
  using TEventSocket::TEventSocket;

 protected:
  void DoConnect() override;
  void DoDataReceived() override;

  // Checks the limits of the request; false after reporting the failure.
  virtual bool CheckLimits() = 0;
  virtual void SendRequest() = 0;
  // Takes one reply byte (already stored); true when the reply is done,
  // successful or not.
  virtual bool ReplyByte() = 0;
  // Handshake done: Ready, OnConnect, then the bytes that followed the reply.
  void Succeed(const uint8_t* Rest, uint32_t RestLength);
  void Fail(int TextCode);
  void FailWith(const std::string& Text);

  uint8_t Reply[263] = {};  // the longest SOCKS5 connect reply: 7 + a 255-byte name
  uint16_t ReplyCount = 0;
};

class TSOCKS4Socket : public TSOCKSSocket {
 public:
  using TSOCKSSocket::TSOCKSSocket;

 protected:
  bool CheckLimits() override;
  void SendRequest() override;
  bool ReplyByte() override;
};

class TSOCKS5Socket : public TSOCKSSocket {
 public:
  using TSOCKSSocket::TSOCKSSocket;

 protected:
  bool CheckLimits() override;
  void SendRequest() override;
  bool ReplyByte() override;

 private:
  void SendConnectRequest();
  enum TState : uint16_t { WaitMethod = 0, WaitAuth = 1, WaitConnect = 2 };
  TState FState = WaitMethod;
};

class THTTPSSocket : public TEventSocket {
 public:
  using TEventSocket::TEventSocket;
  static constexpr size_t kMaxHeader = 8192;

 protected:
  void DoConnect() override;
  void DoDataReceived() override;

 private:
  void HeaderComplete(const uint8_t* Rest, uint32_t RestLength);

  char FHeader[kMaxHeader] = {};
  uint16_t FHeaderCount = 0;
};

// The destination of a proxy request: the host name when the proxy resolves
// it, otherwise the locally resolved address in dotted form.
std::string DottedAddress(uint32_t Address);

}  // namespace icq
