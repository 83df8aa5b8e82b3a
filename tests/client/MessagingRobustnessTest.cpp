// SPDX-License-Identifier: GPL-3.0-or-later
// Every incoming messaging and SMS frame, cut at every length and randomly
// damaged, fed to a logged-in client: nothing crashes, hangs or reads
// outside its buffer (the ASan build checks the last).

#include <random>

#include "tests/client/MessagingSession.h"

namespace clienttest {
namespace {

using oscartest::serverReplyData;
using oscartest::textBytes;

// One kind of incoming frame: its SNAC id and a complete, well-formed body to cut and damage.
struct TFrame {
  icq::TSnacId Id;
  Bytes Body;
};

std::vector<TFrame> IncomingFrames() {
  const auto plugin = [](std::string_view name) {
    // A plugin message under the given name with 40 filler bytes of 'A' as its plugin data.
    return AdvancedMessage(9, 0x1A, 0, PluginBody(name, Bytes(40, 0x41)));
  };
  ByteWriter offline;
  offline.le32(4444).le16(2005).u8(3).u8(14).u8(15).u8(30).le16(1).bytes(ZText("stored"));
  ByteWriter smsAck;
  smsAck.le16(150).u8(10).bytes(Bytes(12, 0)).le16(26).text("<deliverable>Yes</deliverable>");
  ByteWriter smsReply;
  smsReply.bytes(Bytes(20, 0)).le32(6).text("ICQSMS").bytes(Bytes(7, 0)).le32(18);
  smsReply.text("<text>reply</text>");
  ByteWriter relayed;
  relayed.hex(kCookie).hex("00 02 04 32 32 32 32 00 03").bytes(ExtensionHead(7, 1, 0));
  relayed.hex("04 00 00 00").bytes(ZText("away"));
  return {
      {snac::SRV_RECVMSG,
       PlainMessage(2, hexBytes("00 48 00 69"), hexBytes("00 06 00 04 00 00 00 00"), 1)},
      {snac::SRV_RECVMSG, AdvancedMessage(1, 1, 0, ZText("hello"))},
      {snac::SRV_RECVMSG, AdvancedMessage(2, 0xE8, 3, hexBytes("01 00 00"), true)},
      {snac::SRV_RECVMSG, AdvancedMessage(3, 3, 0, ZText("file"))},
      {snac::SRV_RECVMSG, plugin("File")},
      {snac::SRV_RECVMSG, plugin("Request For Contacts")},
      {snac::SRV_RECVMSG, plugin("Contacts")},
      {snac::SRV_RECVMSG, plugin("Web Page Address (URL)")},
      {snac::SRV_RECVMSG, OldStyleMessage(13,
                                          "A\xFE\xFE\xFE"
                                          "e\xFE"
                                          "IP: 1\r\nm")},
      {snac::SRV_RECVMSG, OldStyleMessage(0x1A, "", smsReply.take())},
      {snac::CLI_ACKMSG, relayed.take()},
      {snac::SRV_MSGACK_ADVANCED, hexBytes("11 22 33 44 55 66 77 88 00 01 04 32 32 32 32")},
      {snac::SRV_FROMICQSRV, serverReplyData(123456, 65, 2, offline.take())},
      {snac::SRV_FROMICQSRV, serverReplyData(123456, 2010, 2, smsAck.take())},
  };
}

// Pushes every prefix of every body, from empty to whole, so each length field is met cut at each
// of its bytes; the whole body is among them.
TEST_F(MessagingSession, SurvivesCutAndDamagedFrames) {
  h.Client.AutoAwayMessage = "away";
  const auto frames = IncomingFrames();
  for (const auto& frame : frames)
    for (size_t cut = 0; cut <= frame.Body.size(); ++cut)
      Push(frame.Id, Bytes(frame.Body.begin(), frame.Body.begin() + cut));
  // A fixed seed makes the damaged frames the same on every run, so a failure can be repeated.
  std::mt19937 random(20240517);
  for (int i = 0; i < 400; ++i) {
    const auto& frame = frames[random() % frames.size()];
    Bytes body = frame.Body;
    // Every fourth round sends noise: the body replaced by 0 to 299 random bytes.
    if (i % 4 == 0) {
      body.resize(random() % 300);
      for (auto& b : body) b = static_cast<uint8_t>(random());
    } else {
      // Damaged lengths and counts are what lead a parser astray.
      for (int n = 0; n < 1 + static_cast<int>(random() % 4); ++n)
        body[random() % body.size()] = static_cast<uint8_t>(random() % 3 == 0 ? 0xFF : random());
    }
    // Indexing with random() % body.size() above relies on every base body being non-empty.
    Push(frame.Id, body);
  }
  // The marker Sync waits for comes after all the pushed frames, so each of them has been handled
  // before the checks.
  Sync();
  EXPECT_TRUE(h.Client.LoggedIn());
  // The whole frames among them were still understood.
  EXPECT_GT(h.Count("OnMessageRecv Msg=hello UIN=2222"), 0u);
  EXPECT_GT(h.Count("OnSMSReply Source= SmsSender= Time= Text=reply"), 0u);
}

}  // namespace
}  // namespace clienttest
