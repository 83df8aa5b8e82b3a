// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace clitest {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll treats a negative timeout as waiting forever; a deadline already
// passed makes poll return at once.
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& argv) {
  int in[2], out[2], err[2];
  // O_CLOEXEC keeps the parent's pipe ends out of the executed program. dup2 does not carry that
  // flag to the standard descriptors it creates, so only those survive execv.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");
  Pid = fork();
  if (Pid < 0) throw std::runtime_error("fork failed");
  if (Pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must be a path to the program. Exit code 127 reports
    // a failed execv, and _exit skips the copied process's atexit handlers and stream flushes.
    execv(args[0], args.data());
    _exit(127);
  }
  // The parent closes the child's ends so the child sees end of input once In closes, and so reads
  // from Out and Err reach end of file once the child exits.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  In = in[1];
  Out = out[0];
  Err = err[0];
  // With SIGPIPE ignored, writing to a child that has exited fails inside write instead of killing
  // the test process.
  signal(SIGPIPE, SIG_IGN);
}

TChildProcess::~TChildProcess() {
  // Closing standard input first lets a child that reads commands end on its own within two
  // seconds. Otherwise it is killed and reaped, so no zombie remains.
  if (In >= 0) close(In);
  if (Pid > 0 && !Wait(std::chrono::milliseconds(2000))) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  if (Out >= 0) close(Out);
  if (Err >= 0) close(Err);
}

void TChildProcess::Write(const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(In, text.data() + done, text.size() - done);
    // A failed write, such as EPIPE from a child that has gone, ends the loop silently with the
    // rest of the text unsent.
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void TChildProcess::CloseInput() {
  if (In >= 0) close(In);
  In = -1;
}

std::optional<std::string> TChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Bytes after the first newline stay in OutPending for the next call, so a single read that
    // holds several lines yields them one per call.
    const auto end = OutPending.find('\n');
    if (end != std::string::npos) {
      std::string line = OutPending.substr(0, end);
      OutPending.erase(0, end + 1);
      return line;
    }
    pollfd fd{Out, POLLIN, 0};
    // The timeout bounds the whole call, not each poll, because every round polls only for what is
    // left before the deadline.
    if (poll(&fd, 1, RemainingMs(deadline)) <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t n = read(Out, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    OutPending.append(chunk, static_cast<size_t>(n));
  }
}

std::string TChildProcess::ReadErrors(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::string text;
  pollfd fd{Err, POLLIN, 0};
  while (poll(&fd, 1, RemainingMs(deadline)) > 0) {
    char chunk[4096];
    const ssize_t n = read(Err, chunk, sizeof chunk);
    if (n <= 0) break;
    text.append(chunk, static_cast<size_t>(n));
    // Stops at a chunk that ends in a newline, so one error message comes back without waiting out
    // the timeout. A message split across chunks keeps the loop reading.
    if (!text.empty() && text.back() == '\n') break;
  }
  return text;
}

std::optional<int> TChildProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    // WNOHANG lets the loop check the deadline every 10 ms. A child killed by a signal reports 128
    // plus the signal number, so SIGKILL gives 137. Pid becomes -1 so the destructor does not wait
    // again.
    const pid_t done = waitpid(Pid, &status, WNOHANG);
    if (done == Pid) {
      Pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace clitest
