// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The other side of a direct connection, for tests: it connects to (or
// accepts from) the engine, runs the version-8 handshake from the peer's
// side and exchanges scrambled message packets. Packets are written byte by
// byte here; only the scrambling is shared with the engine.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/TestBytes.h"

namespace icq {
class TEventLoop;
}

namespace peertest {

using oscartest::Bytes;

// The fields of a PEER_INIT the peer sends.
struct TInitFields {
  uint16_t Version = 8;
  uint32_t RecipientUIN = 0;
  uint32_t Port = 0;
  uint32_t SenderUIN = 0;
  uint32_t ExternalIP = 0x7F000001;
  uint32_t InternalIP = 0x7F000001;
  uint8_t Flag = 4;
  uint32_t Port2 = 0;   // 0: same as Port
  uint32_t Cookie = 0;  // as the server announced it; sent in reverse byte order
};

Bytes PeerInitBody(const TInitFields& f);
// A PEER_MSG body before scrambling: header, then Payload.
Bytes PeerMsgBody(uint16_t Command, uint16_t Seq, uint16_t TypeWord, const Bytes& Payload);
// A plain text message as a peer sends it (priority, text, colours), scrambled.
Bytes ScrambledTextMessage(uint16_t Seq, const std::string& Text);
Bytes Scrambled(Bytes Body);

struct TPeerMsg {
  uint16_t Command = 0;
  uint16_t Seq = 0;
  uint16_t TypeWord = 0;
  Bytes Payload;  // after the 27-byte header
};
// nullopt when the body is no PEER_MSG or fails the check.
std::optional<TPeerMsg> UnscrambleMsg(Bytes Body);

class TPeerClient {
 public:
  // With a loop, waiting runs it (the engine shares the test's thread).
  explicit TPeerClient(icq::TEventLoop* Loop = nullptr);
  ~TPeerClient();
  TPeerClient(const TPeerClient&) = delete;
  TPeerClient& operator=(const TPeerClient&) = delete;

  bool Connect(uint16_t Port);
  // Listens on a loopback port for the engine to connect to.
  uint16_t Listen();
  bool AcceptOne();
  void Close();

  void SendRaw(const Bytes& Data);
  void SendBody(const Bytes& Body);  // adds the length prefix
  // The next packet's body; nullopt when the engine closed or nothing came.
  std::optional<Bytes> ReadBody(std::chrono::milliseconds Timeout = std::chrono::seconds(10));
  // True once the engine has closed the connection.
  bool WaitClosed(std::chrono::milliseconds Timeout = std::chrono::seconds(10));
  // Nothing arrives within Time (the connection may stay open).
  bool Quiet(std::chrono::milliseconds Time = std::chrono::milliseconds(200));

  // The whole handshake of a caller: PEER_INIT, then the engine's ack and
  // PEER_INIT, our ack and PEER_INIT2, the engine's PEER_INIT2.
  bool Handshake(const TInitFields& Init);
  // The handshake of a peer that was called: answers the engine's PEER_INIT.
  bool AnswerHandshake(const TInitFields& Init);

 private:
  bool Wait(const std::function<bool()>& Done, std::chrono::milliseconds Timeout);
  void Pump();

  icq::TEventLoop* Loop;
  int Fd = -1;
  int ListenFd = -1;
  bool PeerClosed = false;
  Bytes Pending;
};

}  // namespace peertest
