#pragma once
// Where a dialog's exchanges run: off the UI thread, with the result handed
// back on it. A dialog owns its runner; destroying the runner waits for the
// jobs it started, so a job may use what the dialog owns (declare the runner
// last).
#include <functional>
#include <memory>

class QObject;

namespace tavrik {

class BackgroundRunner {
 public:
  virtual ~BackgroundRunner() = default;
  // Runs job off the UI thread, then done on context's thread. context owns
  // the runner (its calls still queued when it goes are dropped with it).
  virtual void run(QObject* context, std::function<void()> job, std::function<void()> done) = 0;
};

// Jobs one after another on an exchange worker of the runner's own; the
// running one is waited for when the runner is destroyed.
std::unique_ptr<BackgroundRunner> makeBackgroundRunner();

}  // namespace tavrik
