// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/PacketBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/HexBytes.h"
#include "icq/core/SnacIds.h"

namespace icq {
namespace {

using testhex::Bytes;
using testhex::Norm;
using testhex::Sent;

// One writer call, and the hex it must produce on an empty buffer.
struct TPutCase {
  const char* Name;
  std::function<void(TPacketBuffer&)> Put;
  const char* Expected;
};

TEST(PacketBufferPut, AppendsTheWireForms) {
  // 300 bytes, more than a one-byte length prefix can count, for the check after the table.
  const std::string Text300(300, 'x');
  const TPutCase Cases[] = {
      {"BE size 2", [](TPacketBuffer& P) { PutIntBE(P, 0x0304, 2); }, "03 04"},
      {"BE size 1 keeps low byte", [](TPacketBuffer& P) { PutIntBE(P, 0x0304, 1); }, "04"},
      {"BE size 4", [](TPacketBuffer& P) { PutIntBE(P, 0x0304, 4); }, "00 00 03 04"},
      {"LE size 2", [](TPacketBuffer& P) { PutIntLE(P, 0x0304, 2); }, "04 03"},
      {"LE size 4", [](TPacketBuffer& P) { PutIntLE(P, 0x01020304, 4); }, "04 03 02 01"},
      {"size 0", [](TPacketBuffer& P) { PutIntBE(P, 7, 0); }, ""},
      {"ZText empty", [](TPacketBuffer& P) { PutZText(P, ""); }, "00 00"},
      {"ZText ab", [](TPacketBuffer& P) { PutZText(P, "ab"); }, "03 00 61 62 00"},
      // The value counts the bytes that follow: length + 3.
      {"tagged ab", [](TPacketBuffer& P) { PutTaggedZText(P, "ab"); }, "05 00 03 00 61 62 00"},
      {"tagged empty", [](TPacketBuffer& P) { PutTaggedZText(P, ""); }, "00 00"},
      {"word-length empty", [](TPacketBuffer& P) { PutWordLenText(P, ""); }, "00 00"},
      {"word-length ab", [](TPacketBuffer& P) { PutWordLenText(P, "ab"); }, "00 02 61 62"},
      {"byte-length empty", [](TPacketBuffer& P) { PutByteLenText(P, ""); }, "00"},
      {"decimal max", [](TPacketBuffer& P) { PutDecimalText(P, 0xFFFFFFFF); },
       "0A 34 32 39 34 39 36 37 32 39 35"},
      {"decimal 0", [](TPacketBuffer& P) { PutDecimalText(P, 0); }, "01 30"},
      {"TLV int", [](TPacketBuffer& P) { PutTlvInt(P, 0x0006, 4, 0x00080001); },
       "00 06 00 04 00 08 00 01"},
      {"TLV int empty", [](TPacketBuffer& P) { PutTlvInt(P, 0x0006, 0, 0xFF); }, "00 06 00 00"},
      {"TLV text", [](TPacketBuffer& P) { PutTlvText(P, 0x000F, "en"); }, "00 0F 00 02 65 6E"},
      {"TLV bytes", [](TPacketBuffer& P) { PutTlvBytes(P, 0x0102, 2, "\xAA\xBB"); },
       "01 02 00 02 AA BB"},
      {"SNAC header",
       [](TPacketBuffer& P) {
         // Family and subtype are big-endian, then the flags word and the 4-byte request id:
         // 0x8000 gives "80 00", and 0x01020304 gives "01 02 03 04".
         PutSnacHeader(P, snac::CLI_SENDMSG.Family, snac::CLI_SENDMSG.SubType, 0x8000, 0x01020304);
       },
       "00 04 00 06 80 00 01 02 03 04"},
  };
  // Each case starts from a fresh buffer. Norm turns the expected text into canonical hex, so
  // spacing in the table doesn't matter and a bad digit throws.
  for (const TPutCase& C : Cases) {
    TPacketBuffer Pkt;
    C.Put(Pkt);
    EXPECT_EQ(Sent(Pkt), Norm(C.Expected)) << C.Name;
  }

  // A byte-length prefix keeps only the low byte of the length. 300 = 0x12C writes 0x2C = 44, yet
  // all 300 bytes follow, for 301 in all.
  TPacketBuffer Pkt;
  PutByteLenText(Pkt, Text300);
  ASSERT_EQ(Pkt.Len, 301);
  EXPECT_EQ(Pkt.Data[0], 44);  // 300 mod 256
  EXPECT_EQ(Pkt.Data[300], 'x');
}

TEST(PacketBufferPut, FlapHeaderNumbersAndFinishes) {
  TPacketBuffer Pkt;
  uint16_t Seq = 0xFFFF;
  PutIntBE(Pkt, 0xAB, 1);  // a stale byte: the header restarts the buffer
  // PutFlapHeader writes the current Seq and then increments it. 0xFFFF goes out as "FF FF" and
  // Seq wraps to 0.
  PutFlapHeader(Pkt, 2, Seq);
  EXPECT_EQ(Seq, 0);
  // FinishFlap writes into bytes 4 and 5 the count of bytes after the 6-byte header: none here,
  // and 2 in the second frame.
  FinishFlap(Pkt);
  EXPECT_EQ(Sent(Pkt), Norm("2A 02 FF FF 00 00"));

  // The wrapped counter numbers this frame 0 and leaves Seq at 1.
  PutFlapHeader(Pkt, 5, Seq);
  PutIntBE(Pkt, 0x0102, 2);
  FinishFlap(Pkt);
  EXPECT_EQ(Seq, 1);
  EXPECT_EQ(Sent(Pkt), Norm("2A 05 00 00 00 02 01 02"));
}

TEST(PacketBufferPut, LengthPlaceholdersCoverWhatFollows) {
  TPacketBuffer Pkt;
  // BeginTlv writes the type and returns where its length placeholder lies, while BeginLength
  // returns a bare placeholder's position. Each End call fills its placeholder with the count of
  // bytes written after it. The inner one gets 3 in little-endian, "03 00". The outer one gets 5:
  // the inner's 2 placeholder bytes plus "abc".
  uint16_t Outer = BeginTlv(Pkt, 0x0002);
  uint16_t Inner = BeginLength(Pkt);
  PutText(Pkt, "abc");
  EndLengthLE(Pkt, Inner);
  EndLengthBE(Pkt, Outer);
  EXPECT_EQ(Sent(Pkt), Norm("00 02 00 05 03 00 61 62 63"));
}

// Capacity is 8192 bytes. The 10-byte write at 8190 keeps only '0' and '1', later writes add
// nothing, and Len stays at 8192.
TEST(PacketBufferPut, CapacityCutsWritesAt8192) {
  TPacketBuffer Pkt;
  Pkt.Len = 8190;
  PutBytes(Pkt, "0123456789", 10);
  EXPECT_EQ(Pkt.Len, 8192);
  EXPECT_EQ(Pkt.Data[8190], '0');
  EXPECT_EQ(Pkt.Data[8191], '1');
  PutIntBE(Pkt, 0xFFFFFFFF, 4);
  PutText(Pkt, "x");
  EXPECT_EQ(Pkt.Len, 8192);

  // A cut integer keeps its low-order bytes, most significant of them first.
  Pkt.Len = 8190;
  // Big-endian 0x01020304 at 8190 keeps 03 04, the two low bytes in big-endian order.
  // Little-endian at 8191 keeps only 04, its first byte in that order.
  PutIntBE(Pkt, 0x01020304, 4);
  EXPECT_EQ(Pkt.Data[8190], 0x03);
  EXPECT_EQ(Pkt.Data[8191], 0x04);
  Pkt.Len = 8191;
  PutIntLE(Pkt, 0x01020304, 4);
  EXPECT_EQ(Pkt.Data[8191], 0x04);

  // A length placeholder that no longer fits is left alone.
  Pkt.Len = 8191;
  // With one byte left, BeginLength still moves Len only as far as the capacity, never past it.
  uint16_t Pos = BeginLength(Pkt);
  EndLengthBE(Pkt, Pos);
  EXPECT_EQ(Pkt.Len, 8192);
}

TEST(PacketBufferTake, ReadsWhatPutWrites) {
  TPacketBuffer Pkt;
  // Bars separate the fields. TakeZText reads "03 00 61 62 00", a little-endian count that
  // includes the terminating zero, and returns the text without it. The TLV reads hand back their
  // type through the reference.
  const std::string Wire = Bytes(
      "01 02 03 04 | 04 03 | 02 61 62 | 00 02 63 64 | 02 00 00 00 65 66 |"
      "03 00 61 62 00 | 00 01 00 02 68 69 | 00 06 00 02 12 34");
  LoadPacket(Pkt, Wire.data(), Wire.size());
  EXPECT_EQ(TakeIntBE(Pkt, 4), 0x01020304u);
  EXPECT_EQ(TakeIntLE(Pkt, 2), 0x0304u);
  EXPECT_EQ(TakeByteLenText(Pkt), "ab");
  EXPECT_EQ(TakeWordLenText(Pkt), "cd");
  EXPECT_EQ(TakeDwordLenTextLE(Pkt), "ef");
  EXPECT_EQ(TakeZText(Pkt), "ab");
  uint16_t Type = 0;
  EXPECT_EQ(TakeTlvText(Pkt, Type), "hi");
  EXPECT_EQ(Type, 1);
  EXPECT_EQ(TakeTlvInt(Pkt, Type), 0x1234u);
  EXPECT_EQ(Type, 6);
  // 36 bytes in all, with each field consumed exactly.
  EXPECT_EQ(Pkt.Len, Wire.size());
  // Past the received data the buffer reads as zeros.
  EXPECT_EQ(TakeIntBE(Pkt, 4), 0u);
  EXPECT_EQ(TakeText(Pkt, 2), std::string(2, '\0'));
}

TEST(PacketBufferTake, EmptyZTextSkipsThreeBytes) {
  TPacketBuffer Pkt;
  // An empty ZText is a zero count, yet the reader skips a third byte as if a terminator followed.
  // The 0x41 is consumed and Len ends at 3.
  const std::string Wire = Bytes("00 00 41 03 00");
  LoadPacket(Pkt, Wire.data(), Wire.size());
  EXPECT_EQ(TakeZText(Pkt), "");
  EXPECT_EQ(Pkt.Len, 3);
}

TEST(PacketBufferTake, SnacHeader) {
  TPacketBuffer Pkt;
  // Ten bytes: family 4 and subtype 7 big-endian, flags 0 and request id 0x00010203.
  const std::string Wire = Bytes("00 04 00 07 00 00 00 01 02 03");
  LoadPacket(Pkt, Wire.data(), Wire.size());
  TSnacHeader H;
  TakeSnacHeader(Pkt, H);
  EXPECT_EQ((TSnacId{H.Family, H.SubType}), snac::SRV_RECVMSG);
  EXPECT_EQ(H.Flags, 0);
  EXPECT_EQ(H.RequestId, 0x00010203u);
  EXPECT_EQ(Pkt.Len, 10);
}

TEST(PacketBufferTake, ReadGuardStopsPast8100) {
  TPacketBuffer Pkt;
  const std::string Full(kPacketCapacity, '\0');
  LoadPacket(Pkt, Full.data(), Full.size());
  // Marks bytes 8095 to 8109 with their offset minus 8000, so Data[8100] = 100 and Data[8101] =
  // 101 show which bytes a read reached.
  for (int I = 8095; I < 8110; ++I) Pkt.Data[I] = static_cast<uint8_t>(I - 8000);

  // Integer reads that start past 8100 are refused: they return 0 and leave Len unmoved. TakeText
  // still takes one byte (101) and then stops, since Len now exceeds 8100.
  Pkt.Len = 8101;
  EXPECT_EQ(TakeIntBE(Pkt, 2), 0u);
  EXPECT_EQ(TakeIntLE(Pkt, 2), 0u);
  EXPECT_EQ(Pkt.Len, 8101);
  EXPECT_EQ(TakeText(Pkt, 5), std::string(1, static_cast<char>(101)));
  EXPECT_EQ(Pkt.Len, 8102);

  Pkt.Len = 8100;  // still allowed: reads on from the guard
  // Reads Data[8100] and Data[8101]: (100 << 8) | 101.
  EXPECT_EQ(TakeIntBE(Pkt, 2), (100u << 8) | 101u);
  // From 8099 it reads 99 and 100. Len then passes 8100, and the remaining eight of the ten bytes
  // are dropped.
  Pkt.Len = 8099;
  EXPECT_EQ(TakeText(Pkt, 10), Bytes("63 64"));  // stops once past 8100
  EXPECT_EQ(Pkt.Len, 8101);
  // Size 0 and a negative count read nothing and leave Len at 0.
  Pkt.Len = 0;
  EXPECT_EQ(TakeIntBE(Pkt, 0), 0u);
  EXPECT_EQ(TakeText(Pkt, -3), "");
  EXPECT_EQ(Pkt.Len, 0);
}

TEST(PacketBufferTake, OversizedTlvIntStaysInsideTheRecord) {
  TPacketBuffer Pkt;
  const std::string Full(kPacketCapacity, '\0');
  LoadPacket(Pkt, Full.data(), Full.size());
  // The 4-byte TLV header sits at 8096 to 8099, bringing Len to 8100 just as the 255-byte value
  // begins.
  Pkt.Len = 8096;
  const std::string Tlv = Bytes("00 01 00 FF");  // 255-byte integer
  std::copy(Tlv.begin(), Tlv.end(), Pkt.Data + 8096);
  // This byte lies inside the value's span, yet the value still reads as 0.
  Pkt.Data[8191] = 0x77;
  uint16_t Type = 0;
  // The value's last bytes lie past the record and read as zeros.
  EXPECT_EQ(TakeTlvInt(Pkt, Type), 0u);
  EXPECT_EQ(Type, 1);
  // Len still advances by the full 255 bytes, to 8355, past the capacity.
  EXPECT_EQ(Pkt.Len, 8100 + 255);
  // Nothing more is read from beyond the record.
  EXPECT_EQ(TakeIntBE(Pkt, 4), 0u);
  EXPECT_EQ(TakeText(Pkt, 4), "");
  EXPECT_EQ(TakeZText(Pkt), "");
}

TEST(PacketBufferLoad, StaleBytesReadAsZerosAndLoadCutsAtCapacity) {
  TPacketBuffer Pkt;
  // The 0xEE fill makes any read of bytes that were not loaded visible.
  for (auto& B : Pkt.Data) B = 0xEE;  // stale contents
  LoadPacket(Pkt, "\x01\x02", 2);
  EXPECT_EQ(Pkt.Len, 0);
  EXPECT_EQ(Pkt.Loaded, 2);
  // Only 2 bytes are loaded, so the rest read as zero, not 0xEE: 01 02 00 00 gives 0x01020000.
  EXPECT_EQ(TakeIntBE(Pkt, 4), 0x01020000u);
  EXPECT_EQ(TakeIntLE(Pkt, 2), 0u);
  EXPECT_EQ(TakeText(Pkt, 3), std::string(3, '\0'));
  Pkt.Len = 1;
  EXPECT_EQ(TakeText(Pkt, 3), std::string("\x02\0\0", 3));
  // At kReadGuard, far past the two loaded bytes, the read yields 0 and the flag is set.
  Pkt.Len = kReadGuard;
  EXPECT_EQ(TakeIntBE(Pkt, 1), 0u);
  EXPECT_TRUE(Pkt.Overrun);

  std::string Big(kPacketCapacity + 100, '\x5A');
  // A load longer than the capacity copies only kPacketCapacity bytes, records that count in
  // Loaded and sets Overrun.
  LoadPacket(Pkt, Big.data(), Big.size());
  EXPECT_EQ(Pkt.Loaded, kPacketCapacity);
  EXPECT_TRUE(Pkt.Overrun);
  EXPECT_EQ(Pkt.Data[kPacketCapacity - 1], 0x5A);
}

struct TOverrunCase {
  const char* Name;
  std::function<void(TPacketBuffer&)> Run;
  bool Overrun;
};

// Starts each case on a loaded "00 02 61 62" (a word-length text "ab").
TEST(PacketBufferOverrun, CutWritesAndShortReadsSetTheFlag) {
  // A capacity's worth of 0x01 bytes for the cases that reload a full buffer. It is captured by
  // reference and outlives the table.
  const std::string Full(kPacketCapacity, '\x01');
  const TOverrunCase Cases[] = {
      {"reads within the data", [](TPacketBuffer& P) { TakeWordLenText(P); }, false},
      {"int past the data",
       [](TPacketBuffer& P) {
         TakeWordLenText(P);
         TakeIntBE(P, 1);
       },
       true},
      {"int across the end",
       [](TPacketBuffer& P) {
         // Reads "00 02", then "61 62" plus two bytes past the end.
         TakeIntLE(P, 2);
         TakeIntBE(P, 4);
       },
       true},
      {"text longer than the data", [](TPacketBuffer& P) { TakeText(P, 5); }, true},
      {"size 0 and count 0 read nothing",
       [](TPacketBuffer& P) {
         // At Len 4, the end of the data, a size-0 integer and a count-0 text touch nothing.
         P.Len = 4;
         TakeIntBE(P, 0);
         TakeText(P, 0);
       },
       false},
      {"length claims more than sent",
       [](TPacketBuffer& P) {
         // Skipping the first byte makes the length word 02 61 = 609, far beyond the three bytes
         // left.
         TakeIntBE(P, 1);
         TakeWordLenText(P);
       },
       true},
      // An empty ZText is two bytes on the wire; its skipped terminator is no read.
      {"empty ZText at the end",
       [](TPacketBuffer& P) {
         LoadPacket(P, "\0\0", 2);
         TakeZText(P);
       },
       false},
      {"read guard refuses",
       [&Full](TPacketBuffer& P) {
         LoadPacket(P, Full.data(), Full.size());
         // All 8192 bytes are loaded, so only the guard at 8100 can refuse this read.
         P.Len = 8101;
         TakeIntBE(P, 1);
       },
       true},
      {"text stopped by the guard",
       [&Full](TPacketBuffer& P) {
         LoadPacket(P, Full.data(), Full.size());
         P.Len = 8099;
         TakeText(P, 5);
       },
       true},
      {"load cut at the capacity",
       [&Full](TPacketBuffer& P) {
         std::string Big = Full + "x";
         LoadPacket(P, Big.data(), Big.size());
       },
       true},
      {"write filling the buffer exactly",
       [](TPacketBuffer& P) {
         ResetPacket(P);
         // 8190 + 2 ends exactly at 8192, so nothing is cut.
         P.Len = 8190;
         PutIntBE(P, 1, 2);
       },
       false},
      {"write cut at the capacity",
       [](TPacketBuffer& P) {
         ResetPacket(P);
         P.Len = 8190;
         PutBytes(P, "0123", 4);
       },
       true},
      {"integer cut at the capacity",
       [](TPacketBuffer& P) {
         ResetPacket(P);
         P.Len = 8191;
         PutIntLE(P, 1, 2);
       },
       true},
      {"write into a full buffer",
       [](TPacketBuffer& P) {
         ResetPacket(P);
         P.Len = 8192;
         PutText(P, "x");
       },
       true},
      {"empty write into a full buffer",
       [](TPacketBuffer& P) {
         ResetPacket(P);
         P.Len = 8192;
         PutBytes(P, "", 0);
       },
       false},
      // Sticky: later reads that fit do not clear it, a restart does.
      {"sticky after a short read",
       [](TPacketBuffer& P) {
         // Nine bytes from a 4-byte load set the flag. The later 2-byte read at offset 0 fits, yet
         // the flag stays set.
         TakeText(P, 9);
         P.Len = 0;
         TakeIntBE(P, 2);
       },
       true},
      {"cleared by ResetPacket",
       [](TPacketBuffer& P) {
         TakeText(P, 9);
         ResetPacket(P);
       },
       false},
      {"cleared by PutFlapHeader",
       [](TPacketBuffer& P) {
         uint16_t Seq = 0;
         TakeText(P, 9);
         PutFlapHeader(P, 2, Seq);
       },
       false},
      {"cleared by LoadPacket",
       [](TPacketBuffer& P) {
         TakeText(P, 9);
         LoadPacket(P, "\x07", 1);
       },
       false},
      // A restarted buffer is for building: the loaded length no longer limits it.
      {"reset buffer is not short",
       [](TPacketBuffer& P) {
         ResetPacket(P);
         P.Len = 100;
         TakeIntBE(P, 4);
       },
       false},
  };
  // Each case gets its own buffer loaded with the same 4 bytes, which is checked clean before the
  // case runs.
  const std::string Wire = Bytes("00 02 61 62");
  for (const TOverrunCase& C : Cases) {
    TPacketBuffer Pkt;
    LoadPacket(Pkt, Wire.data(), Wire.size());
    ASSERT_FALSE(Pkt.Overrun);
    C.Run(Pkt);
    EXPECT_EQ(Pkt.Overrun, C.Overrun) << C.Name;
  }
}

TEST(PacketBufferOverrun, ReadValuesStayAsWithoutTheFlag) {
  TPacketBuffer Pkt;
  // The length byte says 5 but only "a" follows. The read still returns 5 bytes, with the missing
  // four as zeros, and Loaded stays at 2.
  LoadPacket(Pkt, "\x05\x61", 2);
  EXPECT_EQ(TakeByteLenText(Pkt), std::string("a\0\0\0\0", 5));
  EXPECT_TRUE(Pkt.Overrun);
  EXPECT_EQ(Pkt.Loaded, 2);
}

TEST(PacketBufferSwap, ReversesByteOrder) {
  // static_assert checks at compile time, so SwapWord and SwapDword must be constexpr, and a wrong
  // result fails the build.
  static_assert(SwapWord(0x1234) == 0x3412);
  static_assert(SwapDword(0x12345678) == 0x78563412);
}

// A view reads the bytes where they lie, by the rules of a loaded buffer, and
// never past them (an exact-size vector, so that ASan sees any stray read).
TEST(PacketView, ReadsInPlaceAsALoadedBufferDoes) {
  // First "abc" with a 2-byte big-endian count. Then a little-endian count of 5 with only "01 02"
  // after it, so three zero bytes are supplied and the final integer reads as 0.
  const std::string Wire = Bytes("00 03 61 62 63 | 05 00 00 00 | 01 02");
  const std::vector<uint8_t> Exact(Wire.begin(), Wire.end());
  TPacketBuffer Pkt;
  LoadPacket(Pkt, Wire.data(), Wire.size());
  TPacketView View = ViewPacket(Exact.data(), Exact.size());
  // A generic lambda, so the same reads run on the view and on the buffer. Matching Expected in
  // both runs shows they follow the same rules.
  const auto Read = [](auto& P) {
    std::vector<std::string> Out;
    Out.push_back(TakeWordLenText(P));
    Out.push_back(TakeDwordLenTextLE(P));  // runs 3 bytes past the data
    Out.push_back(std::to_string(TakeIntBE(P, 2)));
    Out.push_back(P.Overrun ? "overrun" : "");
    return Out;
  };
  const std::vector<std::string> Expected = {"abc", std::string("\x01\x02\0\0\0", 5), "0",
                                             "overrun"};
  EXPECT_EQ(Read(View), Expected);
  EXPECT_EQ(Read(Pkt), Expected);

  View = ViewPacket(Exact.data(), Exact.size());
  // Len 9 leaves two bytes. TakeBytes returns just those, unlike TakeDwordLenTextLE above, which
  // padded with zeros.
  View.Len = 9;
  EXPECT_EQ(TakeBytes(View, 5), "\x01\x02");  // only what is there
  EXPECT_TRUE(View.Overrun);

  const std::vector<uint8_t> Big(kPacketCapacity + 100, 0x5A);
  // A view over more than the capacity caps Loaded at kPacketCapacity and sets Overrun, as
  // LoadPacket does.
  View = ViewPacket(Big.data(), Big.size());
  EXPECT_EQ(View.Loaded, kPacketCapacity);
  EXPECT_TRUE(View.Overrun);
}

}  // namespace
}  // namespace icq
