#pragma once
// Replies waiting for their send time. Keyed replies go before search
// answers that are due as well (a keyed request was sent to one device and
// waits for it; a searcher collects for seconds); within each kind the
// earliest due goes first and equal times keep the order of queueing.
// Bounded, so that a flood of searches cannot make it grow without end.
// Used on the simulator's thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/socket_layer.h"

namespace tavrik::sim {

struct PendingReply {
  std::int64_t dueMs = 0;
  Endpoint to;
  std::vector<std::uint8_t> bytes;
  bool searchAnswer = false;  // dropped before keyed replies when the queue is full
};

class ReplyQueue {
 public:
  // Room for one search answer of the largest generated fleet, and then some.
  static constexpr std::size_t kDefaultCapacity = 65536;

  explicit ReplyQueue(std::size_t capacity = kDefaultCapacity) : capacity_(capacity ? capacity : 1) {}

  // Queues reply. When the queue is full the oldest search answer makes
  // room (a searcher asks again every second), or with none queued the
  // oldest keyed reply.
  void push(PendingReply reply);

  // Time of the earliest reply, or nullopt when empty.
  std::optional<std::int64_t> nextDue() const;

  // Removes and returns up to max replies due at or before nowMs: keyed
  // replies first, each kind in due order.
  std::vector<PendingReply> takeDue(std::int64_t nowMs, std::size_t max = SIZE_MAX);

  std::size_t size() const { return keyed_.size() + search_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Replies dropped so far to keep within the capacity.
  std::size_t dropped() const { return dropped_; }

 private:
  using Slot = std::pair<std::int64_t, std::uint64_t>;  // due time, order of queueing
  using Queue = std::map<Slot, PendingReply>;

  static void takeFrom(Queue& queue, std::int64_t nowMs, std::size_t max, std::vector<PendingReply>& out);

  std::size_t capacity_;
  Queue keyed_;
  Queue search_;
  std::uint64_t seq_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace tavrik::sim
