// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ListCommands.h"

#include <nlohmann/json.hpp>

#include "cli/CommandTable.h"
#include "icq/client/ICQClient.h"

namespace velmo::cli {

namespace {

struct TNamedTyping {
  const char* Name;
  icq::TTypingState State;
};
// Names the typing command accepts, matched exactly and case-sensitively by BindTyping.
constexpr TNamedTyping kTypingStates[] = {
    {"begun", icq::TYPING_BEGUN},
    {"paused", icq::TYPING_PAUSED},
    {"finished", icq::TYPING_FINISHED},
};

// An edit runs only where the server keeps a list; a refusal found by the
// client itself comes as an OnServerListEdit event.
void Edit(TCliContext& ctx, const std::string& command, const std::function<void()>& edit) {
  // Nothing is sent unless the server offers a stored list. The refusal says why: signed on but
  // without a stored list, or not signed on at all. If Refuse is unset, the edit is skipped
  // silently.
  if (!ctx.Client.ServerListOffered()) {
    if (ctx.Refuse)
      ctx.Refuse(command + ": " +
                 (ctx.Client.LoggedIn() ? "the server keeps no stored list" : "not signed on"));
    return;
  }
  edit();
}

using TUinEdit = std::function<void(icq::TICQClient&, uint32_t, const std::string&)>;

// COMMAND UIN [TEXT]: Text required when MinArgs is 2.
TCliCommand UinEdit(const std::string& name, const std::string& usage, size_t minArgs,
                    size_t maxArgs, TUinEdit run) {
  // The UIN is checked when the line is parsed, so a bad UIN is refused before any action exists.
  // For the one-argument commands, args has one element and the text passed to run is always
  // empty.
  return {
      name, minArgs, maxArgs, usage,
      [name, run](std::vector<std::string>& args, std::string& error) -> std::optional<TCliAction> {
        const auto uin = ParseUin(args[0]);
        if (!uin) {
          error = "not a UIN: " + args[0];
          return std::nullopt;
        }
        // Everything is captured by value. The inner lambda given to Edit captures by reference,
        // which holds because Edit runs it before returning.
        return [name, run, uin = *uin, text = args.size() > 1 ? args[1] : std::string()](
                   TCliContext& ctx) { Edit(ctx, name, [&] { run(ctx.Client, uin, text); }); };
      }};
}

using TTextEdit = std::function<void(icq::TICQClient&, const std::vector<std::string>&)>;

// MinArgs and MaxArgs are both Args, and the last word takes the rest of the line. For example,
// "group-rename Old New Name" gives w[0] "Old" and w[1] "New Name", so only the first of two names
// can hold blanks.
TCliCommand TextEdit(const std::string& name, const std::string& usage, size_t args,
                     TTextEdit run) {
  return {name, args, args, usage,
          [name, run](std::vector<std::string>& words, std::string&) -> std::optional<TCliAction> {
            return [name, run, words](TCliContext& ctx) {
              Edit(ctx, name, [&] { run(ctx.Client, words); });
            };
          }};
}

// The UIN is checked before the state, so "typing abc begun" reports "not a UIN: abc" rather than
// the usage.
std::optional<TCliAction> BindTyping(std::vector<std::string>& args, std::string& error) {
  const auto uin = ParseUin(args[0]);
  if (!uin) {
    error = "not a UIN: " + args[0];
    return std::nullopt;
  }
  // Typing notices bypass Edit, so they need no stored list.
  for (const auto& named : kTypingStates)
    if (args[1] == named.Name)
      return [uin = *uin, state = named.State](TCliContext& ctx) {
        ctx.Client.SendTyping(uin, state);
      };
  // Any state word not in kTypingStates ends here.
  error = "usage: typing UIN begun|paused|finished";
  return std::nullopt;
}

}  // namespace

// For each group, every contact is scanned, and a contact is listed under the group whose GroupID
// it shares. A contact whose GroupID matches no group appears nowhere, and a group with no
// contacts gets an empty array.
std::string GroupsJson(const icq::TICQClient& client) {
  const icq::TServerRoster roster = client.ServerRoster();
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const icq::TRosterGroup& group : roster.Groups) {
    nlohmann::ordered_json uins = nlohmann::ordered_json::array();
    for (const icq::TRosterContact& contact : roster.Contacts)
      if (contact.GroupID == group.GroupID) uins.push_back(contact.UIN);
    groups.push_back({{"Name", group.Name}, {"GroupID", group.GroupID}, {"Contacts", uins}});
  }
  return nlohmann::ordered_json{{"groups", groups}}.dump();
}

void AddListCommands(TCommandTable& table) {
  using icq::TICQClient;
  using TWords = std::vector<std::string>;
  table.Add(UinEdit(
      "rename", "rename UIN NICK", 2, 2,
      [](TICQClient& c, uint32_t uin, const std::string& nick) { c.RenameContact(uin, nick); }));
  table.Add(UinEdit(
      "move", "move UIN GROUP", 2, 2,
      [](TICQClient& c, uint32_t uin, const std::string& group) { c.MoveContact(uin, group); }));
  // Not routed through Edit, so the command runs whether or not a stored list is offered and
  // prints whatever ServerRoster returns.
  table.Add({"groups", 0, 0, "groups", [](const auto&, auto&) -> std::optional<TCliAction> {
               return [](TCliContext& ctx) {
                 if (ctx.Print) ctx.Print(GroupsJson(ctx.Client));
               };
             }});
  table.Add(TextEdit("group-add", "group-add NAME", 1,
                     [](TICQClient& c, const TWords& w) { c.AddGroup(w[0]); }));
  table.Add(TextEdit("group-rename", "group-rename NAME NEW-NAME", 2,
                     [](TICQClient& c, const TWords& w) { c.RenameGroup(w[0], w[1]); }));
  table.Add(TextEdit("group-remove", "group-remove NAME", 1,
                     [](TICQClient& c, const TWords& w) { c.RemoveGroup(w[0]); }));
  table.Add(
      UinEdit("visible-add", "visible-add UIN", 1, 1,
              [](TICQClient& c, uint32_t uin, const std::string&) { c.AddToVisibleList(uin); }));
  table.Add(UinEdit(
      "visible-remove", "visible-remove UIN", 1, 1,
      [](TICQClient& c, uint32_t uin, const std::string&) { c.RemoveFromVisibleList(uin); }));
  table.Add(
      UinEdit("invisible-add", "invisible-add UIN", 1, 1,
              [](TICQClient& c, uint32_t uin, const std::string&) { c.AddToInvisibleList(uin); }));
  table.Add(UinEdit(
      "invisible-remove", "invisible-remove UIN", 1, 1,
      [](TICQClient& c, uint32_t uin, const std::string&) { c.RemoveFromInvisibleList(uin); }));
  table.Add({"typing", 2, 2, "typing UIN begun|paused|finished", BindTyping});
}

}  // namespace velmo::cli
