// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real proxies for tests, started on free loopback ports with their own
// configuration files in a temporary directory, and stopped on destruction.
// Start failures throw std::runtime_error with a message that says why.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// A loopback port that was free a moment ago.
uint16_t FreeLoopbackPort();

class TProxyProcess {
 public:
  // Writes ConfigText (when not empty) to "proxy.conf" in a fresh temporary
  // directory, runs Program with Args ("{conf}" is replaced by the file's
  // path) in its own process group and waits, bounded, until Port accepts.
  TProxyProcess(const std::string& Program, std::vector<std::string> Args,
                const std::string& ConfigText, uint16_t Port);
  ~TProxyProcess();
  TProxyProcess(const TProxyProcess&) = delete;
  TProxyProcess& operator=(const TProxyProcess&) = delete;

  uint16_t Port() const { return ListenPort; }

 private:
  void Stop();
  std::string Dir;
  std::string LogPath;
  pid_t Pid = -1;
  uint16_t ListenPort = 0;
};

// danted: SOCKS4 and SOCKS5 without authentication, to 127.0.0.0/8 only.
std::unique_ptr<TProxyProcess> StartDanted();
// microsocks: SOCKS5 with user name and password.
std::unique_ptr<TProxyProcess> StartMicrosocks(const std::string& User, const std::string& Pass);
// tinyproxy: HTTP proxy (plain requests and CONNECT) with Basic authentication.
std::unique_ptr<TProxyProcess> StartTinyproxy(const std::string& User, const std::string& Pass);

}  // namespace velmo::test
