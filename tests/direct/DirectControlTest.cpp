// SPDX-License-Identifier: GPL-3.0-or-later
// The manager and its connections over loopback, driven by a test peer.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include <unistd.h>
#include "icq/direct/DirectControl.h"
#include "icq/net/EventLoop.h"
#include "icq/net/TCPServer.h"
#include "tests/support/PeerClient.h"

using namespace icq;
using namespace std::chrono_literals;
using oscartest::Bytes;
using peertest::TInitFields;
using peertest::TPeerClient;

namespace {

// kOwn is the UIN the manager runs as and kPeer is the UIN the test peer claims. kCookie is
// announced through AddUser, and a handshake carrying any other value is refused, its
// byte-reversed form included.
constexpr uint32_t kOwn = 1000001;
constexpr uint32_t kPeer = 2000002;
constexpr uint32_t kCookie = 0x11223344;
// This is the port announced for the peer, and the peer's handshake must repeat it.
constexpr uint16_t kPeerPort = 5000;

// A port range of this process's own, so that suites running beside it do
// not take the port between its probe and the listen.
struct TOwnPortRange {
  // These hold the process-wide range as it was, so the destructor can put it back.
  uint16_t First = PortRangeFirst, Last = PortRangeLast;
  TOwnPortRange() {
    // getpid() % 20000 puts the first port between 20000 and 39999. With 2000 added, the last port
    // stays at most 41999, inside uint16_t.
    PortRangeFirst = static_cast<uint16_t>(20000 + getpid() % 20000);
    PortRangeLast = static_cast<uint16_t>(PortRangeFirst + 2000);
  }
  ~TOwnPortRange() {
    PortRangeFirst = First;
    PortRangeLast = Last;
  }
};

class DirectControl : public ::testing::Test {
 protected:
  // Range is declared before Dc, so the manager is built after the range changes and destroyed
  // before it is restored.
  TOwnPortRange Range;
  // A port of 0 would mean the manager did not listen. Clock returns Now, so idle tests move time
  // by hand instead of waiting.
  void SetUp() override {
    ASSERT_NE(Dc->Port(), 0);
    Dc->Clock = [this] { return Now; };
    Dc->OnError = [this](TicqBaseDC*, TErrorType, const std::string& msg) {
      Errors.push_back(msg);
    };
    // The length and the copied bytes both include the two-byte length prefix.
    Dc->OnPeerPacket = [this](TMySocket*, uint32_t uin, uint32_t length, const uint8_t* packet) {
      Packets.push_back({uin, length, Bytes(packet, packet + length)});
      if (OnPacket) OnPacket(uin);
    };
  }
  // The manager is destroyed first. Pending loop work then runs until none is left, so closes it
  // queued finish while the loop still exists.
  void TearDown() override {
    Dc.reset();
    while (Loop.RunPending() > 0) {
    }
  }

  static TInitFields Init(uint32_t sender = kPeer, uint32_t cookie = kCookie) {
    return {.RecipientUIN = kOwn, .Port = kPeerPort, .SenderUIN = sender, .Cookie = cookie};
  }
  void AddPeer(uint32_t uin = kPeer, uint32_t cookie = kCookie) {
    Dc->AddUser(uin, cookie, kPeerPort, 0x7F000001, 0x7F000001);
  }
  // This only opens the TCP connection. No handshake is sent.
  std::unique_ptr<TPeerClient> Connected() {
    auto peer = std::make_unique<TPeerClient>(&Loop);
    EXPECT_TRUE(peer->Connect(Dc->Port()));
    return peer;
  }
  // FindUser must find the UIN here, so AddPeer has to come first.
  std::unique_ptr<TPeerClient> Established(uint32_t uin = kPeer) {
    auto peer = Connected();
    EXPECT_TRUE(peer->Handshake(Init(uin)));
    EXPECT_TRUE(Loop.RunUntil([&] { return Dc->FindUser(uin)->Established; }, 10s));
    return peer;
  }
  bool WaitConnections(size_t count) {
    return Loop.RunUntil([&] { return Dc->Connections().size() == count; }, 10s);
  }

  struct TPacket {
    uint32_t UIN;
    uint32_t Length;
    Bytes Data;
  };
  TEventLoop Loop;
  std::unique_ptr<TDirectControl> Dc = std::make_unique<TDirectControl>(Loop, kOwn);
  // Times are milliseconds. The idle cases put the limit at 324000.
  uint64_t Now = 5'000'000;
  std::vector<std::string> Errors;
  std::vector<TPacket> Packets;
  // This lets a test act from inside the packet callback, for example by dropping the user or the
  // manager.
  std::function<void(uint32_t)> OnPacket;
};

TEST_F(DirectControl, HandshakeAnswersWithOwnInitAndEstablishes) {
  AddPeer();
  auto peer = Connected();
  peer->SendBody(peertest::PeerInitBody(Init()));
  auto ack = peer->ReadBody();
  auto init = peer->ReadBody();
  ASSERT_TRUE(ack && init);
  EXPECT_EQ(oscartest::toHex(*ack), "01 00 00 00");
  // The manager's own init starts with 0xFF and version 8 and is addressed to kPeer. It carries
  // the listening port twice, kOwn, and flag 4.
  oscartest::ByteReader r(*init);
  EXPECT_EQ(r.u8(), 0xFFu);
  EXPECT_EQ(r.le16(), 8u);
  EXPECT_EQ(r.le16(), 0x2Bu);
  EXPECT_EQ(r.le32(), kPeer);
  r.skip(2);
  EXPECT_EQ(r.le32(), Dc->Port());
  EXPECT_EQ(r.le32(), kOwn);
  r.skip(8);
  EXPECT_EQ(r.u8(), 4u);
  EXPECT_EQ(r.le32(), Dc->Port());
  EXPECT_EQ(r.be32(), kCookie);  // the announced cookie, bytes reversed
  // Sending our init is not enough. The record waits for the peer's ack and its next packet, and
  // until then SendToUIN fails.
  EXPECT_FALSE(Dc->FindUser(kPeer)->Established);
  EXPECT_FALSE(Dc->SendToUIN(kPeer, TPacketBuffer{}));

  // The peer's 0x03 packet is answered with a 0x03 packet of the same 33 bytes before the record
  // becomes established.
  peer->SendBody(oscartest::hexBytes("01 00 00 00"));
  peer->SendBody(
      oscartest::hexBytes("03 0a 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00"
                          " 00 00 00 00 00 00 00 00 00 00 00 00 01 00 04 00"));
  auto init2 = peer->ReadBody();
  ASSERT_TRUE(init2);
  EXPECT_EQ(oscartest::toHex(*init2),
            "03 0a 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 04 00 00 00 "
            "00 00 00 00 00 00");
  ASSERT_TRUE(Loop.RunUntil([&] { return Dc->FindUser(kPeer)->Established; }, 10s));
  // The peer's ack is passed on like any packet not consumed by the handshake.
  ASSERT_EQ(Packets.size(), 1u);
  EXPECT_EQ(Packets[0].UIN, kPeer);
  // The bytes are the little-endian length 4 and then the 4-byte ack, 6 bytes in all.
  EXPECT_EQ(oscartest::toHex(Packets[0].Data), "04 00 01 00 00 00");

  const Bytes message = peertest::ScrambledTextMessage(5, "Salam");
  peer->SendBody(message);
  ASSERT_TRUE(Loop.RunUntil([&] { return Packets.size() == 2; }, 10s));
  // Two bytes are added for the length prefix that Length counts.
  EXPECT_EQ(Packets[1].Length, message.size() + 2);
  EXPECT_TRUE(Errors.empty());

  TPacketBuffer ack2;
  BuildPeerAck(ack2, 5);
  EXPECT_TRUE(Dc->SendToUIN(kPeer, ack2));
  auto echoed = peer->ReadBody();
  ASSERT_TRUE(echoed);
  EXPECT_EQ(echoed->size(), ack2.Len);
}

// Error holds the one error message expected from a case, or "" when none is expected.
struct THandshakeCase {
  const char* Name;
  TInitFields Init;
  bool Truncated;
  bool Ack;      // PEER_INIT_ACK comes back
  bool OwnInit;  // and our PEER_INIT after it
  bool Closed;
  const char* Error;  // "" for none
};

// All cases share one record, each on a new connection. An ack goes back before the checks, so
// refused inits are still acked. Flags 1, 2 and 4 are accepted and flag 3 is refused. Ports are
// compared in 16 bits only. An unknown UIN gets no ack and no error. Version 6 carries on but
// still reports an error.
TEST_F(DirectControl, HandshakeFailures) {
  AddPeer();
  const THandshakeCase cases[] = {
      {"genuine, flag 4", Init(), false, true, true, false, ""},
      {"flag 1",
       {.RecipientUIN = kOwn, .Port = kPeerPort, .SenderUIN = kPeer, .Flag = 1, .Cookie = kCookie},
       false,
       true,
       true,
       false,
       ""},
      {"flag 2",
       {.RecipientUIN = kOwn, .Port = kPeerPort, .SenderUIN = kPeer, .Flag = 2, .Cookie = kCookie},
       false,
       true,
       true,
       false,
       ""},
      {"flag 3",
       {.RecipientUIN = kOwn, .Port = kPeerPort, .SenderUIN = kPeer, .Flag = 3, .Cookie = kCookie},
       false,
       true,
       false,
       true,
       kPeerErrProxyType},
      {"cookie mismatch", Init(kPeer, kCookie + 1), false, true, false, true, kPeerErrSecurity},
      {"cookie not reversed", Init(kPeer, 0x44332211), false, true, false, true, kPeerErrSecurity},
      {"other recipient",
       {.RecipientUIN = kOwn + 1, .Port = kPeerPort, .SenderUIN = kPeer, .Cookie = kCookie},
       false,
       true,
       false,
       true,
       kPeerErrSecurity},
      {"ports differ",
       {.RecipientUIN = kOwn,
        .Port = kPeerPort,
        .SenderUIN = kPeer,
        .Port2 = kPeerPort + 1,
        .Cookie = kCookie},
       false,
       true,
       false,
       true,
       kPeerErrSecurity},
      {"ports equal in 16 bits",
       {.RecipientUIN = kOwn,
        .Port = kPeerPort,
        .SenderUIN = kPeer,
        .Port2 = kPeerPort + 0x10000,
        .Cookie = kCookie},
       false,
       true,
       true,
       false,
       ""},
      {"unknown UIN", Init(kPeer + 1), false, false, false, true, ""},
      {"version 6 goes on",
       {.Version = 6,
        .RecipientUIN = kOwn,
        .Port = kPeerPort,
        .SenderUIN = kPeer,
        .Cookie = kCookie},
       false,
       true,
       true,
       false,
       kPeerErrVersion},
      {"truncated", Init(), true, false, false, false, kPeerErrPacket},
  };
  for (const THandshakeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Errors.clear();
    auto peer = Connected();
    Bytes body = peertest::PeerInitBody(c.Init);
    // Cut to 47 bytes, the init cannot be read. No ack comes back, yet the socket stays open with
    // a packet error.
    if (c.Truncated) body.resize(47);
    peer->SendBody(body);
    if (c.Ack) {
      auto ack = peer->ReadBody();
      ASSERT_TRUE(ack);
      EXPECT_EQ((*ack)[0], PEER_INIT_ACK);
    }
    if (c.OwnInit) {
      auto init = peer->ReadBody();
      ASSERT_TRUE(init);
      EXPECT_EQ((*init)[0], PEER_INIT);
    }
    if (c.Closed) {
      EXPECT_TRUE(peer->WaitClosed());
    } else {
      EXPECT_TRUE(peer->Quiet());
    }
    // An empty Error string means no error may be reported.
    EXPECT_EQ(Errors, c.Error[0] ? std::vector<std::string>{c.Error} : std::vector<std::string>{});
  }
}

// 8192 is the largest body accepted. A body of 2 bytes arrives as Length 5, 8192 bytes as 8194,
// and an empty body as Length 2. An empty body is still delivered as a packet.
TEST_F(DirectControl, FramingTakesBodiesUpTo8192Bytes) {
  AddPeer();
  auto peer = Established();
  Packets.clear();
  // Byte by byte: the length prefix may be split anywhere.
  for (uint8_t byte : oscartest::hexBytes("03 00 02 aa bb")) peer->SendRaw({byte});
  Bytes largest(8192, 0x5A);
  largest[0] = PEER_MSG;
  Bytes two = {0x00, 0x00};  // an empty body, then a packet in the same chunk
  two.insert(two.end(), {0x08, 0x00, 0x02, 1, 2, 3, 4, 5, 6, 7});
  peer->SendBody(largest);
  peer->SendRaw(two);
  ASSERT_TRUE(Loop.RunUntil([&] { return Packets.size() == 4; }, 10s));
  EXPECT_EQ(Packets[0].Length, 5u);
  EXPECT_EQ(Packets[1].Length, 8194u);
  EXPECT_EQ(Packets[2].Length, 2u);
  EXPECT_EQ(Packets[3].Length, 10u);
  EXPECT_TRUE(Errors.empty());

  // The little-endian prefix 0x2001 is 8193. That is one byte too many, so the connection closes
  // at once and its slot is cleared.
  peer->SendRaw(oscartest::hexBytes("01 20 02"));  // 8193
  EXPECT_TRUE(peer->WaitClosed());
  EXPECT_EQ(Errors, std::vector<std::string>{kPeerErrBufferOverrun});
  EXPECT_TRUE(WaitConnections(0));
  EXPECT_EQ(Dc->FindUser(kPeer)->Slots[0], nullptr);
}

// A second handshake from the same UIN closes the first connection. The record's slot then points
// at the one that is left.
TEST_F(DirectControl, SecondConnectionFromThePeerReplacesTheFirst) {
  AddPeer();
  auto first = Established();
  auto second = Established();
  EXPECT_TRUE(first->WaitClosed());
  ASSERT_TRUE(WaitConnections(1));
  EXPECT_EQ(Dc->FindUser(kPeer)->Slots[0], Dc->Connections()[0].get());
  TPacketBuffer ack;
  BuildPeerAck(ack, 1);
  EXPECT_TRUE(Dc->SendToUIN(kPeer, ack));
  EXPECT_TRUE(second->ReadBody());
}

// Announcing the same UIN with a new cookie drops its connection and stores the new cookie. It
// does not add a second record.
TEST_F(DirectControl, AddUserWithNewDetailsClosesTheConnection) {
  AddPeer();
  auto peer = Established();
  AddPeer(kPeer, kCookie + 1);
  EXPECT_TRUE(peer->WaitClosed());
  EXPECT_FALSE(Dc->FindUser(kPeer)->Established);
  EXPECT_EQ(Dc->FindUser(kPeer)->Cookie, kCookie + 1);
  EXPECT_EQ(Dc->Users().size(), 1u);
}

// A connection is closed only when idle time exceeds 324000 ms, so exactly 324 s keeps it. The
// wrap case spans only 2000 ms, because the 64-bit clock does not wrap at 32 bits.
TEST_F(DirectControl, IdleSweepUsesTheMonotonicClock) {
  struct Case {
    const char* Name;
    uint64_t Start;
    uint64_t Later;
    bool Closed;
  };
  const Case cases[] = {
      {"traffic 300 s ago", 5'000'000, 5'300'000, false},
      {"exactly 324 s", 5'000'000, 5'324'000, false},
      {"idle past 324 s", 5'000'000, 5'324'001, true},
      {"across a 32-bit tick wrap", 0xFFFFFFFFull - 1000, 0xFFFFFFFFull + 1000, false},
  };
  AddPeer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Now = c.Start;
    auto peer = Established();
    Now = c.Later;
    Dc->SweepIdle();
    EXPECT_EQ(Dc->Connections().empty(), c.Closed);
    if (c.Closed) EXPECT_TRUE(peer->WaitClosed());
  }
  // A caller that never says who it is does not hold its socket forever.
  Now = 7'000'000;
  auto silent = Connected();
  auto unidentified = [&] {
    return std::any_of(Dc->Connections().begin(), Dc->Connections().end(),
                       [](const auto& c) { return c->RemoteUIN == 0; });
  };
  ASSERT_TRUE(Loop.RunUntil(unidentified, 10s));
  // Moving one millisecond past the limit makes even the connection that never sent its UIN count
  // as idle.
  Now += TDirectControl::kIdleLimitMs + 1;
  Dc->SweepIdle();
  EXPECT_FALSE(unidentified());
  EXPECT_TRUE(silent->WaitClosed());
}

// The timer rests while there is nothing to sweep; each new connection
// wakes it again.
TEST_F(DirectControl, TheTimerSweepsEveryConnectionThatGoesIdle) {
  // SweepIdle is never called here, so only the manager's own timer can close the connection.
  // Round two shows the timer was armed again.
  AddPeer();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Now = 5'000'000;
    auto peer = Established();
    Now += TDirectControl::kIdleLimitMs + 1;
    EXPECT_TRUE(Loop.RunUntil([&] { return Dc->Connections().empty(); }, 10s));
    EXPECT_TRUE(peer->WaitClosed());
  }
}

// All six closing orders are tried. After each close, the remaining slots must keep their own
// connection. A packet sent by UIN must reach that peer, and the sequence number equal to its
// index proves it.
TEST_F(DirectControl, RecordsKeepTheirConnectionsWhateverOrderTheyEndIn) {
  const std::array<uint32_t, 3> uins = {kPeer, kPeer + 1, kPeer + 2};
  std::array<int, 3> order = {0, 1, 2};
  do {
    SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
    std::array<std::unique_ptr<TPeerClient>, 3> peers;
    for (size_t i = 0; i < 3; ++i) {
      AddPeer(uins[i]);
      peers[i] = Established(uins[i]);
    }
    std::array<bool, 3> gone{};
    for (int removed : order) {
      peers[removed]->Close();
      gone[removed] = true;
      const size_t left = static_cast<size_t>(std::count(gone.begin(), gone.end(), false));
      ASSERT_TRUE(WaitConnections(left));
      for (size_t i = 0; i < 3; ++i) {
        TicqBaseDC* slot = Dc->FindUser(uins[i])->Slots[0];
        if (gone[i]) {
          EXPECT_EQ(slot, nullptr);
          continue;
        }
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->RemoteUIN, uins[i]);
        TPacketBuffer ack;
        BuildPeerAck(ack, static_cast<uint16_t>(i));
        ASSERT_TRUE(Dc->SendToUIN(uins[i], ack));
        auto got = peertest::UnscrambleMsg(*peers[i]->ReadBody());
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Seq, i);
      }
    }
    // Dropping every record lets the next order start with a fresh set of users.
    for (uint32_t uin : uins) Dc->RemoveUser(uin);
    EXPECT_TRUE(Dc->Users().empty());
  } while (std::next_permutation(order.begin(), order.end()));
}

// The chunk holds two framed 8-byte bodies. The handler drops the user on the first one, so the
// second is never delivered.
TEST_F(DirectControl, AHandlerMayCloseItsOwnConnection) {
  AddPeer();
  auto peer = Established();
  Packets.clear();
  OnPacket = [this](uint32_t uin) { Dc->RemoveUser(uin); };
  // Two packets in one chunk: the second arrives after the drop and is ignored.
  Bytes chunk = {8, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 2, 1, 2, 3, 4, 5, 6, 7};
  peer->SendRaw(chunk);
  EXPECT_TRUE(peer->WaitClosed());
  EXPECT_EQ(Packets.size(), 1u);
  EXPECT_TRUE(Dc->Connections().empty());
  EXPECT_TRUE(Dc->Users().empty());
}

// Destroying the manager inside a packet callback must close the peer and let the loop go on. The
// second half does the same from the incoming-dump hook during a handshake.
TEST_F(DirectControl, AHandlerMayFreeTheWholeManager) {
  AddPeer();
  auto peer = Established();
  OnPacket = [this](uint32_t) { Dc.reset(); };
  peer->SendRaw({8, 0, 2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 2, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(peer->WaitClosed());
  EXPECT_EQ(Dc, nullptr);

  // The same from the dump of an incoming handshake packet.
  Dc = std::make_unique<TDirectControl>(Loop, kOwn);
  AddPeer();
  Dc->OnPeerDump = [this](const uint8_t*, uint32_t, bool incoming, uint32_t) {
    if (incoming) Dc.reset();
  };
  auto other = Connected();
  other->SendBody(peertest::PeerInitBody(Init()));
  EXPECT_TRUE(other->WaitClosed());
}

// Here the manager dials the announced port and the test peer answers the handshake. The link must
// end up established, just as it does for an incoming connection.
TEST_F(DirectControl, ConnectsOutToAKnownPeer) {
  TPeerClient peer(&Loop);
  const uint16_t port = peer.Listen();
  Dc->AddUser(kPeer, kCookie, port, 0x7F000001, 0x7F000001);
  ASSERT_TRUE(Dc->ConnectToUser(kPeer));
  ASSERT_TRUE(peer.AcceptOne());
  EXPECT_TRUE(peer.AnswerHandshake(
      {.RecipientUIN = kOwn, .Port = port, .SenderUIN = kPeer, .Cookie = kCookie}));
  ASSERT_TRUE(Loop.RunUntil([&] { return Dc->FindUser(kPeer)->Established; }, 10s));
  TPacketBuffer ack;
  BuildPeerAck(ack, 3);
  EXPECT_TRUE(Dc->SendToUIN(kPeer, ack));
  EXPECT_TRUE(peer.ReadBody());
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
