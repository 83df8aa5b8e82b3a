// SPDX-License-Identifier: GPL-3.0-or-later
// Every parser of incoming server packets. The first byte picks the parser,
// the rest is the packet. A parser that answers with a record must have
// stayed inside the bytes it was given.

#include <cstdlib>
#include <optional>
#include <string_view>

#include "icq/packets/incoming/LoginParsers.h"
#include "icq/packets/incoming/MessageContent.h"
#include "icq/packets/incoming/MessageParsers.h"
#include "icq/packets/incoming/MetaParsers.h"
#include "icq/packets/incoming/PresenceParsers.h"

namespace {

using namespace icq;

// Runs one parser on a fresh reader over the whole input. A parser that returns a record after its
// reader has overrun aborts the run; one that returns nothing after an overrun passes, so refusing
// cut input is never a finding.
template <class TParse>
void Check(TParse Parse, const uint8_t* Data, size_t Size) {
  TWireReader Reader(Data, Size);
  const auto Record = Parse(Reader);
  if (Record && Reader.Overrun()) std::abort();
}

// These helpers take text and no reader, so nothing is checked here beyond crashes and sanitizer
// findings. SplitUrlText is run both with its default and with a second argument of 16.
void CheckText(const uint8_t* Data, size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  SplitUrlText(Text);
  SplitUrlText(Text, 16);
  ParseWebPagerText(Text);
  PluginKindOf(Text);
}

// When a redirect's address splits, the host must come out strictly shorter than the address,
// because at least the colon is cut away.
void CheckChannel4(const uint8_t* Data, size_t Size) {
  TWireReader Answer(Data, Size);
  const TLoginAnswer A = ParseLoginAnswer(Answer);
  std::string Host;
  uint16_t Port = 0;
  if (A.Kind == TLoginAnswerKind::Redirect && SplitServerAddress(A.Address, Host, Port) &&
      Host.size() >= A.Address.size())
    std::abort();
  // A second reader starts again at the first byte, so the goodbye check sees the same input
  // whatever the answer parser consumed.
  TWireReader Goodbye(Data, Size);
  IsEndedByOtherClient(Goodbye);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  const uint8_t Pick = Data[0];
  ++Data;
  --Size;
  // Picks 0 to 22 go to parsers and only 23 reaches the default. For example, a first byte of 0x2F
  // is 47, and 47 % 24 = 23, so the text and channel-4 checks run.
  switch (Pick % 24) {
    case 0: Check(ParseRecvMsg, Data, Size); break;
    case 1: Check(ParseClientAck, Data, Size); break;
    case 2: Check(ParseServerAck, Data, Size); break;
    case 3: Check(ParseOfflineMsg, Data, Size); break;
    case 4: Check(ParseMetaHeader, Data, Size); break;
    case 5: Check(ParseMetaResult, Data, Size); break;
    case 6: Check(ParseMetaGeneral, Data, Size); break;
    case 7: Check(ParseMetaWork, Data, Size); break;
    case 8: Check(ParseMetaMore, Data, Size); break;
    case 9: Check(ParseMetaAbout, Data, Size); break;
    case 10: Check(ParseMetaMoreEmails, Data, Size); break;
    case 11: Check(ParseMetaInterests, Data, Size); break;
    case 12: Check(ParseMetaBackground, Data, Size); break;
    case 13: Check(ParseMetaShortInfo, Data, Size); break;
    case 14: Check(ParseMetaFound, Data, Size); break;
    case 15: Check(ParseMetaRandom, Data, Size); break;
    case 16: Check(ParseSmsAck, Data, Size); break;
    case 17: Check(ParseNewUin, Data, Size); break;
    case 18: Check(ParseUserOnline, Data, Size); break;
    case 19: Check(ParseUserOffline, Data, Size); break;
    case 20: Check(ParseRoster, Data, Size); break;
    case 21: Check(ParseUpdateAck, Data, Size); break;
    // All three parsers read the same bytes, each through its own reader inside Check.
    case 22:
      Check(ParseAuthRequest, Data, Size);
      Check(ParseAuthResponse, Data, Size);
      Check(ParseAddedYou, Data, Size);
      break;
    default:
      CheckText(Data, Size);
      CheckChannel4(Data, Size);
      break;
  }
  return 0;
}
