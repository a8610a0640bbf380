#pragma once
// Searches still being answered, a slice of the fleet at a time, so that a
// fleet of thousands answering a stream of searches never holds the
// simulator's loop for long. Bounded: a search arriving while the queue is
// full makes the oldest one give up its remaining answers. Used on the
// simulator's thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>

#include "core/request.h"
#include "core/socket_layer.h"

namespace tavrik::sim {

struct PendingSearch {
  Endpoint from;
  std::set<DeviceKey> listed;  // devices the searcher knows already: they stay silent
  std::int64_t receivedMs = 0;
  std::size_t next = 0;        // the next device to answer, by fleet index
};

class PendingSearches {
 public:
  static constexpr std::size_t kMaxSearches = 8;

  void add(PendingSearch search);

  // Hands up to max (search, device index) pairs to answer, oldest search
  // first, over fleets of deviceCount devices; finished searches go.
  void advance(std::size_t deviceCount, std::size_t max,
               const std::function<void(const PendingSearch&, std::size_t device)>& answer);

  bool empty() const { return searches_.empty(); }
  std::size_t size() const { return searches_.size(); }
  void clear() { searches_.clear(); }

 private:
  std::deque<PendingSearch> searches_;
};

}  // namespace tavrik::sim
