// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of text conversion on the message path: a channel-1 message built
// from UTF-8 (code page when it fits, else UCS-2) and a received fragment
// turned into UTF-8 by its character set.

#include <benchmark/benchmark.h>

#include <string>

#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/MessagePackets.h"

namespace {

const std::string kRussian = "Привет! Как дела? Увидимся сегодня в семь у метро, не опаздывай.";
const std::string kAzerbaijani = "Salam, dünya! Şəki, ağ gözəl, ılıq çay — görüşərik saat yeddidə.";

void Send(benchmark::State& State, const std::string& Utf8) {
  icq::TPacketBuffer Pkt;
  uint16_t Seq = 0;
  for (auto _ : State) {
    icq::BuildCliSendMsgText(Pkt, Seq, 0, 0x123456, 123456789, Utf8);
    benchmark::DoNotOptimize(Pkt.Len);
  }
}
void BM_SendMessage_CodePageText(benchmark::State& State) { Send(State, kRussian); }
void BM_SendMessage_UnicodeText(benchmark::State& State) { Send(State, kAzerbaijani); }
BENCHMARK(BM_SendMessage_CodePageText);
BENCHMARK(BM_SendMessage_UnicodeText);

void Receive(benchmark::State& State, const icq::TCharSetText& Wire) {
  for (auto _ : State) benchmark::DoNotOptimize(icq::CharSetTextToUtf8(Wire.CharSet, Wire.Bytes));
}
void BM_ReceiveText_CharSet0(benchmark::State& State) {
  Receive(State, icq::Utf8ToCharSetText(kRussian));
}
void BM_ReceiveText_CharSet2(benchmark::State& State) {
  Receive(State, icq::Utf8ToCharSetText(kAzerbaijani));
}
BENCHMARK(BM_ReceiveText_CharSet0);
BENCHMARK(BM_ReceiveText_CharSet2);

}  // namespace

BENCHMARK_MAIN();
