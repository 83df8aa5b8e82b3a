// SPDX-License-Identifier: GPL-3.0-or-later
// Message throughput of the engine against a raw loopback socket moving the
// same bytes in the same run (see README.md):
// - BM_EngineReceive: SRV_RECVMSG frames pushed by a loopback server until
//   the client has raised OnMessageRecv for each;
// - BM_EngineSend: SendMessage calls until the server has read every frame;
// - BM_SignOnLargeList: Login to OnLogin with a list of 9-digit UINs, and how
//   many of them reached the server;
// - BM_SocketFloorReceive / BM_SocketFloorSend: the same bytes through the
//   engine's socket and its hand-off to the main thread alone, cut into
//   frames but not parsed: what any engine built on that hand-off pays
//   before it does protocol work.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "bench/BenchServer.h"
#include "icq/client/ICQClient.h"
#include "icq/net/EventLoop.h"
#include "icq/net/Socket.h"
#include "icq/packets/MessagePackets.h"
#include "icq/transport/FlapReassembler.h"

namespace {

using bench::kMessages;
using bench::kPeer;
using bench::MessageText;

struct TSession {
  icq::TEventLoop Loop;  // outlives the server, whose thread posts to it
  bench::TBenchServer Server;
  icq::TICQClient Client{Loop};

  bool LogIn(const std::vector<std::string>& contacts = {}) {
    Server.OnReceived([this] { Loop.Post([] {}); });
    Client.ICQServer = "127.0.0.1";
    Client.ICQPort = Server.LoginPort();
    Client.UIN = 123456;
    Client.Password = "secret";
    Client.DisableDirectConnections = true;
    Client.ContactList = contacts;
    bool online = false;
    Client.OnLogin = [&] { online = true; };
    Client.Login(0, false);
    const bool ok = Loop.RunUntil([&] { return online; }, std::chrono::seconds(20));
    Client.OnLogin = nullptr;
    return ok && Loop.RunUntil([&] { return Server.ReadyFrames() > 0; }, std::chrono::seconds(5));
  }
  ~TSession() {
    Client.LogOff();
    Loop.RunUntil([] { return false; }, std::chrono::milliseconds(20));
  }
};

// The pushed load: kMessages SRV_RECVMSG frames from kPeer, back to back.
bench::TBytes ReceivedStream() {
  bench::TBytes stream;
  for (int i = 0; i < kMessages; ++i) {
    const bench::TBytes frame =
        bench::RecvMsgFrame(static_cast<uint16_t>(i), std::to_string(kPeer), MessageText(i));
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  return stream;
}

// What the client sends for kMessages texts to kPeer, frame after frame.
bench::TBytes SentStream() {
  bench::TBytes stream;
  uint16_t seq = 0;
  icq::TPacketBuffer pkt;
  for (int i = 0; i < kMessages; ++i) {
    icq::BuildCliSendMsgText(pkt, seq, 0, 0, kPeer, MessageText(i));
    stream.insert(stream.end(), pkt.Data, pkt.Data + pkt.Len);
  }
  return stream;
}

// Each iteration moves the bytes through the raw socket (Raw) and then the
// path measured (Transfer: true when everything arrived); reports both.
template <class TRaw, class TTransfer>
void CompareWithRaw(benchmark::State& state, const TRaw& raw, const TTransfer& transfer) {
  bench::TCost rawCost, measured;
  for (auto _ : state) {
    rawCost += raw();
    const bench::TMeter meter;
    const bool done = transfer();
    const bench::TCost cost = meter.Stop();
    if (!done) return state.SkipWithError("messages lost");
    measured += cost;
    state.SetIterationTime(cost.Wall);
  }
  bench::ReportRatio(state, rawCost, measured, kMessages * static_cast<double>(state.iterations()));
}

void BM_EngineReceive(benchmark::State& state) {
  TSession session;
  if (!session.LogIn()) return state.SkipWithError("no login");
  const bench::TBytes stream = ReceivedStream();
  int received = 0;
  session.Client.OnMessageRecv = [&](const std::string&, const std::string&) { ++received; };
  CompareWithRaw(
      state, [&] { return bench::RawReceive(stream); },
      [&] {
        received = 0;
        std::thread pusher([&] { session.Server.Push(stream); });
        const bool done =
            session.Loop.RunUntil([&] { return received == kMessages; }, std::chrono::seconds(60));
        pusher.join();
        return done;
      });
}
BENCHMARK(BM_EngineReceive)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EngineSend(benchmark::State& state) {
  TSession session;
  if (!session.LogIn()) return state.SkipWithError("no login");
  std::vector<std::string> texts;
  for (int i = 0; i < kMessages; ++i) texts.push_back(MessageText(i));
  const bench::TBytes stream = SentStream();
  CompareWithRaw(
      state, [&] { return bench::RawSend(stream); },
      [&] {
        session.Server.ResetReceived();
        for (const std::string& text : texts) session.Client.SendMessage(kPeer, text);
        return session.Loop.RunUntil(
            [&] { return session.Server.ReceivedBytes() >= stream.size(); },
            std::chrono::seconds(60));
      });
}
BENCHMARK(BM_EngineSend)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignOnLargeList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::string> contacts;
  for (int i = 0; i < count; ++i) contacts.push_back(std::to_string(100000000 + i));
  size_t reached = 0;
  for (auto _ : state) {
    TSession session;
    const auto t0 = std::chrono::steady_clock::now();
    if (!session.LogIn(contacts)) return state.SkipWithError("no login");
    state.SetIterationTime(bench::Seconds(t0));
    reached = session.Server.ContactUins();
  }
  state.counters["uins_at_server"] = static_cast<double>(reached);
}
BENCHMARK(BM_SignOnLargeList)
    ->Arg(5000)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// An engine socket on one end of a loopback pair, the other end raw.
struct TFloorSocket {
  bench::TLoopbackPair Pair;
  icq::TEventLoop Loop;
  icq::TEventSocket Socket{Loop};
  TFloorSocket() {
    Socket.Ready = true;
    Socket.Attach(dup(Pair.Client()));
  }
  ~TFloorSocket() { Socket.Close(); }
};

void BM_SocketFloorReceive(benchmark::State& state) {
  const bench::TBytes stream = ReceivedStream();
  TFloorSocket floor;
  icq::TFlapReassembler reassembler;
  int frames = 0;
  floor.Socket.OnDataReceived = [&](icq::TEventSocket*, const uint8_t* data, uint32_t len) {
    reassembler.Feed(data, len, [&](const icq::TFlapHeader&, const uint8_t*, size_t) {
      ++frames;
      return true;
    });
  };
  CompareWithRaw(
      state, [&] { return bench::RawReceive(stream); },
      [&] {
        frames = 0;
        std::thread pusher(
            [&] { bench::SendAll(floor.Pair.Server(), stream.data(), stream.size()); });
        const bool done =
            floor.Loop.RunUntil([&] { return frames == kMessages; }, std::chrono::seconds(60));
        pusher.join();
        return done;
      });
}
BENCHMARK(BM_SocketFloorReceive)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SocketFloorSend(benchmark::State& state) {
  const bench::TBytes stream = SentStream();
  TFloorSocket floor;
  CompareWithRaw(
      state, [&] { return bench::RawSend(stream); },
      [&] {
        std::atomic<size_t> got{0};
        std::thread reader([&] {
          std::vector<uint8_t> area(65536);
          while (got < stream.size()) {
            const ssize_t n = recv(floor.Pair.Server(), area.data(), area.size(), 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
          }
        });
        // Frame by frame as the engine queues them.
        for (size_t pos = 0; pos < stream.size();) {
          const size_t len =
              icq::kFlapHeaderSize + static_cast<size_t>(stream[pos + 4] << 8 | stream[pos + 5]);
          floor.Socket.SendData(stream.data() + pos, len);
          pos += len;
        }
        const bool done =
            floor.Loop.RunUntil([&] { return got >= stream.size(); }, std::chrono::seconds(60));
        reader.join();
        return done;
      });
}
BENCHMARK(BM_SocketFloorSend)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
