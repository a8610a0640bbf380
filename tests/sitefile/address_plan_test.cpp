// The address plan against the built-in simulated fleet: rules become
// planned settings through each family's model, and the rig's conflicts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "factory/device_settings_factory.h"
#include "sim_site.h"
#include "sitefile/address_plan.h"

namespace tavrik::site::test {
namespace {

using ::testing::HasSubstr;

constexpr std::uint32_t kPavo1 = 0x90000001;
constexpr std::uint32_t kPavo8 = 0x90000008;
constexpr std::uint32_t kPavoEm = 0x90000011;
constexpr std::uint32_t kGannet4 = 0x80000004;
constexpr std::uint32_t kLyra = 0xA0000001;
constexpr std::uint32_t kWifi = 0x80005350;
constexpr std::uint32_t kSorrel = 0x11510080;

std::uint32_t ip(const char* text) { return *parseAddress(text); }

class AddressPlanTest : public SimSite {
 protected:
  void SetUp() override { start(sim::Fleet::builtIn()); }

  std::size_t indexOf(std::uint32_t type) const {
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
      if (sim_->record(i).typeCode() == type) return i;
    }
    ADD_FAILURE() << "no device of type " << type;
    return 0;
  }

  // Reads the devices of these types, in this order; the rest of the fleet is the rest of the rig.
  std::vector<PlanInput> read(const std::vector<std::uint32_t>& types) {
    std::vector<PlanInput> inputs;
    rest_.clear();
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
      if (std::find(types.begin(), types.end(), sim_->record(i).typeCode()) == types.end())
        rest_.push_back(sim_->record(i));
    }
    for (std::uint32_t type : types) {
      settings_.push_back(makeDeviceSettings(sim_->record(indexOf(type)), *transport_));
      EXPECT_FALSE(settings_.back()->read().failed());
      inputs.push_back({settings_.back().get(), ""});
    }
    return inputs;
  }

  AddressPlan planFor(const std::vector<std::uint32_t>& types, const PlanRules& rules) {
    return planByRules(read(types), rest_, rules);
  }

  std::vector<SummaryInfo> rest_;
  std::vector<std::unique_ptr<DeviceSettings>> settings_;
};

std::map<std::string, std::string> plannedOf(const PlannedDevice& d) {
  std::map<std::string, std::string> planned;
  for (const PlannedChange& c : d.changes) planned[c.setting] = c.planned;
  return planned;
}

std::vector<ConflictKind> kindsOf(const PlannedDevice& d) {
  std::vector<ConflictKind> kinds;
  for (const PlanConflict& c : d.conflicts) kinds.push_back(c.kind);
  return kinds;
}

PlanRules addressRule(const char* first, const char* mask, std::optional<const char*> gateway = std::nullopt) {
  PlanRules rules;
  rules.address = AddressRule{ip(first), ip(mask), gateway ? std::optional(ip(*gateway)) : std::nullopt};
  return rules;
}

TEST_F(AddressPlanTest, RulesBecomeEachFamilysSettings) {
  PlanRules rules = addressRule("10.9.0.10", "255.255.255.0", "10.9.0.1");
  rules.firstUniverse = 17;
  rules.namePattern = "{type}-{n:02}";
  const AddressPlan plan = planFor({kPavo8, kGannet4, kPavoEm, kLyra, kSorrel}, rules);
  ASSERT_EQ(plan.devices.size(), 5u);
  EXPECT_EQ(plan.conflictCount(), 0u);
  struct Case {
    std::size_t device;
    std::map<std::string, std::string> expected;  // a subset of the planned values
  };
  const std::vector<Case> cases = {
      // Eight 8-bit ports from universe 17 (Port-Address 16), Net 0 carried; the custom IP type.
      {0,
       {{"basic.ip_type", "Custom IP"}, {"basic.nodeA.ip", "10.9.0.10"}, {"basic.nodeA.mask", "255.255.255.0"},
        {"basic.nodeA.gateway", "10.9.0.1"}, {"basic.device_name", "Pavo-DMX8-01"}, {"nodeA.port1.universe", "16"},
        {"nodeA.port4.universe", "19"}, {"nodeB.port8.universe", "23"}}},
      // 16-bit universes count from 1: universes 25 to 28.
      {1,
       {{"basic.nodeA.ip", "10.9.0.11"}, {"nodeA.port1.universe", "25"}, {"nodeA.port4.universe", "28"},
        {"basic.device_name", "Gannet-4-02"}}},
      // One universe as Net and Sub-Uni: universe 29 is Port-Address 28.
      {2, {{"basic.nodeA.ip", "10.9.0.12"}, {"universe.sub_uni", "28"}}},
      // The strip starts after: Port-Address 29.
      {3, {{"basic.nodeA.ip", "10.9.0.13"}, {"strip.sub_uni", "29"}}},
      // The serial server: its own static type and names.
      {4, {{"basic.ip", "10.9.0.14"}, {"basic.gateway", "10.9.0.1"}, {"basic.device_name", "SORREL-10-05"}}},
  };
  for (const Case& c : cases) {
    const auto planned = plannedOf(plan.devices[c.device]);
    for (const auto& [name, value] : c.expected) {
      const auto it = planned.find(name);
      if (it == planned.end()) {
        ADD_FAILURE() << "device " << c.device << ": " << name << " not planned";
      } else {
        EXPECT_EQ(it->second, value) << "device " << c.device << ": " << name;
      }
    }
  }
  EXPECT_THAT(plan.devices[4].skipped, ::testing::ElementsAre(HasSubstr("no universe settings")));
  // Planned, not written.
  EXPECT_EQ(sim_->record(indexOf(kSorrel)).ipText(), "10.7.0.17");
}

TEST_F(AddressPlanTest, PlanningAgainStartsFromTheDevice) {
  const std::vector<PlanInput> inputs = read({kSorrel});
  PlanRules first;
  first.namePattern = "first-{n}";
  ASSERT_EQ(plannedOf(planByRules(inputs, rest_, first).devices.at(0)).at("basic.device_name"), "first-1");
  PlanRules second = addressRule("10.9.0.10", "255.255.255.0");
  const PlannedDevice d = planByRules(inputs, rest_, second).devices.at(0);
  // The name the first plan set is not the second's: that one changes the address only.
  EXPECT_EQ(plannedOf(d).count("basic.device_name"), 0u);
  ASSERT_EQ(d.changes.size(), 1u);
  EXPECT_EQ(d.changes[0].now, "10.7.0.17");
}

TEST_F(AddressPlanTest, FamiliesWithoutASettingAreSkippedAndSaid) {
  PlanRules rules = addressRule("10.9.0.10", "255.255.255.0", "10.9.0.1");
  rules.firstUniverse = 100;
  rules.namePattern = "rig-{n}";
  const AddressPlan plan = planFor({kWifi}, rules);
  const PlannedDevice& wifi = plan.devices.at(0);
  EXPECT_TRUE(wifi.conflicts.empty());
  EXPECT_EQ(plannedOf(wifi).at("basic.ip"), "10.9.0.10");
  EXPECT_THAT(wifi.skipped, ::testing::UnorderedElementsAre(HasSubstr("no gateway setting"),
                                                           HasSubstr("no universe settings"),
                                                           HasSubstr("name cannot be set")));
}

TEST_F(AddressPlanTest, ConflictsOfEachKind) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> types;
    PlanRules rules;
    std::size_t device;
    ConflictKind kind;
    const char* words;
  };
  PlanRules sameAddress = addressRule("10.7.0.2", "255.255.255.0", "10.7.0.1");  // Pavo-DMX2 holds it, not planned
  PlanRules sharedUniverse;
  sharedUniverse.firstUniverse = 53;  // Pavo-DMX8's record: universes 52 to 55
  PlanRules runOut = addressRule("10.9.0.254", "255.255.255.0");
  PlanRules gateway = addressRule("10.9.0.10", "255.255.255.0", "10.10.0.1");
  PlanRules longName;
  longName.namePattern = "{type}-{type}-{type}-{n}";
  PlanRules outsideNet;
  outsideNet.firstUniverse = 300;  // Pavo-DMX1's ports carry Net 0 over
  const std::vector<Case> cases = {
      {"same address", {kPavoEm}, sameAddress, 0, ConflictKind::SameAddress, "also the address of 02:54:56:00:00:02"},
      {"shared universe", {kPavoEm}, sharedUniverse, 0, ConflictKind::SharedUniverse, "universe 53 also output by"},
      {"out of addresses", {kPavoEm, kSorrel}, runOut, 1, ConflictKind::OutsideSubnet, "no address left"},
      {"gateway", {kSorrel}, gateway, 0, ConflictKind::GatewayOutside, "gateway 10.10.0.1 is outside"},
      {"name too long", {kLyra}, longName, 0, ConflictKind::Refused, "basic.device_name"},
      {"port Net", {kPavo1}, outsideNet, 0, ConflictKind::Refused, "outside Net 0"},
  };
  for (const Case& c : cases) {
    settings_.clear();
    const AddressPlan plan = planFor(c.types, c.rules);
    const PlannedDevice& d = plan.devices.at(c.device);
    ASSERT_EQ(kindsOf(d), std::vector<ConflictKind>{c.kind}) << c.what;
    EXPECT_THAT(d.conflicts.front().text, HasSubstr(c.words)) << c.what;
  }
}

TEST_F(AddressPlanTest, AUniverseRowAcrossASubNetIsRefusedByThePortsRule) {
  PlanRules rules;
  rules.firstUniverse = 15;  // Port-Addresses 14 to 17 cross from Sub-Net 0 into 1
  const AddressPlan plan = planFor({kGannet4}, rules);
  ASSERT_EQ(kindsOf(plan.devices.at(0)), std::vector<ConflictKind>{ConflictKind::Refused});
  EXPECT_THAT(plan.devices[0].conflicts[0].text, HasSubstr("instead of 15, 16, 17, 18"));
}

TEST_F(AddressPlanTest, ATableOfValuesChecksTheSameConflicts) {
  const std::vector<PlanInput> inputs = read({kPavoEm, kSorrel});
  const std::vector<Assignments> rows = {
      // The IP type last, as a table's columns may stand: set first all the same, as the page holds it.
      {{"basic.nodeA.ip", "10.9.0.5"}, {"basic.nodeA.mask", "255.255.255.0"}, {"basic.nodeA.gateway", "10.9.0.1"},
       {"basic.ip_type", "Custom IP"}},
      {{"basic.ip", "10.9.0.5"}, {"basic.subnet_mask", "255.255.255.0"}, {"basic.gateway", "10.9.0.255"}},
  };
  const AddressPlan plan = planByTable(inputs, rows, rest_);
  EXPECT_EQ(kindsOf(plan.devices[0]), std::vector<ConflictKind>{ConflictKind::SameAddress});
  // The same address, and 10.9.0.255 is no host of the gateway's subnet: only the address is checked for that.
  EXPECT_EQ(kindsOf(plan.devices[1]), std::vector<ConflictKind>{ConflictKind::SameAddress});
  EXPECT_EQ(plannedOf(plan.devices[1]).at("basic.gateway"), "10.9.0.255");
}

TEST_F(AddressPlanTest, AnUnreadDeviceIsAConflictAndKeepsItsAddressInTheRig) {
  std::vector<PlanInput> inputs = read({kPavoEm, kSorrel});
  inputs[1].readFailure = "network: no answer";
  const AddressPlan plan = planByRules(inputs, rest_, addressRule("10.7.0.17", "255.255.255.0", "10.7.0.1"));
  EXPECT_EQ(kindsOf(plan.devices[1]), std::vector<ConflictKind>{ConflictKind::NotRead});
  // The unread server still holds 10.7.0.17, which the first device is planned to take.
  EXPECT_EQ(kindsOf(plan.devices[0]), std::vector<ConflictKind>{ConflictKind::SameAddress});
}

}  // namespace
}  // namespace tavrik::site::test
