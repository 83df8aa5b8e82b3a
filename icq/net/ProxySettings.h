// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How to reach a server through a proxy: one record, handed from the
// client's properties to its connection and on to each socket.

#include <cstdint>
#include <string>

#include "icq/core/Types.h"

namespace icq {

struct TProxySettings {
  TProxyType ProxyType = P_NONE;
  std::string ProxyHost;
  uint16_t ProxyPort = 0;
  std::string ProxyUserID;
  std::string ProxyPass;
  bool ProxyAuth = false;     // send ProxyUserID and ProxyPass
  bool ProxyResolve = false;  // the proxy resolves the destination's name

  bool operator==(const TProxySettings&) const = default;
};

}  // namespace icq
