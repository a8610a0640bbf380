#include "sim/reply_queue.h"

#include <algorithm>

namespace tavrik::sim {

void ReplyQueue::push(PendingReply reply) {
  if (size() >= capacity_) {
    Queue& victims = search_.empty() ? keyed_ : search_;
    victims.erase(victims.begin());
    ++dropped_;
  }
  const Slot slot{reply.dueMs, seq_++};
  (reply.searchAnswer ? search_ : keyed_).emplace(slot, std::move(reply));
}

std::optional<std::int64_t> ReplyQueue::nextDue() const {
  if (keyed_.empty() && search_.empty()) return std::nullopt;
  if (keyed_.empty()) return search_.begin()->first.first;
  if (search_.empty()) return keyed_.begin()->first.first;
  return std::min(keyed_.begin()->first.first, search_.begin()->first.first);
}

std::vector<PendingReply> ReplyQueue::takeDue(std::int64_t nowMs, std::size_t max) {
  std::vector<PendingReply> due;
  takeFrom(keyed_, nowMs, max, due);
  takeFrom(search_, nowMs, max, due);
  return due;
}

void ReplyQueue::takeFrom(Queue& queue, std::int64_t nowMs, std::size_t max, std::vector<PendingReply>& out) {
  while (out.size() < max && !queue.empty() && queue.begin()->first.first <= nowMs) {
    out.push_back(std::move(queue.begin()->second));
    queue.erase(queue.begin());
  }
}

}  // namespace tavrik::sim
