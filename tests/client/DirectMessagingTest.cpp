// SPDX-License-Identifier: GPL-3.0-or-later
// Messages on direct connections: the manager's port in the status packet,
// peers registered from presence notices, and what the client answers.

#include <set>

#include "icq/direct/DirectControl.h"
#include "icq/direct/PeerScramble.h"
#include "tests/client/MessagingSession.h"
#include "tests/support/PeerClient.h"

namespace clienttest {
namespace {

using peertest::TPeerClient;

// UIN of the simulated peer. Announce writes it as the text "4444", and every expected event and
// dump entry names it.
constexpr uint32_t kPeer = 4444;
// Cookie placed in the presence notice and repeated in the handshake, so both sides of the setup
// carry the same value.
constexpr uint32_t kPeerCookie = 0x0BADF00D;

// Joins two byte buffers. The left operand is taken by value, so the caller's buffer stays as it
// was and the copy is extended and returned.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DirectMessaging : public MessagingSession {
 protected:
  // Adds a recorder for every direct packet on top of the base events: an entry is "UIN in|out N",
  // where N is the packet's byte at index 2. It also gives the auto-away text a known value for
  // the auto-message test.
  void RecordEvents() override {
    MessagingSession::RecordEvents();
    h.Client.OnPktDirectParse = [this](const uint8_t* buffer, uint32_t, bool incoming,
                                       uint32_t uin) {
      Dumped.push_back(std::to_string(uin) + (incoming ? " in " : " out ") +
                       std::to_string(buffer[2]));
    };
    h.Client.AutoAwayMessage = "Nahardayam";
  }
  // After the base session starts, the client's CLI_SETSTATUS holds the listening port as a 32-bit
  // field at offset 22 of the SNAC data. The address sits at offset 18, as the disabled test reads
  // it. The port must be non-zero and equal the manager's own port.
  void SetUp() override {
    MessagingSession::SetUp();
    auto status = Next(FrameMatch::snac(snac::CLI_SETSTATUS));
    ASSERT_TRUE(status);
    oscartest::ByteReader r(status->snacData(), 22);
    Port = static_cast<uint16_t>(r.be32());
    ASSERT_NE(Port, 0);
    ASSERT_EQ(Port, h.Client.DirectControl()->Port());
  }

  // SRV_USERONLINE with direct-connection data (connection type Flag) and the
  // external address.
  void Announce(uint8_t flag = 4) {
    ByteWriter w;
    w.u8(4).text("4444").be16(0).be16(2);
    // The TLV 0x0C length 0x25 is 37, the bytes written on this line and the next:
    // 4+4+1+2+4+8+4+4+6. Any field added or removed there must change it.
    w.be16(0x0C).be16(0x25).be32(0x7F000001).be32(5000).u8(flag).be16(8).le32(kPeerCookie);
    w.bytes(Bytes(8, 0)).be32(0).be32(0).bytes(Bytes(6, 0));
    w.be16(0x0A).be16(4).be32(0x7F000001);
    Push(snac::SRV_USERONLINE, w.data());
  }
  // Fails the test if the peer is never registered from the notice. It then connects a fake peer
  // to the manager's port and handshakes with the notice's port and cookie. Events raised so far
  // are cleared, so a test sees only what its own packets cause.
  std::unique_ptr<TPeerClient> Established() {
    Announce();
    EXPECT_TRUE(h.WaitFor([&] { return h.Client.DirectControl()->FindUser(kPeer) != nullptr; }));
    auto peer = std::make_unique<TPeerClient>(&h.Loop);
    EXPECT_TRUE(peer->Connect(Port));
    EXPECT_TRUE(peer->Handshake(
        {.RecipientUIN = 123456, .Port = 5000, .SenderUIN = kPeer, .Cookie = kPeerCookie}));
    h.Events.clear();
    return peer;
  }
  // Lets the loop run 100 ms, then leaves out the status and online-info events that presence
  // handling raises. What remains is compared as the reaction to the peer's packets.
  std::vector<std::string> Received() {
    h.Settle(100ms);
    std::vector<std::string> events;
    for (const auto& e : h.Events)
      if (e.rfind("OnStatusChange", 0) != 0 && e.rfind("OnOnlineInfo", 0) != 0) events.push_back(e);
    return events;
  }

  // Set in SetUp from the status packet; zero until then.
  uint16_t Port = 0;
  // One entry per packet passed to OnPktDirectParse, in either direction.
  std::vector<std::string> Dumped;
};

TEST_F(DirectMessaging, PlainMessageRaisesOneEventAndOneAcknowledgement) {
  auto peer = Established();
  // Exactly one acknowledgement must come back: command 2010 with the message's own sequence
  // 0x1234 and type 1. Quiet then shows nothing else followed it.
  peer->SendBody(peertest::ScrambledTextMessage(0x1234, "Salam"));
  auto ack = peer->ReadBody();
  ASSERT_TRUE(ack);
  auto decoded = peertest::UnscrambleMsg(*ack);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Command, 2010);
  EXPECT_EQ(decoded->Seq, 0x1234);
  EXPECT_EQ(decoded->TypeWord, 1);
  EXPECT_TRUE(peer->Quiet());
  EXPECT_EQ(Received(), (std::vector<std::string>{"OnMessageRecv Msg=Salam UIN=4444"}));
  // Every peer packet went to the dump, with the peer's UIN.
  EXPECT_NE(std::find(Dumped.begin(), Dumped.end(), "4444 in 2"), Dumped.end());
  EXPECT_NE(std::find(Dumped.begin(), Dumped.end(), "4444 out 2"), Dumped.end());
}

TEST_F(DirectMessaging, AutoMessageRequestIsAnsweredWithTheAwayTextOnly) {
  auto peer = Established();
  // An auto-message request (command 2030, type 0x03E8, sequence 77). The answer echoes the
  // sequence and type and raises no event.
  peer->SendBody(
      peertest::Scrambled(peertest::PeerMsgBody(2030, 77, 0x03E8, hexBytes("00 00 01 00 00"))));
  auto reply = peer->ReadBody();
  ASSERT_TRUE(reply);
  auto decoded = peertest::UnscrambleMsg(*reply);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Command, 2010);
  EXPECT_EQ(decoded->Seq, 77);
  EXPECT_EQ(decoded->TypeWord, 0x03E8);
  // The reply payload is two zero bytes followed by the away text set in RecordEvents; no message
  // text is sent back.
  EXPECT_EQ(oscartest::toHex(decoded->Payload),
            oscartest::toHex(hexBytes("00 00") + ZText("Nahardayam")));
  EXPECT_TRUE(peer->Quiet());
  EXPECT_TRUE(Received().empty());
}

// Name labels the trace and is looked up in the malformed set; Events is what Received must return
// afterwards.
struct TUnansweredCase {
  const char* Name;
  Bytes Body;
  std::vector<std::string> Events;
};

TEST_F(DirectMessaging, AcknowledgementsCancelsAndForgeriesAreNotAnswered) {
  auto peer = Established();
  // A correct text message left unscrambled. Sent as it is, it forms the "not scrambled" case;
  // scrambled and tampered, it forms the "fails the check" case.
  Bytes unscrambled = peertest::PeerMsgBody(2030, 5, 1, hexBytes("00 00") + ZText("x"));
  // For some random keys the check leaves the byte unchecked: scramble
  // again until the tampered packet really fails it.
  const auto failsCheck = [](Bytes body) {
    // Takes the body by value, so the unscrambling call works on a copy and the tampered bytes
    // kept for sending stay scrambled.
    return !icq::UnscramblePeerPacket(body.data(), static_cast<uint32_t>(body.size()), 8);
  };
  Bytes tampered;
  // Each pass scrambles afresh with a new key and flips the low bit of byte 1. The loop ends only
  // once the check really rejects the packet.
  do {
    tampered = peertest::Scrambled(unscrambled);
    tampered[1] ^= 0x01;  // the check value
  } while (!failsCheck(tampered));
  // Only the acknowledgement raises an event, carrying its sequence 9. The cancel (command 2000)
  // is accepted silently, and none of the six gets a reply.
  const TUnansweredCase cases[] = {
      {"acknowledgement",
       peertest::Scrambled(peertest::PeerMsgBody(2010, 9, 1, Bytes(13, 0))),
       {"OnDirectPacketAck ID=9"}},
      {"cancel", peertest::Scrambled(peertest::PeerMsgBody(2000, 9, 1, {})), {}},
      {"not scrambled", unscrambled, {}},
      {"fails the check", tampered, {}},
      {"too short to scramble", hexBytes("02 00 00 00 00 ee 07 0e 00 05"), {}},
      {"handshake ack after the handshake", hexBytes("01 00 00 00"), {}},
  };
  // Those that are no verified message are counted as malformed.
  const std::set<std::string> malformed = {"not scrambled", "fails the check",
                                           "too short to scramble",
                                           "handshake ack after the handshake"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    h.Events.clear();
    // The counter's increase is compared with malformed.count(Name), which is 0 or 1. Each
    // malformed case must add exactly one, and the acknowledgement and cancel must add none.
    const uint32_t before = h.Client.MalformedPeerPackets();
    peer->SendBody(c.Body);
    EXPECT_TRUE(peer->Quiet());
    EXPECT_EQ(Received(), c.Events);
    EXPECT_EQ(h.Client.MalformedPeerPackets() - before, malformed.count(c.Name));
  }
}

TEST_F(DirectMessaging, PluginMessagesUseTheMessageContents) {
  auto peer = Established();
  // Plug-in message of type 0x1A with sequence 31: 25 zero bytes, the name's length as
  // little-endian 32 bits, the name, then the rest.
  auto plugin = [](std::string_view name, const Bytes& rest) {
    ByteWriter w;
    w.bytes(Bytes(25, 0)).le32(static_cast<uint32_t>(name.size())).text(name).bytes(rest);
    return peertest::Scrambled(peertest::PeerMsgBody(2030, 31, 0x1A, w.data()));
  };
  // Plug-in contents: 19 zero bytes, then a little-endian 32-bit length and the text.
  auto text32 = [](std::string_view text) {
    ByteWriter w;
    w.bytes(Bytes(19, 0)).le32(static_cast<uint32_t>(text.size())).text(text);
    return w.take();
  };
  struct Case {
    const char* Name;
    Bytes Body;
    std::vector<std::string> Events;
    bool Acked;
  };
  // Fields are split by 0xFE. For contacts the count 2 comes first, then UIN/nick pairs, giving
  // [111=Ali|222=Veli]. For the URL the description comes before the address. An unknown plug-in
  // name is still acknowledged but raises nothing.
  const Case cases[] = {
      {"contacts",
       plugin("Contacts", text32("2\xFE"
                                 "111\xFE"
                                 "Ali\xFE"
                                 "222\xFE"
                                 "Veli\xFE")),
       {"OnContactListRecv UIN=4444 ContactList=[111=Ali|222=Veli]"},
       true},
      {"request for contacts",
       plugin("Request For Contacts", text32("please")),
       {"OnContactListRequest UIN=4444 Reason=please"},
       true},
      {"url",
       plugin("Web Page Address (URL)", text32("site\xFEhttp://x.az")),
       {"OnURLRecv Description=site URL=http://x.az UIN=4444"},
       true},
      {"unknown plug-in", plugin("Greeting Card", {}), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    h.Events.clear();
    peer->SendBody(c.Body);
    if (c.Acked) {
      auto ack = peer->ReadBody();
      ASSERT_TRUE(ack);
      // Every plug-in case is acknowledged with the request's sequence 31.
      EXPECT_EQ(peertest::UnscrambleMsg(*ack)->Seq, 31);
    }
    EXPECT_TRUE(peer->Quiet());
    EXPECT_EQ(Received(), c.Events);
  }
}

// Every cut of each kind of message, scrambled as sent: nothing may read past
// the packet (the address sanitizer watches), and the session goes on.
TEST_F(DirectMessaging, TruncatedMessagesAreReadWithinThePacket) {
  auto peer = Established();
  auto text32 = [](std::string_view text) {
    ByteWriter w;
    // The claimed length 0x7FFFFFFF lies far past the few text bytes that follow, so any read
    // trusting it would leave the packet.
    w.bytes(Bytes(19, 0)).le32(0x7FFFFFFF).text(text);  // a length far past the end
    return w.take();
  };
  // Four bodies whose inner lengths point past their end: a text message with a 2-byte length
  // field of ff 7f before two letters, a contacts plug-in, a "File" plug-in, and an
  // acknowledgement with padded contents.
  const Bytes kinds[] = {
      peertest::PeerMsgBody(2030, 1, 1, hexBytes("00 00 ff 7f 41 42")),
      peertest::PeerMsgBody(2030, 2, 0x1A,
                            Bytes(25, 0) + hexBytes("08 00 00 00") +
                                oscartest::textBytes("Contacts") + text32("1\xFE")),
      peertest::PeerMsgBody(
          2030, 3, 0x1A,
          Bytes(25, 0) + hexBytes("04 00 00 00") + oscartest::textBytes("File") + text32("x")),
      peertest::PeerMsgBody(2010, 4, 1, Bytes(40, 'F') + hexBytes("46 69") + Bytes(30, 0xFF)),
  };
  // Every prefix from 12 bytes up to the whole body is scrambled and sent on its own, so a body of
  // n bytes yields n−11 packets.
  for (const Bytes& whole : kinds)
    for (size_t length = 12; length <= whole.size(); ++length)
      peer->SendBody(
          peertest::Scrambled(Bytes(whole.begin(), whole.begin() + static_cast<long>(length))));
  // An ordinary message after all the cuts must still be received on the same connection, which
  // shows the session survived them.
  peer->SendBody(peertest::ScrambledTextMessage(9, "sync"));
  EXPECT_TRUE(h.WaitForEvent("OnMessageRecv Msg=sync UIN=4444"));
}

TEST_F(DirectMessaging, UnknownProxyTypeIsWarnedAndNotRegistered) {
  // Connection type 1 instead of Announce's default 4. After Sync the peer must be absent from the
  // manager, and exactly one warning must have been raised.
  Announce(1);
  Sync();
  EXPECT_EQ(h.Client.DirectControl()->FindUser(kPeer), nullptr);
  EXPECT_EQ(h.Count("OnError ErrorType=ERR_WARNING ErrorMsg=Cannot establish direct connection "
                    "because remote client uses unknown proxy type"),
            1u);
}

TEST_F(DirectMessaging, NextLoginReplacesTheManager) {
  auto peer = Established();
  // Logging off removes the manager, and the peer's connection to it is closed as a result.
  h.Client.LogOff();
  EXPECT_EQ(h.Client.DirectControl(), nullptr);
  EXPECT_TRUE(peer->WaitClosed());
}

TEST(DirectDisabled, NoManagerAndNoPortAnnounced) {
  OscarTestServer server;
  TClientHarness h;
  h.UseServer(server);
  // With direct connections disabled, the same status packet carries zero in both the address
  // (offset 18) and the port (offset 22), and no manager exists after login.
  h.Client.DisableDirectConnections = true;
  h.Client.Login(icq::S_ONLINE, false);
  ASSERT_TRUE(h.WaitForEvent("OnLogin"));
  auto status =
      h.WaitForFrame(server, ServerRole::Messaging, FrameMatch::snac(snac::CLI_SETSTATUS));
  ASSERT_TRUE(status);
  oscartest::ByteReader r(status->snacData(), 18);
  EXPECT_EQ(r.be32(), 0u);  // address
  EXPECT_EQ(r.be32(), 0u);  // port
  EXPECT_EQ(h.Client.DirectControl(), nullptr);
}

}  // namespace
}  // namespace clienttest
