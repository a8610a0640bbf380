/*
 * Guards a bounded deque of datagrams and a running count with one mutex, and wakes waitFor
 * callers through a condition variable.
 */
#include "sim/request_log.h"

namespace tavrik::sim {

void RequestLog::add(ReceivedRequest request) {
  {
    std::lock_guard lock(mutex_);
    ++count_;
    if (capacity_ > 0) {
      if (entries_.size() >= capacity_) entries_.pop_front();
      entries_.push_back(std::move(request));
    }
  }
  // Notified after the lock is released, so a woken waiter can take the mutex at once and recheck
  // count_ against n.
  added_.notify_all();
}

std::vector<ReceivedRequest> RequestLog::entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

std::size_t RequestLog::count() const {
  std::lock_guard lock(mutex_);
  return count_;
}

bool RequestLog::waitFor(std::size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return added_.wait_for(lock, timeout, [&] { return count_ >= n; });
}

void RequestLog::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  count_ = 0;
}

}  // namespace tavrik::sim
