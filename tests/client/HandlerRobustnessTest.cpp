// SPDX-License-Identifier: GPL-3.0-or-later
// Contact-list, presence and meta-service frames cut at every length and
// filled with random bytes: the client neither crashes, hangs nor reads
// outside its buffer (the ASan build checks the last), and stays online.

#include <random>

#include "tests/client/OnlineClient.h"

namespace clienttest {
namespace {

using oscartest::Bytes;
using oscartest::ByteWriter;
using oscartest::hexBytes;

// SNAC data (header included) of every frame these handlers read.
std::vector<Bytes> SampleSnacs() {
  const auto listSnac = [](icq::TSnacId id, const std::string& hex) {
    return oscartest::snac(id, hexBytes(hex), 0, 0x8000);
  };
  std::vector<Bytes> samples = {
      listSnac(
          snac::SRV_USERONLINE,
          "04 31 32 33 34 00 00 00 07 00 06 00 04 00 00 00 11 00 03 00 04 00 03 4b c0"
          " 00 04 00 02 00 05 00 0c 00 25 c0 a8 01 02 00 00 13 88 04 00 08 78 56 34 12"
          " 00 00 00 00 00 00 00 00 ff ff ff 42 00 03 00 01 00 00 00 00 00 00"
          " 00 0a 00 04 0a 00 00 07 00 0d 00 10 09 46 13 49 4c 7f 11 d1 82 22 44 45 53 54 00 00"
          " 00 1e 00 02 ab cd"),
      listSnac(snac::SRV_USEROFFLINE, "05 31 32 33 34 35 00 00"),
      listSnac(snac::SRV_REPLYROSTER,
               "00 06 00 01 00 02 00 07 00 00 03"
               " 00 04 31 31 31 31 00 01 00 0a 00 00 00 14"
               " 01 31 00 04 d0 a1 d0 b0 00 66 00 00 01 3a 00 04 2b 31 32 33"
               " 00 07 46 72 69 65 6e 64 73 00 01 00 00 00 01 00 00"
               " 00 04 33 33 33 33 00 00 00 0d 00 0e 00 06 01 31 00 08 41 42"),
      listSnac(snac::SRV_UPDATEACK, "00 06 00 01 00 02 00 07 00 0e"),
      listSnac(snac::SRV_AUTHORIZATION_REQUEST,
               "00 06 00 01 00 02 00 07 04 35 35 35 35 00 04 d0 9f d1 80 00 00"),
      listSnac(snac::SRV_AUTH_RESPONSE, "00 06 00 01 00 02 00 07 04 35 35 35 35 01 00 02 6f 6b"),
      listSnac(snac::SRV_ADDEDYOU, "00 06 00 01 00 02 00 07 04 36 36 36 36"),
  };
  // One payload for every meta subtype: counts, codes and texts in the
  // places the various replies expect them.
  ByteWriter payload;
  payload.u8(10).u8(2).le16(100);
  for (int i = 0; i < 12; ++i) payload.le16(4).text("abc").u8(0).le16(90).u8(1);
  for (const uint16_t subtype :
       {100, 120, 130, 160, 170, 180, 200, 210, 220, 230, 235, 240, 250, 260, 420, 430, 870}) {
    ByteWriter meta;
    meta.le16(subtype).bytes(payload.data());
    samples.push_back(oscartest::snac(snac::SRV_FROMICQSRV,
                                      oscartest::serverReplyData(123456, 2010, 3, meta.data())));
  }
  return samples;
}

TEST_F(OnlineClient, SurvivesCutAndRandomFrames) {
  const auto samples = SampleSnacs();
  std::vector<Bytes> frames;
  for (const auto& sample : samples)
    for (size_t length = 0; length < sample.size(); ++length)
      frames.emplace_back(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(length));

  std::mt19937 random(20240611);
  const auto byte = [&] { return static_cast<uint8_t>(random() & 0xFF); };
  for (int i = 0; i < 300; ++i) {
    Bytes frame = samples[random() % samples.size()];
    if (i % 2 == 0) {
      // Bytes changed anywhere after the SNAC header, length fields included.
      for (int flips = 1 + static_cast<int>(random() % 8); flips > 0; --flips)
        frame[10 + random() % (frame.size() - 10)] = byte();
    } else {
      // A random tail after the routing fields (SNAC header; meta header).
      const size_t keep = frame[1] == 0x15 ? 26 : 10;
      frame.resize(keep + random() % 400);
      for (size_t k = keep; k < frame.size(); ++k) frame[k] = byte();
    }
    frames.push_back(std::move(frame));
  }

  // Sent in batches, a few frames per write, as a server would.
  Bytes batch;
  for (const auto& data : frames) {
    const Bytes flap = oscartest::flap(2, ++Seq, data);
    batch.insert(batch.end(), flap.begin(), flap.end());
    if (batch.size() > 4000) {
      server.push(ServerRole::Messaging, batch);
      batch.clear();
    }
  }
  server.push(ServerRole::Messaging, batch);
  const auto events = Feed({});
  EXPECT_TRUE(h.Client.LoggedIn());
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnConnectionFailed"), 0);
}

}  // namespace
}  // namespace clienttest
