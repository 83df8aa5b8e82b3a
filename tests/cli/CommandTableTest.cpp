// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of velmo-cli's input lines and options, before anything runs.

#include <gtest/gtest.h>

#include "cli/CliOptions.h"
#include "cli/CommandTable.h"

namespace velmo::cli {
namespace {

TEST(CommandTable, SplitsWordsAndKeepsTheRestInTheLast) {
  using V = std::vector<std::string>;
  // Gives at most the given number of words. Leading and repeated blanks separate words, and the
  // last word takes the remainder as it stands, trailing blank included. Fewer words than the
  // limit give just those, a limit of 1 keeps the whole line, and blanks alone give no words.
  EXPECT_EQ(SplitWords("  a  b c ", 2), (V{"a", "b c "}));
  EXPECT_EQ(SplitWords("a b", 5), (V{"a", "b"}));
  EXPECT_EQ(SplitWords("pass with blanks", 1), (V{"pass with blanks"}));
  EXPECT_EQ(SplitWords("   ", 3), V{});
}

TEST(CommandTable, ReadsStatusWordsAndNumbers) {
  // Names match in lower case only, so "Away" is refused. Numbers are read as decimal, or as
  // hexadecimal with a 0x prefix, and must fit in 32 bits: 4294967296 is 2^32, one past the
  // largest. A sign, a bare prefix and an empty word are all refused.
  const std::vector<std::pair<std::string, std::optional<uint32_t>>> cases = {
      {"online", 0},
      {"away", 1},
      {"na", 5},
      {"occupied", 0x11},
      {"dnd", 0x13},
      {"ffc", 0x20},
      {"invisible", 0x100},
      {"17", 17},
      {"0x80011", 0x80011},
      {"4294967296", std::nullopt},
      {"-1", std::nullopt},
      {"0x", std::nullopt},
      {"Away", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [word, expected] : cases) EXPECT_EQ(ParseStatus(word), expected) << word;
}

TEST(CommandTable, RefusesWhatItCannotRun) {
  const TCommandTable table = TCommandTable::Standard();
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"fly", "unknown command: fly"},
      {"status", "usage: status STATUS"},
      {"status busy", "unknown status: busy"},
      {"login away someday", "expected 'birthday', got: someday"},
      {"logoff now", "usage: logoff"},
      {"register", "usage: register PASSWORD"},
  };
  for (const auto& [line, message] : refused) {
    std::string error;
    EXPECT_FALSE(table.Parse(line, error)) << line;
    // Only the start of each message is compared, so the table may append more text after it
    // without failing the test.
    EXPECT_EQ(error.substr(0, message.size()), message) << line;
  }
  // "register two words" passes, so a password keeps its blanks. "quit\r" passes, so a trailing
  // carriage return, as in a CRLF line, does not spoil a command.
  for (const std::string line : {"login", "login invisible birthday", "status 0x20", "keepalive",
                                 "register two words", "quit\r"}) {
    std::string error;
    EXPECT_TRUE(table.Parse(line, error)) << line << ": " << error;
  }
  std::string error;
  // An empty line is refused but leaves the error empty, so a caller can skip it quietly and still
  // tell it apart from a mistake.
  EXPECT_FALSE(table.Parse("", error));
  EXPECT_TRUE(error.empty()) << "an empty line is no mistake";
}

TEST(CliOptions, ParsesEveryOptionAndRefusesBadOnes) {
  std::string error;
  // Both the "--name value" and "--name=value" forms are used. "p w" is one argument, so a
  // password keeps its blank. --proxy-auth and --proxy-resolve take no value, and each sets one of
  // the two true flags in the expected proxy settings.
  const auto options = ParseCliOptions({"--server",
                                        "h",
                                        "--port=6000",
                                        "--uin",
                                        "42",
                                        "--password",
                                        "p w",
                                        "--proxy",
                                        "socks5",
                                        "--proxy-host",
                                        "ph",
                                        "--proxy-port",
                                        "1080",
                                        "--proxy-user",
                                        "u",
                                        "--proxy-pass",
                                        "q",
                                        "--proxy-auth",
                                        "--proxy-resolve",
                                        "--gateway-host",
                                        "g:81",
                                        "--timeout",
                                        "9",
                                        "--no-direct",
                                        "--lang",
                                        "hu",
                                        "--codepage",
                                        "Windows-1254",
                                        "--dump",
                                        "--reconnect"},
                                       error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(*options->Server, "h");
  EXPECT_EQ(*options->Port, 6000);
  EXPECT_EQ(options->UIN, 42u);
  EXPECT_EQ(options->Password, "p w");
  EXPECT_EQ(options->Proxy, (icq::TProxySettings{icq::P_SOCKS5, "ph", 1080, "u", "q", true, true}));
  EXPECT_TRUE(options->NoDirect && options->Dump && options->Reconnect);
  EXPECT_EQ(*options->GatewayHost, "g:81");
  EXPECT_EQ(options->Timeout, 9);
  EXPECT_EQ(options->Lang, icq::LANG_HU);
  // The code page given as Windows-1254 is stored under the name CP1254, while UTF-8 is refused
  // further down.
  EXPECT_EQ(*options->CodePage, "CP1254");

  // 70000 is above 65535, the largest port. 256 is refused as a timeout although 9 was accepted.
  // "12x" shows that a UIN must be all digits, and a flag such as --dump refuses an "=value" part.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
      {{"--port", "70000"}, "bad value for --port: 70000"},
      {{"--timeout", "256"}, "bad value for --timeout: 256"},
      {{"--uin", "12x"}, "bad value for --uin: 12x"},
      {{"--lang", "fr"}, "bad value for --lang: fr"},
      {{"--codepage", "UTF-8"}, "bad value for --codepage: UTF-8"},
      {{"--uin"}, "option --uin needs a value"},
      {{"--dump=yes"}, "option --dump takes no value"},
      {{"--colour"}, "unknown option: --colour"},
  };
  for (const auto& [args, message] : refused) {
    EXPECT_FALSE(ParseCliOptions(args, error)) << message;
    // The same error string is reused across calls and compared whole, so each failing parse must
    // replace its contents rather than append to them.
    EXPECT_EQ(error, message);
  }
}

}  // namespace
}  // namespace velmo::cli
