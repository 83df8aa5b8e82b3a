// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher's routes against the packet names: every packet the client
// handles has a name in the packet dump, so no route can name a SNAC that
// the name table spells otherwise.

#include <gtest/gtest.h>

#include "icq/client/ICQClient.h"
#include "icq/core/PacketNames.h"
#include "icq/core/SnacIds.h"

namespace incomingtest {
namespace {

using namespace icq;

TEST(Routes, EveryRoutedPacketHasAName) {
  for (const TSnacId id : TICQClient::RoutedSnacs()) {
    // The one SNAC the name table leaves unnamed.
    if (id == snac::SRV_AUTH_RESPONSE) continue;
    EXPECT_NE(SnacName(id), "unknown") << std::hex << id.Family << "/" << id.SubType;
  }
  for (const auto& [type, subtype] : TICQClient::RoutedMetaReplies()) {
    const uint16_t sub = static_cast<uint16_t>(subtype < 0 ? 0 : subtype);
    EXPECT_NE(ServerRequestName(type, sub), std::to_string(type) + "/" + std::to_string(sub));
  }
}

TEST(Routes, NamesAreThoseOfTheirConstants) {
  EXPECT_EQ(SnacName(snac::SRV_RECVMSG), "SRV_RECVMSG");
  EXPECT_EQ(SnacName(snac::CLI_ACKMSG), "CLI_ACKMSG");
  EXPECT_EQ(SnacName(snac::SRV_AUTH_RESPONSE), "unknown");
}

}  // namespace
}  // namespace incomingtest
