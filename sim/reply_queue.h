#pragma once
// Replies waiting for their send time. Keyed replies go before search
// answers that are due as well (a keyed request was sent to one device and
// waits for it; a searcher collects for seconds); within each kind the
// earliest due goes first and equal times keep the order of queueing.
// Bounded, so that a flood of searches cannot make it grow without end, and
// held in fixed slots (reply_heap.h). Used on the simulator's thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/socket_layer.h"
#include "sim/reply_heap.h"
#include "sim/responder.h"

namespace tavrik::sim {

class ReplyQueue {
 public:
  // Room for one search answer of the largest generated fleet, and then some.
  static constexpr std::size_t kDefaultCapacity = 65536;
  // A search answer: the header, the record and a wrong-length fault's byte.
  static constexpr std::size_t kSearchAnswerBytes = 97;

  using Send = std::function<void(const Endpoint&, std::span<const std::uint8_t>)>;

  explicit ReplyQueue(std::size_t capacity = kDefaultCapacity);

  // Queues a copy of bytes for to. When the queue is full the oldest search
  // answer makes room (a searcher asks again every second), or with none
  // queued the oldest keyed reply. A reply longer than its kind's slot
  // (kMaxReplySize, kSearchAnswerBytes) or to an address that is not IPv4
  // is not queued.
  void push(std::int64_t dueMs, const Endpoint& to, std::span<const std::uint8_t> bytes, bool searchAnswer);

  // Time of the earliest reply, or nullopt when empty.
  std::optional<std::int64_t> nextDue() const;

  // Hands up to max replies due at or before nowMs to send, keyed replies
  // first, each kind in due order, and removes them; returns how many.
  std::size_t sendDue(std::int64_t nowMs, std::size_t max, const Send& send);

  std::size_t size() const { return keyed_.size() + search_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Replies dropped so far to keep within the capacity.
  std::size_t dropped() const { return dropped_; }

 private:
  static std::size_t sendFrom(ReplyHeap& heap, std::int64_t nowMs, std::size_t max, const Send& send);

  std::size_t capacity_;
  ReplyHeap keyed_;
  ReplyHeap search_;
  std::uint64_t order_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace tavrik::sim
