// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// velmo-cli's commands: one row per command. A row checks its arguments
// and returns the action to run, so that a bad command is refused before
// anything changes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace icq {
class TICQClient;
}

namespace velmo::cli {

// What an action may touch on the main thread.
struct TCliContext {
  icq::TICQClient& Client;
  std::function<void()> Quit;
  // A refusal printed for the user.
  std::function<void(const std::string& Text)> Refuse;
  // A line of output beside the events (one JSON object).
  std::function<void(const std::string& Line)> Print;
  // Sends a message to UIN by Send now, or later, or refuses it, as the
  // session stands (see TMessageOutbox); unset: Send runs at once.
  std::function<void(uint32_t UIN, std::function<void()> Send)> Deliver;
};

using TCliAction = std::function<void(TCliContext&)>;

struct TCliCommand {
  std::string Name;
  size_t MinArgs = 0;
  size_t MaxArgs = 0;  // the last argument takes the rest of the line
  std::string Usage;
  // Turns checked arguments into an action, or sets Error. The arguments
  // are the binder's to keep: an action may move them in.
  std::function<std::optional<TCliAction>(std::vector<std::string>& Args, std::string& Error)> Bind;
};

// Splits Text at blanks into at most MaxWords words; the last word keeps
// the rest of the text, blanks included.
std::vector<std::string> SplitWords(std::string_view Text, size_t MaxWords);

// online, away, na, occupied, dnd, ffc, invisible, or a number (decimal or 0x..).
std::optional<uint32_t> ParseStatus(const std::string& Word);

// A UIN: decimal digits, not 0, within 32 bits.
std::optional<uint32_t> ParseUin(const std::string& Word);

class TCommandTable {
 public:
  // The commands velmo-cli knows.
  static TCommandTable Standard();

  void Add(TCliCommand Command);
  // Parses one input line. An empty line gives no action and no error.
  std::optional<TCliAction> Parse(std::string_view Line, std::string& Error) const;
  std::string Help() const;

 private:
  std::vector<TCliCommand> FCommands;
};

}  // namespace velmo::cli
