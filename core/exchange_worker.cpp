/*
 * One mutex guards the queue, busy_, running_ and stopping_. submit marks a job's keys busy and
 * queues it. The thread takes jobs in order through next(), runs each, then frees its keys.
 */
#include "core/exchange_worker.h"

namespace tavrik {

ExchangeWorker::ExchangeWorker() : thread_([this] { run(); }) {}

ExchangeWorker::~ExchangeWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    // Cancelling under the lock reaches both queued jobs and the running one; queued entries are
    // never run, because next() returns nullopt once stopping_ is set.
    for (Entry& entry : queue_) entry.control->cancel();
    if (running_) running_->cancel();
  }
  wake_.notify_all();
  thread_.join();
}

std::shared_ptr<JobControl> ExchangeWorker::submit(const DeviceKey& key, Job job) {
  return submit(std::vector<DeviceKey>{key}, std::move(job));
}

std::shared_ptr<JobControl> ExchangeWorker::submit(const std::vector<DeviceKey>& keys, Job job) {
  auto control = std::make_shared<JobControl>();
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return nullptr;
    // Every key is checked before any is marked, so a refusal leaves busy_ untouched.
    for (const DeviceKey& key : keys)
      if (busy_.count(key) != 0) return nullptr;
    for (const DeviceKey& key : keys) busy_[key] = job.doing;
    queue_.push_back({keys, std::move(job), control});
  }
  wake_.notify_all();
  return control;
}

std::optional<std::string> ExchangeWorker::busyWith(const DeviceKey& key) const {
  const std::lock_guard lock(mutex_);
  const auto it = busy_.find(key);
  if (it == busy_.end()) return std::nullopt;
  return it->second;
}

void ExchangeWorker::run() {
  while (std::optional<Entry> entry = next()) {
    if (!entry->control->cancelled()) entry->job.work(*entry->control);  // cancelled while queued: never started
    // The keys are freed before done runs, so done may submit another job for the same device.
    finish(entry->keys);
    if (entry->job.done) entry->job.done();
  }
}

std::optional<ExchangeWorker::Entry> ExchangeWorker::next() {
  std::unique_lock lock(mutex_);
  // Clearing running_ first keeps the destructor from cancelling a job that has already ended.
  running_.reset();
  wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
  if (stopping_) return std::nullopt;
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  running_ = entry.control;
  return entry;
}

void ExchangeWorker::finish(const std::vector<DeviceKey>& keys) {
  const std::lock_guard lock(mutex_);
  for (const DeviceKey& key : keys) busy_.erase(key);
}

}  // namespace tavrik
