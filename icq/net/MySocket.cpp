#include "icq/net/MySocket.h"

namespace icq {

TMySocket::TMySocket(TMainThread& Main) : Main(Main), Socket(std::make_unique<TEventSocket>(Main)) {
  // Handlers are copied before the call so that one may reassign itself.
  Socket->OnConnectError = [this](TEventSocket*) {
    if (auto handler = OnConnectError) handler(this);
  };
  Socket->OnDisconnect = [this](TEventSocket*) {
    if (auto handler = OnDisconnect) handler(this);
    Socket->Close();
  };
  Socket->OnError = [this](TEventSocket*, TErrorType type, const std::string& message) {
    if (auto handler = OnError) handler(this, type, message);
  };
  Socket->OnDataReceived = [this](TEventSocket*, const uint8_t* buffer, uint32_t length) {
    if (auto handler = OnDataReceived) handler(this, CurrentHandle(), buffer, length);
  };
  Socket->OnConnect = [this](TEventSocket*) {
    if (auto handler = OnConnect) handler(this);
  };
  Socket->OnDataSent = [this](TEventSocket*) {
    if (auto handler = OnDataSent) handler(this);
  };
}

TMySocket::~TMySocket() = default;

void TMySocket::Connect() {
  if (Socket->Connected) return;
  Socket->Host = Socket->DestHost = Host;
  Socket->Port = Socket->DestPort = Port;
  Socket->Ready = true;
  Socket->Connect();
}

void TMySocket::Attach(int AcceptedHandle) {
  Handle = AcceptedHandle;
  Socket->Ready = true;
  Socket->Attach(AcceptedHandle);
}

int TMySocket::CurrentHandle() const { return Handle != -1 ? Handle : Socket->Handle; }

bool TMySocket::IsConnected() const { return Socket->Connected; }

void TMySocket::Close() { Socket->Close(); }

void TMySocket::SendData(const void* Buffer, size_t Length) { Socket->SendData(Buffer, Length); }

void TMySocket::DeleteLater(std::unique_ptr<TMySocket> Socket) {
  if (!Socket) return;
  Socket->Close();
  std::shared_ptr<TMySocket> owned(std::move(Socket));
  owned->Main.Post([owned] {});
}

}  // namespace icq
