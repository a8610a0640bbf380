#include "sim/reply_queue.h"

namespace tavrik::sim {

void ReplyQueue::push(PendingReply reply) { heap_.push(Entry{std::move(reply), seq_++}); }

std::optional<std::int64_t> ReplyQueue::nextDue() const {
  if (heap_.empty()) return std::nullopt;
  return heap_.top().reply.dueMs;
}

std::vector<PendingReply> ReplyQueue::takeDue(std::int64_t nowMs) {
  std::vector<PendingReply> due;
  while (!heap_.empty() && heap_.top().reply.dueMs <= nowMs) {
    due.push_back(heap_.top().reply);
    heap_.pop();
  }
  return due;
}

}  // namespace tavrik::sim
