// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listening side of peer connections: hands every accepted connection
// over as a running TMySocket.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "icq/net/MySocket.h"
#include "icq/net/TCPServer.h"

namespace icq {

class TSrvSocket {
 public:
  explicit TSrvSocket(TMainThread& Main);
  ~TSrvSocket();
  TSrvSocket(const TSrvSocket&) = delete;
  TSrvSocket& operator=(const TSrvSocket&) = delete;

  // Listens on Port (a new listening thread each time); Active tells the result.
  void StartServer(uint16_t Port);
  void StopServer();

  uint16_t Port = 0;
  bool Active = false;
  TICQLangType ErrorLanguage = LANG_EN;
  // The receiver owns the new connection. Unset: accepted connections are closed.
  std::function<void(TSrvSocket* Sender, std::unique_ptr<TMySocket> Socket)> OnClientConnected;
  std::function<void(TTCPServer* Sender, TErrorType ErrorType, const std::string& ErrorMsg)>
      OnError;

 private:
  void Accepted(int Handle);

  TMainThread& FMain;
  std::unique_ptr<TServerSocket> FServer;
};

}  // namespace icq
