// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/NetBuffer.h"

#include <algorithm>
#include <cstring>

namespace icq {

void TNetBuffer::AppendBlock(const void* Data, size_t Length) {
  auto bytes = static_cast<const uint8_t*>(Data);
  while (Length > 0) {
    // Blocks are capped at kMaxBlock, so Peek's kMaxBlock-byte destination always fits a head
    // block; 150000 bytes become blocks of 65535, 65535 and 18930.
    size_t n = std::min(Length, kMaxBlock);
    FBlocks.push_back({std::vector<uint8_t>(bytes, bytes + n), 0});
    bytes += n;
    Length -= n;
  }
}

size_t TNetBuffer::Peek(uint8_t* Dest) const {
  if (FBlocks.empty()) return 0;
  const TBlock& head = FBlocks.front();
  // Only the unread rest of the head block is copied; the caller drops that block and peeks again
  // to get the next one.
  size_t n = head.Data.size() - head.Position;
  if (n > 0) std::memcpy(Dest, head.Data.data() + head.Position, n);
  return n;
}

bool TNetBuffer::Consume(size_t Count) {
  if (FBlocks.empty()) return true;
  TBlock& head = FBlocks.front();
  // Clamped to the block's size, so consuming more than remains just uses the block up; the block
  // stays queued until DropHead.
  head.Position = std::min(head.Data.size(), head.Position + Count);
  return head.Position >= head.Data.size();
}

void TNetBuffer::DropHead() {
  if (!FBlocks.empty()) FBlocks.pop_front();
}

void TNetBuffer::Clear() { FBlocks.clear(); }

size_t TNetBuffer::TotalSize() const {
  size_t total = 0;
  for (const TBlock& b : FBlocks) total += b.Data.size();
  return total;
}

}  // namespace icq
