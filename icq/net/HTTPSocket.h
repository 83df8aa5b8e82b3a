// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One HTTP request through an HTTP proxy, for the HTTP gateway: the owner
// writes its request in OnConnect (raised as soon as the proxy connection
// stands); the response body then arrives in one OnDataReceived.

#include <cstdint>
#include <string>

#include "icq/net/ProxySettings.h"
#include "icq/net/Socket.h"

namespace icq {

class THTTPSocket : public TEventSocket {
 public:
  using TEventSocket::TEventSocket;
  static constexpr size_t kMaxResponse = 65535;  // header and body together

 protected:
  void DoConnect() override;
  void DoDataReceived() override;

 private:
  bool HeaderComplete();  // false after reporting a failure

  uint8_t FResponse[kMaxResponse + 1] = {};
  uint32_t FCount = 0;
  uint32_t FBodyLength = 0;
  bool FHeaderDone = false;
};

// The text of a gateway request through a proxy; header names as the gateway
// expects them. Only the proxy's credentials are taken from Proxy.
std::string BuildGatewayRequest(const std::string& Method, const std::string& URL,
                                const std::string& HostHeader, const TProxySettings& Proxy,
                                uint32_t ContentLength);

}  // namespace icq
