// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/MySocket.h"

namespace icq {

TMySocket::TMySocket(TMainThread& Main)
    : FMain(Main), FSocket(std::make_unique<TEventSocket>(Main)) {
  // Handlers are copied before the call so that one may reassign itself.
  FSocket->OnConnectError = [this](TEventSocket*) {
    // Each forwarder passes this wrapper, not the inner socket, to the owner's handler.
    if (auto handler = OnConnectError) handler(this);
  };
  FSocket->OnDisconnect = [this](TEventSocket*) {
    if (auto handler = OnDisconnect) handler(this);
    // Closed after the owner's handler has run, so the handler still sees the socket as it was.
    FSocket->Close();
  };
  FSocket->OnError = [this](TEventSocket*, TErrorType type, const std::string& message) {
    if (auto handler = OnError) handler(this, type, message);
  };
  FSocket->OnDataReceived = [this](TEventSocket*, const uint8_t* buffer, uint32_t length) {
    // Adds the handle from CurrentHandle, so accepted sockets report the handle they were attached
    // with.
    if (auto handler = OnDataReceived) handler(this, CurrentHandle(), buffer, length);
  };
  FSocket->OnConnect = [this](TEventSocket*) {
    if (auto handler = OnConnect) handler(this);
  };
  FSocket->OnDataSent = [this](TEventSocket*) {
    if (auto handler = OnDataSent) handler(this);
  };
}

TMySocket::~TMySocket() = default;

void TMySocket::Connect() {
  // Does nothing on an already connected socket.
  if (FSocket->Connected) return;
  FSocket->Host = FSocket->DestHost = Host;
  FSocket->Port = FSocket->DestPort = Port;
  // Set before connecting. As THTTPSocket's DoDataReceived shows, a Ready socket passes received
  // data straight on, with no handshake stage.
  FSocket->Ready = true;
  FSocket->Connect();
}

void TMySocket::Attach(int AcceptedHandle) {
  Handle = AcceptedHandle;
  FSocket->Ready = true;
  FSocket->Attach(AcceptedHandle);
}

// -1 means no accepted handle was attached, so the inner socket's own handle is used.
int TMySocket::CurrentHandle() const { return Handle != -1 ? Handle : FSocket->Handle; }

bool TMySocket::IsConnected() const { return FSocket->Connected; }

void TMySocket::Close() { FSocket->Close(); }

void TMySocket::SendData(const void* Buffer, size_t Length) { FSocket->SendData(Buffer, Length); }

void TMySocket::DeleteLater(std::unique_ptr<TMySocket> socket) {
  if (!socket) return;
  socket->Close();
  std::shared_ptr<TMySocket> owned(std::move(socket));
  // The posted empty task holds the last reference, so the socket is destroyed on the main thread
  // only once that task has run and been released. This lets a handler of this very socket hand it
  // over here.
  owned->FMain.Post([owned] {});
}

}  // namespace icq
