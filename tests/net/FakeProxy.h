// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted loopback peer for one connection: reads requests of known sizes
// and answers one byte per read, to play a proxy in ways real ones do not.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/net/NetTestUtil.h"

namespace nettest {

class TFakeProxy {
 public:
  struct TStep {
    enum { Read, Write, Close } Kind;
    size_t Count = 0;   // Read: bytes expected
    std::string Bytes;  // Write: sent one byte at a time
  };
  static TStep Read(size_t N) { return {TStep::Read, N, {}}; }
  static TStep Write(std::string B) { return {TStep::Write, 0, std::move(B)}; }
  static TStep Close() { return {TStep::Close, 0, {}}; }

  explicit TFakeProxy(std::vector<TStep> Script) {
    Thread = std::thread([this, script = std::move(Script)] {
      int peer = Listener.Accept();
      if (peer < 0) return;
      for (const TStep& step : script) {
        if (step.Kind == TStep::Read) {
          std::string got = ReadExactly(peer, step.Count);
          std::lock_guard lock(Lock);
          Received += got;
        } else if (step.Kind == TStep::Write) {
          WriteBytewise(peer, step.Bytes);
        } else {
          close(peer);
          return;
        }
      }
      // Then whatever arrives goes back, until the client leaves.
      char buf[1024];
      ssize_t n;
      while (WaitFd(peer, POLLIN, 10000) && (n = recv(peer, buf, sizeof buf, 0)) > 0)
        WriteAll(peer, std::string(buf, n));
      close(peer);
    });
  }
  ~TFakeProxy() { Thread.join(); }
  uint16_t Port() const { return Listener.Port; }
  std::string ReceivedBytes() {
    std::lock_guard lock(Lock);
    return Received;
  }

 private:
  TListener Listener;
  std::mutex Lock;
  std::string Received;
  std::thread Thread;
};

}  // namespace nettest
