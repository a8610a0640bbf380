// Writing a plan device by device against the simulated fleet.
#include <gtest/gtest.h>

#include "factory/device_settings_factory.h"
#include "sim_site.h"
#include "sitefile/plan_writer.h"

namespace tavrik::site::test {
namespace {

class PlanWriterTest : public SimSite {
 protected:
  // Four generated devices, all of the same kind of plan.
  void SetUp() override { start(sim::Fleet::generated(4)); }

  // All four devices renamed "rig-N", read and planned.
  AddressPlan planAll() {
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
      settings_.push_back(makeDeviceSettings(sim_->record(i), *transport_));
      EXPECT_FALSE(settings_.back()->read().failed());
      inputs_.push_back({settings_.back().get(), ""});
    }
    PlanRules rules;
    rules.namePattern = "rig-{n}";
    // No records of the rest of the rig are passed, and the rules only rename, so nothing in the
    // plan conflicts.
    return planByRules(inputs_, {}, rules);
  }

  // Counts the network-block writes in the request log that carry this device's key.
  std::size_t writesTo(std::size_t device) const {
    std::size_t writes = 0;
    for (const sim::ReceivedRequest& r : sim_->requests()) {
      if (r.opcode == OP_WRITE_NETWORK && r.key == sim_->key(device)) ++writes;
    }
    return writes;
  }

  std::vector<std::unique_ptr<DeviceSettings>> settings_;
  std::vector<PlanInput> inputs_;
};

std::vector<WriteState> statesOf(const PlanWriteResult& result) {
  std::vector<WriteState> states;
  for (const DeviceWrite& d : result.devices) states.push_back(d.state);
  return states;
}

TEST_F(PlanWriterTest, AFailedDeviceDoesNotStopTheRest) {
  const AddressPlan plan = planAll();
  ASSERT_EQ(plan.changingDevices(), 4u);
  // Only device 1 answers writes with status 1, and writePlan moves on to the devices after it.
  sim_->setFaults(1, {.writeStatus1 = true});
  std::vector<std::size_t> progress;
  PlanWriteOptions options;
  options.progress = [&progress](std::size_t done, std::size_t total, const PlannedDevice&) {
    EXPECT_EQ(total, 4u);
    progress.push_back(done);
  };
  const PlanWriteResult result = writePlan(plan, inputs_, options);
  EXPECT_EQ(statesOf(result), (std::vector<WriteState>{WriteState::Written, WriteState::Failed, WriteState::Written,
                                                       WriteState::Written}));
  EXPECT_EQ(result.failures(), 1u);
  // The failure text names the network block and the refusal.
  EXPECT_NE(result.devices[1].text.find("network: refused"), std::string::npos) << result.devices[1].text;
  // The progress callback fires once per device, with the number already finished, 0 to 3, and the
  // total of 4.
  EXPECT_EQ(progress, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(sim_->record(3).name(), "rig-4");
}

TEST_F(PlanWriterTest, CancelStopsBetweenDevices) {
  const AddressPlan plan = planAll();
  // Clears the log so that writesTo counts only what writePlan sends.
  sim_->clearRequests();
  std::size_t asked = 0;
  PlanWriteOptions options;
  // The third call returns true, and from device 2 on nothing is written, the rest being marked
  // Cancelled.
  options.cancelled = [&asked] { return ++asked > 2; };
  const PlanWriteResult result = writePlan(plan, inputs_, options);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(statesOf(result), (std::vector<WriteState>{WriteState::Written, WriteState::Written,
                                                       WriteState::Cancelled, WriteState::Cancelled}));
  EXPECT_EQ(writesTo(2) + writesTo(3), 0u);
}

// Conflicts are added to the plan by hand. With default options both devices are held, and no
// network write reaches them.
TEST_F(PlanWriterTest, AConflictingDeviceIsHeldUnlessAccepted) {
  AddressPlan plan = planAll();
  plan.devices[0].conflicts.push_back({ConflictKind::SameAddress, "10.0.0.1 is also the address of another"});
  plan.devices[1].conflicts.push_back({ConflictKind::NotRead, "reading its settings failed"});
  sim_->clearRequests();
  EXPECT_EQ(statesOf(writePlan(plan, inputs_, {})),
            (std::vector<WriteState>{WriteState::Held, WriteState::Held, WriteState::Written, WriteState::Written}));
  EXPECT_EQ(writesTo(0) + writesTo(1), 0u);
  PlanWriteOptions accept;
  // On this second pass devices 2 and 3 already carry their planned names from the first, so they
  // show as Unchanged.
  accept.writeConflicting = true;
  // Accepted conflicts are written; an unread device never is.
  EXPECT_EQ(statesOf(writePlan(plan, inputs_, accept)),
            (std::vector<WriteState>{WriteState::Written, WriteState::Held, WriteState::Unchanged,
                                     WriteState::Unchanged}));
}

}  // namespace
}  // namespace tavrik::site::test
