// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A peer connection, opened by this side or accepted: one unproxied event
// socket whose events are relayed with the TMySocket as Sender.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "icq/net/Socket.h"

namespace icq {

class TMySocket {
 public:
  explicit TMySocket(TMainThread& Main);
  ~TMySocket();
  TMySocket(const TMySocket&) = delete;
  TMySocket& operator=(const TMySocket&) = delete;

  // Connects to Host:Port (a dotted address); nothing when connected.
  void Connect();
  // Runs an accepted descriptor (taking ownership of it).
  void Attach(int Handle);
  int CurrentHandle() const;
  bool IsConnected() const;
  // Ends the connection, also one still being made; no event follows.
  void Close();
  void SendData(const void* Buffer, size_t Length);
  void ReleaseSpareMemory() { FSocket->ReleaseSpareMemory(); }
  size_t KeptBufferBytes() const { return FSocket->KeptBufferBytes(); }

  // Closes now and destroys from the main loop later: how an owner frees the
  // object from inside one of its events.
  static void DeleteLater(std::unique_ptr<TMySocket> socket);

  std::string Host;
  uint16_t Port = 0;
  int Handle = -1;  // the accepted descriptor; -1 for an outgoing connection

  std::function<void(TMySocket* Sender)> OnConnectError;
  std::function<void(TMySocket* Sender)> OnDisconnect;  // the socket is closed after it
  std::function<void(TMySocket* Sender, TErrorType ErrorType, const std::string& ErrorMsg)> OnError;
  std::function<void(TMySocket* Sender, int Handle, const uint8_t* Buffer, uint32_t BufLen)>
      OnDataReceived;
  std::function<void(TMySocket* Sender)> OnConnect;
  std::function<void(TMySocket* Sender)> OnDataSent;

 private:
  TMainThread& FMain;
  std::unique_ptr<TEventSocket> FSocket;
};

}  // namespace icq
