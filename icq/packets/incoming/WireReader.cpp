#include "icq/packets/incoming/WireReader.h"

#include <algorithm>
#include <cstring>

namespace icq {

TWireReader::TWireReader(const uint8_t* Bytes, size_t Count)
    : FPkt(ViewPacket(Bytes, Count)), FEnd(FPkt.Loaded) {}

std::string TWireReader::ZText() {
  const int Length = static_cast<int>(IntLE(2));
  if (Length == 0 && FPkt.Len >= FEnd) return {};
  std::string Text = TakeText(FPkt, Length - 1);
  Skip(1);  // the terminator
  return Text;
}

TSnacHeader TWireReader::SnacHeader() {
  TSnacHeader Header;
  TakeSnacHeader(FPkt, Header);
  return Header;
}

void TWireReader::Peek(uint8_t* Out, size_t Count) const {
  const size_t From = std::min<size_t>(FPkt.Len, FEnd);
  const size_t N = std::min(Count, FEnd - From);
  std::memcpy(Out, FPkt.Data + From, N);
  std::memset(Out + N, 0, Count - N);
}

}  // namespace icq
