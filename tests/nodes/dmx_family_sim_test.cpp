// End to end: each of the eight other DMX families opened against the
// simulator on loopback through the real transport: its factory blocks (the
// simulator's own offsets) shown as the simulator meant them, one named
// value changed and applied, and a second opening showing it.
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "nodes/node_options_model.h"
#include "nodes/page_values.h"
#include "sim/loopback_fleet.h"

namespace tavrik::test {
namespace {

struct Change {
  const char* model;
  std::uint32_t typeCode;
  const char* name;
  const char* value;
  std::vector<int> writes;  // opcodes of the writes the change makes
  // The simulator's factory blocks, at its own offsets, as the pages show them.
  std::vector<std::pair<const char*, const char*>> factory;
};

const Change kChanges[] = {
    {"Gannet-2", 0x80000002, "nodeA.port2.merge", "Backup", {8},
     {{"basic.ip_type", "10.x.x.x(Auto)"}, {"nodeA.port2.universe", "2"}, {"nodeA.port2.merge", "HTP"}}},
    {"Gannet-4", 0x80000004, "nodeA.port3.universe", "4100", {8},
     {{"nodeA.port4.universe", "4"}, {"nodeA.port4.frame_rate", "40"}, {"nodeA.port4.mode", "Output"}}},
    {"Gannet-8", 0x80000008, "nodeB.port4.frame_rate", "25", {9},
     {{"nodeB.port1.universe", "5"}, {"nodeB.port4.universe", "8"}}},
    {"Gannet-EM", 0x90000031, "klingnet.pixel_width", "640", {9},
     {{"klingnet.pixel_width", "320"}, {"klingnet.pixel_height", "24"}, {"klingnet.pixel_colors", "RGBW"}}},
    {"Gannet8-Strip", 0x80000009, "strip.unis_per_port", "4", {10},
     {{"strip.net", "1"}, {"strip.sub_uni", "16"}, {"strip.unis_per_port", "2"}, {"strip.ports", "4"}}},
    {"LED-STRIP-LYRA", 0xA0000001, "strip.sub_uni", "77", {8},
     {{"strip.net", "0"}, {"strip.sub_uni", "32"}, {"strip.unis_per_port", "4"}, {"strip.ports", "2"}}},
    {"RILL-DMX-STRIP", 0xA0000002, "strip.ports", "6", {10},
     {{"strip.net", "1"}, {"strip.sub_uni", "16"}, {"strip.ports", "4"}, {"dmx.port1.universe", "1"}}},
    {"BrisaHub", 0xFF000001, "dmx.address", "300", {9},
     {{"dmx.address", "101"}, {"dmx.channel_mode", "Mode 3"}, {"universe.universe", "0"}}},
};

class FamiliesOnTheSimulator : public ::testing::TestWithParam<Change> {
 protected:
  void SetUp() override {
    std::string error;
    simulator = sim::startOnLoopback(sim::Fleet::builtIn(), settings, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), settings, settings.interfaces);
    for (std::size_t i = 0; i < simulator->deviceCount(); ++i) {
      table.append(simulator->record(i));
      if (simulator->record(i).typeCode() == GetParam().typeCode) table.setSelectedIndex(static_cast<int>(i));
    }
  }

  std::unique_ptr<NodeOptionsModel> openDevice() {
    auto model = std::make_unique<NodeOptionsModel>(*findNodeFamily(GetParam().typeCode), *transport, *table.selected());
    const OperationReport report = model->open();
    EXPECT_FALSE(report.failed()) << report.summary();
    return model;
  }

  // Write opcodes the simulator saw since the last clearing, network block aside.
  std::vector<int> portWritesSeen() const {
    std::vector<int> ops;
    for (const auto& r : simulator->requests())
      if (r.opcode >= OP_WRITE_PORTS1 && r.opcode <= OP_WRITE_PORTS3) ops.push_back(r.opcode);
    return ops;
  }

  LinkSettings settings;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
};

TEST_P(FamiliesOnTheSimulator, ChangeIsWrittenAndShownAtTheNextOpening) {
  const Change& change = GetParam();
  auto first = openDevice();
  // The simulator's static addresses differ from its current ones: let the
  // first Apply settle the network block, as any first Apply would.
  first->ApplyChanges();
  simulator->clearRequests();

  const auto refusal = setPageValue(*first, change.name, change.value);
  ASSERT_FALSE(refusal) << *refusal;
  const OperationReport applied = first->ApplyChanges();
  EXPECT_FALSE(applied.failed()) << applied.summary();
  EXPECT_EQ(portWritesSeen(), change.writes);

  auto second = openDevice();
  EXPECT_EQ(getPageValue(*second, change.name), change.value);
  simulator->clearRequests();
  EXPECT_TRUE(second->ApplyChanges().outcomes.empty()) << "what the device holds is what the pages show";
}

TEST_P(FamiliesOnTheSimulator, FactoryBlocksShowAsTheSimulatorMadeThem) {
  auto model = openDevice();
  for (const auto& [name, value] : GetParam().factory) EXPECT_EQ(getPageValue(*model, name), value) << name;
}

INSTANTIATE_TEST_SUITE_P(EightTypeCodes, FamiliesOnTheSimulator, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                           std::string name = info.param.model;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tavrik::test
