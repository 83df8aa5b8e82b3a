// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PeerClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "icq/direct/PeerScramble.h"
#include "icq/net/EventLoop.h"

namespace peertest {

using oscartest::ByteReader;
using oscartest::ByteWriter;

// The packet is 48 bytes, the size both handshakes expect from the other side. IPs and cookie are
// big-endian, the rest little-endian, and a zero Port2 repeats Port.
Bytes PeerInitBody(const TInitFields& f) {
  ByteWriter w;
  w.u8(0xFF).le16(f.Version).le16(0x2B).le32(f.RecipientUIN).le16(0).le32(f.Port);
  w.le32(f.SenderUIN).be32(f.ExternalIP).be32(f.InternalIP).u8(f.Flag);
  w.le32(f.Port2 != 0 ? f.Port2 : f.Port).be32(f.Cookie).le32(0x50).le32(3).le32(0);
  return w.take();
}

// The fixed header is 27 bytes, with Command at offset 5, Seq at 9 and TypeWord at 23, the offsets
// UnscrambleMsg reads back.
Bytes PeerMsgBody(uint16_t Command, uint16_t Seq, uint16_t TypeWord, const Bytes& Payload) {
  ByteWriter w;
  w.u8(0x02).le32(0).le16(Command).le16(14).le16(Seq).le32(0).le32(0).le32(0);
  w.le16(TypeWord).le16(0).bytes(Payload);
  return w.take();
}

// Takes the body by value, scrambles that copy in place and returns it.
Bytes Scrambled(Bytes Body) {
  icq::ScramblePeerPacket(Body.data(), static_cast<uint32_t>(Body.size()), 8);
  return Body;
}

Bytes ScrambledTextMessage(uint16_t Seq, const std::string& Text) {
  ByteWriter payload;
  // The length counts the terminating zero written after the text, so "hi" is sent with length 3.
  payload.le16(0).le16(static_cast<uint32_t>(Text.size() + 1)).text(Text).u8(0);
  payload.le32(0).le32(0x00FFFFFF);
  return Scrambled(PeerMsgBody(2030, Seq, 1, payload.data()));
}

std::optional<TPeerMsg> UnscrambleMsg(Bytes Body) {
  // Anything shorter than the 27-byte header, not starting with 0x02, or failing to unscramble
  // yields nullopt.
  if (Body.size() < 27 || Body[0] != 0x02) return std::nullopt;
  if (!icq::UnscramblePeerPacket(Body.data(), static_cast<uint32_t>(Body.size()), 8))
    return std::nullopt;
  ByteReader r(Body, 5);
  TPeerMsg msg;
  msg.Command = static_cast<uint16_t>(r.le16());
  r.skip(2);
  msg.Seq = static_cast<uint16_t>(r.le16());
  r.skip(12);
  msg.TypeWord = static_cast<uint16_t>(r.le16());
  r.skip(2);
  msg.Payload.assign(Body.begin() + 27, Body.end());
  return msg;
}

TPeerClient::TPeerClient(icq::TEventLoop* Loop) : Loop(Loop) {}

// Closes the connection first, then the listener when Listen opened one.
TPeerClient::~TPeerClient() {
  Close();
  if (ListenFd >= 0) close(ListenFd);
}

namespace {

sockaddr_in Loopback(uint16_t Port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(Port);
  return a;
}

// TCP_NODELAY sends each small packet at once; non-blocking mode lets Pump read until EAGAIN.
void Prepare(int Fd) {
  int on = 1;
  setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

// The connect blocks because the socket is made without SOCK_NONBLOCK; only afterwards does
// Prepare switch it to non-blocking. A failed socket() leaves Fd -1, so connect fails and false is
// returned.
bool TPeerClient::Connect(uint16_t Port) {
  Close();
  Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a = Loopback(Port);
  if (connect(Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    Close();
    return false;
  }
  Prepare(Fd);
  return true;
}

// Binds an ephemeral loopback port and returns it; the listener is non-blocking so each accept4
// attempt in AcceptOne returns at once.
uint16_t TPeerClient::Listen() {
  ListenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in a = Loopback(0);
  socklen_t len = sizeof a;
  bind(ListenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(ListenFd, 4);
  getsockname(ListenFd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

bool TPeerClient::AcceptOne() {
  Wait(
      [&] {
        // Fd holds -1 after each failed attempt until a connection is taken or 10 seconds pass.
        Fd = accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        return Fd >= 0;
      },
      std::chrono::seconds(10));
  if (Fd < 0) return false;
  Prepare(Fd);
  return true;
}

// Resetting PeerClosed and Pending lets a reconnected client start without old data.
void TPeerClient::Close() {
  if (Fd >= 0) close(Fd);
  Fd = -1;
  PeerClosed = false;
  Pending.clear();
}

// Retries after a Wait call on EAGAIN; a zero return or any other error ends the send without
// reporting how much went out.
void TPeerClient::SendRaw(const Bytes& Data) {
  size_t sent = 0;
  while (sent < Data.size()) {
    const ssize_t n = send(Fd, Data.data() + sent, Data.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      Wait([] { return true; }, std::chrono::milliseconds(10));
    } else {
      return;
    }
  }
}

void TPeerClient::SendBody(const Bytes& Body) {
  // Prefixes a 2-byte little-endian length; a 48-byte body gets 30 00.
  Bytes framed{static_cast<uint8_t>(Body.size()), static_cast<uint8_t>(Body.size() >> 8)};
  framed.insert(framed.end(), Body.begin(), Body.end());
  SendRaw(framed);
}

// Moves every readable byte into Pending; end of stream or a hard error sets PeerClosed, which
// stops further reads until Close.
void TPeerClient::Pump() {
  uint8_t buf[4096];
  while (Fd >= 0 && !PeerClosed) {
    const ssize_t n = recv(Fd, buf, sizeof buf, 0);
    if (n > 0) {
      Pending.insert(Pending.end(), buf, buf + n);
    } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      PeerClosed = true;
    } else {
      return;
    }
  }
}

// With an event loop, waiting runs that loop so code under test in the same thread makes progress;
// otherwise Done is checked about every 10 ms. False means the deadline passed.
bool TPeerClient::Wait(const std::function<bool()>& Done, std::chrono::milliseconds Timeout) {
  if (Loop != nullptr) return Loop->RunUntil(Done, Timeout);
  const auto deadline = std::chrono::steady_clock::now() + Timeout;
  while (!Done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (Fd >= 0) {
      pollfd p{Fd, POLLIN, 0};
      poll(&p, 1, 10);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return true;
}

std::optional<Bytes> TPeerClient::ReadBody(std::chrono::milliseconds Timeout) {
  auto complete = [&] {
    // Pending 04 00 a b c d is complete: 2 + 4 bytes are buffered.
    return Pending.size() >= 2 && Pending.size() >= 2u + (Pending[0] | (Pending[1] << 8));
  };
  Wait(
      [&] {
        Pump();
        return complete() || PeerClosed;
      },
      Timeout);
  // Extra bytes after the body stay in Pending for the next call.
  if (!complete()) return std::nullopt;
  const size_t length = Pending[0] | (Pending[1] << 8);
  Bytes body(Pending.begin() + 2, Pending.begin() + 2 + static_cast<long>(length));
  Pending.erase(Pending.begin(), Pending.begin() + 2 + static_cast<long>(length));
  return body;
}

bool TPeerClient::WaitClosed(std::chrono::milliseconds Timeout) {
  return Wait(
      [&] {
        Pump();
        return PeerClosed;
      },
      Timeout);
}

// True when nothing arrived within Time; bytes that did arrive remain in Pending.
bool TPeerClient::Quiet(std::chrono::milliseconds Time) {
  Wait(
      [&] {
        Pump();
        return !Pending.empty();
      },
      Time);
  return Pending.empty();
}

bool TPeerClient::Handshake(const TInitFields& Init) {
  SendBody(PeerInitBody(Init));
  // Both replies are read before checking either, so both are consumed even when the first is
  // wrong.
  auto ack = ReadBody();
  auto init = ReadBody();
  if (!ack || ack->size() != 4 || (*ack)[0] != 0x01) return false;
  if (!init || init->size() != 48 || (*init)[0] != 0xFF) return false;
  // After acknowledging, a 33-byte packet starting 03 is sent, and the same size and first byte
  // are expected back.
  SendBody(oscartest::hexBytes("01 00 00 00"));
  SendBody(
      oscartest::hexBytes("03 0a 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"
                          " 00 00 00 00 00 00 00 00 00 00 00 00 01 00 04 00"));
  auto init2 = ReadBody();
  return init2 && init2->size() == 33 && (*init2)[0] == 0x03;
}

bool TPeerClient::AnswerHandshake(const TInitFields& Init) {
  // The accepting side reverses Handshake: it receives the init first, then acknowledges and sends
  // its own init.
  auto init = ReadBody();
  if (!init || init->size() != 48 || (*init)[0] != 0xFF) return false;
  SendBody(oscartest::hexBytes("01 00 00 00"));
  SendBody(PeerInitBody(Init));
  auto ack = ReadBody();
  auto init2 = ReadBody();
  if (!ack || ack->size() != 4 || (*ack)[0] != 0x01) return false;
  if (!init2 || init2->size() != 33 || (*init2)[0] != 0x03) return false;
  // The caller's form; we answer with ours.
  SendBody(
      oscartest::hexBytes("03 0a 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00"
                          " 00 00 00 00 01 00 04 00 00 00 00 00 00 00 00 00"));
  return true;
}

}  // namespace peertest
