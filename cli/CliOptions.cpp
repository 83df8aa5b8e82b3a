// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "cli/CommandTable.h"
#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"

namespace velmo::cli {

namespace {

// Reads the whole text as an unsigned decimal number and fails unless it fits T. Signs, spaces,
// empty text and trailing characters are refused, and numbers beyond 64 bits already fail in
// from_chars.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  uint64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return false;
  // Casting ~T{0} back to T gives T's largest value, even for types promoted to int. For uint8_t
  // that is 255, so a Timeout of "300" fails; for uint16_t it is 65535, so a port of "65536"
  // fails.
  if (value > static_cast<uint64_t>(static_cast<T>(~T{0}))) return false;
  out = static_cast<T>(value);
  return true;
}

// An exact, case-sensitive lookup of a word in one of the tables below; on a miss, out is left
// untouched.
template <typename E>
bool ParseName(const std::string& text, const std::map<std::string, E>& names, E& out) {
  const auto found = names.find(text);
  if (found == names.end()) return false;
  out = found->second;
  return true;
}

// The words that --proxy accepts, each mapped to a client proxy type.
const std::map<std::string, icq::TProxyType> kProxies = {
    {"none", icq::P_NONE},   {"socks4", icq::P_SOCKS4}, {"socks5", icq::P_SOCKS5},
    {"https", icq::P_HTTPS}, {"http", icq::P_HTTP},
};
// The words that --lang accepts, each mapped to an error-text language.
const std::map<std::string, icq::TICQLangType> kLanguages = {
    {"en", icq::LANG_EN}, {"ru", icq::LANG_RU}, {"hu", icq::LANG_HU},
    {"no", icq::LANG_NO}, {"de", icq::LANG_DE},
};

}  // namespace

std::optional<TCliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                           std::string& error) {
  // Each option fills o in place through the lambdas below. A repeated option overwrites the
  // earlier value, so the last one wins. Parsing stops at the first error and returns no options
  // at all.
  TCliOptions o;
  // Options with a value: each returns false when the value is unusable.
  const std::map<std::string, std::function<bool(const std::string&)>> valued = {
      {"--server", [&](const std::string& v) { return !v.empty() && (o.Server = v, true); }},
      {"--port", [&](const std::string& v) { return ParseNumber(v, o.Port.emplace()); }},
      {"--uin", [&](const std::string& v) { return ParseNumber(v, o.UIN); }},
      {"--password", [&](const std::string& v) { return o.Password = v, true; }},
      {"--password-file",
       [&](const std::string& v) { return !v.empty() && (o.PasswordFile = v, true); }},
      {"--proxy", [&](const std::string& v) { return ParseName(v, kProxies, o.Proxy.ProxyType); }},
      {"--proxy-host", [&](const std::string& v) { return o.Proxy.ProxyHost = v, true; }},
      {"--proxy-port", [&](const std::string& v) { return ParseNumber(v, o.Proxy.ProxyPort); }},
      {"--proxy-user", [&](const std::string& v) { return o.Proxy.ProxyUserID = v, true; }},
      {"--proxy-pass", [&](const std::string& v) { return o.Proxy.ProxyPass = v, true; }},
      {"--gateway-host",
       [&](const std::string& v) { return !v.empty() && (o.GatewayHost = v, true); }},
      {"--timeout", [&](const std::string& v) { return ParseNumber(v, o.Timeout); }},
      {"--lang", [&](const std::string& v) { return ParseName(v, kLanguages, o.Lang); }},
      {"--codepage",
       [&](const std::string& v) {
         // An empty result counts as a bad value. Otherwise the returned name is stored, not the
         // text as given.
         std::string name = icq::WireCodePageName(v);
         return !name.empty() && (o.CodePage = name, true);
       }},
  };
  // Options that take no value, each setting its bool to true; given twice, it simply stays true.
  const std::map<std::string, bool*> flags = {
      {"--proxy-auth", &o.Proxy.ProxyAuth},
      {"--proxy-resolve", &o.Proxy.ProxyResolve},
      {"--no-direct", &o.NoDirect},
      {"--dump", &o.Dump},
      {"--reconnect", &o.Reconnect},
      {"--help", &o.Help},
      {"--version", &o.Version},
      {"--password-stdin", &o.PasswordStdin},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // "--name=value" is split at the first '=', so "--server=a=b" gives the value "a=b".
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    // Flags are looked up first, so "--dump=1" is refused rather than read.
    if (const auto flag = flags.find(name); flag != flags.end()) {
      if (value) {
        error = "option " + name + " takes no value";
        return std::nullopt;
      }
      *flag->second = true;
      continue;
    }
    const auto option = valued.find(name);
    // Anything not listed, including bare words without dashes, is refused. The message quotes the
    // argument whole, "=value" included.
    if (option == valued.end()) {
      error = "unknown option: " + args[i];
      return std::nullopt;
    }
    // Without '=', the next argument is taken as the value whatever it looks like. For example,
    // "--port --uin" tries "--uin" as the port and fails as a bad value.
    if (!value) {
      if (i + 1 >= args.size()) {
        error = "option " + name + " needs a value";
        return std::nullopt;
      }
      value = args[++i];
    }
    if (!option->second(*value)) {
      error = "bad value for " + name + ": " + *value;
      return std::nullopt;
    }
  }
  // Options not given keep the defaults of TCliOptions.
  return o;
}

// Server, Port and GatewayHost change the client only when given, so the client's own values stand
// otherwise. The other fields are always written, with a missing password written as the empty
// string. CodePage, Reconnect, Dump, Help and Version are not applied here.
void ApplyCliOptions(const TCliOptions& o, icq::TICQClient& client) {
  if (o.Server) client.ICQServer = *o.Server;
  if (o.Port) client.ICQPort = *o.Port;
  client.UIN = o.UIN;
  client.Password = o.Password.value_or("");
  client.Proxy = o.Proxy;
  if (o.GatewayHost) client.GatewayHost = *o.GatewayHost;
  client.ConnectionTimeout = o.Timeout;
  client.DisableDirectConnections = o.NoDirect;
  client.SetErrorLanguage(o.Lang);
}

// The command list near the end comes from the standard command table, so it follows whatever
// commands are registered there.
std::string CliUsage() {
  return "usage: velmo-cli [options]\n"
         "Reads commands from standard input, one per line, and prints the client's\n"
         "events as JSON lines.\n"
         "\n"
         "options:\n"
         "  --server HOST          login server\n"
         "  --port N               login server port (5190)\n"
         "  --uin N                account number\n"
         "  --password-file PATH   read the account password from the file's first line\n"
         "  --password-stdin       read it from the first line of standard input; the\n"
         "                         commands follow on the next lines\n"
         "                         (without either, it is taken from $VELMO_PASSWORD)\n"
         "  --password TEXT        the password itself: every local user can read it\n"
         "                         in the process list, so only for old scripts\n"
         "  --proxy KIND           none, socks4, socks5, https or http (gateway)\n"
         "  --proxy-host HOST      --proxy-port N\n"
         "  --proxy-user NAME      --proxy-pass TEXT\n"
         "  --proxy-auth           the proxy wants the user name and password\n"
         "  --proxy-resolve        let the proxy resolve host names\n"
         "  --gateway-host HOST[:PORT]  HTTP gateway host\n"
         "  --timeout SECONDS      time-out of each sign-on step (30; 0: off)\n"
         "  --reconnect            sign on again by itself after a dropped connection\n"
         "  --no-direct            no direct connections\n"
         "  --lang LANG            en, ru, hu, no or de (error texts)\n"
         "  --codepage NAME        code page for peers that send no character set:\n"
         "                         Windows-1251 (default), Windows-1254, Windows-1252,\n"
         "                         Windows-1250, KOI8-R or ISO-8859-9\n"
         "  --dump                 also print every frame (OnPktParse)\n"
         "  --help                 this text\n"
         "  --version              the version\n"
         "\n"
         "commands, one per line: " +
         TCommandTable::Standard().Help() +
         "\n"
         "STATUS: online, away, na, occupied, dnd, ffc, invisible or a number\n"
         "\n"
         "msg and url while not signed on: with --reconnect they wait for the next\n"
         "sign-on (events MessageQueued, then QueuedMessageSent or MessageDropped);\n"
         "without it they are refused at once (event MessageRefused).\n";
}

}  // namespace velmo::cli
