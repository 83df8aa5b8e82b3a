// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the server-stored list changes in the local contacts: the server
// decides who is listed; its nick wins where it has one, the local nick
// stays where it has none. Contacts it no longer lists go only when it sent
// the whole list, not when it found the client's copy up to date, and never
// at the first list of an account: contacts kept before the server kept
// any list are not on it yet: those go up to it instead.

#include "icq/client/StoredListTypes.h"

#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace velmo {

struct TRosterMerge {
  std::vector<std::pair<std::uint32_t, QString>> Added;    // nick may be empty
  std::vector<std::pair<std::uint32_t, QString>> Renamed;  // the server's nick
  std::vector<std::uint32_t> Removed;
  // Stored contacts the server's first list lacks, with their nicks.
  std::vector<std::pair<std::uint32_t, QString>> Upload;
};

// `local`: the stored contacts' nicks by UIN.
// `firstList`: no copy of this account's list was kept before.
TRosterMerge MergeRoster(const std::map<std::uint32_t, QString>& local,
                         const icq::TServerRoster& roster, bool firstList);

}  // namespace velmo
