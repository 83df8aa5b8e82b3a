// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velmo-cli's commands on the server-stored list and typing notices.

#include <string>

namespace icq {
class TICQClient;
}

namespace velmo::cli {

class TCommandTable;

void AddListCommands(TCommandTable& Table);

// The stored list's groups and the UINs in each, as one JSON line.
std::string GroupsJson(const icq::TICQClient& Client);

}  // namespace velmo::cli
