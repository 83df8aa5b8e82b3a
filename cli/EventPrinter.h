// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints every event of a client as one JSON object per line.

#include <functional>
#include <string>

#include "icq/core/Types.h"

namespace icq {
class TICQClient;
}

namespace velmo::cli {

// Writes one finished line (without its newline).
using TLineSink = std::function<void(const std::string& Line)>;

// Binds all events of Client, each printed as its name and its fields by one
// walk over the client's event list. Texts go out as UTF-8: engine texts
// from the ANSI code page, error texts from the code page of their language.
// With Dump, every frame is printed as OnPktParse with its bytes in hex.
void BindEventPrinter(icq::TICQClient& Client, bool Dump, TLineSink Sink);

}  // namespace velmo::cli
