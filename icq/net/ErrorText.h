// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Localised texts of every failure the engine reports.

#include <string>

#include "icq/core/Types.h"

namespace icq {

// Message codes of the error-text table (1..27).
enum TErrorTextCode : int {
  ETX_PACKET_TOO_LONG = 1,
  ETX_HTTP_PROXY_INIT = 2,
  ETX_MALFORMED_PACKET = 3,
  ETX_FILE_USER = 4,
  ETX_MALFORMED_LOGIN = 5,
  ETX_BAD_PASSWORD = 6,
  ETX_TOO_OFTEN_LOGINS = 7,
  ETX_UNKNOWN_PEER_PROXY = 8,
  ETX_CONN_TIMEOUT = 9,
  ETX_SEND = 10,
  ETX_RESOLVE = 11,
  ETX_CONNECT = 12,
  ETX_RECEIVE = 13,
  ETX_CREATE_SOCKET = 14,
  ETX_SOCKS4_CONNECT = 15,
  ETX_SOCKS5_METHODS = 16,
  ETX_SOCKS5_AUTH = 17,
  ETX_SOCKS5_CONNECT = 18,
  ETX_HTTP_STATUS = 19,
  ETX_HTTP_OVERFLOW = 20,
  ETX_ACCEPT = 21,
  ETX_BIND = 22,
  ETX_LISTEN = 23,
  ETX_DATABASE_OPEN = 24,
  ETX_DATABASE_VERSION = 25,
  ETX_SERVER_CLOSED = 26,
  ETX_CONN_RESET = 27,
};

// The text of Code in Language, as bytes of that language's Windows code page
// (1252 for English, Norwegian and German, 1251 Russian, 1250 Hungarian).
// Codes outside 1..27 give the empty string.
std::string ErrorText(TICQLangType Language, int Code);

// An error text of Language (its own Windows code page) as UTF-8; a byte the
// code page leaves undefined becomes U+FFFD.
std::string ErrorTextToUtf8(TICQLangType Language, const std::string& Text);

}  // namespace icq
