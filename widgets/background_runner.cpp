#include "widgets/background_runner.h"

#include <QMetaObject>
#include <QObject>

#include "core/exchange_worker.h"

namespace tavrik {

namespace {

// The runner's jobs, one after another, on an exchange worker of its own.
class WorkerRunner : public BackgroundRunner {
 public:
  void run(QObject* context, std::function<void()> job, std::function<void()> done) override {
    // Each job is started from the one before's done, so the key is free.
    worker_.submit(kJobsKey, {"working", [job = std::move(job)](JobControl&) { job(); },
                              [context, done = std::move(done)] {
                                // The context owns the runner, so it is still
                                // there; a call still queued when it goes is
                                // dropped with it.
                                QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
                              }});
  }

 private:
  static constexpr DeviceKey kJobsKey{};
  ExchangeWorker worker_;
};

}  // namespace

std::unique_ptr<BackgroundRunner> makeBackgroundRunner() { return std::make_unique<WorkerRunner>(); }

}  // namespace tavrik
