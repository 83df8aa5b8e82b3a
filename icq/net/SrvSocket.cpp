// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/SrvSocket.h"

#include <unistd.h>

namespace icq {

TSrvSocket::TSrvSocket(TMainThread& Main) : FMain(Main) {}

TSrvSocket::~TSrvSocket() { StopServer(); }

// StopServer closes any earlier listener and clears Active first, so a restart never leaves two
// listening threads on the same object.
void TSrvSocket::StartServer(uint16_t NewPort) {
  StopServer();
  // A listening thread runs once; a restart gets a fresh one.
  FServer = std::make_unique<TServerSocket>(FMain);
  FServer->Port = Port = NewPort;
  FServer->ErrorLanguage = ErrorLanguage;
  FServer->OnAccept = [this](TTCPServer*, int handle) { Accepted(handle); };
  FServer->OnError = [this](TTCPServer* sender, TErrorType type, const std::string& message) {
    // The listener reports only failures that end it (bind, listen or a lasting accept error), so
    // the server counts as stopped.
    Active = false;
    // The handler is copied before the call, so it stays alive even if it reassigns OnError while
    // running.
    if (auto handler = OnError) handler(sender, type, message);
  };
  Active = FServer->Listen();
}

void TSrvSocket::StopServer() {
  if (FServer) FServer->Close();
  Active = false;
}

void TSrvSocket::Accepted(int Handle) {
  // With no receiver nobody would own the descriptor, so it is closed here.
  if (!OnClientConnected) {
    close(Handle);
    return;
  }
  auto socket = std::make_unique<TMySocket>(FMain);
  socket->Attach(Handle);
  auto handler = OnClientConnected;
  handler(this, std::move(socket));
}

}  // namespace icq
