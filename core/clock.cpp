/*
 * Gives the process one monotonic clock, a static SteadyClock built on first call, reading
 * steady_clock time as whole milliseconds.
 */
#include "core/clock.h"

#include <chrono>

namespace tavrik {

namespace {

class SteadyClock : public Clock {
 public:
  std::int64_t nowMs() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace

Clock& steadyClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace tavrik
