// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PresenceCommands.h"

#include <charconv>
#include <optional>

#include "cli/CommandTable.h"
#include "icq/core/CodePage.h"

namespace velmo::cli {

namespace {

using TQuery = icq::TICQClient::TWhitePagesQuery;

// Registers the contact, authorisation, lookup, search and account commands in a command table.
// Each entry holds a name, argument-count bounds, a usage string and a binder. The binder checks
// the arguments when the command is parsed and returns an action closure holding the checked
// values by copy, so the client call runs later against a TCliContext and bad input fails before
// anything is sent. UinCommand and TextCommand build the two common shapes. The white-pages search
// splits its one argument into KEY=VALUE words and fills a query through a table of member
// pointers.
std::optional<uint32_t> ParseNumber(const std::string& text, uint32_t max) {
  uint32_t value = 0;
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, value);
  // from_chars takes no sign or leading space and stops at the first non-digit, so ptr must reach
  // the end. For example "12a" stops at 'a' and fails, and a number beyond uint32_t fails with an
  // out-of-range error.
  if (text.empty() || ec != std::errc() || ptr != last || value > max) return std::nullopt;
  return value;
}

std::optional<uint32_t> ParseUin(const std::string& text, std::string& error) {
  const auto uin = ParseNumber(text, 0xFFFFFFFFu);
  // Zero passes ParseNumber but is refused as a UIN; 4294967295 is the largest accepted.
  if (!uin || *uin == 0) error = "not a UIN: " + text;
  return uin && *uin ? uin : std::nullopt;
}

// "-" stands for an empty field.
std::string Field(const std::string& text) { return text == "-" ? std::string() : text; }
std::string Rest(const std::vector<std::string>& args, size_t index) {
  // An absent argument becomes empty text, so "auth-deny 123" runs with an empty reason.
  return args.size() > index ? args[index] : std::string();
}

// A command on one UIN and an optional reason after it.
TCliCommand UinCommand(std::string name, std::string usage, size_t maxArgs,
                       std::function<void(TCliContext&, uint32_t, const std::string&)> run) {
  // The binder parses the UIN, so "add x" or "add 0" is reported at parse time. The action holds
  // the parsed UIN and the second argument (or empty text).
  return {
      name, 1, maxArgs, usage,
      [run](const std::vector<std::string>& args, std::string& error) -> std::optional<TCliAction> {
        const auto uin = ParseUin(args[0], error);
        if (!uin) return std::nullopt;
        return [run, uin = *uin, rest = Rest(args, 1)](TCliContext& ctx) { run(ctx, uin, rest); };
      }};
}

TCliCommand TextCommand(std::string name, std::string usage,
                        std::function<void(TCliContext&, const std::string&)> run) {
  return {name, 1, 1, usage,
          [run](const std::vector<std::string>& args, std::string&) -> std::optional<TCliAction> {
            // The text is copied into the closure, so the action does not depend on the argument
            // vector outliving the parse.
            return [run, text = args[0]](TCliContext& ctx) { run(ctx, text); };
          }};
}

// Pairs a white-pages key with a string member of the query, so every text key goes through one
// assignment.
struct TTextKey {
  const char* Name;
  std::string TQuery::*Field;
};
constexpr TTextKey kTextKeys[] = {
    {"FirstName", &TQuery::FirstName},
    {"LastName", &TQuery::LastName},
    {"NickName", &TQuery::NickName},
    {"Email", &TQuery::Email},
    {"Language", &TQuery::Language},
    {"City", &TQuery::City},
    {"Country", &TQuery::Country},
    {"Company", &TQuery::Company},
    {"Department", &TQuery::Department},
    {"Position", &TQuery::Position},
    {"Occupation", &TQuery::Occupation},
    {"Organization", &TQuery::Organization},
    {"OrganizationKeywords", &TQuery::OrganizationKeywords},
    {"PastAffiliation", &TQuery::PastAffiliation},
    {"PastAffiliationKeywords", &TQuery::PastAffiliationKeywords},
    {"Keywords", &TQuery::Keywords},
};

bool SetWhitePagesField(TQuery& query, const std::string& key, const std::string& value,
                        std::string& error) {
  // Keys match exactly and case-sensitively, so "city" is an unknown key.
  for (const auto& text : kTextKeys) {
    if (key == text.Name) {
      query.*text.Field = value;
      return true;
    }
  }
  // Shared by the numeric keys. It returns nullopt and names the key and value in the error when
  // the value is not a decimal within max.
  const auto number = [&](uint32_t max) {
    const auto parsed = ParseNumber(value, max);
    if (!parsed) error = "bad value for " + key + ": " + value;
    return parsed;
  };
  if (key == "MinAge" || key == "MaxAge") {
    // Ages accept 0 to 65535.
    const auto age = number(0xFFFF);
    if (!age) return false;
    (key == "MinAge" ? query.MinAge : query.MaxAge) = *age;
    return true;
  }
  if (key == "Gender") {
    // Gender accepts 0, 1 or 2, so the cast to uint8_t loses nothing.
    const auto gender = number(2);
    if (!gender) return false;
    query.Gender = static_cast<uint8_t>(*gender);
    return true;
  }
  if (key == "OnlineOnly") {
    if (value != "0" && value != "1" && value != "on" && value != "off") {
      error = "bad value for OnlineOnly: " + value;
      return false;
    }
    // "1" and "on" set true, while "0" and "off" set false.
    query.OnlineOnly = value == "1" || value == "on";
    return true;
  }
  error = "unknown white-pages key: " + key;
  return false;
}

std::optional<TCliAction> BindWhitePages(const std::vector<std::string>& args, std::string& error) {
  TQuery query;
  // The query is built and checked here, at parse time. The action holds its own copy, so an
  // unknown key or bad number fails before any search is sent.
  if (!ParseWhitePagesQuery(SplitWords(args[0], SIZE_MAX), query, error)) return std::nullopt;
  return [query](TCliContext& ctx) { ctx.Client.SearchWhitePages(query); };
}

}  // namespace

bool ParseWhitePagesQuery(const std::vector<std::string>& words, TQuery& query,
                          std::string& error) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const auto& word : words) {
    const size_t eq = word.find('=');
    // A word with no '=', or one that starts with '=', continues the previous value, joined by one
    // space. Such a word before any KEY=VALUE is an error.
    if (eq == std::string::npos || eq == 0) {
      if (fields.empty()) {
        error = "expected KEY=VALUE, got: " + word;
        return false;
      }
      fields.back().second += " " + word;
      continue;
    }
    // Only the first '=' splits, so "Email=a=b" gives the value "a=b". An empty value such as
    // "City=" is kept.
    fields.emplace_back(word.substr(0, eq), word.substr(eq + 1));
  }
  // Fields are applied in order only after all words are grouped, so a repeated key keeps its last
  // value. The first bad field stops the loop with the query partly filled.
  for (const auto& [key, value] : fields)
    if (!SetWhitePagesField(query, key, value, error)) return false;
  return true;
}

void AddPresenceCommands(TCommandTable& table) {
  table.Add(UinCommand("add", "add UIN", 1, [](TCliContext& ctx, uint32_t uin, const std::string&) {
    ctx.Client.AddContact(uin);
  }));
  table.Add(UinCommand(
      "remove", "remove UIN", 1,
      [](TCliContext& ctx, uint32_t uin, const std::string&) { ctx.Client.RemoveContact(uin); }));
  // roster takes no arguments and needs no checks.
  table.Add({"roster", 0, 0, "roster", [](const auto&, auto&) -> std::optional<TCliAction> {
               return [](TCliContext& ctx) { ctx.Client.RequestServerList(); };
             }});
  table.Add(UinCommand("auth-request", "auth-request UIN REASON", 2,
                       [](TCliContext& ctx, uint32_t uin, const std::string& reason) {
                         ctx.Client.RequestAuthorization(uin, reason);
                       }));
  table.Add(UinCommand("auth-grant", "auth-grant UIN", 1,
                       [](TCliContext& ctx, uint32_t uin, const std::string&) {
                         // A grant is sent with an empty reason.
                         ctx.Client.SendAuthResponse(uin, true, "");
                       }));
  table.Add(UinCommand("auth-deny", "auth-deny UIN REASON", 2,
                       [](TCliContext& ctx, uint32_t uin, const std::string& reason) {
                         ctx.Client.SendAuthResponse(uin, false, reason);
                       }));
  table.Add(UinCommand(
      "info", "info UIN", 1,
      [](TCliContext& ctx, uint32_t uin, const std::string&) { ctx.Client.RequestInfo(uin); }));
  table.Add(UinCommand(
      "search-uin", "search-uin UIN", 1,
      [](TCliContext& ctx, uint32_t uin, const std::string&) { ctx.Client.SearchByUIN(uin); }));
  table.Add(TextCommand(
      "search-mail", "search-mail EMAIL",
      [](TCliContext& ctx, const std::string& email) { ctx.Client.SearchByMail(email); }));
  table.Add(
      {"search-name", 3, 3, "search-name FIRST LAST NICK (- for an empty field)",
       [](const std::vector<std::string>& args, std::string& error) -> std::optional<TCliAction> {
         // A space in the third argument is refused with the usage text.
         if (args[2].find(' ') != std::string::npos) {
           error = "usage: search-name FIRST LAST NICK (- for an empty field)";
           return std::nullopt;
         }
         // A "-" in any position becomes an empty field, so "search-name - Smith -" searches by
         // last name alone. The e-mail field is sent empty here.
         return [first = Field(args[0]), last = Field(args[1]), nick = Field(args[2])](
                    TCliContext& ctx) { ctx.Client.SearchByName(first, last, nick, ""); };
       }});
  table.Add(
      {"search-random", 1, 1, "search-random GROUP",
       [](const std::vector<std::string>& args, std::string& error) -> std::optional<TCliAction> {
         // The group must fit in a byte (0 to 255), so the cast below cannot truncate.
         const auto group = ParseNumber(args[0], 0xFF);
         if (!group) {
           error = "not a group number (0-255): " + args[0];
           return std::nullopt;
         }
         return [group = static_cast<uint8_t>(*group)](TCliContext& ctx) {
           ctx.Client.SearchRandom(group);
         };
       }});
  // BindWhitePages serves as the binder directly.
  table.Add({"search-wp", 1, 1, "search-wp KEY=VALUE...", BindWhitePages});
  table.Add(
      {"setauth", 1, 1, "setauth on|off",
       [](const std::vector<std::string>& args, std::string& error) -> std::optional<TCliAction> {
         if (args[0] != "on" && args[0] != "off") {
           error = "usage: setauth on|off";
           return std::nullopt;
         }
         // Authorisation required and web-aware go together.
         return [on = args[0] == "on"](TCliContext& ctx) { ctx.Client.SetAuthorization(on, on); };
       }});
  // The text goes to the client as given, with no check at parse time.
  table.Add(TextCommand("password", "password NEW", [](TCliContext& ctx, const std::string& pass) {
    ctx.Client.ChangePassword(pass);
  }));
  table.Add(TextCommand(
      "unregister", "unregister PASSWORD",
      [](TCliContext& ctx, const std::string& pass) { ctx.Client.UnregisterUIN(pass); }));
}

}  // namespace velmo::cli
