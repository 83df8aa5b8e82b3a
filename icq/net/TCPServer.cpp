// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/TCPServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "icq/net/ErrorText.h"
#include "icq/net/Worker.h"

namespace icq {

namespace {

bool BindAny(int Fd, uint16_t Port) {
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  local.sin_port = htons(Port);
  return bind(Fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
}

// Failures that concern one caller only; the server keeps listening.
bool TransientAcceptError(int Error) {
  return Error == EAGAIN || Error == EWOULDBLOCK || Error == EINTR || Error == ECONNABORTED ||
         Error == EPROTO;
}

}  // namespace

uint16_t FindFreePort() {
  if (PortRangeLast < PortRangeFirst) return 0;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) return 0;
  uint16_t found = 0;
  // One descriptor tries each port until a bind succeeds, which also ends the loop; with the range
  // 3000–3002 and 3000 in use, the result is 3001.
  for (int port = PortRangeFirst; port <= PortRangeLast && found == 0; ++port) {
    if (BindAny(fd, static_cast<uint16_t>(port))) found = static_cast<uint16_t>(port);
  }
  // Closing releases the bound port again, so the caller can bind it for listening.
  close(fd);
  return found;
}

uint32_t LocalAddress() {
  char name[1025] = {};
  // Passing one byte less than the zeroed buffer keeps a final zero byte even if the name is cut
  // short.
  if (gethostname(name, sizeof name - 1) != 0) return 0xFFFFFFFFu;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &list) != 0 || !list) return 0xFFFFFFFFu;
  uint32_t address = 0xFFFFFFFFu;
  // Each pass overwrites address, so the last entry of the list wins: of two addresses, the second
  // is returned.
  for (addrinfo* a = list; a; a = a->ai_next)
    address = reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(list);
  return address;
}

// The worker lambda holds a copy of this shared state, so the descriptor and the worker stay valid
// while the thread runs.
struct TTCPServer::TCore {
  explicit TCore(TMainThread& Main) : Worker(Main) {}
  ~TCore() {
    if (Fd >= 0) close(Fd);
  }
  TWorker Worker;
  int Fd = -1;  // the worker closes it when it ends
};

TTCPServer::TTCPServer(TMainThread& Main) : FCore(std::make_shared<TCore>(Main)) {}

TTCPServer::~TTCPServer() { Close(); }

bool TTCPServer::Listen() {
  // Each object listens once: a started worker or an open descriptor makes the call fail without a
  // report.
  if (FCore->Worker.Started() || FCore->Fd >= 0) return false;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
  Handle = fd;
  FCore->Fd = fd;
  int on = 1;
  // SO_REUSEADDR lets a restart bind a port whose earlier connections are still in TIME_WAIT.
  if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (fd < 0 || !BindAny(fd, Port)) {
    // Fail reads errno before DoError's Close can change it; Close then closes the descriptor,
    // because the worker never started.
    Fail(ETX_BIND);
    return false;
  }
  if (listen(fd, 5) != 0) {
    Fail(ETX_LISTEN);
    return false;
  }
  FCore->Worker.Start([core = FCore, owner = this] {
    TWorker& worker = core->Worker;
    int error = 0;
    while (!worker.Terminated()) {
      // Any result other than Ready, such as a wake from Stop, loops back to check Terminated.
      if (worker.Wait(core->Fd, POLLIN, -1) != TWorker::TWait::Ready) continue;
      int accepted = accept4(core->Fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted < 0) {
        if (TransientAcceptError(errno)) continue;
        error = errno;
        break;
      }
      // Cancelled before it reached the owner: nobody else will close it.
      if (!worker.Synchronize([owner, accepted] { owner->Accepted(accepted); })) close(accepted);
    }
    // The worker closes the listening descriptor and resets Fd to -1, so neither Close nor ~TCore
    // closes it a second time.
    close(core->Fd);
    core->Fd = -1;
    // A loop ended by Close stays silent; only a lasting accept error is reported, on the main
    // thread.
    if (error != 0 && !worker.Terminated()) {
      worker.Synchronize([owner, error] {
        owner->LastError = error;
        owner->ErrorMsg = ErrorText(owner->ErrorLanguage, ETX_ACCEPT);
        owner->DoError();
      });
    }
  });
  return true;
}

void TTCPServer::Close() {
  Handle = -1;
  if (FCore->Worker.Started()) {
    // Once the worker has started, the thread itself closes the descriptor as it ends; otherwise,
    // after a failed Listen, it is closed here.
    FCore->Worker.Stop();
  } else if (FCore->Fd >= 0) {
    close(FCore->Fd);
    FCore->Fd = -1;
  }
}

void TTCPServer::Fail(int TextCode) {
  LastError = errno;
  ErrorMsg = ErrorText(ErrorLanguage, TextCode);
  DoError();
}

void TTCPServer::DoError() {
  // The server is closed before the owner learns of the failure.
  Close();
  if (auto handler = OnError) handler(this, ERR_SOCKET, ErrorMsg);
}

void TTCPServer::Accepted(int Fd) {
  if (auto handler = OnAccept)
    handler(this, Fd);
  else
    close(Fd);
}

}  // namespace icq
