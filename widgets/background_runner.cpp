#include "widgets/background_runner.h"

#include <thread>
#include <vector>

#include <QMetaObject>
#include <QObject>

namespace tavrik {

namespace {

class ThreadRunner : public BackgroundRunner {
 public:
  ~ThreadRunner() override {
    for (std::thread& t : threads_) t.join();
  }

  void run(QObject* context, std::function<void()> job, std::function<void()> done) override {
    threads_.emplace_back([context, job = std::move(job), done = std::move(done)] {
      job();
      // The context owns the runner, so it is still there; a call still
      // queued when it goes is dropped with it.
      QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
    });
  }

 private:
  std::vector<std::thread> threads_;
};

}  // namespace

std::unique_ptr<BackgroundRunner> makeBackgroundRunner() { return std::make_unique<ThreadRunner>(); }

}  // namespace tavrik
