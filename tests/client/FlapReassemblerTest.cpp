// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a byte stream into FLAP frames, whatever the read boundaries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icq/transport/FlapReassembler.h"
#include "tests/support/TestBytes.h"

namespace {

using icq::TFlapReassembler;
using oscartest::Bytes;
using oscartest::hexBytes;
using oscartest::toHex;

// Frames holds each frame in the order the callback delivered it, and Result holds the result of
// the last Feed call made, which is the one that ended the loop.
struct TFeedResult {
  std::vector<std::string> Frames;  // each: "channel seq len | hex"
  TFlapReassembler::TResult Result = TFlapReassembler::TResult::Ok;
};

// Feeds Stream in reads of the given sizes (the rest in one last read).
TFeedResult Feed(const Bytes& stream, std::vector<size_t> reads) {
  // A fresh reassembler per call, so no partial frame is carried over from another split.
  TFlapReassembler reassembler;
  TFeedResult out;
  size_t pos = 0;
  // The appended size is the whole stream, so one last read always takes what the listed reads
  // left. For the 22-byte stream below with reads {5}, that gives a read of 5 and then one of 17.
  reads.push_back(stream.size());
  for (size_t size : reads) {
    // Clipping to what is left keeps listed reads that add up to more than the stream inside the
    // buffer.
    size = std::min(size, stream.size() - pos);
    out.Result = reassembler.Feed(
        stream.data() + pos, size,
        [&](const icq::TFlapHeader& h, const uint8_t* frame, size_t len) {
          // The header fields print in decimal, and the frame bytes include the six-byte header:
          // "2a 02 01 02 00 03" gives channel 2, seq 0x0102 = 258, len 3.
          out.Frames.push_back(std::to_string(h.Channel) + " " + std::to_string(h.Seq) + " " +
                               std::to_string(h.Len) + " | " + toHex(Bytes(frame, frame + len)));
          return true;
        });
    pos += size;
    // Stops at the first result other than Ok, or once every byte has been fed, so later reads
    // never see a reassembler that has already failed.
    if (out.Result != TFlapReassembler::TResult::Ok || pos == stream.size()) break;
  }
  return out;
}

// The second frame has the largest sequence number (ff ff = 65535) and no data at all, so empty
// frames and high seqs must pass too.
TEST(FlapReassembler, FramesComeOutWholeWhateverTheReads) {
  const Bytes stream =
      hexBytes("2a 02 01 02 00 03 aa bb cc  2a 05 ff ff 00 00  2a 01 00 07 00 01 dd");
  const std::vector<std::string> expected = {
      "2 258 3 | 2a 02 01 02 00 03 aa bb cc",
      "5 65535 0 | 2a 05 ff ff 00 00",
      "1 7 1 | 2a 01 00 07 00 01 dd",
  };
  // One read, single bytes, a cut inside the first header, a cut right after it, cuts exactly on
  // frame boundaries (9, 6), and a cut one byte into the second frame.
  const std::vector<std::vector<size_t>> splits = {
      {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {5}, {6}, {9, 6}, {10}};
  for (const auto& split : splits) {
    const auto out = Feed(stream, split);
    EXPECT_EQ(out.Result, TFlapReassembler::TResult::Ok);
    EXPECT_EQ(out.Frames, expected) << "reads " << testing::PrintToString(split);
  }
}

TEST(FlapReassembler, AcceptsTheLargestFrameAndRefusesOneByteMore) {
  // Length 0x2000 = 8192; the data is filled with 0x55 so the 8198 bytes span reads of 100, 4000
  // and 4098.
  Bytes largest = hexBytes("2a 02 00 01 20 00");
  largest.resize(6 + 8192, 0x55);
  const auto ok = Feed(largest, {100, 4000});
  ASSERT_EQ(ok.Frames.size(), 1u);
  EXPECT_EQ(ok.Result, TFlapReassembler::TResult::Ok);

  // Length 0x2001 = 8193 is refused from the header alone. The well-formed frame after it in the
  // same read is never delivered.
  Bytes overlong = hexBytes("2a 02 00 01 20 01  2a 05 00 02 00 00");
  const auto refused = Feed(overlong, {});
  EXPECT_EQ(refused.Result, TFlapReassembler::TResult::TooLong);
  EXPECT_TRUE(refused.Frames.empty()) << "the rest of the read is dropped";
}

// The read of 8 ends two bytes into the frame whose marker is 2b. Only the frame before it comes
// out, and the frame after it never does.
TEST(FlapReassembler, JudgesTheMarkerOnceTheFrameIsComplete) {
  const auto out =
      Feed(hexBytes("2a 05 00 01 00 00  2b 02 00 02 00 02 aa bb  2a 05 00 03 00 00"), {8});
  EXPECT_EQ(out.Frames, std::vector<std::string>{"5 1 0 | 2a 05 00 01 00 00"});
  EXPECT_EQ(out.Result, TFlapReassembler::TResult::Malformed);
}

TEST(FlapReassembler, StopsWhenTheOwnerSaysSo) {
  TFlapReassembler reassembler;
  const Bytes stream = hexBytes("2a 05 00 01 00 00  2a 05 00 02 00 00");
  int frames = 0;
  const auto result = reassembler.Feed(stream.data(), stream.size(),
                                       [&](const icq::TFlapHeader&, const uint8_t*, size_t) {
                                         ++frames;
                                         // Returning false on the first frame makes Feed return
                                         // Stopped without handing over the second frame.
                                         return false;
                                       });
  EXPECT_EQ(result, TFlapReassembler::TResult::Stopped);
  EXPECT_EQ(frames, 1);
}

}  // namespace
