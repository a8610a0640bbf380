/*
 * Keeps at most kMaxSearches searches in a deque and hands out their device answers in slices,
 * oldest search first, each search resuming at its next index.
 */
#include "sim/pending_searches.h"

namespace tavrik::sim {

void PendingSearches::add(PendingSearch search) {
  if (searches_.size() >= kMaxSearches) searches_.pop_front();
  searches_.push_back(std::move(search));
}

void PendingSearches::advance(std::size_t deviceCount, std::size_t max,
                              const std::function<void(const PendingSearch&, std::size_t device)>& answer) {
  std::size_t handed = 0;
  while (!searches_.empty() && handed < max) {
    PendingSearch& search = searches_.front();
    while (search.next < deviceCount && handed < max) {
      answer(search, search.next++);
      ++handed;
    }
    // Example: deviceCount 10, max 4; calls hand devices 0-3, then 4-7, then 8-9, after which the
    // search leaves.
    if (search.next >= deviceCount) searches_.pop_front();
  }
}

}  // namespace tavrik::sim
