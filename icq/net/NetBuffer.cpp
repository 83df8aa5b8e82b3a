#include "icq/net/NetBuffer.h"

#include <algorithm>
#include <cstring>

namespace icq {

void TNetBuffer::AppendBlock(const void* Data, size_t Length) {
  auto bytes = static_cast<const uint8_t*>(Data);
  while (Length > 0) {
    size_t n = std::min(Length, kMaxBlock);
    Blocks.push_back({std::vector<uint8_t>(bytes, bytes + n), 0});
    bytes += n;
    Length -= n;
  }
}

size_t TNetBuffer::Peek(uint8_t* Dest) const {
  if (Blocks.empty()) return 0;
  const TBlock& head = Blocks.front();
  size_t n = head.Data.size() - head.Position;
  if (n > 0) std::memcpy(Dest, head.Data.data() + head.Position, n);
  return n;
}

bool TNetBuffer::Consume(size_t Count) {
  if (Blocks.empty()) return true;
  TBlock& head = Blocks.front();
  head.Position = std::min(head.Data.size(), head.Position + Count);
  return head.Position >= head.Data.size();
}

void TNetBuffer::DropHead() {
  if (!Blocks.empty()) Blocks.pop_front();
}

void TNetBuffer::Clear() { Blocks.clear(); }

size_t TNetBuffer::TotalSize() const {
  size_t total = 0;
  for (const TBlock& b : Blocks) total += b.Data.size();
  return total;
}

}  // namespace icq
