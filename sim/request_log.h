#pragma once
// The datagrams a simulator received, for tests to assert on: the newest
// ones in a ring of fixed size, and a count of all of them, so that a flood
// cannot make it grow. Every function may be called from any thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "core/request.h"
#include "core/socket_layer.h"

namespace tavrik::sim {

// One datagram as it arrived, whatever it held.
struct ReceivedRequest {
  std::uint8_t opcode = 0;          // byte 0, 0 for an empty datagram
  std::optional<DeviceKey> key;     // bytes 8..19 of a keyed request; none for a search or a short datagram
  std::vector<std::uint8_t> bytes;
  Endpoint from;
};

class RequestLog {
 public:
  // capacity: how many of the newest datagrams are kept; 0 keeps none
  // (they are still counted).
  explicit RequestLog(std::size_t capacity) : capacity_(capacity) {}

  void add(ReceivedRequest request);
  // The kept datagrams, oldest first (a copy).
  std::vector<ReceivedRequest> entries() const;
  // Datagrams added since the last clear, kept or not.
  std::size_t count() const;
  // Waits until count() reaches n; false on time-out.
  bool waitFor(std::size_t n, std::chrono::milliseconds timeout) const;
  void clear();

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::deque<ReceivedRequest> entries_;
  std::size_t count_ = 0;
};

}  // namespace tavrik::sim
