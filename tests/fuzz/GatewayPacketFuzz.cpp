// SPDX-License-Identifier: GPL-3.0-or-later
// A gateway response body: every packet walked lies inside the body.

#include <cstdlib>

#include "icq/transport/GatewayPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  icq::ForEachGatewayPacket(Data, Size, [Data, Size](const icq::TGatewayPacket& Packet) {
    if (Packet.BodyLen < icq::kGatewayHeaderSize - 2 || Packet.Body < Data ||
        Packet.Body + Packet.BodyLen > Data + Size)
      std::abort();
    const icq::TGatewayHello Hello = icq::ParseGatewayHello(Packet);
    if (Hello.Host.size() > Packet.BodyLen) std::abort();
    return true;
  });
  return 0;
}
