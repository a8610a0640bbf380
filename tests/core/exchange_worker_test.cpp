#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "core/exchange_worker.h"

namespace tavrik {
namespace {

constexpr DeviceKey kKeyA{0x08, 0x00, 0x00, 0x90, 0x00, 0x0a, 0, 0, 0, 0, 0, 1};
constexpr DeviceKey kKeyB{0x08, 0x00, 0x00, 0x90, 0x00, 0x0b, 0, 0, 0, 0, 0, 2};
constexpr DeviceKey kKeyC{0x08, 0x00, 0x00, 0x90, 0x00, 0x0c, 0, 0, 0, 0, 0, 3};

// A job that holds the worker until the test lets it go.
struct HeldJob {
  std::promise<void> started;
  std::promise<void> release;
  std::shared_future<void> released{release.get_future().share()};

  ExchangeWorker::Job job(std::string doing, std::function<void()> done = {}) {
    return {std::move(doing),
            [this, released = released](JobControl&) {
              started.set_value();
              released.wait();
            },
            std::move(done)};
  }
};

TEST(ExchangeWorker, RunsJobsOffTheCallingThreadInOrderAndFreesTheDeviceBeforeDone) {
  ExchangeWorker worker;
  const auto caller = std::this_thread::get_id();
  std::vector<int> order;  // written only on the worker's thread
  std::promise<bool> resubmitted;
  std::promise<void> second;
  ExchangeWorker::Job first{"reading its settings", [&](JobControl&) {
                              EXPECT_NE(std::this_thread::get_id(), caller);
                              order.push_back(1);
                            },
                            // Free already: a job for the same device may follow from here.
                            [&] {
                              resubmitted.set_value(worker.submit(kKeyA, {"querying it", [](JobControl&) {}, {}}) != nullptr);
                            }};
  ASSERT_NE(worker.submit(kKeyA, std::move(first)), nullptr);
  ASSERT_NE(worker.submit(kKeyB, {"querying it", [&](JobControl&) { order.push_back(2); }, [&] { second.set_value(); }}),
            nullptr);
  EXPECT_TRUE(resubmitted.get_future().get());
  second.get_future().wait();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(ExchangeWorker, RefusesASecondJobForABusyDeviceAndNamesWhatItDoes) {
  ExchangeWorker worker;
  HeldJob held;
  std::promise<void> done;
  ASSERT_NE(worker.submit(kKeyA, held.job("reading its settings", [&] { done.set_value(); })), nullptr);
  held.started.get_future().wait();

  EXPECT_EQ(worker.submit(kKeyA, {"querying it", [](JobControl&) { ADD_FAILURE() << "a refused job ran"; }, {}}), nullptr);
  EXPECT_EQ(worker.busyWith(kKeyA), "reading its settings");
  EXPECT_EQ(worker.busyWith(kKeyB), std::nullopt);
  // Queued behind the running job, yet busy as well.
  ASSERT_NE(worker.submit(kKeyB, {"querying it", [](JobControl&) {}, {}}), nullptr);
  EXPECT_EQ(worker.busyWith(kKeyB), "querying it");

  held.release.set_value();
  done.get_future().wait();
  EXPECT_EQ(worker.busyWith(kKeyA), std::nullopt);
}

// A plan over several devices takes all of them or none: a device another
// job holds refuses the whole plan, and the plan's devices refuse others.
TEST(ExchangeWorker, AJobOverSeveralDevicesTakesAllOrNoneAndFreesAllBeforeDone) {
  ExchangeWorker worker;
  HeldJob held;
  std::promise<void> heldDone;
  ASSERT_NE(worker.submit(kKeyB, held.job("reading its settings", [&] { heldDone.set_value(); })), nullptr);
  held.started.get_future().wait();
  EXPECT_EQ(worker.submit({kKeyA, kKeyB}, {"being addressed", [](JobControl&) { ADD_FAILURE() << "ran"; }, {}}),
            nullptr);
  EXPECT_EQ(worker.busyWith(kKeyA), std::nullopt) << "a refused plan holds nothing";
  held.release.set_value();
  heldDone.get_future().wait();

  HeldJob plan;
  std::promise<std::vector<bool>> freeAtDone;
  ASSERT_NE(worker.submit({kKeyA, kKeyB}, plan.job("being addressed", [&] {
              freeAtDone.set_value({!worker.busyWith(kKeyA), !worker.busyWith(kKeyB)});
            })),
            nullptr);
  plan.started.get_future().wait();
  for (const DeviceKey& key : {kKeyA, kKeyB}) {
    EXPECT_EQ(worker.busyWith(key), "being addressed");
    EXPECT_EQ(worker.submit(key, {"querying it", [](JobControl&) { ADD_FAILURE() << "ran"; }, {}}), nullptr);
  }
  EXPECT_NE(worker.submit(kKeyC, {"querying it", [](JobControl&) {}, {}}), nullptr) << "another device queues";
  plan.release.set_value();
  EXPECT_EQ(freeAtDone.get_future().get(), (std::vector<bool>{true, true}));
}

// A job of steps as the device settings run them: each step waits for the
// front end, and a cancel stops it between steps.
TEST(ExchangeWorker, CancelStopsAJobBetweenStepsAndWakesOneHeldForTheFrontEnd) {
  ExchangeWorker worker;
  std::atomic<int> stepsRun{0};
  std::promise<void> firstStepDone;
  std::promise<void> done;
  auto control = worker.submit(kKeyA, {"reading its settings",
                                       [&](JobControl& c) {
                                         for (int step = 0; step < 4; ++step) {
                                           if (step > 0 && !c.waitResume()) return;
                                           ++stepsRun;
                                           if (step == 0) firstStepDone.set_value();
                                         }
                                       },
                                       [&] { done.set_value(); }});
  ASSERT_NE(control, nullptr);
  firstStepDone.get_future().wait();
  control->resume();  // the second step runs, the third waits
  control->cancel();
  done.get_future().wait();
  EXPECT_TRUE(control->cancelled());
  EXPECT_LE(stepsRun.load(), 2);
  EXPECT_GE(stepsRun.load(), 1);
}

TEST(ExchangeWorker, ShutdownCancelsTheRunningJobWaitsForItAndDropsTheQueued) {
  auto model = std::make_shared<std::vector<int>>();
  std::weak_ptr<std::vector<int>> watched = model;
  std::atomic<bool> queuedRan{false};
  std::atomic<bool> sawCancel{false};
  std::promise<void> started;
  {
    ExchangeWorker worker;
    ASSERT_NE(worker.submit(kKeyA, {"reading its settings",
                                    [model, &started, &sawCancel](JobControl& c) {
                                      started.set_value();
                                      sawCancel = !c.waitResume();  // held until the worker goes
                                      model->push_back(1);          // its model is still alive
                                    },
                                    {}}),
              nullptr);
    ASSERT_NE(worker.submit(kKeyB, {"querying it", [&](JobControl&) { queuedRan = true; }, {}}), nullptr);
    model.reset();  // the job's copy keeps it
    started.get_future().wait();
  }
  EXPECT_TRUE(sawCancel);
  EXPECT_FALSE(queuedRan);
  EXPECT_TRUE(watched.expired());  // the job let go of the model once it ended
}

// The front end resumed a step and then cancelled: that step still runs,
// the next is stopped.
TEST(ExchangeWorker, AResumeGivenBeforeTheWaitOrTheCancelIsNotLost) {
  JobControl control;
  control.resume();
  control.cancel();
  EXPECT_TRUE(control.waitResume());
  EXPECT_FALSE(control.waitResume());
}

}  // namespace
}  // namespace tavrik
