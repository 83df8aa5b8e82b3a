// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line that runs velmo-cli against the loopback server.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/OscarTestServer.h"

namespace clitest {

// A file whose first line is the password "secret", made once per test
// program and removed at its end.
inline const std::string& PasswordFile() {
  struct TFile {
    std::string Path = (std::filesystem::temp_directory_path() /
                        ("velmo-cli-password-" + std::to_string(getpid())))
                           .string();
    TFile() { std::ofstream(Path) << "secret\n"; }
    ~TFile() { std::filesystem::remove(Path); }
  };
  static const TFile file;
  return file.Path;
}

inline std::vector<std::string> CliArgs(const oscartest::OscarTestServer& server,
                                        std::vector<std::string> extra = {},
                                        const std::string& uin = "123456") {
  std::vector<std::string> args = {VELMO_CLI_PATH,
                                   "--server",
                                   "127.0.0.1",
                                   "--port",
                                   std::to_string(server.loginPort()),
                                   "--uin",
                                   uin,
                                   "--password-file",
                                   PasswordFile(),
                                   "--no-direct"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

}  // namespace clitest
