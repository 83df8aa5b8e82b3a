// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lockable queue of byte blocks: the outgoing queue of every socket.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace icq {

class TNetBuffer {
 public:
  static constexpr size_t kMaxBlock = 65535;

  // Lock and Unlock (or std::lock_guard) guard every other operation when
  // more than one thread uses the queue.
  void Lock() { FMutex.lock(); }
  void Unlock() { FMutex.unlock(); }
  void lock() { Lock(); }
  void unlock() { Unlock(); }

  // Queues a copy of Data as a block of its own; data longer than one block
  // is split over several so that nothing is lost.
  void AppendBlock(const void* Data, size_t Length);
  // Copies the unread bytes of the head block to Dest (room for kMaxBlock
  // bytes) and returns their count; 0 when the queue is empty.
  size_t Peek(uint8_t* Dest) const;
  // Marks Count bytes of the head block as taken; true when it is used up
  // (or there is no block).
  bool Consume(size_t Count);
  void DropHead();
  void Clear();
  // Bytes stored in all blocks, counting those already taken from the head.
  size_t TotalSize() const;
  bool Empty() const { return FBlocks.empty(); }

 private:
  struct TBlock {
    std::vector<uint8_t> Data;
    size_t Position = 0;
  };
  std::mutex FMutex;
  std::deque<TBlock> FBlocks;
};

}  // namespace icq
