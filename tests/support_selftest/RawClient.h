// SPDX-License-Identifier: GPL-3.0-or-later
// A bare loopback TCP client that plays the messenger by hand: it sends
// bytes as written in the test and reads with deadlines, never sleeping.
#pragma once

#include "tests/support/TestBytes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace oscartest {

struct HttpReply {
  std::string statusLine;
  std::string head;  // header lines as received
  Bytes body;
};

class RawClient {
 public:
  using ms = std::chrono::milliseconds;

  explicit RawClient(std::uint16_t port) {
    FFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (FFd < 0 || ::connect(FFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
      throw std::runtime_error("RawClient: cannot connect to 127.0.0.1:" + std::to_string(port));
  }
  ~RawClient() { close(); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  void send(const Bytes& bytes) { sendRaw(bytes.data(), bytes.size()); }
  void send(std::string_view text) { sendRaw(text.data(), text.size()); }

  void close() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
  }

  // Exactly n bytes, or nullopt on timeout or end of stream.
  std::optional<Bytes> read(std::size_t n, ms timeout = ms(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (FBuffer.size() < n)
      if (!fill(deadline)) return std::nullopt;
    Bytes out(FBuffer.begin(), FBuffer.begin() + static_cast<std::ptrdiff_t>(n));
    FBuffer.erase(FBuffer.begin(), FBuffer.begin() + static_cast<std::ptrdiff_t>(n));
    return out;
  }

  // One FLAP frame, header included.
  std::optional<Bytes> readFrame(ms timeout = ms(5000)) {
    auto header = read(6, timeout);
    if (!header) return std::nullopt;
    auto data = read(std::size_t((*header)[4]) << 8 | (*header)[5], timeout);
    if (!data) return std::nullopt;
    header->insert(header->end(), data->begin(), data->end());
    return header;
  }

  // True once the server has closed its side and everything before it was read.
  bool waitForEof(ms timeout = ms(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!FEof)
      if (!fill(deadline) && !FEof) return false;
    return FBuffer.empty();
  }

  // The response the server sends before closing its side.
  std::optional<HttpReply> readHttpResponse(ms timeout = ms(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!FEof)
      if (!fill(deadline) && !FEof) return std::nullopt;
    const std::string all(FBuffer.begin(), FBuffer.end());
    const auto end = all.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    HttpReply reply;
    const auto eol = all.find("\r\n");
    reply.statusLine = all.substr(0, eol);
    reply.head = all.substr(eol + 2, end - eol - 2);
    reply.body.assign(FBuffer.begin() + static_cast<std::ptrdiff_t>(end + 4), FBuffer.end());
    FBuffer.clear();
    return reply;
  }

 private:
  void sendRaw(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t n = ::send(FFd, p, size, MSG_NOSIGNAL);
      if (n <= 0) throw std::runtime_error("RawClient: send failed");
      p += n;
      size -= static_cast<std::size_t>(n);
    }
  }

  // Reads once; false on timeout or end of stream.
  bool fill(std::chrono::steady_clock::time_point deadline) {
    if (FEof) return false;
    const auto left =
        std::chrono::duration_cast<ms>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd p{FFd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    std::uint8_t chunk[16384];
    const ssize_t n = ::recv(FFd, chunk, sizeof chunk, 0);
    if (n <= 0) {
      FEof = true;
      return false;
    }
    FBuffer.insert(FBuffer.end(), chunk, chunk + n);
    return true;
  }

  int FFd = -1;
  Bytes FBuffer;
  bool FEof = false;
};

}  // namespace oscartest
