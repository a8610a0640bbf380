// Each family's read and Apply a step at a time: the gate hears every
// block in the chain's order before its exchange, and a stop sends nothing
// more while the report says what went out before it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/exchange_worker.h"
#include "settings/outcome_text.h"
#include "settings_on_sim.h"

namespace tavrik {
namespace {

constexpr std::uint32_t kStripNode = 0x80000009;
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;

// Hears every step; stops before step stopAt (from 1; 0 never stops).
struct RecordingGate final : StepGate {
  explicit RecordingGate(int stopAt = 0) : stopAt(stopAt) {}
  bool proceed(const ExchangeStep& next) override {
    steps.push_back(std::string(blockName(next.block)) + " " + std::to_string(next.index) + "/" +
                    std::to_string(next.count));
    return next.index != stopAt;
  }
  int stopAt;
  std::vector<std::string> steps;
};

TEST_F(DeviceSettingsOnSim, ReadNamesEachBlockBeforeItsExchangeAndStopsBetweenThem) {
  struct Case {
    std::uint32_t typeCode;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {kStripNode, {"information 1/5", "network 2/5", "ports1 3/5", "ports2 4/5", "ports3 5/5"}},
      {kSorrel, {"information 1/5", "network 2/5", "wireless 3/5", "serial port 4/5", "operation mode 5/5"}},
      {kWifiModule, {"information 1/2", "network 2/2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    auto settings = makeDeviceSettings(deviceOfType(c.typeCode), *transport_);
    RecordingGate whole;
    EXPECT_FALSE(settings->read(whole).failed());
    EXPECT_EQ(whole.steps, c.steps);

    // Stopped before the second block: one request went out, the stop is said.
    sim_->clearRequests();
    RecordingGate stop(2);
    const OperationReport report = settings->read(stop);
    EXPECT_EQ(sim_->requestCount(), 1u);
    EXPECT_TRUE(report.stopped());
    EXPECT_EQ(failureLine("Reading", report), "Reading: network: stopped before it");
  }
}

TEST_F(DeviceSettingsOnSim, ApplyStoppedBetweenWritesSaysWhatWasWrittenAndTheNextApplyFinishes) {
  struct Case {
    std::uint32_t typeCode;
    std::vector<std::pair<std::string, std::string>> edits;
    int stopAt;
    std::string line;      // of the stopped Apply
    std::string nextLine;  // of the Apply after it
  };
  const Case cases[] = {
      {kSorrel, {{"wireless.ssid", "stage-left"}, {"serial.baud_rate", "110"}}, 2,
       "Apply: serial port: stopped before it; written: wireless", "Written: serial port"},
      {kStripNode, {{"basic.device_name", "Left"}}, 1, "Apply: network: stopped before it; nothing written",
       "Written: network"},
      // Stopped after the write and before OP_APPLY: the next Apply sends it.
      {kStripNode, {{"basic.device_name", "Right"}}, 2, "Apply: apply: stopped before it; written: network",
       "Nothing changed; apply sent again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto settings = opened(c.typeCode);
    for (const auto& [name, value] : c.edits) ASSERT_EQ(settings->set(name, value), std::nullopt);
    sim_->clearRequests();
    RecordingGate stop(c.stopAt);
    const OperationReport report = settings->apply(stop);
    EXPECT_EQ(sim_->requestCount(), static_cast<std::size_t>(c.stopAt - 1));
    EXPECT_EQ(writeOutcomeLine("Apply", report), c.line);
    EXPECT_TRUE(report.writeFailed());  // a stopped Confirm leaves its dialog open
    EXPECT_EQ(writeOutcomeLine("Apply", settings->apply()), c.nextLine);
  }
}

// Steps handed to another thread, as a window's event queue takes them;
// nullopt once the job is done.
class StepQueue {
 public:
  void push(std::optional<ExchangeStep> step) {
    {
      const std::lock_guard lock(mutex_);
      steps_.push_back(step);
    }
    wake_.notify_all();
  }
  std::optional<ExchangeStep> pop() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !steps_.empty(); });
    const auto step = steps_.front();
    steps_.pop_front();
    return step;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::optional<ExchangeStep>> steps_;
};

// The window's side of a read on the worker: at each step it looks at the
// model, which then holds exactly the blocks before that step, and lets the
// job go on. Run under ThreadSanitizer, this is the hand-over's race check.
TEST_F(DeviceSettingsOnSim, AReadOnTheWorkerHandsTheModelOverBetweenSteps) {
  std::shared_ptr<DeviceSettings> settings = makeDeviceSettings(deviceOfType(kStripNode), *transport_);
  StepQueue queue;
  OperationReport report;  // written by the job, read after its done
  struct HandingGate final : StepGate {
    HandingGate(JobControl& control, StepQueue& queue) : control(control), queue(queue) {}
    bool proceed(const ExchangeStep& next) override {
      queue.push(next);
      return control.waitResume();
    }
    JobControl& control;
    StepQueue& queue;
  };
  ExchangeWorker worker;
  const auto control = worker.submit(settings->device().key(),
                                     {"reading its settings",
                                      [settings, &queue, &report](JobControl& c) {
                                        HandingGate gate(c, queue);
                                        report = settings->read(gate);
                                      },
                                      [&queue] { queue.push(std::nullopt); }});
  ASSERT_NE(control, nullptr);
  std::vector<std::size_t> readBefore;
  while (const auto step = queue.pop()) {
    readBefore.push_back(settings->blocks().size());
    EXPECT_EQ(settings->values().size(), settings->describe().size());
    control->resume();
  }
  // A node lists its information as read together with its network block.
  EXPECT_EQ(readBefore, (std::vector<std::size_t>{0, 0, 2, 3, 4}));
  EXPECT_FALSE(report.failed()) << report.summary();
  EXPECT_EQ(settings->blocks().size(), 5u);
}

// A dialog closed in the middle of its read leaves its job on the worker
// while the window asks the device list's row again: two threads on one
// transport, each of which must get its own device's answers.
TEST_F(DeviceSettingsOnSim, TwoThreadsReadingThroughOneTransportEachGetTheirDevice) {
  auto node = makeDeviceSettings(deviceOfType(kStripNode), *transport_);
  auto server = makeDeviceSettings(deviceOfType(kSorrel), *transport_);
  OperationReport nodeRead;
  std::thread other([&] { nodeRead = node->read(); });
  const OperationReport serverRead = server->read();
  other.join();
  EXPECT_FALSE(nodeRead.failed()) << nodeRead.summary();
  EXPECT_FALSE(serverRead.failed()) << serverRead.summary();
  EXPECT_EQ(node->blocks().size(), 5u);
  EXPECT_EQ(server->blocks().size(), 5u);
}

}  // namespace
}  // namespace tavrik
