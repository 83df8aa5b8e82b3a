// SPDX-License-Identifier: GPL-3.0-or-later
// Messages between users through the loopback server: channel-1, -2 and -4
// messages written out by hand, the acknowledgements the client returns and
// their order against the events, relayed and server acknowledgements,
// stored messages and what the sending methods put on the wire.

#include "icq/core/Unicode.h"
#include "tests/client/MessagingSession.h"

namespace clienttest {
namespace {

using incomingtest::Concat;
using incomingtest::LongText;
using incomingtest::OfflineMessage;
using incomingtest::RelayedAck;
using oscartest::serverReplyData;
using oscartest::textBytes;
using oscartest::toHex;

// With first argument 2 the body is read as big-endian two-byte units: 00 48, 04 10 and 04 31
// become H, А and б; the empty message raises no event.
TEST_F(MessagingSession, PlainMessageRaisesItsTextUnlessEmpty) {
  PushMessage(PlainMessage(2, hexBytes("00 48 04 10 04 31")));
  PushMessage(PlainMessage(0, {}));
  Sync();
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnMessageRecv Msg=HАб UIN=1111"}));
}

// The same RTF text is passed on as it came until ConvertToPlaintext is set, and reduced to its
// plain text after.
TEST_F(MessagingSession, RichTextIsConvertedOnlyWhenAsked) {
  const Bytes rtf = textBytes("{\\rtf1 hello}");
  PushMessage(PlainMessage(0, rtf));
  Sync();
  h.Client.ConvertToPlaintext = true;
  PushMessage(PlainMessage(0, rtf));
  Sync();
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnMessageRecv Msg={\\rtf1 hello} UIN=1111",
                                                "OnMessageRecv Msg=hello UIN=1111"}));
}

// Text right after a control word is kept whole: in the code page a letter
// there is one byte, in UTF-8 the first of two.
TEST_F(MessagingSession, RichTextKeepsTheTextAfterAControlWord) {
  h.Client.ConvertToPlaintext = true;
  // Code-page bytes after control words; the \par between them turns into a line break, as the
  // expected event shows.
  PushMessage(PlainMessage(0, textBytes("{\\rtf1\\ansi\\b \xCF\xF0\xE8\\b0\\par\xCC\xE8\xF0}")));
  // The same kind of text as two-byte units: the length 18 keeps the zero bytes a C string would
  // stop at, and 04 1c comes out as the М after the line break.
  PushMessage(PlainMessage(2, Concat(textBytes(std::string("\0{\0\\\0r\0t\0f\0\\\0p\0a\0r", 18)),
                                     hexBytes("04 1c 00 2e 00 7d"))));
  Sync();
  EXPECT_EQ(h.Events, (std::vector<std::string>{"OnMessageRecv Msg=При\r\nМир UIN=1111",
                                                "OnMessageRecv Msg=\r\nМ. UIN=1111"}));
  // Every event must be valid UTF-8, so no code-page byte or half of a two-byte character leaks
  // into the output.
  for (const std::string& event : h.Events) EXPECT_TRUE(icq::IsValidUtf8(event)) << event;
}

TEST_F(MessagingSession, MessageFromAForgedUinIsDroppedAsMalformed) {
  Bytes forged = PlainMessage(1, textBytes("hi"));
  // Byte 11 is the first digit of the sender's number: 8 cookie bytes, 2 channel bytes and 1
  // length byte come before it.
  forged[11] = 'x';  // "x111"
  const uint32_t before = h.Client.MalformedFrames();
  PushMessage(forged);
  Sync();
  EXPECT_EQ(h.Events, std::vector<std::string>{});
  // The frame is counted as malformed and raises nothing, not even under the remaining digits.
  EXPECT_EQ(h.Client.MalformedFrames(), before + 1);
}

// CLI_ACKMSG for an advanced message from 2222: cookie and channel, UIN,
// reason 3, the 47 extension bytes, four zero bytes and Tail.
std::string AckFrame(uint16_t seq, uint8_t type, uint8_t flags, const std::string& tailHex) {
  // Builds the expected frame as hex in the form HexWithoutSeq gives, so it can be compared with
  // the recorded frames.
  const Bytes tail = hexBytes(tailHex);
  ByteWriter data;
  data.hex("00 04 00 0b 00 00 00 00 00 00").hex(kCookie).hex("00 02 04 32 32 32 32 00 03");
  data.bytes(ExtensionHead(seq, type, flags)).hex("00 00 00 00").bytes(tail);
  ByteWriter frame;
  // Header with the sequence bytes zeroed and the body length big-endian.
  frame.hex("2a 02 00 00").be16(static_cast<uint32_t>(data.data().size())).bytes(data.data());
  std::string hex = toHex(frame.data());
  // Each byte takes three characters, so characters 6 to 10 are the third and fourth bytes, the
  // sequence; they become "__ __".
  hex.replace(6, 5, "__ __");
  return hex;
}

// The tail expected when the acknowledgement returns no text; the away-request cases expect a text
// tail instead.
constexpr const char* kEmptyReply = "01 00 00 00 00 00 00 ff ff ff 00";

// One advanced-message case: type, flags and body of the message, whether it carries the
// auto-request TLV, the away text set on the client, the events in order with the client's own
// answers among them, and the expected acknowledgement tail.
struct TAdvancedCase {
  const char* Name;
  uint8_t Type, Flags;
  bool AutoRequestTlv;
  Bytes Body;
  std::string AutoAwayMessage;
  std::vector<std::string> Events;
  std::string AckTail;  // empty: no acknowledgement
};

Bytes FileRequestBody() {
  ByteWriter w;
  w.bytes(ZText("holiday")).hex("00 00 00 00").bytes(ZText("a.jpg")).le32(1000);
  return w.take();
}

// The be16 0x1234 is read as the port: the FilePlugin case expects Port=4660, its decimal value.
Bytes FilePluginRest() {
  ByteWriter w;
  w.bytes(Bytes(19, 0)).le32(6).text("photos").be16(0x1234).hex("00 00").be16(5).text("b.png");
  w.be32(2048);
  return w.take();
}

// A count, then number and name pairs, each field ended by 0xFE; the cases expect
// ContactList=[5555=Ann|6666=Bob].
const std::string kContactsText =
    "2\xFE"
    "5555\xFE"
    "Ann\xFE"
    "6666\xFE"
    "Bob\xFE";

class AdvancedMessages : public MessagingSession,
                         public ::testing::WithParamInterface<TAdvancedCase> {};

TEST_P(AdvancedMessages, AreAcknowledgedInOrderWithTheEvent) {
  const auto& c = GetParam();
  h.Client.AutoAwayMessage = c.AutoAwayMessage;
  const size_t sentBefore = SentCount();
  // Message sequence 0x0102 is 258, the Seq the file-request cases report.
  PushMessage(AdvancedMessage(0x0102, c.Type, c.Flags, c.Body, c.AutoRequestTlv));
  Sync();
  EXPECT_EQ(h.Events, c.Events);
  // Settle gives an acknowledgement sent after the last event time to arrive before the frames are
  // read.
  h.Settle(50ms);
  std::vector<std::string> acks;
  for (const auto& frame : SentSince(sentBefore)) acks.push_back(HexWithoutSeq(frame));
  if (c.AckTail.empty()) {
    EXPECT_TRUE(acks.empty());
  } else {
    EXPECT_EQ(acks, (std::vector<std::string>{AckFrame(0x0102, c.Type, c.Flags, c.AckTail)}));
  }
}

// Where "sent CLI_ACKMSG" falls is part of each case: text and URL messages are acknowledged
// before their event, auto-message replies and contact-list plugins after it, file requests not at
// all, and empty or unknown messages are acknowledged with no event. The away tail starts with the
// little-endian length 13, the twelve characters of "gone fishing" and a terminating zero, while
// an empty away text is a bare zero length.
INSTANTIATE_TEST_SUITE_P(
    Branches, AdvancedMessages,
    ::testing::Values(
        TAdvancedCase{"TextAckFirst",
                      1,
                      0,
                      false,
                      ZText("hello"),
                      "",
                      {"sent CLI_ACKMSG", "OnMessageRecv Msg=hello UIN=2222"},
                      kEmptyReply},
        TAdvancedCase{"EmptyTextOnlyAcknowledged",
                      1,
                      0,
                      false,
                      hexBytes("01 00 00"),
                      "",
                      {"sent CLI_ACKMSG"},
                      kEmptyReply},
        TAdvancedCase{"Url",
                      4,
                      0,
                      false,
                      ZText("site\xFEhttp://a.org"),
                      "",
                      {"sent CLI_ACKMSG", "OnURLRecv Description=site URL=http://a.org UIN=2222"},
                      kEmptyReply},
        TAdvancedCase{"AwayRequestAnswered",
                      0xE8,
                      3,
                      true,
                      hexBytes("01 00 00"),
                      "gone fishing",
                      {"sent CLI_ACKMSG"},
                      "0d 00 67 6f 6e 65 20 66 69 73 68 69 6e 67 00"},
        TAdvancedCase{"EmptyAwayMessageIsTwoZeros",
                      0xEA,
                      3,
                      true,
                      hexBytes("01 00 00"),
                      "",
                      {"sent CLI_ACKMSG"},
                      "00 00"},
        TAdvancedCase{
            "AutoMessageReplyEventFirst",
            0xE8,
            3,
            false,
            ZText("back soon"),
            "x",
            {"OnAutoMsgResponse UIN=2222 ID=21862 RespStatus=232 Msg=back soon", "sent CLI_ACKMSG"},
            kEmptyReply},
        TAdvancedCase{"FileRequestNotAcknowledged",
                      3,
                      0,
                      false,
                      FileRequestBody(),
                      "",
                      {"OnFTRequest RequestRec={ReqType=1 ID1=287454020 ID2=21862 UIN=2222 "
                       "Description=holiday FileName=a.jpg FileSize=1000 Seq=258 Port=0}"},
                      ""},
        TAdvancedCase{"FilePlugin",
                      0x1A,
                      0,
                      false,
                      PluginBody("File", FilePluginRest()),
                      "",
                      {"OnFTRequest RequestRec={ReqType=1 ID1=287454020 ID2=21862 UIN=2222 "
                       "Description=photos FileName=b.png FileSize=2048 Seq=258 Port=4660}"},
                      ""},
        TAdvancedCase{"RequestForContactsIsNoContactList",
                      0x1A,
                      0,
                      false,
                      PluginBody("Request For Contacts", Concat(Bytes(19, 0), LongText("please"))),
                      "",
                      {"OnContactListRequest UIN=2222 Reason=please", "sent CLI_ACKMSG"},
                      kEmptyReply},
        TAdvancedCase{
            "Contacts",
            0x1A,
            0,
            false,
            PluginBody("Contacts", Concat(Bytes(4, 0), LongText(kContactsText))),
            "",
            {"OnContactListRecv UIN=2222 ContactList=[5555=Ann|6666=Bob]", "sent CLI_ACKMSG"},
            kEmptyReply},
        TAdvancedCase{
            "ContactsInRussian",
            0x1A,
            0,
            false,
            PluginBody("\xCA\xEE\xED\xF2\xE0\xEA\xF2\xFB",
                       Concat(Bytes(4, 0), LongText(kContactsText))),
            "",
            {"OnContactListRecv UIN=2222 ContactList=[5555=Ann|6666=Bob]", "sent CLI_ACKMSG"},
            kEmptyReply},
        TAdvancedCase{"UrlPlugin",
                      0x1A,
                      0,
                      false,
                      PluginBody("Web Page Address (URL)",
                                 Concat(Bytes(19, 0), LongText("site\xFEhttp://b.org"))),
                      "",
                      {"OnURLRecv Description=site URL=http://b.org UIN=2222", "sent CLI_ACKMSG"},
                      kEmptyReply},
        TAdvancedCase{"UnknownPluginOnlyAcknowledged",
                      0x1A,
                      0,
                      false,
                      PluginBody("Greeting Card", Bytes(30, 0)),
                      "",
                      {"sent CLI_ACKMSG"},
                      kEmptyReply}),
    [](const auto& info) { return std::string(info.param.Name); });

// Two advanced messages, each damaged at one point; neither may raise an event or be acknowledged.
TEST_F(MessagingSession, CancelledRendezvousAndBadExtensionAreDropped) {
  Bytes cancelled = AdvancedMessage(1, 1, 0, ZText("x"));
  // Rendezvous request type: after cookie, channel, UIN, warning, count and
  // the two user-information TLVs, then the TLV 5 header.
  const size_t requestType = 8 + 2 + 5 + 4 + 6 + 8 + 4;
  // The sum is 37; the asserts check that the TLV 5 header sits four bytes earlier, so a change in
  // the builder's layout fails here instead of damaging the wrong byte.
  ASSERT_EQ(cancelled[requestType - 4], 0x00);
  ASSERT_EQ(cancelled[requestType - 3], 0x05);
  // The low byte of the request type set to 1 gives the cancelled request.
  cancelled[requestType + 1] = 1;
  Bytes badHeader = AdvancedMessage(1, 1, 0, ZText("x"));
  // 37 + 2 + 24 + 6 + 4 = 73, the first byte of the extension header; the byte four before it is
  // checked the same way.
  const size_t extension = requestType + 2 + 24 + 6 + 4;
  ASSERT_EQ(badHeader[extension - 4], 0x27);
  badHeader[extension] = 26;
  const size_t sentBefore = SentCount();
  PushMessage(cancelled);
  PushMessage(badHeader);
  Sync();
  h.Settle(50ms);
  EXPECT_TRUE(h.Events.empty());
  EXPECT_TRUE(SentSince(sentBefore).empty());
}

// An old-style message: its type-and-flags word, its text and the events expected from it.
struct TOldStyleCase {
  const char* Name;
  uint16_t TypeAndFlags;
  std::string Text;
  std::vector<std::string> Events;
};

class OldStyleMessages : public MessagingSession,
                         public ::testing::WithParamInterface<TOldStyleCase> {};

TEST_P(OldStyleMessages, RaiseTheirEvent) {
  PushMessage(OldStyleMessage(GetParam().TypeAndFlags, GetParam().Text));
  Sync();
  EXPECT_EQ(h.Events, GetParam().Events);
}

// Fields are split at 0xFE: the web-pager text holds a name, two empty fields, an e-mail address
// and one more field, then the sender's address line and the message. A type word with high flag
// bits, or an empty text, raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, OldStyleMessages,
    ::testing::Values(
        TOldStyleCase{"Text", 1, "hi", {"OnMessageRecv Msg=hi UIN=3333"}},
        TOldStyleCase{"Url",
                      4,
                      "docs\xFEhttp://c.org",
                      {"OnURLRecv Description=docs URL=http://c.org UIN=3333"}},
        // Split in the code page, then each part to UTF-8 (0xFE is also "ю").
        TOldStyleCase{"UrlInTheCodePage",
                      4,
                      "\xF1\xE0\xE9\xF2\xFEhttp://c.org/\xFE",
                      {"OnURLRecv Description=сайт URL=http://c.org/ю UIN=3333"}},
        TOldStyleCase{
            "WebPager",
            13,
            "Ann\xFE\xFE\xFE"
            "ann@x.org\xFE"
            "3\xFE"
            "Sender IP: 10.0.0.1\r\nHello there",
            {"OnWPagerRecv PSender=Ann PEmail=ann@x.org PSenderIP=10.0.0.1 Msg=Hello there"}},
        TOldStyleCase{"WebPagerWithoutName",
                      13,
                      "\xFE\xFE\xFE"
                      "e@x.org\xFE"
                      "3\xFE"
                      "Sender IP: 1.2.3.4\r\nHi",
                      {"OnWPagerRecv PSender= PEmail=e@x.org PSenderIP=1.2.3.4 Msg=Hi"}},
        TOldStyleCase{"FlagsMakeItAnotherType", 0x8001, "hi", {}},
        TOldStyleCase{"EmptyText", 1, "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Relayed acknowledgements raise an event only for status 0, with empty text, and 4, with text;
// type 0xE8 turns into OnAutoMsgResponse with RespStatus 232, its decimal value. The server's own
// acknowledgement reports ID 30600, which is 0x7788, the last two bytes of its cookie.
TEST_F(MessagingSession, AcknowledgementsOfOtherClientsAndOfTheServer) {
  Push(snac::CLI_ACKMSG, RelayedAck(1, 0, ZText("unread")));  // status 0: no text read
  Push(snac::CLI_ACKMSG, RelayedAck(1, 4, ZText("I am away")));
  Push(snac::CLI_ACKMSG, RelayedAck(1, 1, ZText("refused")));  // other statuses: nothing
  Push(snac::CLI_ACKMSG, RelayedAck(0xE8, 0, ZText("out to lunch")));
  Push(snac::SRV_MSGACK_ADVANCED, hexBytes("11 22 33 44 55 66 77 88 00 01 04 32 32 32 32"));
  Sync();
  EXPECT_EQ(h.Events, (std::vector<std::string>{
                          "OnAdvancedMsgAck UIN=2222 ID=21862 AcceptType=0 AcceptMsg=",
                          "OnAdvancedMsgAck UIN=2222 ID=21862 AcceptType=4 AcceptMsg=I am away",
                          "OnAutoMsgResponse UIN=2222 ID=21862 RespStatus=232 Msg=out to lunch",
                          "OnMsgAck UIN=2222 ID=30600"}));
}

// Five replies to one request: three raise an event, the empty one with type 12 raises nothing,
// and the last, with 66 in place of 65, ends the batch and makes the client send exactly one
// request 62, after the events.
TEST_F(MessagingSession, OfflineMessagesThenExactlyOneAcknowledgement) {
  h.Client.RequestOfflineMessages();
  ASSERT_TRUE(Next(FrameMatch::serverRequest(60)));
  Push(snac::SRV_FROMICQSRV,
       serverReplyData(123456, 65, 2, OfflineMessage(1, "while you slept \xE0")));
  Push(snac::SRV_FROMICQSRV,
       serverReplyData(123456, 65, 2, OfflineMessage(4, "news\xFEhttp://d.org")));
  Push(snac::SRV_FROMICQSRV, serverReplyData(123456, 65, 2,
                                             OfflineMessage(13,
                                                            "Bo\xFE\xFE\xFE"
                                                            "b@x\xFE"
                                                            "3\xFE"
                                                            "IP: 5.6.7.8\r\nyo")));
  Push(snac::SRV_FROMICQSRV, serverReplyData(123456, 65, 2, OfflineMessage(12, "")));
  Push(snac::SRV_FROMICQSRV, serverReplyData(123456, 66, 2, hexBytes("00")));
  ASSERT_TRUE(Next(FrameMatch::serverRequest(62)));
  Sync();
  h.Settle(100ms);
  EXPECT_EQ(h.Events,
            (std::vector<std::string>{
                "OnOfflineMsgRecv DateTime=38425.6458 Msg=while you slept а UIN=4444",
                "OnOfflineURLRecv DateTime=38425.6458 Description=news URL=http://d.org UIN=4444",
                "OnWPagerRecv PSender=Bo PEmail=b@x PSenderIP=5.6.7.8 Msg=yo",
                "sent CLI_ACKOFFLINEMSGS"}));
  // A zero-wait check for a second request 62: the batch is acknowledged only once.
  EXPECT_FALSE(server.waitForFrame(ServerRole::Messaging, FrameMatch::serverRequest(62), 0ms, 2));
}

TEST_F(MessagingSession, SendingMethodsPutTheirMessageOnTheWire) {
  h.Client.SendMessage(5555, "hi");
  h.Client.SendURL(5555, "http://e.org", "look");
  h.Client.SendYouWereAdded(5555);
  h.Client.RequestAwayMessage(5555, 0xBEEF, 0xE8);
  ASSERT_TRUE(Next(FrameMatch::snac(snac::CLI_SENDMSG), 4));
  const auto connections = server.connections();
  std::vector<Bytes> sent;
  for (const auto& frame : connections.back().frames)
    if (frame.snacId() == snac::CLI_SENDMSG) sent.push_back(frame.snacData());
  ASSERT_EQ(sent.size(), 4u);
  const uint16_t channels[] = {1, 4, 4, 2};
  // Only the first three are checked here; the away request is read separately below from byte 4.
  for (size_t i = 0; i < 3; ++i) {
    oscartest::ByteReader r(sent[i]);
    EXPECT_EQ(r.be32(), 0u) << i;
    EXPECT_LT(r.be32(), 0xFFFFAAu) << i;
    EXPECT_EQ(r.be16(), channels[i]) << i;
  }
  // From byte 4 the away request carries 0xBEEF, the id given to RequestAwayMessage, then zero,
  // then channel 2.
  oscartest::ByteReader away(sent[3], 4);
  EXPECT_EQ(away.be16(), 0xBEEFu);
  EXPECT_EQ(away.be16(), 0u);
  EXPECT_EQ(away.be16(), 2u);
  // The texts as the builders lay them out.
  EXPECT_NE(toHex(sent[0]).find("01 01 00 06 00 00 00 00 68 69"), std::string::npos);
  EXPECT_NE(toHex(sent[1]).find("12 00 6c 6f 6f 6b fe"), std::string::npos);
  EXPECT_NE(toHex(sent[2]).find("0c 00 00 00 00 00"), std::string::npos);

  h.Client.LogOff();
  size_t afterLogOff = 0;
  // Every packet from here on would pass through OnPktParse, so a count of zero shows that none of
  // these methods sends anything once logged off.
  h.Client.OnPktParse = [&](const uint8_t*, uint32_t, bool) { ++afterLogOff; };
  h.Client.SendMessage(5555, "hi");
  h.Client.SendURL(5555, "u", "d");
  h.Client.RequestAwayMessage(5555, 1, 0xE8);
  EXPECT_EQ(afterLogOff, 0u);
}

TEST_F(MessagingSession, TextTooLongForOnePacketIsRefusedNotCut) {
  // 9000 characters do not fit one packet; the message is refused with a warning rather than cut
  // or split.
  h.Client.SendMessage(5555, std::string(9000, 'x'));
  ASSERT_TRUE(h.WaitForEvent("OnError ErrorType=ERR_WARNING ErrorMsg=Packet too long to send"));
  h.Client.SendMessage(5555, "hi");
  const auto first = Next(FrameMatch::snac(snac::CLI_SENDMSG));
  ASSERT_TRUE(first);
  // The first CLI_SENDMSG recorded holds "hi", so the refused text never reached the wire.
  EXPECT_NE(toHex(first->snacData()).find("68 69"), std::string::npos) << "only the short one left";
  const auto frames = server.connections().back().frames;
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames.back().sequence(),
            static_cast<uint16_t>(frames[frames.size() - 2].sequence() + 1))
      << "the refused packet leaves no gap in the FLAP sequence";
}

}  // namespace
}  // namespace clienttest
