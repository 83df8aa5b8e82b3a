// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where velmo-cli takes the account password from. A password on the command
// line is seen by every local user through the process list, so it is kept
// for old scripts only, with a warning.

#include <optional>
#include <string>

namespace velmo::cli {

struct TCliOptions;

inline constexpr const char* kPasswordVariable = "VELMO_PASSWORD";

// The password of Options: from --password-file (its first line), from the
// first line of InputFd with --password-stdin (read byte by byte, so that
// the commands after it stay unread), from --password, or else from the
// environment variable Variable; empty when none gives one. Sets Warning
// when the password came from the command line; on failure returns nullopt
// and sets Error.
std::optional<std::string> ReadPassword(const TCliOptions& Options, int InputFd,
                                        const char* Variable, std::string& Warning,
                                        std::string& Error);

}  // namespace velmo::cli
