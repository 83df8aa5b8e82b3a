// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Listening for incoming peer connections: the port range, the choice of a
// free port, the host's address and the listening thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "icq/core/Types.h"
#include "icq/net/MainThread.h"

namespace icq {

// The process-wide range in which the peer-connection port is chosen; every
// client of the process shares it. Read and written on the main thread.
inline uint16_t PortRangeFirst = 3000;
inline uint16_t PortRangeLast = 50000;

// The first port of the range that a listening socket can bind, or 0.
uint16_t FindFreePort();
// The host's IPv4 address (network order): the last address its own name
// resolves to; 0xFFFFFFFF when the name cannot be looked up.
uint32_t LocalAddress();

class TTCPServer {
 public:
  explicit TTCPServer(TMainThread& Main);
  virtual ~TTCPServer();
  TTCPServer(const TTCPServer&) = delete;
  TTCPServer& operator=(const TTCPServer&) = delete;

  // Binds any local address at Port, listens and starts the thread. On
  // failure reports through DoError (on the calling thread) and returns false.
  bool Listen();
  // Stops listening without a report; returns once the thread has ended
  // (at once when called from inside one of its notifications).
  void Close();

  uint16_t Port = 0;
  int Handle = -1;
  int LastError = 0;
  std::string ErrorMsg;
  TICQLangType ErrorLanguage = LANG_EN;
  std::function<void(TTCPServer* Sender, TErrorType ErrorType, const std::string& ErrorMsg)>
      OnError;
  // The handler owns the accepted descriptor; unset means it is closed.
  std::function<void(TTCPServer* Sender, int Handle)> OnAccept;

 protected:
  virtual void DoError();

 private:
  struct TCore;
  void Fail(int TextCode);
  void Accepted(int Fd);

  std::shared_ptr<TCore> FCore;
};

// The listening thread that TSrvSocket runs.
class TServerSocket : public TTCPServer {
 public:
  using TTCPServer::TTCPServer;
};

}  // namespace icq
