/*
 * Provides the process-wide Sleeper, which blocks the calling thread with
 * std::this_thread::sleep_for.
 */
#include "core/sleeper.h"

#include <chrono>
#include <thread>

namespace tavrik {

namespace {

class ThreadSleeper : public Sleeper {
 public:
  void sleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

}  // namespace

Sleeper& threadSleeper() {
  // A function-local static, built on the first call and shared by every caller.
  static ThreadSleeper sleeper;
  return sleeper;
}

}  // namespace tavrik
