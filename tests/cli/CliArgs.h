#pragma once
// The command line that runs velmo-cli against the loopback server.

#include <string>
#include <vector>

#include "tests/support/OscarTestServer.h"

namespace clitest {

inline std::vector<std::string> CliArgs(const oscartest::OscarTestServer& server,
                                        std::vector<std::string> extra = {},
                                        const std::string& uin = "123456") {
  std::vector<std::string> args = {
      VELMO_CLI_PATH, "--server", "127.0.0.1",  "--port", std::to_string(server.loginPort()),
      "--uin",        uin,        "--password", "secret", "--no-direct"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

}  // namespace clitest
