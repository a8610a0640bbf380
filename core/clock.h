#pragma once
// Milliseconds since an arbitrary start, so that time-outs and the search
// countdown can be driven by a fake clock in tests.
#include <cstdint>

namespace tavrik {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
};

// The monotonic system clock.
Clock& steadyClock();

}  // namespace tavrik
