#pragma once
// tavrik-cli comport open --ip ADDR --port N [--link PATH]: a pseudo-terminal
// bridged to a device server's TCP port, until interrupted.
#include <ostream>
#include <string>
#include <vector>

#include "comports/pty_bridge.h"

namespace tavrik::cli {

// What ends the bridge. Made before the bridge starts.
class StopSignal {
 public:
  virtual ~StopSignal() = default;
  // Returns when the bridge is to stop.
  virtual void wait(const comports::PtyBridge& bridge) = 0;
  // The output can no longer be written (its reader left): wait() is to
  // return. Any thread.
  virtual void outputClosed() {}
};

// SIGINT, SIGTERM, SIGHUP or SIGPIPE. All are blocked from construction to
// destruction, in this thread and in every thread started meanwhile, and
// taken by wait().
class InterruptSignal : public StopSignal {
 public:
  InterruptSignal();
  ~InterruptSignal() override;
  InterruptSignal(const InterruptSignal&) = delete;
  InterruptSignal& operator=(const InterruptSignal&) = delete;
  void wait(const comports::PtyBridge& bridge) override;
  void outputClosed() override;

 private:
  struct Saved;
  Saved* saved_;
};

// Runs "comport" with args (the words after it). Prints the terminal's
// path and each change of the connection to out. Exit status: 0 once
// stopped, 1 when the terminal cannot be made, 2 for a bad command line.
int runComportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      StopSignal& stop);

}  // namespace tavrik::cli
