// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the hot encoding paths: building messages, the packet dump and RTF
// conversion of received messages.

#include <benchmark/benchmark.h>

#include <string>

#include "icq/core/PacketBuffer.h"
#include "icq/core/PacketNames.h"
#include "icq/core/Rtf.h"
#include "icq/packets/MessagePackets.h"

namespace {

// The buffer and sequence number live outside the loop, so each iteration reuses them.
// DoNotOptimize on the length keeps the build from being dropped as unused.
void BM_BuildChannel1Message(benchmark::State& State) {
  const std::string Text = "Salam! How are you doing today? See you at 7.";
  icq::TPacketBuffer Pkt;
  uint16_t Seq = 0;
  for (auto _ : State) {
    icq::BuildCliSendMsgText(Pkt, Seq, 0, 0x123456, 123456789, Text);
    benchmark::DoNotOptimize(Pkt.Len);
  }
}
BENCHMARK(BM_BuildChannel1Message);

void BM_BuildAdvancedMessage(benchmark::State& State) {
  icq::TAdvancedMessage Msg;
  Msg.OwnStatus = 0x00000001;
  Msg.InnerSeq = 0xFFFE;
  Msg.Uin = 123456789;
  Msg.MsgId = 0x1234;
  Msg.MsgType = 0x01;
  Msg.Text = "Salam! How are you doing today? See you at 7.";
  Msg.RichText = true;
  icq::TPacketBuffer Pkt;
  uint16_t Seq = 0;
  for (auto _ : State) {
    // TickCount changes each time, so every iteration builds a different message rather than an
    // identical one.
    Msg.TickCount++;
    icq::BuildCliSendMsgAdvanced(Pkt, Seq, Msg);
    benchmark::DoNotOptimize(Pkt.Len);
  }
}
BENCHMARK(BM_BuildAdvancedMessage);

void BM_HexDump1KiB(benchmark::State& State) {
  uint8_t TBytes[1024];
  // The index times 7, cut to a byte, gives varied bytes: index 37 gives 259, which is stored as
  // 3.
  for (int I = 0; I < 1024; ++I) TBytes[I] = static_cast<uint8_t>(I * 7);
  for (auto _ : State) benchmark::DoNotOptimize(icq::HexDump(TBytes, sizeof TBytes));
  // The byte count lets the report show throughput.
  State.SetBytesProcessed(State.iterations() * sizeof TBytes);
}
BENCHMARK(BM_HexDump1KiB);

// Builds an RTF header, repeats a body line until the text is within 40 bytes of Size, then closes
// the document. For 2048 the loop stops at the first length of 2008 or more, and the tail then
// makes the result a little larger.
std::string RtfDocument(size_t Size) {
  std::string Doc =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 Tahoma;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20 ";
  while (Doc.size() < Size - 40)
    Doc += "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\u1084?\\u1080?\\u1088? plain words here\\par\r\n";
  Doc += "\\cf0\\f1 end\\par\r\n}";
  return Doc;
}

void BM_RtfToText2KiB(benchmark::State& State) {
  const std::string Doc = RtfDocument(2048);
  for (auto _ : State) benchmark::DoNotOptimize(icq::RtfToText(Doc));
  // Throughput uses the document's real length rather than the nominal 2048.
  State.SetBytesProcessed(State.iterations() * Doc.size());
}
BENCHMARK(BM_RtfToText2KiB);

}  // namespace

BENCHMARK_MAIN();
