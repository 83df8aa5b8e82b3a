// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program run with pipes on its standard streams, read line by line with
// time limits, and killed if the test leaves it running.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace clitest {

class TChildProcess {
 public:
  explicit TChildProcess(const std::vector<std::string>& argv);
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  void Write(const std::string& text);
  void CloseInput();
  // The next line of standard output, or nullopt at its end or on timeout.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // All of standard error that has arrived within the timeout.
  std::string ReadErrors(std::chrono::milliseconds timeout);
  // Exit code, or nullopt when it has not ended in time.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

 private:
  pid_t Pid = -1;
  int In = -1, Out = -1, Err = -1;
  std::string OutPending;
};

}  // namespace clitest
