#pragma once
// Replies waiting for their send time, earliest first; equal times keep
// the order in which they were queued. Used on the simulator's thread only.
#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "core/socket_layer.h"

namespace tavrik::sim {

struct PendingReply {
  std::int64_t dueMs = 0;
  Endpoint to;
  std::vector<std::uint8_t> bytes;
};

class ReplyQueue {
 public:
  void push(PendingReply reply);

  // Time of the earliest reply, or nullopt when empty.
  std::optional<std::int64_t> nextDue() const;

  // Removes and returns every reply due at or before nowMs, in due order.
  std::vector<PendingReply> takeDue(std::int64_t nowMs);

  std::size_t size() const { return heap_.size(); }

 private:
  struct Entry {
    PendingReply reply;
    std::uint64_t seq;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.reply.dueMs != b.reply.dueMs ? a.reply.dueMs > b.reply.dueMs : a.seq > b.seq;
    }
  };
  std::priority_queue<Entry, std::vector<Entry>, Later> heap_;
  std::uint64_t seq_ = 0;
};

}  // namespace tavrik::sim
