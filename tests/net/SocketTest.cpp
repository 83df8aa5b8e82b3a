// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"
#include "tests/net/NetTestUtil.h"

using namespace icq;
using namespace nettest;

namespace {

// Builds a socket aimed straight at Host and Port with Ready already set, so connect and data
// events reach the handlers with no handshake step in between. DataIsHeldBackUntilReady clears
// Ready to show the opposite case. Nothing is opened until Connect is called.
std::unique_ptr<TEventSocket> Direct(TEventLoop& Loop, uint16_t Port,
                                     const std::string& Host = "127.0.0.1") {
  auto s = std::make_unique<TEventSocket>(Loop);
  s->Host = Host;
  s->Port = Port;
  s->Ready = true;
  return s;
}

}  // namespace

TEST(EventSocket, ExchangesDataInOrderAndReportsTheDrainedQueue) {
  TEventLoop loop;
  TListener server;
  auto s = Direct(loop, server.Port);
  TRecorder rec(*s);
  // Since this empty send adds nothing, the only drained notice before the three texts below is
  // the one that follows connecting, as the check after Accept expects.
  s->SendData("", 0);  // queues nothing
  s->Connect();
  s->Connect();  // ignored
  int peer = server.Accept();
  ASSERT_GE(peer, 0);
  // The drained-queue event comes once after connecting, before anything was sent.
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("sent"); }, kWait));
  EXPECT_EQ(rec.Events, (std::vector<std::string>{"connect", "sent"}));
  EXPECT_TRUE(s->Connected);
  // Address holds the resolved host in network byte order, hence the htonl.
  EXPECT_EQ(s->Address, htonl(INADDR_LOOPBACK));

  s->SendText("one,");
  s->SendText("two,");
  s->SendText("three");
  // Thirteen bytes is 4 + 4 + 5, the three texts joined in the order they were sent.
  EXPECT_EQ(ReadWhileRunning(loop, peer, 13), "one,two,three");

  // The worker hands over the drained notice before it reads again, so by
  // the time the answer arrives every notice is in. It may have drained the
  // queue between two of the calls above: at least one more notice.
  WriteAll(peer, "hello");
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Data == "hello"; }, kWait));
  // This counts the notice from connecting plus at least one for the three texts, which is why the
  // bound is 2.
  size_t drained = rec.Count("sent");
  EXPECT_GE(drained, 2u);
  close(peer);
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("disconnect"); }, kWait));
  // Once the peer closes, no further drained notice may arrive, and the disconnect must be the
  // last event.
  EXPECT_EQ(rec.Count("sent"), drained);
  EXPECT_EQ(rec.Events.back(), "disconnect");
  EXPECT_EQ(s->Handle, -1);
}

// A handler that sends from inside the drained notice must get a second notice once that data has
// gone out.
TEST(EventSocket, DataQueuedByTheDrainedHandlerIsAnnouncedAgain) {
  TEventLoop loop;
  TListener server;
  auto s = Direct(loop, server.Port);
  int sent = 0;
  s->OnDataSent = [&](TEventSocket* sender) {
    // Only the first notice queues data, so exactly one more notice follows. Sending on every
    // notice would never let the count settle at 2.
    if (++sent == 1) sender->SendText("more");
  };
  s->Connect();
  int peer = server.Accept();
  ASSERT_TRUE(loop.RunUntil([&] { return sent == 2; }, kWait));
  EXPECT_EQ(ReadExactly(peer, 4), "more");
  close(peer);
}

TEST(EventSocket, FailuresGiveTheirNotification) {
  struct Case {
    const char* Name;
    std::string Host;
    bool Refuse;
    TICQLangType Lang;
    std::vector<std::string> Expected;
  };
  // Closing the listener frees the port. A fresh, unbound descriptor then takes Fd's place, so
  // nothing listens on the port and a connect to it is refused.
  TListener closedPort;  // a port that was bound and is then closed refuses
  uint16_t refusing = closedPort.Port;
  close(closedPort.Fd);
  closedPort.Fd = socket(AF_INET, SOCK_STREAM, 0);
  const Case cases[] = {
      {"refused", "127.0.0.1", true, LANG_EN, {"connecterror"}},
      {"unresolvable", "no-such-host.invalid", false, LANG_EN, {"error:0:Could not resolve host"}},
      {"unresolvable, German",
       "no-such-host.invalid",
       false,
       LANG_DE,
       {"error:0:Host konnte nicht aufgel\xF6st werden"}},
  };
  for (const Case& c : cases) {
    TEventLoop loop;
    // Every case dials the refusing port. The unresolvable hosts expect only the error event and
    // no connecterror.
    auto s = Direct(loop, refusing, c.Host);
    s->ErrorLanguage = c.Lang;
    TRecorder rec(*s);
    s->Connect();
    ASSERT_TRUE(loop.RunUntil([&] { return !rec.Events.empty(); }, kWait)) << c.Name;
    // The first event has already arrived. Running 50 ms more catches any second notification,
    // which Expected would then reject.
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(50));  // nothing may follow
    EXPECT_EQ(rec.Events, c.Expected) << c.Name;
    EXPECT_EQ(s->Handle, -1) << c.Name;
    // Only the refused case checks ErrorMsg and LastError. The resolve failures are checked
    // through the event text alone.
    if (c.Refuse) {
      EXPECT_EQ(s->ErrorMsg, "Could not connect");
      EXPECT_EQ(s->LastError, ECONNREFUSED);
    }
  }
}

TEST(EventSocket, PeerResetIsADisconnectNotAnError) {
  TEventLoop loop;
  TListener server;
  auto s = Direct(loop, server.Port);
  TRecorder rec(*s);
  s->Connect();
  int peer = server.Accept();
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("connect"); }, kWait));
  WriteAll(peer, "x");
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("data"); }, kWait));
  Reset(peer);
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("disconnect"); }, kWait));
  EXPECT_EQ(rec.Count("disconnect"), 1u);
  // rfind with position 0 tests for a prefix, so this fails on any event that begins with "error".
  for (auto& e : rec.Events) EXPECT_EQ(e.rfind("error", 0), std::string::npos) << e;
}

TEST(EventSocket, CloseDuringReceiveEndsSilently) {
  TEventLoop loop;
  TListener server;
  auto s = Direct(loop, server.Port);
  TRecorder rec(*s);
  s->Connect();
  int peer = server.Accept();
  // Waiting for the drained notice means the connection is up and idle before Close runs.
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("sent"); }, kWait));
  size_t before = rec.Events.size();
  s->Close();
  // The peer sees the connection end, and what it sends then reaches nobody.
  EXPECT_EQ(ReadExactly(peer, 1), "");
  WriteAll(peer, "late");
  close(peer);
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(rec.Events.size(), before);
  s.reset();  // joins the worker
  // Any notice the worker queued before it stopped is run here. The unchanged count shows Close
  // made them all inert.
  loop.RunPending();
  EXPECT_EQ(rec.Events.size(), before);
}

TEST(EventSocket, ANotificationQueuedBeforeCloseNeverRuns) {
  TEventLoop loop;
  TListener server;
  auto s = Direct(loop, server.Port);
  TRecorder rec(*s);
  s->Connect();
  int peer = server.Accept();
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("sent"); }, kWait));
  WriteAll(peer, "pending");
  // Without running the loop, the worker's data notification waits in the queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  s->Close();
  // The data notice sits in the queue from before Close. Running the queue now must drop it rather
  // than deliver it.
  loop.RunPending();
  EXPECT_FALSE(rec.Has("data"));
  close(peer);
}

TEST(EventSocket, DataIsHeldBackUntilReady) {
  TEventLoop loop;
  TListener server;
  auto s = Direct(loop, server.Port);
  s->Ready = false;  // as a proxy socket before its handshake
  TRecorder rec(*s);
  s->Connect();
  int peer = server.Accept();
  WriteAll(peer, "reply");
  // The drained notice still comes while Ready is false, but connect and data are withheld.
  ASSERT_TRUE(loop.RunUntil([&] { return rec.Has("sent"); }, kWait));
  loop.RunUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_FALSE(rec.Has("connect"));
  EXPECT_FALSE(rec.Has("data"));
  close(peer);
}

TEST(ResolveHost, DottedNamesAndFailures) {
  EXPECT_EQ(ResolveHost("127.0.0.1"), htonl(INADDR_LOOPBACK));
  // Dotted text is read octet by octet: 10, 1, 2, 3 give 0x0A010203 in host order, returned in
  // network order.
  EXPECT_EQ(ResolveHost("10.1.2.3"), htonl(0x0A010203));
  EXPECT_EQ(ResolveHost("localhost"), htonl(INADDR_LOOPBACK));
  EXPECT_EQ(ResolveHost("no-such-host.invalid"), kNoAddress);
  // An empty name fails like an unknown one, giving kNoAddress.
  EXPECT_EQ(ResolveHost(""), kNoAddress);
}
