// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandTable.h"

#include <charconv>

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"

// Contact list, directory and account commands.
#include "cli/PresenceCommands.h"
// Away text and direct-connection peers.
#include "cli/DirectCommands.h"
// The server-stored list and typing notices.
#include "cli/ListCommands.h"

namespace velmo::cli {

namespace {

// Pairs a status word with the numeric value used for it.
struct TNamedStatus {
  const char* Name;
  uint32_t Value;
};

// ParseStatus tries these words before reading the input as a number.
constexpr TNamedStatus kStatuses[] = {
    {"online", 0x0000}, {"away", 0x0001}, {"na", 0x0005},        {"occupied", 0x0011},
    {"dnd", 0x0013},    {"ffc", 0x0020},  {"invisible", 0x0100},
};

// Wraps an action for binders of commands that take no arguments.
std::optional<TCliAction> NoArgs(std::function<void(TCliContext&)> fn) { return fn; }

// With no arguments, signs on with status 0 and no birthday flag. The optional second word must be
// exactly "birthday". For example, "login 0x20 birthday" gives status 32 with the flag set, and
// "login away soon" is refused.
std::optional<TCliAction> BindLogin(const std::vector<std::string>& args, std::string& error) {
  uint32_t status = 0;
  bool birthday = false;
  if (!args.empty()) {
    const auto parsed = ParseStatus(args[0]);
    if (!parsed) {
      error = "unknown status: " + args[0];
      return std::nullopt;
    }
    status = *parsed;
  }
  if (args.size() > 1) {
    if (args[1] != "birthday") {
      error = "expected 'birthday', got: " + args[1];
      return std::nullopt;
    }
    birthday = true;
  }
  return [status, birthday](TCliContext& ctx) { ctx.Client.Login(status, birthday); };
}

std::optional<TCliAction> BindStatus(const std::vector<std::string>& args, std::string& error) {
  // args[0] is always present, because the table requires one argument.
  const auto status = ParseStatus(args[0]);
  if (!status) {
    error = "unknown status: " + args[0];
    return std::nullopt;
  }
  return [value = *status](TCliContext& ctx) { ctx.Client.ChangeStatus(value); };
}

// As the only argument, the password takes the rest of the line, so it may contain spaces.
std::optional<TCliAction> BindRegister(const std::vector<std::string>& args, std::string&) {
  return [password = args[0]](TCliContext& ctx) { ctx.Client.RegisterNewUIN(password); };
}

// ---- Messaging and SMS ----

std::optional<uint32_t> UinArg(const std::string& word, std::string& error) {
  // Sets error only when the word is not a UIN; otherwise the caller's error is left as it was.
  const auto uin = ParseUin(word);
  if (!uin) error = "not a UIN: " + word;
  return uin;
}

// Signed on, a message goes at once without being wrapped for the outbox:
// scripts send them by the thousand.
template <class TSend>
void Deliver(TCliContext& ctx, uint32_t uin, TSend send) {
  // Without an outbox callback in the context, the message is sent at once even while signed off.
  if (ctx.Client.LoggedIn() || !ctx.Deliver)
    send();
  else
    ctx.Deliver(uin, std::move(send));
}

std::optional<TCliAction> BindMsg(std::vector<std::string>& args, std::string& error) {
  // args is taken non-const so that the text, which is the rest of the line after the UIN, can be
  // moved out rather than copied.
  const auto uin = UinArg(args[0], error);
  if (!uin) return std::nullopt;
  // Run once: the text moves on into the sending closure.
  return [uin = *uin, text = std::move(args[1])](TCliContext& ctx) mutable {
    Deliver(ctx, uin,
            [&client = ctx.Client, uin, text = std::move(text)] { client.SendMessage(uin, text); });
  };
}

std::optional<TCliAction> BindUrl(const std::vector<std::string>& args, std::string& error) {
  const auto uin = UinArg(args[0], error);
  if (!uin) return std::nullopt;
  // The description is the rest of the line, so it may contain spaces; the URL is a single word.
  return [uin = *uin, url = args[1], description = args[2]](TCliContext& ctx) {
    Deliver(ctx, uin, [&client = ctx.Client, uin, url, description] {
      client.SendURL(uin, url, description);
    });
  };
}

std::optional<TCliAction> BindAdded(const std::vector<std::string>& args, std::string& error) {
  const auto uin = UinArg(args[0], error);
  if (!uin) return std::nullopt;
  return [uin = *uin](TCliContext& ctx) { ctx.Client.SendYouWereAdded(uin); };
}

// The request's kind follows the contact's status, as the server relays it
// only to a contact that has an away message to give.
std::optional<TCliAction> BindAway(const std::vector<std::string>& args, std::string& error) {
  const auto uin = UinArg(args[0], error);
  if (!uin) return std::nullopt;
  return [uin = *uin, uinText = args[0]](TCliContext& ctx) {
    // Nothing is reported when the request goes out or when no refusal callback is set. Otherwise,
    // the refusal tells apart a contact with a known status from one with none.
    if (ctx.Client.RequestAwayMessage(uin) || !ctx.Refuse) return;
    ctx.Refuse("away: " + uinText +
               (ctx.Client.ContactStatus(uin) ? " has no away message in its status"
                                              : " has no known status"));
  };
}

std::optional<TCliAction> BindSms(const std::vector<std::string>& args, std::string&) {
  // The phone number and text are passed on as given, without checks.
  return [phone = args[0], text = args[1]](TCliContext& ctx) { ctx.Client.SendSMS(phone, text); };
}

}  // namespace

// Decimal only. Empty text, trailing characters, zero, a leading sign and values past 4294967295
// are refused, while leading zeros pass: "00123" gives 123.
std::optional<uint32_t> ParseUin(const std::string& word) {
  uint32_t value = 0;
  const char* last = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), last, value, 10);
  if (word.empty() || ec != std::errc() || ptr != last || value == 0 || word[0] == '+')
    return std::nullopt;
  return value;
}

// Splits on spaces only, collapsing runs of them, and the last allowed word takes the rest of the
// text as it stands. For ("  a  b c ", 2) the result is "a" and "b c ", with the trailing space
// kept; maxWords 0 gives no words.
std::vector<std::string> SplitWords(std::string_view text, size_t maxWords) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (words.size() < maxWords) {
    pos = text.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) break;
    if (words.size() + 1 == maxWords) {
      words.emplace_back(text.substr(pos));
      break;
    }
    const size_t end = text.find(' ', pos);
    words.emplace_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
    if (end == std::string_view::npos) break;
    pos = end;
  }
  return words;
}

std::optional<uint32_t> ParseStatus(const std::string& word) {
  for (const auto& named : kStatuses)
    if (word == named.Name) return named.Value;
  // Hex needs "0x" or "0X" and at least one digit after it, so "0x13" and "19" both give 19. "0x"
  // alone is read as decimal, stops at 'x' and is refused.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const char* first = word.data() + (hex ? 2 : 0);
  const char* last = word.data() + word.size();
  uint32_t value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

void TCommandTable::Add(TCliCommand command) { FCommands.push_back(std::move(command)); }

// Lines arrive by the thousand when a script pipes them in: the line is
// read in place and only the arguments are copied.
std::optional<TCliAction> TCommandTable::Parse(std::string_view line, std::string& error) const {
  constexpr auto kNone = std::string_view::npos;
  // Drops one carriage return, so lines ending in CRLF parse like plain ones.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t nameStart = line.find_first_not_of(' ');
  // A blank line yields no action and leaves error empty, so the caller reports nothing.
  if (nameStart == kNone) return std::nullopt;
  const size_t nameEnd = line.find(' ', nameStart);
  const std::string_view name = line.substr(nameStart, nameEnd - nameStart);
  const size_t restStart = nameEnd == kNone ? kNone : line.find_first_not_of(' ', nameEnd);
  const std::string_view rest = restStart == kNone ? std::string_view() : line.substr(restStart);
  // The first command with the name wins, in the order Standard added them.
  for (const auto& command : FCommands) {
    if (command.Name != name) continue;
    auto args = SplitWords(rest, command.MaxArgs);
    // SplitWords stops at MaxArgs, so too many words never occur. Only too few words, or any text
    // after a command that takes none, is a usage error: "msg 12345" and "logoff now" are both
    // refused.
    if (args.size() < command.MinArgs || (command.MaxArgs == 0 && restStart != kNone)) {
      error = "usage: " + command.Usage;
      return std::nullopt;
    }
    return command.Bind(args, error);
  }
  // The whole usage list is appended, so the message shows what is accepted.
  error = "unknown command: " + std::string(name) + " (try: " + Help() + ")";
  return std::nullopt;
}

std::string TCommandTable::Help() const {
  std::string out;
  for (const auto& command : FCommands) {
    // Usages are joined with "; " in table order.
    if (!out.empty()) out += "; ";
    out += command.Usage;
  }
  return out;
}

TCommandTable TCommandTable::Standard() {
  TCommandTable table;
  // Entries are registered in this order, which sets both the help text and the matching order.
  // Each entry gives the name, the least and most arguments, the usage text and the binder.
  table.Add({"login", 0, 2, "login [STATUS] [birthday]", BindLogin});
  table.Add({"logoff", 0, 0, "logoff", [](const auto&, auto&) {
               return NoArgs([](TCliContext& ctx) { ctx.Client.LogOff(); });
             }});
  table.Add({"status", 1, 1, "status STATUS", BindStatus});
  table.Add({"keepalive", 0, 0, "keepalive", [](const auto&, auto&) {
               return NoArgs([](TCliContext& ctx) { ctx.Client.SendKeepAlive(); });
             }});
  table.Add({"register", 1, 1, "register PASSWORD", BindRegister});
  AddPresenceCommands(table);
  AddListCommands(table);
  table.Add({"msg", 2, 2, "msg UIN TEXT", BindMsg});
  table.Add({"url", 3, 3, "url UIN URL DESCRIPTION", BindUrl});
  table.Add({"added", 1, 1, "added UIN", BindAdded});
  table.Add({"away", 1, 1, "away UIN", BindAway});
  table.Add({"offline", 0, 0, "offline", [](const auto&, auto&) {
               return NoArgs([](TCliContext& ctx) { ctx.Client.RequestOfflineMessages(); });
             }});
  table.Add({"sms", 2, 2, "sms PHONE TEXT", BindSms});
  AddDirectCommands(table);
  table.Add({"quit", 0, 0, "quit",
             [](const auto&, auto&) { return NoArgs([](TCliContext& ctx) { ctx.Quit(); }); }});
  return table;
}

}  // namespace velmo::cli
