// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velmo-cli's command-line options and how they configure the client.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "icq/core/Types.h"
#include "icq/net/ProxySettings.h"

namespace icq {
class TICQClient;
}

namespace velmo::cli {

struct TCliOptions {
  std::optional<std::string> Server;
  std::optional<uint16_t> Port;
  uint32_t UIN = 0;
  // Where the password comes from: see ReadPassword. After it, Password
  // holds the one taken.
  std::optional<std::string> Password;
  std::optional<std::string> PasswordFile;
  bool PasswordStdin = false;
  icq::TProxySettings Proxy;
  std::optional<std::string> GatewayHost;
  uint8_t Timeout = 30;
  bool Reconnect = false;
  bool NoDirect = false;
  icq::TICQLangType Lang = icq::LANG_EN;
  std::optional<std::string> CodePage;  // iconv name of a listed wire code page
  bool Dump = false;
  bool Help = false;
  bool Version = false;
};

// Parses argv (without the program name). On failure returns nullopt and
// sets Error to a message naming the offending option.
std::optional<TCliOptions> ParseCliOptions(const std::vector<std::string>& Args,
                                           std::string& Error);

// Copies the options into the client's properties.
void ApplyCliOptions(const TCliOptions& Options, icq::TICQClient& Client);

std::string CliUsage();

}  // namespace velmo::cli
