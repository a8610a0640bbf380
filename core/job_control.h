#pragma once
// The link between a job on the exchange worker and whoever started it:
// cancellation, which the job checks between exchanges (never inside one),
// and a pause after each step until the front end has shown that step.
// Every function may be called from any thread.
#include <condition_variable>
#include <mutex>

namespace tavrik {

class JobControl {
 public:
  // Asks the job to stop at its next check; wakes a job held in waitResume().
  void cancel();
  bool cancelled() const;

  // Holds the job until resume() or cancel(); true when resumed (also when
  // cancelled after that resume), false when cancelled. Each resume()
  // releases one wait, also one that comes later.
  bool waitResume();
  void resume();

 private:
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool cancelled_ = false;
  int resumes_ = 0;  // resume() calls not yet taken by a wait
};

}  // namespace tavrik
