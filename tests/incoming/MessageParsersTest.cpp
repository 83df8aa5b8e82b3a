// SPDX-License-Identifier: GPL-3.0-or-later
// SRV_RECVMSG on its three channels, the acknowledgements and stored
// messages, parsed from byte vectors: each record is described as one line,
// so a table row states what the parser must see in the bytes.

#include <gtest/gtest.h>

#include <sstream>

#include "icq/packets/incoming/MessageParsers.h"
#include "tests/incoming/MessageBodies.h"
#include "tests/incoming/ParserCase.h"

// Records as one line each: gtest prints them so, and the tables expect them.
namespace icq {

// Maps each advanced kind to the word the expected lines use. The trailing "?" is reached only for
// a value outside the four enumerators.
inline const char* KindName(TAdvancedKind kind) {
  switch (kind) {
    case TAdvancedKind::AutoMessage: return "auto";
    case TAdvancedKind::FileRequest: return "file";
    case TAdvancedKind::Plugin: return "plugin";
    case TAdvancedKind::Text: return "text";
  }
  return "?";
}

inline const char* PluginName(TPluginKind kind) {
  switch (kind) {
    case TPluginKind::File: return "File";
    case TPluginKind::ContactsRequest: return "ContactsRequest";
    case TPluginKind::Contacts: return "Contacts";
    case TPluginKind::Url: return "Url";
    case TPluginKind::Other: return "Other";
  }
  return "?";
}

// Writes a received message as one line. The body variant picks the branch: plain, advanced or old
// style. Any other body prints "nothing", so a "nothing" row is a parse that succeeded and carried
// no usable body. Sitting in namespace icq lets ParseToText and gtest find it by argument lookup.
inline void PrintTo(const TRecvMsg& msg, std::ostream* os) {
  std::ostream& out = *os;
  out << "ch" << msg.Channel << " from " << msg.UIN << ": ";
  if (const auto* plain = std::get_if<TPlainMsg>(&msg.Body)) {
    out << "set " << plain->CharSet << " '" << plain->Text << "'";
  } else if (const auto* adv = std::get_if<TAdvancedMsg>(&msg.Body)) {
    // Unary plus prints the byte-sized Type and Flags as numbers rather than as characters.
    out << KindName(adv->Kind) << " type " << +adv->Type << " flags " << +adv->Flags << " seq "
        << adv->Seq << (adv->AutoRequestMark ? " mark" : "") << " '" << adv->Text << "'";
    // File fields are printed only for a file request or a File plugin. Other kinds leave them
    // out, so the tables cannot check them there.
    if (adv->Kind == TAdvancedKind::FileRequest ||
        (adv->Kind == TAdvancedKind::Plugin && adv->Plugin == TPluginKind::File))
      out << " file '" << adv->File.Description << "' '" << adv->File.FileName << "' "
          << adv->File.FileSize << " port " << adv->File.Port;
    // Plugin messages add the plugin name and its text. Only plugins print the parsed contact
    // pairs, each in brackets.
    if (adv->Kind == TAdvancedKind::Plugin) {
      out << " " << PluginName(adv->Plugin) << " '" << adv->PluginText << "'";
      for (const auto& line : adv->Contacts) out << " [" << line << "]";
    }
  } else if (const auto* old = std::get_if<TOldStyleMsg>(&msg.Body)) {
    // Old-style messages print TypeAndFlags whole, so flag bits such as 0x8001 show up in the
    // number (32769).
    out << "type " << old->TypeAndFlags << " '" << old->Text << "'";
    if (old->SmsReply)
      out << " sms '" << old->SmsSource << "' '" << old->SmsSender << "' '" << old->SmsTime << "' '"
          << old->SmsText << "'";
  } else {
    out << "nothing";
  }
}

// Unary plus prints the byte-sized Type and Status as numbers.
inline void PrintTo(const TClientAck& ack, std::ostream* os) {
  *os << ack.UIN << " id " << ack.ID << " type " << +ack.Type << " status " << +ack.Status << " '"
      << ack.Text << "'";
}

inline void PrintTo(const TServerAck& ack, std::ostream* os) { *os << ack.UIN << " id " << ack.ID; }

inline void PrintTo(const TOfflineMsg& msg, std::ostream* os) {
  *os << msg.UIN << " " << msg.Year << "-" << +msg.Month << "-" << +msg.Day << " " << +msg.Hour
      << ":" << +msg.Minute << " type " << msg.TypeAndFlags << " '" << msg.Text << "'";
}

}  // namespace icq

namespace incomingtest {
namespace {

using namespace icq;

// Four zero bytes, then a long text holding a count and number/name pairs, all ended by 0xFE. The
// ContactsInRussian row expects the raw text and also the pairs [5555=Ann] [6666=Bob].
const Bytes kContacts = Concat(Bytes(4, 0), LongText("2\xFE"
                                                     "5555\xFE"
                                                     "Ann\xFE"
                                                     "6666\xFE"
                                                     "Bob\xFE"));
// Field widths and byte orders are mixed: the description length is little-endian 32-bit, while
// the port, the file name length and the size are big-endian. The port 0x1234 prints as 4660 and
// the size as 2048.
const Bytes kFilePlugin = [] {
  ByteWriter w;
  w.bytes(Bytes(19, 0)).le32(6).text("photos").be16(0x1234).hex("00 00").be16(5).text("b.png");
  return w.be32(2048).take();
}();
// A zero-terminated description, four zero bytes, a zero-terminated file name, then a
// little-endian 0x03E8. The FileRequest row prints that as size 1000 with port 0.
const Bytes kFileRequest = Concat(Concat(ZText("holiday"), hexBytes("00 00 00 00")),
                                  Concat(ZText("a.jpg"), hexBytes("e8 03 00 00")));
// Twenty zero bytes, a 32-bit length of 10 for the 10-character marker, seven zero bytes, then the
// XML prefixed by its own 32-bit length. The XML has no time element, so the SmsReply row expects
// an empty time between sender and text.
const Bytes kSmsReply = [] {
  ByteWriter w;
  w.bytes(Bytes(20, 0)).le32(10).text("ICQSMS 1.0").bytes(Bytes(7, 0));
  // The text element holds a two-byte UTF-8 sequence, which the expected line shows as one
  // character.
  const std::string xml = "<source>ICQ</source><sender>+99450</sender><text>\xD0\x90</text>";
  return w.le32(static_cast<uint32_t>(xml.size())).text(xml).take();
}();

// Drops the last drop bytes. The caller must keep drop at most the size.
Bytes Cut(Bytes bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// Uses at() so an offset past the end throws inside the test instead of writing past the vector.
Bytes WithByte(Bytes bytes, size_t at, uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}

// Offsets into AdvancedMessage: the rendezvous request type and the
// extension's header length byte.
constexpr size_t kRequestType = 8 + 2 + 5 + 4 + 6 + 8 + 4;
// kRequestType comes to 37 and kExtensionHeader to 37 + 36 = 73. CancelledRendezvous sets byte 38
// to 1, and ExtensionOfAnotherVersion sets byte 73 to 26.
constexpr size_t kExtensionHeader = kRequestType + 2 + 24 + 6 + 4;

// Rows on channel 1 come from sender 1111, channel 2 from 2222 and channel 4 from 3333, as the
// expected lines show. PlainTextLongerThanItsTlv raises the byte at 8+2+5+4+4+5+2+1 = 31 to 0x40.
// The UIN then starts at byte 11, after the 8-byte cookie, the 2-byte channel and the length byte.
const TParserCase kRecvMsgCases[] = {
    {"PlainAscii", PlainMessage(0, hexBytes("48 c0 e1")), "ch1 from 1111: set 0 'HАб'"},
    {"PlainSet3AsItIs", PlainMessage(3, hexBytes("48 c0 e1")), "ch1 from 1111: set 3 'HАб'"},
    {"PlainUcs2", PlainMessage(2, hexBytes("00 48 04 10 04 31")), "ch1 from 1111: set 2 'HАб'"},
    {"PlainOtherSetsUtf8", PlainMessage(0xFFFF, hexBytes("48 d0 90 d0 b1")),
     "ch1 from 1111: set 65535 'HАб'"},
    {"PlainAfterUserInfo",
     PlainMessage(0, oscartest::textBytes("hi"),
                  hexBytes("00 01 00 02 00 50 00 06 00 04 00 00 00 00"), 2),
     "ch1 from 1111: set 0 'hi'"},
    {"PlainWithoutMessageTlv", WithByte(PlainMessage(0, oscartest::textBytes("lost")), 19, 3),
     "ch1 from 1111: nothing"},
    {"PlainTextCut", Cut(PlainMessage(0, oscartest::textBytes("hello")), 2), kMalformed},
    {"PlainTextLongerThanItsTlv",
     WithByte(PlainMessage(0, oscartest::textBytes("hello")), 8 + 2 + 5 + 4 + 4 + 5 + 2 + 1, 0x40),
     kMalformed},
    {"AdvancedText", AdvancedMessage(0x0102, 1, 0, ZText("hello")),
     "ch2 from 2222: text type 1 flags 0 seq 258 'hello'"},
    {"AdvancedEmptyText", AdvancedMessage(1, 1, 0, hexBytes("01 00 00")),
     "ch2 from 2222: text type 1 flags 0 seq 1 ''"},
    {"AdvancedAwayRequest", AdvancedMessage(2, 0xE8, 3, hexBytes("01 00 00"), true),
     "ch2 from 2222: auto type 232 flags 3 seq 2 mark ''"},
    {"AdvancedAutoReply", AdvancedMessage(3, 0xE9, 3, ZText("back soon")),
     "ch2 from 2222: auto type 233 flags 3 seq 3 'back soon'"},
    {"AdvancedFileRequest", AdvancedMessage(4, 3, 0, kFileRequest),
     "ch2 from 2222: file type 3 flags 0 seq 4 '' file 'holiday' 'a.jpg' 1000 port 0"},
    {"FilePlugin", AdvancedMessage(5, 0x1A, 0, PluginBody("File", kFilePlugin)),
     "ch2 from 2222: plugin type 26 flags 0 seq 5 '' file 'photos' 'b.png' 2048 port 4660 File ''"},
    {"RequestForContactsIsNoContactList",
     AdvancedMessage(6, 0x1A, 0,
                     PluginBody("Request For Contacts", Concat(Bytes(19, 0), LongText("please")))),
     "ch2 from 2222: plugin type 26 flags 0 seq 6 '' ContactsRequest 'please'"},
    {"ContactsInRussian",
     AdvancedMessage(7, 0x1A, 0, PluginBody("\xCA\xEE\xED\xF2\xE0\xEA\xF2\xFB", kContacts)),
     "ch2 from 2222: plugin type 26 flags 0 seq 7 '' Contacts '2\xFE"
     "5555\xFE"
     "Ann\xFE"
     "6666\xFE"
     "Bob\xFE' [5555=Ann] [6666=Bob]"},
    {"UrlPlugin",
     AdvancedMessage(
         8, 0x1A, 0,
         PluginBody("Web Page Address (URL)", Concat(Bytes(19, 0), LongText("a\xFEu")))),
     "ch2 from 2222: plugin type 26 flags 0 seq 8 '' Url 'a\xFEu'"},
    {"UnknownPlugin", AdvancedMessage(9, 0x1A, 0, PluginBody("Greeting Card", Bytes(30, 0))),
     "ch2 from 2222: plugin type 26 flags 0 seq 9 '' Other ''"},
    {"CancelledRendezvous", WithByte(AdvancedMessage(1, 1, 0, ZText("x")), kRequestType + 1, 1),
     "ch2 from 2222: nothing"},
    {"ExtensionOfAnotherVersion",
     WithByte(AdvancedMessage(1, 1, 0, ZText("x")), kExtensionHeader, 26),
     "ch2 from 2222: nothing"},
    {"AdvancedTextCountClaimsMore", Cut(AdvancedMessage(1, 1, 0, ZText("hello")), 4 + 3),
     kMalformed},
    {"OldStyleText", OldStyleMessage(1, "hi"), "ch4 from 3333: type 1 'hi'"},
    {"OldStyleFlagsKeptInTheType", OldStyleMessage(0x8001, "hi"), "ch4 from 3333: type 32769 'hi'"},
    {"SmsReply", OldStyleMessage(0x1A, "", kSmsReply),
     "ch4 from 3333: type 26 '' sms 'ICQ' '+99450' '' 'А'"},
    {"PluginThatIsNoSms", OldStyleMessage(0x1A, "", Concat(Bytes(20, 0), LongText("Other"))),
     "ch4 from 3333: type 26 ''"},
    {"OldStyleCut", Cut(OldStyleMessage(1, "hello"), 3), kMalformed},
    {"UnknownChannel", hexBytes("11 22 33 44 55 66 00 00 00 03 04 31 31 31 31"),
     "ch3 from 1111: nothing"},
    {"CutInTheUin", hexBytes("11 22 33 44 55 66 00 00 00 01 04 31 31"), kMalformed},
};

class RecvMsg : public ::testing::TestWithParam<TParserCase> {};
// Each row runs through ParseRecvMsg and must print exactly its expected line or "malformed".
TEST_P(RecvMsg, Parses) {
  EXPECT_EQ(ParseToText(GetParam().Data, ParseRecvMsg), GetParam().Expected);
}
// CaseName names every instance after its row, so a failure reports the row.
INSTANTIATE_TEST_SUITE_P(Channels, RecvMsg, ::testing::ValuesIn(kRecvMsgCases), CaseName);

// A message cut anywhere is malformed, or (cut only in what nobody reads)
// the same message: never one with fields padded from nowhere.
TEST(RecvMsgCuts, AreMalformedOrTheWholeMessage) {
  // Malformed rows are skipped because no prefix of them has a line to match. Every strict prefix
  // of the others must fail, or equal the whole message when the cut falls only in bytes the
  // parser ignores.
  for (const auto& c : kRecvMsgCases) {
    if (c.Expected == kMalformed) continue;
    for (size_t length = 0; length < c.Data.size(); ++length) {
      // The cast to ptrdiff_t keeps the iterator arithmetic in the signed type that iterators use.
      const Bytes cut(c.Data.begin(), c.Data.begin() + static_cast<std::ptrdiff_t>(length));
      const std::string parsed = ParseToText(cut, ParseRecvMsg);
      if (parsed != kMalformed) {
        EXPECT_EQ(parsed, c.Expected) << c.Name << " cut to " << length;
      }
    }
  }
}

// Every field of a record, the echoed cookie bytes and where the reader
// stopped included; "malformed" when the parse failed.
std::string Described(bool parsed, const TRecvMsg& msg, const TWireReader& reader) {
  // Besides the PrintTo line, this adds the echoed cookie and channel bytes, both IDs and the
  // reader's final position. The in-place comparison then also covers fields PrintTo never shows.
  if (!parsed) return kMalformed;
  std::ostringstream out;
  PrintTo(msg, &out);
  out << " | " << oscartest::toHex(Bytes(msg.CookieAndChannel.begin(), msg.CookieAndChannel.end()))
      << " id " << msg.ID1 << "/" << msg.ID2 << " at " << reader.Pos();
  return out.str();
}

// The in-place read of channel-1 messages gives what the general reader
// gives, on whole, cut and altered messages alike, into a record that held
// another message before.
TEST(RecvMsgInPlace, AgreesWithTheGeneralReader) {
  Bytes longInfo;
  // Forty five-byte TLVs make 200 bytes of user info; the sample passes a matching count of 40.
  for (int i = 0; i < 40; ++i) longInfo.insert(longInfo.end(), {0x00, 0x06, 0x00, 0x01, 0x07});
  const Bytes samples[] = {
      PlainMessage(0, oscartest::textBytes("message number 000001")),
      PlainMessage(0, hexBytes("48 c0 e1")),
      PlainMessage(2, hexBytes("00 48 04 10 04 31")),
      PlainMessage(3, hexBytes("48 c0 e1")),
      PlainMessage(0xFFFF, hexBytes("48 d0 90 d0 b1")),
      PlainMessage(0, oscartest::textBytes("hi"), longInfo, 40),
      PlainMessage(0, oscartest::textBytes("x"), {}, 1),
  };
  // The reused record first holds this advanced message, so any field the in-place reader forgets
  // to reset shows up against the fresh record.
  const Bytes previous = AdvancedMessage(9, 1, 0, ZText("before"));
  const auto compare = [&](const Bytes& data, const std::string& what) {
    // A new record per call, refilled from previous each time, keeps one comparison from feeding
    // the next.
    TRecvMsg reused;
    TWireReader before(previous.data(), previous.size());
    // An ASSERT failure inside the lambda returns from that one comparison only; the loops go on.
    ASSERT_TRUE(ParseRecvMsgInto(before, reused));
    TWireReader general(data.data(), data.size()), inPlace(data.data(), data.size());
    TRecvMsg fresh;
    const bool generalOk = ParseRecvMsgGeneral(general, fresh);
    const bool inPlaceOk = ParseRecvMsgInto(inPlace, reused);
    ASSERT_EQ(Described(inPlaceOk, reused, inPlace), Described(generalOk, fresh, general))
        << what << " [" << oscartest::toHex(data) << "]";
  };
  for (const Bytes& sample : samples) {
    // Running to length equal to the size includes the whole sample along with every prefix, down
    // to the empty one.
    for (size_t length = 0; length <= sample.size(); ++length)
      compare(Bytes(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(length)),
              "cut to " + std::to_string(length));
    for (size_t at = 0; at < sample.size(); ++at)
      for (const uint8_t value : {0x00, 0x01, 0x02, 0x30, 0x7F, 0xFF}) {
        Bytes altered = sample;
        altered[at] = value;
        compare(altered, "byte " + std::to_string(at) + " = " + std::to_string(value));
      }
  }
}

// A message read into the record of an earlier one keeps nothing of it.
TEST(RecvMsgInPlace, ReusedRecordTakesTheNewMessageWhole) {
  TRecvMsg msg;
  const Bytes first = PlainMessage(0, oscartest::textBytes("a much longer first text"));
  TWireReader r1(first.data(), first.size());
  ASSERT_TRUE(ParseRecvMsgInto(r1, msg));
  Bytes second = PlainMessage(3, oscartest::textBytes("short"));
  // Bytes 11 to 14 hold the sender, so byte 12 is its second digit and "1111" becomes "1211".
  second[12] = '2';  // another sender: "1211"
  TWireReader r2(second.data(), second.size());
  ASSERT_TRUE(ParseRecvMsgInto(r2, msg));
  std::ostringstream out;
  PrintTo(msg, &out);
  // Sender, character set and the shorter text all come from the second message, with nothing left
  // of the longer first text.
  EXPECT_EQ(out.str(), "ch1 from 1211: set 3 'short'");
}

// RelayedAck gives sender 2222 and ID 21862 in every row. Status 0 on type 1 skips the text that
// is present, while on type 0xE8 it reads it. Status 1 with no text bytes still parses.
const TParserCase kClientAckCases[] = {
    {"StatusZeroReadsNoText", RelayedAck(1, 0, ZText("unread")),
     "2222 id 21862 type 1 status 0 ''"},
    {"AcceptText", RelayedAck(1, 4, ZText("I am away")),
     "2222 id 21862 type 1 status 4 'I am away'"},
    {"UnreportedStatusReadsNoText", RelayedAck(1, 1, {}), "2222 id 21862 type 1 status 1 ''"},
    {"AutoMessage", RelayedAck(0xE8, 0, ZText("lunch")), "2222 id 21862 type 232 status 0 'lunch'"},
    {"TextCut", Cut(RelayedAck(1, 4, ZText("I am away")), 3), kMalformed},
};
class ClientAck : public ::testing::TestWithParam<TParserCase> {};
TEST_P(ClientAck, Parses) {
  EXPECT_EQ(ParseToText(GetParam().Data, ParseClientAck), GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Statuses, ClientAck, ::testing::ValuesIn(kClientAckCases), CaseName);

// An 8-byte cookie, channel 1, then the length-prefixed UIN. Bytes 6 and 7, 77 88, read big-endian
// as ID 0x7788 = 30600.
const TParserCase kOtherCases[] = {
    {"ServerAck", hexBytes("11 22 33 44 55 66 77 88 00 01 04 32 32 32 32"), "2222 id 30600"},
    {"ServerAckCut", hexBytes("11 22 33 44 55 66 77 88 00 01 04 32 32"), kMalformed},
};
class ServerAck : public ::testing::TestWithParam<TParserCase> {};
TEST_P(ServerAck, Parses) {
  EXPECT_EQ(ParseToText(GetParam().Data, ParseServerAck), GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Acks, ServerAck, ::testing::ValuesIn(kOtherCases), CaseName);

// OfflineMessage fixes sender 4444 and the date 2005-3-14 15:30 in every row. The cuts of 1, 5 and
// 8 bytes land in the terminator, the text and the date.
const TParserCase kOfflineCases[] = {
    {"Text", OfflineMessage(1, "while you slept"), "4444 2005-3-14 15:30 type 1 'while you slept'"},
    // An empty text written as two zero bytes has no terminator; one
    // announced with its terminator must carry it.
    {"EmptyTextAsTwoZeros", Concat(Cut(OfflineMessage(12, ""), 3), hexBytes("00 00")),
     "4444 2005-3-14 15:30 type 12 ''"},
    {"TerminatorMissing", Cut(OfflineMessage(12, ""), 1), kMalformed},
    {"TextCut", Cut(OfflineMessage(1, "while you slept"), 5), kMalformed},
    {"DateCut", Cut(OfflineMessage(1, ""), 8), kMalformed},
};
class OfflineMsg : public ::testing::TestWithParam<TParserCase> {};
TEST_P(OfflineMsg, Parses) {
  EXPECT_EQ(ParseToText(GetParam().Data, ParseOfflineMsg), GetParam().Expected);
}
INSTANTIATE_TEST_SUITE_P(Stored, OfflineMsg, ::testing::ValuesIn(kOfflineCases), CaseName);

}  // namespace
}  // namespace incomingtest
