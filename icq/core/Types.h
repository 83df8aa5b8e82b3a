// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enumerations shared by every layer of the engine.

namespace icq {

// Kind of failure passed with every OnError (values fixed: 0..6).
enum TErrorType {
  ERR_SOCKET,
  ERR_INTERNAL,
  ERR_WARNING,
  ERR_PROXY,
  ERR_PROTOCOL,
  ERR_CONNTIMEOUT,
  ERR_LOGIN,
};

// Language of error texts (values fixed: 0..4; stored in settings files).
enum TICQLangType {
  LANG_EN,
  LANG_RU,
  LANG_HU,
  LANG_NO,
  LANG_DE,
};

// How the server connection (and direct connections) reach the network.
enum TProxyType {
  P_NONE,
  P_SOCKS4,
  P_SOCKS5,
  P_HTTPS,
  P_HTTP,
};

}  // namespace icq
