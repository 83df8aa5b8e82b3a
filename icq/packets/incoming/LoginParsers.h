// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Channel 4: the login server's answer to a sign-on, and the goodbye that
// ends a session. Both are a run of TLVs without a SNAC header.

#include <cstdint>
#include <string>

#include "icq/packets/incoming/WireReader.h"

namespace icq {

enum class TLoginAnswerKind { Malformed, BadPassword, TooOften, Redirect };

// Address ("host:port", as the server wrote it) and Cookie are set for a
// redirect to the session server only.
struct TLoginAnswer {
  TLoginAnswerKind Kind = TLoginAnswerKind::Malformed;
  std::string Address;
  std::string Cookie;
};
TLoginAnswer ParseLoginAnswer(TWireReader& R);

// The goodbye of a session ended because another client signed on with the
// same UIN.
bool IsEndedByOtherClient(TWireReader& R);

// "host:port" with a decimal port; false for anything else.
bool SplitServerAddress(const std::string& Address, std::string& Host, uint16_t& Port);

}  // namespace icq
