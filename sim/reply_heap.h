#pragma once
// Replies of one kind waiting for their send time, the earliest due first
// and equal times in the order of queueing. Each reply sits in a slot of
// fixed size in one flat store, with its destination as four address bytes
// and a port: nothing is allocated per reply, and slots are reused as
// replies go, so the store grows to the most replies held at once and no
// further. Used on the simulator's thread only.
#include <cstdint>
#include <functional>
#include <queue>
#include <span>
#include <vector>

#include "core/socket_layer.h"

namespace tavrik::sim {

class ReplyHeap {
 public:
  // slotBytes: the longest reply it takes; capacity: the most it holds.
  ReplyHeap(std::size_t slotBytes, std::size_t capacity);

  // Queues a copy of bytes. False (nothing queued) when bytes is longer
  // than a slot, to is not an IPv4 address or the heap is full.
  bool push(std::int64_t dueMs, std::uint64_t order, const Endpoint& to, std::span<const std::uint8_t> bytes);

  bool empty() const { return due_.empty(); }
  std::size_t size() const { return due_.size(); }
  // Due time of the earliest reply; the heap must not be empty.
  std::int64_t nextDue() const { return due_.top().dueMs; }

  // Hands the earliest reply to send and removes it; the heap must not be empty.
  void pop(const std::function<void(const Endpoint&, std::span<const std::uint8_t>)>& send);
  // Removes the earliest reply unsent.
  void drop();

 private:
  struct Due {
    std::int64_t dueMs;
    std::uint64_t order;
    std::uint32_t slot;
    bool operator>(const Due& o) const { return dueMs != o.dueMs ? dueMs > o.dueMs : order > o.order; }
  };
  // A slot: address (4), port (2), length (2), then the reply.
  static constexpr std::size_t kSlotHeader = 8;

  std::uint8_t* slot(std::uint32_t index) { return store_.data() + index * stride_; }
  std::uint32_t takeSlot();

  std::size_t stride_;
  std::size_t capacity_;
  std::vector<std::uint8_t> store_;
  std::vector<std::uint32_t> free_;
  std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due_;
};

}  // namespace tavrik::sim
