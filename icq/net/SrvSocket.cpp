#include "icq/net/SrvSocket.h"

#include <unistd.h>

namespace icq {

TSrvSocket::TSrvSocket(TMainThread& Main) : Main(Main) {}

TSrvSocket::~TSrvSocket() { StopServer(); }

void TSrvSocket::StartServer(uint16_t NewPort) {
  StopServer();
  // A listening thread runs once; a restart gets a fresh one.
  Server = std::make_unique<TServerSocket>(Main);
  Server->Port = Port = NewPort;
  Server->ErrorLanguage = ErrorLanguage;
  Server->OnAccept = [this](TTCPServer*, int handle) { Accepted(handle); };
  Server->OnError = [this](TTCPServer* sender, TErrorType type, const std::string& message) {
    Active = false;
    if (auto handler = OnError) handler(sender, type, message);
  };
  Active = Server->Listen();
}

void TSrvSocket::StopServer() {
  if (Server) Server->Close();
  Active = false;
}

void TSrvSocket::Accepted(int Handle) {
  if (!OnClientConnected) {
    close(Handle);
    return;
  }
  auto socket = std::make_unique<TMySocket>(Main);
  socket->Attach(Handle);
  auto handler = OnClientConnected;
  handler(this, std::move(socket));
}

}  // namespace icq
