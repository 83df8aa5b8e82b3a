// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of velmo-cli: the main-thread loop with the client, and a reader
// of standard input on a worker that hands each command to the main thread.

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "cli/CliOptions.h"
#include "cli/CommandTable.h"

namespace velmo::cli {

class TCliSession {
 public:
  // Events go to Out as JSON lines, refusals of commands to Err.
  TCliSession(const TCliOptions& Options, std::ostream& Out, std::ostream& Err);
  ~TCliSession();

  // Reads commands from InputFd until "quit" or the end of input, then logs
  // off; returns the process exit code.
  int Run(int InputFd);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

// The whole program: options, then a session on standard input.
int RunCli(int Argc, char** Argv);

}  // namespace velmo::cli
