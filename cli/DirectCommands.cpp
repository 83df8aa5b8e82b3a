#include "cli/DirectCommands.h"

#include <arpa/inet.h>

#include <nlohmann/json.hpp>

#include "cli/CommandTable.h"
#include "icq/client/ICQClient.h"
#include "icq/direct/DirectControl.h"
#include "icq/net/ProxySockets.h"

namespace velmo::cli {

std::string PeersJson(const icq::TICQClient& client) {
  nlohmann::ordered_json peers = nlohmann::ordered_json::array();
  if (const icq::TDirectControl* direct = client.DirectControl()) {
    for (const auto& user : direct->Users()) {
      peers.push_back({{"UIN", user->UIN},
                       {"ExternalIP", icq::DottedAddress(htonl(user->ExternalIP))},
                       {"InternalIP", icq::DottedAddress(htonl(user->InternalIP))},
                       {"Port", user->Port},
                       {"Established", user->Established}});
    }
  }
  return nlohmann::ordered_json{{"peers", peers}}.dump();
}

void AddDirectCommands(TCommandTable& table) {
  table.Add({"away-text", 1, 1, "away-text TEXT",
             [](const std::vector<std::string>& args, std::string&) -> std::optional<TCliAction> {
               return [text = args[0]](TCliContext& ctx) { ctx.Client.AutoAwayMessage = text; };
             }});
  table.Add({"peers", 0, 0, "peers", [](const auto&, auto&) -> std::optional<TCliAction> {
               return [](TCliContext& ctx) {
                 if (ctx.Print) ctx.Print(PeersJson(ctx.Client));
               };
             }});
}

}  // namespace velmo::cli
