// SPDX-License-Identifier: GPL-3.0-or-later
// Where velmo-cli takes the password from: a file, the first line of
// standard input, the environment, or (with a warning) its command line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/CliOptions.h"
#include "cli/PasswordSource.h"
#include "tests/cli/ChildProcess.h"
#include "tests/cli/CliArgs.h"
#include "tests/support/OscarTestServer.h"

namespace velmo::cli {
namespace {

using namespace std::chrono_literals;
using oscartest::FrameMatch;
using oscartest::OscarTestServer;
using oscartest::ServerRole;

// A name used only by this test; each case sets or unsets it, and it is unset again at the end.
constexpr const char* kVariable = "VELMO_CLI_TEST_PASSWORD";
// TLV 2 of the sign-on: "secret" roasted.
constexpr const char* kRoastedSecret = "00 02 00 06 80 43 e2 b6 5c f2";

// Standard input as a pipe holding Text, closed for writing.
class TInput {
 public:
  // The whole text is written before any reader exists, so it must fit in the pipe's buffer.
  // Closing the write end lets the reader see end-of-file right after the text.
  explicit TInput(const std::string& text) {
    if (pipe(FFds) != 0) throw std::runtime_error("pipe failed");
    if (write(FFds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      throw std::runtime_error("write failed");
    close(FFds[1]);
  }
  ~TInput() { close(FFds[0]); }
  int Fd() const { return FFds[0]; }
  // Reads to end-of-file, which shows exactly what ReadPassword left unread on the pipe.
  std::string Rest() const {
    std::string rest;
    char chunk[256];
    for (ssize_t n; (n = read(FFds[0], chunk, sizeof chunk)) > 0;)
      rest.append(chunk, static_cast<size_t>(n));
    return rest;
  }

 private:
  int FFds[2] = {-1, -1};
};

struct TPasswordCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Input;        // standard input
  const char* Environment;  // the variable's value, or none
  std::string Password;     // or "error: ..." at the start of the error
  bool Warned;
  std::string InputLeft;
};

TEST(PasswordSource, TakesOneSourceAndLeavesTheCommands) {
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("velmo-cli-password-case-" + std::to_string(getpid())))
                               .string();
  // The file's first line ends in CRLF; the expected "from file" shows the \r is stripped and the
  // second line ignored.
  std::ofstream(file) << "from file\r\nsecond line\n";
  const std::string missing = file + "-missing";
  // Cases that give "env" alongside a file, stdin or argument show that an explicit source wins
  // over the variable. "Nothing" yields an empty password with no error, while an empty stdin is
  // an error, but an empty first line is not.
  const TPasswordCase cases[] = {
      {"File", {"--password-file", file}, "login\n", "env", "from file", false, "login\n"},
      {"Stdin",
       {"--password-stdin"},
       "pass word\r\nlogin\nquit\n",
       "env",
       "pass word",
       false,
       "login\nquit\n"},
      {"StdinWithoutNewline", {"--password-stdin"}, "pw", nullptr, "pw", false, ""},
      {"StdinEmptyLine", {"--password-stdin"}, "\nlogin\n", nullptr, "", false, "login\n"},
      {"StdinEmpty",
       {"--password-stdin"},
       "",
       nullptr,
       "error: no password on standard input",
       false,
       ""},
      {"Argument", {"--password", "p"}, "login\n", "env", "p", true, "login\n"},
      {"Environment", {}, "login\n", "from env", "from env", false, "login\n"},
      {"Nothing", {}, "login\n", nullptr, "", false, "login\n"},
      {"FileMissing",
       {"--password-file", missing},
       "",
       nullptr,
       "error: cannot read the password file " + missing,
       false,
       ""},
      {"TwoSources",
       {"--password-file", file, "--password-stdin"},
       "x\n",
       nullptr,
       "error: give the password one way only",
       false,
       "x\n"},
  };
  for (const auto& c : cases) {
    std::string error;
    // ParseCliOptions must accept every case, TwoSources included, so the conflict is reported
    // only by ReadPassword, which leaves standard input untouched.
    const auto options = ParseCliOptions(c.Args, error);
    ASSERT_TRUE(options) << c.Name << ": " << error;
    if (c.Environment)
      setenv(kVariable, c.Environment, 1);
    else
      unsetenv(kVariable);
    const TInput input(c.Input);
    std::string warning;
    // The pipe's read end stands in for standard input.
    const auto password = ReadPassword(*options, input.Fd(), kVariable, warning, error);
    if (password)
      EXPECT_EQ(*password, c.Password) << c.Name;
    else
      EXPECT_EQ(("error: " + error).substr(0, c.Password.size()), c.Password) << c.Name;
    EXPECT_EQ(!warning.empty(), c.Warned) << c.Name << ": " << warning;
    // Only the password line may be consumed; the commands after it must still be on the pipe.
    EXPECT_EQ(input.Rest(), c.InputLeft) << c.Name;
  }
  unsetenv(kVariable);
  std::filesystem::remove(file);
}

// Removes the first occurrence of option together with the value after it. The vector is taken by
// value, so the caller's copy is untouched.
std::vector<std::string> ArgsWithout(std::vector<std::string> args, const std::string& option) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (*it == option) {
      args.erase(it, it + 2);
      break;
    }
  }
  return args;
}

// The password reaches the server, whichever way it came.
TEST(PasswordSource, SignsOnWithThePasswordFromStandardInput) {
  OscarTestServer server;
  // The standard arguments carry a --password-file and its value; removing them keeps standard
  // input the only source, since two sources are refused.
  auto args = ArgsWithout(clitest::CliArgs(server, {"--password-stdin"}), "--password-file");
  clitest::TChildProcess cli(args);
  // The password is the first line of standard input, and the commands follow on the same stream.
  cli.Write("secret\nlogin\n");
  ASSERT_NE(cli.ReadLine(10s).value_or("").find("OnLogin"), std::string::npos);
  // The channel 1 frame on the login role is the sign-on, and its hex must hold the roasted TLV.
  const auto signOn = server.waitForFrame(ServerRole::Login, FrameMatch::channel(1), 10s);
  ASSERT_TRUE(signOn);
  EXPECT_NE(signOn->hex().find(kRoastedSecret), std::string::npos) << signOn->hex();
  // Reading the password from standard input prints no warning.
  EXPECT_EQ(cli.ReadErrors(200ms), "");
  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
}

TEST(PasswordSource, PasswordArgumentStillWorksButWarns) {
  OscarTestServer server;
  auto args = ArgsWithout(clitest::CliArgs(server, {"--password", "secret"}), "--password-file");
  clitest::TChildProcess cli(args);
  // The warning is printed on standard error at start-up, before any command is typed.
  EXPECT_NE(cli.ReadErrors(5s).find("velmo-cli: warning: a password given with --password is"
                                    " visible to every local user"),
            std::string::npos);
  cli.Write("login\n");
  ASSERT_NE(cli.ReadLine(10s).value_or("").find("OnLogin"), std::string::npos);
  const auto signOn = server.waitForFrame(ServerRole::Login, FrameMatch::channel(1), 10s);
  ASSERT_TRUE(signOn);
  EXPECT_NE(signOn->hex().find(kRoastedSecret), std::string::npos) << signOn->hex();
  cli.Write("quit\n");
  EXPECT_EQ(cli.Wait(10s), 0);
}

TEST(PasswordSource, EmptyStandardInputEndsWithAnError) {
  OscarTestServer server;
  clitest::TChildProcess cli(
      ArgsWithout(clitest::CliArgs(server, {"--password-stdin"}), "--password-file"));
  cli.CloseInput();
  // An empty standard input ends the process with status 2 before any command runs.
  EXPECT_EQ(cli.Wait(10s), 2);
  EXPECT_NE(cli.ReadErrors(1s).find("no password on standard input"), std::string::npos);
}

}  // namespace
}  // namespace velmo::cli
