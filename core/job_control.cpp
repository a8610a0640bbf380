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
  if (cancelled_) return false;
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
