// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RosterMerge.h"

#include <charconv>
#include <set>

namespace velmo {

namespace {
// Zero for a name that is no UIN (a screen name the program cannot list).
std::uint32_t UinOf(const std::string& text) {
  // from_chars must consume the whole text: "123abc", an empty text and a value past 32 bits all
  // give 0.
  std::uint32_t uin = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uin);
  return error == std::errc() && end == text.data() + text.size() ? uin : 0;
}
}  // namespace

TRosterMerge MergeRoster(const std::map<std::uint32_t, QString>& local,
                         const icq::TServerRoster& roster, bool firstList) {
  TRosterMerge merge;
  std::set<std::uint32_t> listed;
  for (const icq::TRosterContact& contact : roster.Contacts) {
    const std::uint32_t uin = UinOf(contact.UIN);
    // Unusable names are skipped. A UIN the server lists twice counts only at its first entry.
    if (!uin || !listed.insert(uin).second) continue;
    const QString nick = QString::fromStdString(contact.Nick);
    const auto found = local.find(uin);
    // An unknown UIN is added even without a nick. A known one is renamed only when the server's
    // nick is non-empty and differs, so an empty server nick keeps the local one.
    if (found == local.end())
      merge.Added.emplace_back(uin, nick);
    else if (!nick.isEmpty() && nick != found->second)
      merge.Renamed.emplace_back(uin, nick);
  }
  // With firstList false and UpToDate true, a local contact the server lacks is kept as it is.
  for (const auto& [uin, nick] : local) {
    if (listed.contains(uin)) continue;
    if (firstList)
      merge.Upload.emplace_back(uin, nick);
    else if (!roster.UpToDate)
      merge.Removed.push_back(uin);
  }
  return merge;
}

}  // namespace velmo
