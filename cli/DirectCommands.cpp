// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DirectCommands.h"

#include <nlohmann/json.hpp>

#include "cli/CommandTable.h"
#include "icq/client/ICQClient.h"

namespace velmo::cli {

std::string PeersJson(const icq::TICQClient& client) {
  nlohmann::ordered_json peers = nlohmann::ordered_json::array();
  for (const icq::TDirectPeer& peer : client.DirectPeers()) {
    peers.push_back({{"UIN", peer.UIN},
                     {"ExternalIP", peer.ExternalIP},
                     {"InternalIP", peer.InternalIP},
                     {"Port", peer.Port},
                     {"Established", peer.Established}});
  }
  return nlohmann::ordered_json{{"peers", peers}}.dump();
}

void AddDirectCommands(TCommandTable& table) {
  // MaxArgs is 1, so the single argument takes the rest of the line, blanks included. The text is
  // copied into the action and becomes the client's AutoAwayMessage only when the action runs, not
  // when the line is parsed.
  table.Add({"away-text", 1, 1, "away-text TEXT",
             [](const std::vector<std::string>& args, std::string&) -> std::optional<TCliAction> {
               return [text = args[0]](TCliContext& ctx) { ctx.Client.AutoAwayMessage = text; };
             }});
  table.Add({"peers", 0, 0, "peers", [](const auto&, auto&) -> std::optional<TCliAction> {
               return [](TCliContext& ctx) {
                 // Print may be unset, and then the action does nothing. With no peers the line is
                 // {"peers":[]}.
                 if (ctx.Print) ctx.Print(PeersJson(ctx.Client));
               };
             }});
}

}  // namespace velmo::cli
