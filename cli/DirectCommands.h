// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velmo-cli commands for direct connections: the away text peers are
// answered with, and the manager's records as one JSON line.

#include <string>

namespace icq {
class TICQClient;
}

namespace velmo::cli {

class TCommandTable;

void AddDirectCommands(TCommandTable& Table);

// {"peers":[{"UIN":..,"ExternalIP":"..","InternalIP":"..","Port":..,"Established":..}]}
std::string PeersJson(const icq::TICQClient& Client);

}  // namespace velmo::cli
