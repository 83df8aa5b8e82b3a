// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSession.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/AutoReconnect.h"
#include "cli/EventPrinter.h"
#include "cli/MessageOutbox.h"
#include "cli/PasswordSource.h"
#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"
#include "icq/net/EventLoop.h"
#include "icq/net/Worker.h"

namespace velmo::cli {

struct TCliSession::TImpl {
  TImpl(const TCliOptions& options, std::ostream& out, std::ostream& err)
      : ClientOwner(std::make_unique<icq::TICQClient>(Loop)),
        Client(*ClientOwner),
        Reader(Loop),
        Commands(TCommandTable::Standard()),
        Out(out),
        Err(err) {
    ApplyCliOptions(options, Client);
    // Output is written once the loop has nothing more to do, not per line.
    const TLineSink print = [this](const std::string& line) { Print(line); };
    Loop.OnIdle = [this] { FlushOutput(); };
    BindEventPrinter(Client, options.Dump, print);
    if (options.Reconnect) Reconnect = std::make_unique<TAutoReconnect>(Client, Loop, print);
    Outbox = std::make_unique<TMessageOutbox>(Client, options.Reconnect, print);
    if (Reconnect) Reconnect->OnGaveUp = [this] { Outbox->DropAll("no further sign-on planned"); };
  }

  void Print(const std::string& line) {
    PendingOutput += line;
    PendingOutput += '\n';
    if (PendingOutput.size() >= kOutputBatch) FlushOutput();
  }
  void FlushOutput() {
    if (!PendingOutput.empty())
      Out.write(PendingOutput.data(), static_cast<std::streamsize>(PendingOutput.size()));
    Out.flush();
    PendingOutput.clear();
  }

  // Main thread: log off when a session stands, then leave the loop.
  void Finish() {
    Finished = true;
    Outbox->DropAll("velmo-cli ended");
    if (Client.LoggedIn()) Client.LogOff();
    Reader.RequestTerminate();
    Loop.Stop();
  }

  // Main thread: the lines of one read, in order, each checked whole before
  // it runs; nothing after "quit". Parsed here rather than on the reader so
  // that what a line allocates is freed by the thread that allocated it.
  void RunLines(std::string_view text) {
    TCliContext context{
        Client, [this] { Finish(); },
        [this](const std::string& text) { Err << "velmo-cli: " << text << std::endl; },
        [this](const std::string& line) { Print(line); },
        [this](uint32_t uin, std::function<void()> send) { Outbox->Send(uin, std::move(send)); }};
    std::string error;
    while (!text.empty() && !Finished) {
      const size_t end = std::min(text.find('\n'), text.size());
      error.clear();
      if (const auto action = Commands.Parse(text.substr(0, end), error))
        (*action)(context);
      else if (!error.empty())
        Err << "velmo-cli: " << error << std::endl;
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }

  // Worker thread: reads lines until the end of input or termination. The
  // lines of each read go to the main thread together, without waiting for
  // them to run, so that a long input is not held up line by line.
  void ReadInput(int fd) {
    std::string pending;
    char chunk[65536];
    const auto post = [this](std::string lines) {
      if (!lines.empty()) Loop.Post([this, lines = std::move(lines)] { RunLines(lines); });
    };
    while (!Reader.Terminated()) {
      const auto wait = Reader.Wait(fd, POLLIN, -1);
      if (wait == icq::TWorker::TWait::Woken) continue;
      const ssize_t n = read(fd, chunk, sizeof chunk);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) break;
      pending.append(chunk, static_cast<size_t>(n));
      // Whole lines go; a cut one waits for the rest of it.
      const size_t whole = pending.rfind('\n') + 1;
      if (whole == 0) continue;
      post(pending.substr(0, whole));
      pending.erase(0, whole);
    }
    if (Reader.Terminated()) return;
    post(std::move(pending));
    Reader.Synchronize([this] { Finish(); });
  }

  // The client's sockets are released through the loop, so it runs once
  // more after the client is gone; input not yet run is dropped.
  ~TImpl() {
    Finished = true;
    Reader.Stop();
    ClientOwner.reset();
    Outbox.reset();
    Reconnect.reset();
    while (Loop.RunPending() > 0) {
    }
    FlushOutput();
  }

  icq::TEventLoop Loop;
  std::unique_ptr<icq::TICQClient> ClientOwner;
  icq::TICQClient& Client;
  std::unique_ptr<TAutoReconnect> Reconnect;
  std::unique_ptr<TMessageOutbox> Outbox;
  icq::TWorker Reader;
  TCommandTable Commands;
  std::ostream& Out;
  std::ostream& Err;
  bool Finished = false;  // main thread only
  // Lines not yet written (main thread); a long burst leaves in parts of
  // this size.
  static constexpr size_t kOutputBatch = 64 * 1024;
  std::string PendingOutput;
};

TCliSession::TCliSession(const TCliOptions& options, std::ostream& out, std::ostream& err)
    : FImpl(std::make_unique<TImpl>(options, out, err)) {}

TCliSession::~TCliSession() = default;

int TCliSession::Run(int inputFd) {
  FImpl->Reader.Start([impl = FImpl.get(), inputFd] { impl->ReadInput(inputFd); });
  FImpl->Loop.Run();
  FImpl->Reader.Stop();
  FImpl->FlushOutput();
  return 0;
}

int RunCli(int argc, char** argv) {
  std::string error;
  const auto options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "velmo-cli: " << error << "\n" << CliUsage();
    return 2;
  }
  if (options->Help) {
    std::cout << CliUsage();
    return 0;
  }
  if (options->Version) {
    std::cout << "velmo-cli " VELMO_VERSION "\n";
    return 0;
  }
  if (options->CodePage && !icq::SetAnsiCodePage(*options->CodePage)) {
    std::cerr << "velmo-cli: unknown code page: " << *options->CodePage << "\n";
    return 2;
  }
  std::string warning;
  const auto password = ReadPassword(*options, STDIN_FILENO, kPasswordVariable, warning, error);
  if (!password) {
    std::cerr << "velmo-cli: " << error << "\n";
    return 2;
  }
  if (!warning.empty()) std::cerr << "velmo-cli: warning: " << warning << "\n";
  TCliOptions resolved = *options;
  resolved.Password = *password;
  TCliSession session(resolved, std::cout, std::cerr);
  return session.Run(STDIN_FILENO);
}

}  // namespace velmo::cli
