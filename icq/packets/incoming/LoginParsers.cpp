// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/LoginParsers.h"

#include <charconv>

namespace icq {

namespace {

constexpr uint16_t kTlvUin = 1;
constexpr uint16_t kTlvBadPassword = 4;
constexpr uint16_t kTlvServerAddress = 5;
constexpr uint16_t kTlvCookie = 6;
constexpr uint16_t kTlvTooOften = 8;
constexpr uint16_t kTlvDisconnectReason = 9;
constexpr uint16_t kReasonOtherClient = 1;

std::string TlvText(TWireReader& R, uint16_t& Type) {
  Type = static_cast<uint16_t>(R.IntBE(2));
  return R.Text(static_cast<int>(R.IntBE(2)));
}

}  // namespace

// Only the order of the TLVs is checked, as servers have always sent them:
// the UIN first, then what became of the sign-on. An answer cut short, or a
// redirect without an address or a cookie, is malformed: a cut cookie would
// only be refused by the next server.
TLoginAnswer ParseLoginAnswer(TWireReader& R) {
  TLoginAnswer Answer;
  uint16_t Type = 0;
  TlvText(R, Type);
  if (Type != kTlvUin) return Answer;
  std::string Value = TlvText(R, Type);
  switch (Type) {
    case kTlvBadPassword: Answer.Kind = TLoginAnswerKind::BadPassword; break;
    case kTlvTooOften: Answer.Kind = TLoginAnswerKind::TooOften; break;
    case kTlvServerAddress: {
      std::string Cookie = TlvText(R, Type);
      if (Type != kTlvCookie || Value.empty() || Cookie.empty()) break;
      Answer.Kind = TLoginAnswerKind::Redirect;
      Answer.Address = std::move(Value);
      Answer.Cookie = std::move(Cookie);
      break;
    }
    default: break;
  }
  if (R.Overrun()) return {};
  return Answer;
}

bool IsEndedByOtherClient(TWireReader& R) {
  while (R.Pos() + 4u <= R.End()) {
    uint16_t Type = 0;
    const std::string Value = TlvText(R, Type);
    if (Type == kTlvDisconnectReason && Value.size() == 2 &&
        static_cast<uint8_t>(Value[0]) * 256 + static_cast<uint8_t>(Value[1]) == kReasonOtherClient)
      return true;
  }
  return false;
}

bool SplitServerAddress(const std::string& Address, std::string& Host, uint16_t& Port) {
  const auto Colon = Address.find(':');
  if (Colon == std::string::npos || Colon == 0) return false;
  const char* First = Address.data() + Colon + 1;
  const char* Last = Address.data() + Address.size();
  const auto [Ptr, Ec] = std::from_chars(First, Last, Port);
  if (First == Last || Ec != std::errc() || Ptr != Last) return false;
  Host = Address.substr(0, Colon);
  return true;
}

}  // namespace icq
