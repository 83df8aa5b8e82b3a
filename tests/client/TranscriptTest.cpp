// SPDX-License-Identifier: GPL-3.0-or-later
// One whole session against the loopback server, recorded as a transcript:
// every frame the client sends and receives and every event it raises, in
// order. The transcript is compared with the one kept beside this file, so a
// change of the engine's inside that alters a byte on the wire or the order
// of events shows here. Run with VELMO_UPDATE_TRANSCRIPT=1 to rewrite it after
// an intended change of the wire.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/client/MessagingSession.h"

namespace clienttest {
namespace {

using oscartest::serverReplyData;
using oscartest::textBytes;
using oscartest::toHex;

// The stored transcript, one event or frame per line. Its directory comes from the
// VELMO_CLIENT_TESTS_DIR macro, pasted in front of the literal at compile time. The test reads it
// on every run and writes it only in update mode.
const char* const kTranscriptFile = VELMO_CLIENT_TESTS_DIR "/transcripts/session.txt";

// Frames with what changes from run to run blanked: the messaging server's
// port in the redirect, and in outgoing frames the FLAP sequence and the
// message cookies, which the client chooses at random.
std::string FrameLine(const uint8_t* bytes, uint32_t len, bool incoming,
                      const std::string& addressHex) {
  // toHex gives three characters per byte, two digits and a separator. The 3 * i arithmetic below
  // relies on this: byte i starts at character 3 * i.
  std::string hex = toHex(oscartest::Bytes(bytes, bytes + len));
  // Only the first occurrence is replaced, and only when the whole address text lies inside this
  // one frame.
  if (const size_t at = hex.find(addressHex); at != std::string::npos)
    hex.replace(at, addressHex.size(), "<messaging server address>");
  if (!incoming) {
    // Replaces the digits of count bytes, starting at byte from, with "__". The 3 * i + 1 bound
    // stops at the frame's end, so a frame shorter than from + count bytes is blanked only as far
    // as it goes.
    const auto blank = [&](size_t from, size_t count) {
      for (size_t i = from; i < from + count && 3 * i + 1 < hex.size(); ++i)
        hex.replace(3 * i, 2, "__");
    };
    // Bytes 2 and 3 of the six-byte FLAP header hold its sequence number, so "2A 02 00 65 ..."
    // becomes "2A 02 __ __ ...".
    blank(2, 2);
    // Matches an outgoing frame on FLAP channel 2 whose SNAC family and subtype, at bytes 6 to 9,
    // are 0x0004 and 0x0006. It needs at least 24 bytes: the 6-byte FLAP header, the 10-byte SNAC
    // header and the 8-byte cookie.
    const bool sendMsg = len >= 24 && bytes[1] == 2 && bytes[6] == 0 && bytes[7] == 4 &&
                         bytes[8] == 0 && bytes[9] == 6;
    // Byte 25 is the low byte of the message channel and byte 26 the UIN's length. For UIN 5555
    // the repeated cookie is therefore blanked at bytes 27 + 4 + 4 + 2 = 37 to 44.
    if (sendMsg) {
      // The cookie is the first 8 bytes of the SNAC body, right after the 6 + 10 header bytes.
      blank(16, 8);
      // Channel 2 repeats it in the rendezvous: after the UIN, the TLV 5
      // header and the request type.
      if (bytes[25] == 2) blank(27 + bytes[26] + 4 + 2, 8);
    }
  }
  // "< " marks frames from the server and "> " marks frames from the client, so the direction of
  // each frame is kept in the transcript.
  return (incoming ? "< " : "> ") + hex;
}

// Each test gets its own server and harness, a counter for pushed frames and a counter for the
// markers that end each Feed.
class Transcript : public ::testing::Test {
 protected:
  void SetUp() override {
    // Frames join the events in the harness's record, in the order they pass.
    h.Client.OnPktParse = [this](const uint8_t* bytes, uint32_t len, bool incoming) {
      h.Events.push_back(FrameLine(bytes, len, incoming, AddressHex));
    };
    h.UseServer(server);
    // Hex of the messaging server's address text, in the form it takes inside the redirect frame
    // that FrameLine masks.
    AddressHex = toHex(textBytes(server.messagingAddress()));
  }

  // Pushes the frames and a marker after them, and runs the client until the
  // marker is handled: the frames have been handled by then, in order.
  void Feed(const std::vector<std::pair<icq::TSnacId, Bytes>>& snacs) {
    // The contact-list family comes with its extra block, flagged 0x8000.
    for (const auto& [id, body] : snacs)
      server.push(ServerRole::Messaging,
                  oscartest::snacFrame(++Seq, id, body, 0,
                                       id.Family == snac::SRV_REPLYROSTER.Family ? 0x8000 : 0));
    // Markers count up from 1. The first Feed therefore ends with a user-offline SNAC for UIN "1"
    // and waits for "OnUserOffline UIN=1". These marker events are part of the transcript too.
    const std::string marker = std::to_string(++Markers);
    server.push(ServerRole::Messaging,
                oscartest::snacFrame(
                    ++Seq, snac::SRV_USEROFFLINE,
                    ByteWriter().u8(static_cast<uint32_t>(marker.size())).text(marker).take()));
    // An ASSERT inside this helper returns only from Feed, so the test body goes on after a failed
    // wait.
    ASSERT_TRUE(h.WaitForEvent("OnUserOffline UIN=" + marker));
  }
  Bytes Meta(uint16_t type, uint16_t seq, const Bytes& payload) {
    return serverReplyData(123456, type, seq, payload);
  }
  Bytes Info(uint16_t seq, uint16_t subtype, const Bytes& payload) {
    // Info is a Meta reply of type 2010 whose payload opens with the subtype as a little-endian
    // word. The replies fed below differ by this subtype and by their sequence number.
    return Meta(2010, seq, ByteWriter().le16(subtype).bytes(payload).take());
  }

  OscarTestServer server;
  TClientHarness h;
  std::string AddressHex;
  // First argument to snacFrame for each pushed frame. It is pre-incremented, so the first pushed
  // frame gets 101 and each later one the next number.
  uint16_t Seq = 100;
  int Markers = 0;
};

// Concatenates the ZText form of each text in order, for records that hold several such texts back
// to back.
Bytes Z(std::initializer_list<std::string_view> texts) {
  ByteWriter w;
  for (const auto text : texts) w.bytes(ZText(text));
  return w.take();
}

TEST_F(Transcript, LoginMessagingAndDirectorySessionIsUnchanged) {
  h.Client.AutoAwayMessage = "back at five";
  // The status would carry this host's address, a free port and a random cookie.
  h.Client.DisableDirectConnections = true;
  h.Client.ContactList = {"1111", "2222"};
  h.Client.Login(icq::S_ONLINE, false);
  // The transcript starts from a finished login: OnLogin, and then CLI_READY on the messaging
  // server, must both be seen before the 50 ms settle and the first Feed.
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  ASSERT_TRUE(h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_READY)));
  h.Settle(50ms);

  // Stored messages and their acknowledgement.
  h.Client.RequestOfflineMessages();
  // Builds one stored message: fixed leading fields, then the type-and-flags word in little-endian
  // order, then the text as ZText. The three messages below differ only in these last two.
  const auto offline = [](uint16_t typeAndFlags, std::string_view text) {
    return ByteWriter()
        .le32(4444)
        .le16(2005)
        .u8(3)
        .u8(14)
        .u8(15)
        .u8(30)
        .le16(typeAndFlags)
        .bytes(ZText(text))
        .take();
  };
  // All four replies carry meta sequence 2. The three type-65 records are followed by one type-66
  // reply holding a single zero byte.
  Feed({{snac::SRV_FROMICQSRV, Meta(65, 2, offline(1, "while you slept"))},
        {snac::SRV_FROMICQSRV, Meta(65, 2, offline(4, "news\xFEhttp://d.org"))},
        {snac::SRV_FROMICQSRV, Meta(65, 2,
                                    offline(13,
                                            "Bo\xFE\xFE\xFE"
                                            "b@x\xFE"
                                            "3\xFE"
                                            "IP: 5.6.7.8\r\nyo"))},
        {snac::SRV_FROMICQSRV, Meta(66, 2, oscartest::hexBytes("00"))}});

  // Presence and lists.
  Feed({{snac::SRV_USERONLINE,
         oscartest::hexBytes("04 31 32 33 34 00 00 00 04 00 06 00 04 00 01 00 01"
                             " 00 0c 00 25 c0 a8 01 02 00 00 13 88 04 00 08 78 56 34 12"
                             " 00 00 00 00 00 00 00 00 ff ff ff 42 00 03 00 01 00 00 00 00 00 00"
                             " 00 0a 00 04 0a 00 00 07"
                             " 00 0d 00 10 09 46 13 49 4c 7f 11 d1 82 22 44 45 53 54 00 00")},
        {snac::SRV_USEROFFLINE, oscartest::hexBytes("05 31 32 33 34 35")},
        {snac::SRV_REPLYROSTER,
         oscartest::hexBytes("00 06 00 01 00 02 00 07 00 00 03"
                             " 00 04 31 31 31 31 00 01 00 0a 00 00 00 14"
                             " 01 31 00 04 d0 a1 d0 b0 00 66 00 00 01 3a 00 04 2b 31 32 33"
                             " 00 07 46 72 69 65 6e 64 73 00 01 00 00 00 01 00 00"
                             " 00 04 33 33 33 33 00 00 00 0d 00 04 00 00 00 00")},
        {snac::SRV_UPDATEACK, oscartest::hexBytes("00 06 00 01 00 02 00 07 00 0e")},
        {snac::SRV_AUTHORIZATION_REQUEST,
         oscartest::hexBytes("00 06 00 01 00 02 00 07 04 35 35 35 35 00 02 68 69")},
        {snac::SRV_AUTH_RESPONSE,
         oscartest::hexBytes("00 06 00 01 00 02 00 07 04 35 35 35 35 01 00 02 6f 6b")},
        {snac::SRV_ADDEDYOU, oscartest::hexBytes("00 06 00 01 00 02 00 07 04 36 36 36 36")}});

  // Messages on the three channels, with the acknowledgements they get.
  const Bytes contacts = ByteWriter()
                             .bytes(Bytes(4, 0))
                             .le32(15)
                             .text(
                                 "1\xFE"
                                 "5555\xFE"
                                 "Ann\xFE"
                                 "xx")
                             .take();
  const Bytes urlRest =
      ByteWriter().bytes(Bytes(19, 0)).le32(17).text("site\xFEhttp://b.org").take();
  // The file body mixes byte orders. A little-endian 6 comes before "photos", then big-endian
  // words, ending with a big-endian 2048. The 6 and the 5 are the byte counts of the texts that
  // follow them.
  const Bytes fileRest = ByteWriter()
                             .bytes(Bytes(19, 0))
                             .le32(6)
                             .text("photos")
                             .be16(0x1234)
                             .hex("00 00")
                             .be16(5)
                             .text("b.png")
                             .be32(2048)
                             .take();
  // 10 is the byte count of "ICQSMS 1.0". The XML text after the second count holds two non-ASCII
  // bytes.
  const Bytes smsReply = ByteWriter()
                             .bytes(Bytes(20, 0))
                             .le32(10)
                             .text("ICQSMS 1.0")
                             .bytes(Bytes(7, 0))
                             .le32(44)
                             .text("<source>ICQ</source><text>\xD0\x90 ok</text>xx")
                             .take();
  // One Feed carries sixteen received messages and then two acknowledgement frames. The messages
  // are two plain ones, ten advanced ones and four old-style ones, and all of them are handled
  // before the marker.
  Feed(
      {{snac::SRV_RECVMSG, PlainMessage(0, textBytes("hello"))},
       {snac::SRV_RECVMSG, PlainMessage(2, oscartest::hexBytes("00 48 04 10"),
                                        oscartest::hexBytes("00 01 00 02 00 50"), 1)},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0102, 1, 0, ZText("advanced"))},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0103, 4, 0, ZText("a\xFEhttp://a.org"))},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0104, 0xE8, 3, oscartest::hexBytes("01 00 00"), true)},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0105, 0xE9, 3, ZText("in a meeting"))},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0106, 3, 0, Z({"holiday"}))},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0107, 0x1A, 0, PluginBody("File", fileRest))},
       {snac::SRV_RECVMSG, AdvancedMessage(0x0108, 0x1A, 0, PluginBody("Contacts", contacts))},
       {snac::SRV_RECVMSG,
        AdvancedMessage(0x0109, 0x1A, 0, PluginBody("Request For Contacts", urlRest))},
       {snac::SRV_RECVMSG,
        AdvancedMessage(0x010A, 0x1A, 0, PluginBody("Web Page Address (URL)", urlRest))},
       {snac::SRV_RECVMSG,
        AdvancedMessage(0x010B, 0x1A, 0, PluginBody("Greeting Card", Bytes(8, 0)))},
       {snac::SRV_RECVMSG, OldStyleMessage(1, "old style")},
       {snac::SRV_RECVMSG, OldStyleMessage(4, "docs\xFEhttp://c.org")},
       {snac::SRV_RECVMSG, OldStyleMessage(13,
                                           "Ann\xFE\xFE\xFE"
                                           "a@x\xFE"
                                           "3\xFE"
                                           "IP: 10.0.0.1\r\nHi")},
       {snac::SRV_RECVMSG, OldStyleMessage(0x1A, "", smsReply)},
       {snac::CLI_ACKMSG, ByteWriter()
                              .hex(kCookie)
                              .hex("00 02 04 32 32 32 32 00 03")
                              .bytes(ExtensionHead(7, 1, 0))
                              .hex("04 00 00 00")
                              .bytes(ZText("away"))
                              .take()},
       {snac::SRV_MSGACK_ADVANCED,
        oscartest::hexBytes("11 22 33 44 55 66 77 88 00 01 04 32 32 32 32")}});

  // What the sending methods put on the wire.
  h.Client.SendMessage(5555, "hi there");
  // These sends run back to back with nothing fed in between. FrameLine masks the FLAP sequence of
  // each outgoing frame, and the cookies of any message frames among them.
  h.Client.SendURL(5555, "http://e.org", "look");
  h.Client.SendYouWereAdded(5555);
  h.Client.RequestAwayMessage(5555, 0xBEEF, 0xE8);
  h.Client.ChangeStatus(icq::S_AWAY);
  h.Client.ChangeStatus(icq::S_INVISIBLE);
  h.Client.AddContact(3333);
  h.Client.RemoveContact(2222);
  h.Client.RequestContactList();
  h.Client.RequestAuthorization(5555, "please");
  h.Client.SendAuthResponse(5555, true, "");
  h.Client.SendKeepAlive();

  // Directory requests and the meta service's replies.
  h.Client.RequestInfo(1111);
  // The replies below name meta sequences that must follow the client's own counter. seq is used
  // for the eight replies after RequestInfo, and 4, 5 and 6 are used for later ones.
  const uint16_t seq = 3;  // offline messages reset the meta sequence to 2
  ByteWriter general;
  // A leading byte 10, then eleven ZTexts, a little-endian word and two single bytes.
  general.u8(10)
      .bytes(Z({"Nick", "First", "Last", "n@x.az", "Baku", "AB", "123", "456", "Str 1", "789",
                "AZ1000"}))
      .le16(90)
      .u8(4)
      .u8(1);
  ByteWriter work;
  work.u8(10)
      .bytes(Z({"WCity", "WState", "WPhone", "WFax", "WAddr", "WZip"}))
      .le16(7)
      .bytes(Z({"Corp", "Dept", "Boss"}))
      .le16(7)
      .bytes(ZText("http://corp"));
  ByteWriter more;
  more.u8(10).le16(30).u8(2).bytes(ZText("http://home")).le16(1990).u8(5).u8(17).u8(12).u8(7).u8(0);
  // 7001 here is the same number later passed to SearchByUIN.
  ByteWriter found;
  found.u8(10)
      .le16(0x30)
      .le32(7001)
      .bytes(Z({"Nick", "Ann", "Lee", "ann@x"}))
      .u8(0)
      .le16(1)
      .u8(1)
      .u8(25);
  // All of these replies go in one Feed, so their events enter the record in this order, ahead of
  // the marker's.
  Feed({{snac::SRV_FROMICQSRV, Info(seq, 200, general.take())},
        {snac::SRV_FROMICQSRV, Info(seq, 210, work.take())},
        {snac::SRV_FROMICQSRV, Info(seq, 220, more.take())},
        {snac::SRV_FROMICQSRV, Info(seq, 230, ByteWriter().u8(10).bytes(ZText("about me")).take())},
        {snac::SRV_FROMICQSRV,
         Info(seq, 235, ByteWriter().u8(10).u8(1).u8(0).bytes(ZText("a@x")).take())},
        {snac::SRV_FROMICQSRV,
         Info(seq, 240, ByteWriter().u8(10).u8(1).le16(100).bytes(ZText("paint")).take())},
        {snac::SRV_FROMICQSRV, Info(seq, 250,
                                    ByteWriter()
                                        .u8(10)
                                        .u8(1)
                                        .le16(300)
                                        .bytes(ZText("school"))
                                        .u8(1)
                                        .le16(200)
                                        .bytes(ZText(""))
                                        .take())},
        {snac::SRV_FROMICQSRV,
         Info(seq, 260, ByteWriter().u8(10).bytes(Z({"N", "F", "L", "e"})).u8(0).take())},
        {snac::SRV_FROMICQSRV, Info(4, 420, found.data())},
        {snac::SRV_FROMICQSRV, Info(4, 430, ByteWriter().u8(0x32).take())},
        {snac::SRV_FROMICQSRV, Info(4, 870, ByteWriter().u8(10).le32(4242).take())},
        {snac::SRV_FROMICQSRV, Info(5, 100, ByteWriter().u8(10).take())},
        {snac::SRV_FROMICQSRV, Info(5, 170, ByteWriter().u8(0x32).take())},
        {snac::SRV_FROMICQSRV, Info(5, 160, {})},
        {snac::SRV_FROMICQSRV, Info(5, 1, ByteWriter().u8(10).take())},
        {snac::SRV_FROMICQSRV, Info(5, 150,
                                    ByteWriter()
                                        .u8(10)
                                        .bytes(Bytes(12, 0))
                                        .le16(30)
                                        .text("<deliverable>Yes</deliverable>")
                                        .take())},
        {snac::SRV_FROMICQSRV, Info(5, 180, ByteWriter().u8(20).take())}});
  // Sent with no Feed between them. The Feed that follows pushes one more reply, with sequence 6,
  // and its marker.
  h.Client.SearchByUIN(7001);
  h.Client.SearchByMail("a@b");
  h.Client.SearchByName("Ann", "Lee", "", "");
  h.Client.SearchRandom(3);
  h.Client.SetAuthorization(true, false);
  h.Client.ChangePassword("pw");
  h.Client.UnregisterUIN("pw");
  Feed({{snac::SRV_FROMICQSRV, Info(6, 180, ByteWriter().u8(10).take())}});
  h.Client.LogOff();

  // Update mode needs the variable set and non-empty. Only the first character is tested against
  // the terminator, so VELMO_UPDATE_TRANSCRIPT=0 also rewrites.
  const char* update = std::getenv("VELMO_UPDATE_TRANSCRIPT");
  if (update && *update) {
    // Binary mode writes '\n' unchanged on every platform, so the file compares byte for byte with
    // what is read back below.
    std::ofstream out(kTranscriptFile, std::ios::binary);
    for (const auto& line : h.Events) out << line << '\n';
    ASSERT_TRUE(out.good()) << kTranscriptFile;
    // GTEST_SKIP ends the test as skipped. A rewrite therefore never counts as a pass and is never
    // compared against the file just written.
    GTEST_SKIP() << "transcript rewritten";
  }
  std::ifstream in(kTranscriptFile, std::ios::binary);
  // A missing file fails here, with its path in the message.
  ASSERT_TRUE(in) << kTranscriptFile;
  std::vector<std::string> expected;
  // getline drops each '\n'. Binary mode keeps any '\r', so a file saved with CRLF ends would
  // differ on every line.
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  const auto& lines = h.Events;
  for (size_t i = 0; i < std::max(expected.size(), lines.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "<end>";
    const std::string got = i < lines.size() ? lines[i] : "<end>";
    ASSERT_EQ(got, want) << "first difference at line " << i + 1;
  }
}

}  // namespace
}  // namespace clienttest
