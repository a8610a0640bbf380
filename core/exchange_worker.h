#pragma once
// Runs device exchanges off the calling thread, one job at a time, so that
// a window never waits on a socket.
//
// One job per device: while a device (by its key) has a job queued or
// running, another job for it is refused, and busyWith() says what the
// first is doing so that the front end can name it. A job may hold several
// devices (a plan over many): it is taken only when all are free. Jobs of different
// devices wait their turn on one thread, because they share one
// transport's sockets.
//
// Ownership: a job holds (by shared_ptr, captured in its functions)
// everything it touches, the device's settings model included; whoever
// started it does not touch that model from submit() until its done
// function has run. The transport the models use must outlive the worker.
//
// Cancellation goes through the job's JobControl, which the job checks
// between exchanges; an exchange under way runs to its end.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/job_control.h"
#include "core/request.h"

namespace tavrik {

class ExchangeWorker {
 public:
  struct Job {
    // What the job is doing, for the refusal of another: "reading its settings".
    std::string doing;
    // The exchanges, on the worker's thread; not run for a job cancelled while queued.
    std::function<void(JobControl& control)> work;
    // On the worker's thread, once the device is free again (another job
    // for it may be submitted from here on); may be empty.
    std::function<void()> done;
  };

  ExchangeWorker();
  // Cancels every job, waits for the running one to end and drops those
  // still queued (neither their work nor their done runs).
  ~ExchangeWorker();
  ExchangeWorker(const ExchangeWorker&) = delete;
  ExchangeWorker& operator=(const ExchangeWorker&) = delete;

  // Queues job for the device of key. The job's control (to cancel it or
  // resume it after a step), or nullptr with nothing queued while that
  // device has a job. Any thread.
  std::shared_ptr<JobControl> submit(const DeviceKey& key, Job job);
  // The same for a job over every device of keys: refused, with nothing
  // queued, while any of them has a job. Any thread.
  std::shared_ptr<JobControl> submit(const std::vector<DeviceKey>& keys, Job job);

  // What the device's job is doing, or nullopt when it has none. Any thread.
  std::optional<std::string> busyWith(const DeviceKey& key) const;

 private:
  struct Entry {
    std::vector<DeviceKey> keys;
    Job job;
    std::shared_ptr<JobControl> control;
  };

  void run();
  // Takes the next job, or nullopt once the worker stops.
  std::optional<Entry> next();
  void finish(const std::vector<DeviceKey>& keys);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Entry> queue_;
  std::map<DeviceKey, std::string> busy_;  // queued or running, with what it does
  std::shared_ptr<JobControl> running_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is built
};

}  // namespace tavrik
