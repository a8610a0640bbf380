/*
 * Splits replies into two ReplyHeaps, keyed and search answers, bounded by one shared capacity and
 * stamped by one increasing order counter.
 */
#include "sim/reply_queue.h"

#include <algorithm>

namespace tavrik::sim {

ReplyQueue::ReplyQueue(std::size_t capacity)
    : capacity_(capacity ? capacity : 1), keyed_(kMaxReplySize, capacity_), search_(kSearchAnswerBytes, capacity_) {}

void ReplyQueue::push(std::int64_t dueMs, const Endpoint& to, std::span<const std::uint8_t> bytes,
                      bool searchAnswer) {
  if (size() >= capacity_) {
    (search_.empty() ? keyed_ : search_).drop();
    ++dropped_;
  }
  (searchAnswer ? search_ : keyed_).push(dueMs, order_++, to, bytes);
}

std::optional<std::int64_t> ReplyQueue::nextDue() const {
  if (keyed_.empty() && search_.empty()) return std::nullopt;
  if (keyed_.empty()) return search_.nextDue();
  if (search_.empty()) return keyed_.nextDue();
  return std::min(keyed_.nextDue(), search_.nextDue());
}

std::size_t ReplyQueue::sendDue(std::int64_t nowMs, std::size_t max, const Send& send) {
  const std::size_t keyed = sendFrom(keyed_, nowMs, max, send);
  // Keyed replies take the budget first: with max 5 and 3 keyed due, only 2 search answers can go.
  return keyed + sendFrom(search_, nowMs, max - keyed, send);
}

std::size_t ReplyQueue::sendFrom(ReplyHeap& heap, std::int64_t nowMs, std::size_t max, const Send& send) {
  std::size_t sent = 0;
  for (; sent < max && !heap.empty() && heap.nextDue() <= nowMs; ++sent) heap.pop(send);
  return sent;
}

}  // namespace tavrik::sim
