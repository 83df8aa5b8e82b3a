// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velmo-cli commands for the contact list, authorisation, user details,
// directory searches and account settings.

#include <string>
#include <vector>

#include "icq/client/ICQClient.h"

namespace velmo::cli {

class TCommandTable;

void AddPresenceCommands(TCommandTable& Table);

// Fills a white-pages query from KEY=VALUE words; a word without '=' belongs
// to the value before it ("City=New York"). Returns false and sets Error for
// an unknown key or a bad number.
bool ParseWhitePagesQuery(const std::vector<std::string>& Words,
                          icq::TICQClient::TWhitePagesQuery& Query, std::string& Error);

}  // namespace velmo::cli
