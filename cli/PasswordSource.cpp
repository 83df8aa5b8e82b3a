// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PasswordSource.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "cli/CliOptions.h"

namespace velmo::cli {

namespace {

// Picks the account password from at most one of three command-line sources, or else from an
// environment variable, and refuses two sources at once as an error. A password file contributes
// its first line. Standard input is read one byte at a time up to the first newline, so bytes
// after it stay unread. Both drop a trailing carriage return.
void DropLineEnd(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

std::optional<std::string> FirstLineOfFile(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the password file " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string line;
  // An empty file leaves line empty, so it yields an empty password rather than an error.
  std::getline(file, line);
  DropLineEnd(line);
  return line;
}

std::optional<std::string> FirstLineOfInput(int fd, std::string& error) {
  std::string line;
  for (;;) {
    char c = 0;
    // One byte per read means nothing past the newline is taken from the descriptor.
    const ssize_t n = read(fd, &c, 1);
    // A read interrupted by a signal is retried, not reported.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::string("cannot read the password from standard input: ") + std::strerror(errno);
      return std::nullopt;
    }
    // Only end of input before any byte is an error. Input "\n" returns an empty password, and
    // "abc" with no newline returns abc.
    if (n == 0) {
      if (line.empty()) {
        error = "no password on standard input";
        return std::nullopt;
      }
      break;
    }
    if (c == '\n') break;
    line += c;
  }
  DropLineEnd(line);
  return line;
}

}  // namespace

std::optional<std::string> ReadPassword(const TCliOptions& options, int inputFd,
                                        const char* variable, std::string& warning,
                                        std::string& error) {
  // Counting every source given lets two at once be refused instead of one silently winning.
  const int sources =
      (options.PasswordFile ? 1 : 0) + (options.PasswordStdin ? 1 : 0) + (options.Password ? 1 : 0);
  if (sources > 1) {
    error = "give the password one way only: --password-file, --password-stdin or --password";
    return std::nullopt;
  }
  if (options.PasswordFile) return FirstLineOfFile(*options.PasswordFile, error);
  if (options.PasswordStdin) return FirstLineOfInput(inputFd, error);
  if (options.Password) {
    warning =
        "a password given with --password is visible to every local user (ps);"
        " use --password-file, --password-stdin or " +
        std::string(variable);
    return *options.Password;
  }
  const char* fromEnvironment = std::getenv(variable);
  // An unset variable gives an empty password, not an error.
  return std::string(fromEnvironment ? fromEnvironment : "");
}

}  // namespace velmo::cli
