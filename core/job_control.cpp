#include "core/job_control.h"

namespace tavrik {

void JobControl::cancel() {
  {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  wake_.notify_all();
}

bool JobControl::cancelled() const {
  const std::lock_guard lock(mutex_);
  return cancelled_;
}

bool JobControl::waitResume() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return cancelled_ || resumes_ > 0; });
  // A resume given before the cancel still lets its step run: the front end
  // said that step goes, and the cancel stops the chain at the next check.
  if (resumes_ == 0) return false;
  --resumes_;
  return true;
}

void JobControl::resume() {
  {
    const std::lock_guard lock(mutex_);
    ++resumes_;
  }
  wake_.notify_all();
}

}  // namespace tavrik
