#pragma once
// Waits of a given length, behind an interface so that a dialog's pauses
// between writes are tested with a fake that only records them.
namespace tavrik {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  // Blocks the calling thread for ms milliseconds.
  virtual void sleepMs(int ms) = 0;
};

// The real one: the calling thread sleeps.
Sleeper& threadSleeper();

}  // namespace tavrik
