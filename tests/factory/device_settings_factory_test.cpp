// The family each type code gets, and the device-settings interface of
// every family against the simulated fleet: what the preview names is what
// Apply writes, and a fresh read finds the preview's bytes.
#include "factory/device_settings_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "settings_on_sim.h"

namespace tavrik {
namespace {

// Type codes used by several tests below.
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;

// The outcome line's name of a block the site file names.
std::string outcomeNameOf(const std::string& block) {
  if (block == "serial") return "serial port";
  if (block == "mode") return "operation mode";
  return block;
}

// Keeps the shapes' order, so comparing vectors also checks the block order.
std::vector<std::string> namesOf(const std::vector<BlockShape>& shapes) {
  std::vector<std::string> names;
  for (const BlockShape& s : shapes) names.push_back(s.name);
  return names;
}

// settingsFamilyOf and blockShapesOf must agree for each code, both on the family and on the order
// of its blocks.
TEST(DeviceSettingsFactory, TypeCodePicksTheFamilyAndItsBlocks) {
  struct Case {
    std::uint32_t typeCode;
    SettingsFamily family;
    std::vector<std::string> blocks;
  };
  // 0x12345678 matches no known code, and it still gets the serial-server family with all five of
  // its blocks.
  const Case cases[] = {
      {0x90000001, SettingsFamily::Node, {"info", "network", "ports1"}},
      {0x90000008, SettingsFamily::Node, {"info", "network", "ports1", "ports2"}},
      {0x80000008, SettingsFamily::Node, {"info", "network", "ports1", "ports2"}},
      // The strip group's blocks come after the tabs'.
      {0x80000009, SettingsFamily::Node, {"info", "network", "ports1", "ports2", "ports3"}},
      {0xA0000001, SettingsFamily::Node, {"info", "network", "ports1", "ports2"}},
      {kWifiModule, SettingsFamily::WifiModule, {"info", "network"}},
      {kSorrel, SettingsFamily::SerialServer, {"info", "network", "wireless", "serial", "mode"}},
      // Every code nobody claims opens the serial device server.
      {0x12345678, SettingsFamily::SerialServer, {"info", "network", "wireless", "serial", "mode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    EXPECT_EQ(settingsFamilyOf(c.typeCode), c.family);
    EXPECT_EQ(namesOf(blockShapesOf(c.typeCode)), c.blocks);
  }
}

TEST_F(DeviceSettingsOnSim, ApplyWritesWhatThePreviewNamedAndNothingElse) {
  struct Case {
    std::uint32_t typeCode;
    std::string name;
    std::string value;
    std::string block;  // the one block the preview names
  };
  // Each case is a single edit. The block field names the one block the preview must include.
  const Case cases[] = {
      {0x90000004, "nodeA.port4.merge", "LTP", "ports1"},
      {0x90000004, "basic.device_name", "B\xFChne", "network"},  // Latin-1, as the codec hands it over
      {0x80000008, "nodeB.port2.universe", "5", "ports2"},
      {kWifiModule, "basic.subnet_mask", "255.255.0.0", "network"},
      {kSorrel, "wireless.ssid", "stage-left", "wireless"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "=" + c.value);
    const auto settings = opened(c.typeCode);
    // set() returns nullopt when it takes the value, and the refusal text when it does not.
    ASSERT_EQ(settings->set(c.name, c.value), std::nullopt);
    const ApplyPreview preview = settings->preview();
    // An empty refusal means the preview allows Apply to go ahead.
    ASSERT_EQ(preview.refusal, "");
    std::vector<std::string> previewed;
    for (const BlockWrite& w : preview.writes) previewed.push_back(w.name);
    // This only checks that the expected block is present; the exact list is checked against what
    // Apply wrote below.
    EXPECT_TRUE(std::find(previewed.begin(), previewed.end(), c.block) != previewed.end());

    const OperationReport report = settings->apply();
    EXPECT_FALSE(report.failed()) << report.summary();
    std::vector<std::string> written;
    for (const BlockId id : report.written()) written.push_back(blockName(id));
    std::vector<std::string> named;
    for (const std::string& n : previewed) named.push_back(outcomeNameOf(n));
    // Comparing vectors means Apply wrote the same blocks as the preview named, in the same order,
    // and no others.
    EXPECT_EQ(written, named);

    // A fresh read finds the preview's bytes, and with them the value.
    const auto again = opened(c.typeCode);
    // A second object reads the device again, so these bytes come from the simulator and not from
    // the first object's state.
    for (const BlockWrite& w : preview.writes) EXPECT_EQ(again->blocks().at(w.name), w.bytes) << w.name;
    bool found = false;
    // Passes only if one listed value has both the edited name and the edited value.
    for (const NamedValue& v : again->values()) found = found || (v.name == c.name && v.value == c.value);
    EXPECT_TRUE(found);
    // Nothing changed any more: Apply has nothing to write.
    EXPECT_TRUE(again->preview().writes.empty());
  }
}

// The serial edit is made before the wireless one, yet the preview lists wireless first, so the
// order follows the blocks and not the edits.
TEST_F(DeviceSettingsOnSim, PreviewListsTheWritesInTheOrderApplySendsThem) {
  const auto settings = opened(kSorrel);
  ASSERT_EQ(settings->set("serial.baud_rate", "110"), std::nullopt);
  ASSERT_EQ(settings->set("wireless.ssid", "stage-right"), std::nullopt);
  std::vector<std::string> previewed;
  for (const BlockWrite& w : settings->preview().writes) previewed.push_back(outcomeNameOf(w.name));
  std::vector<std::string> written;
  for (const BlockId id : settings->apply().written()) written.push_back(blockName(id));
  EXPECT_EQ(previewed, (std::vector<std::string>{"wireless", "serial port"}));
  EXPECT_EQ(previewed, written);
}

TEST_F(DeviceSettingsOnSim, PreviewNamesTheChangedBytesOnly) {
  const auto settings = opened(0x90000004);
  ASSERT_EQ(settings->set("nodeA.port4.merge", "LTP"), std::nullopt);
  const ApplyPreview preview = settings->preview();
  ASSERT_EQ(preview.writes.size(), 1u);
  const BlockWrite& w = preview.writes.front();
  // Before Apply, blocks() still holds the bytes as read, so it is the baseline for changedSpans.
  const BlockBytes before = settings->blocks().at("ports1");
  EXPECT_EQ(w.changed, changedSpans(before, w.bytes));
  // Exactly two spans: the edited byte and the check word.
  ASSERT_EQ(w.changed.size(), 2u);
  EXPECT_EQ(w.changed.front(), (ByteSpan{40, 1}));  // port 4's merge byte: slot 3, byte 4
  EXPECT_GE(w.changed.back().offset, 48u);         // and the check word over the slots
}

TEST_F(DeviceSettingsOnSim, StagedBlockOfAnotherSizeOrNeverReadIsRefused) {
  // Built without opened(), so no block has been read yet.
  auto settings = makeDeviceSettings(deviceOfType(0x90000004), *transport_);
  // Staging is refused before anything is read, whatever the bytes.
  EXPECT_FALSE(settings->stage("network", BlockBytes(88, 0)));  // not read yet
  ASSERT_FALSE(settings->read().failed());
  // After the read, a block whose size differs from the one read is refused.
  EXPECT_FALSE(settings->stage("network", BlockBytes(87, 0)));
  // The information block is refused even with its own bytes, because it is read only.
  EXPECT_FALSE(settings->stage("info", settings->blocks().at("info")));  // read only
  // wireless is a serial-server block, so a node refuses it.
  EXPECT_FALSE(settings->stage("wireless", BlockBytes(228, 0)));         // not this family's
  BlockBytes renamed = settings->blocks().at("network");
  // Changing only this byte still counts as a change, so staging is taken and the preview writes
  // that block alone.
  renamed.at(renamed.size() - 10) ^= 0xFF;  // a byte no page shows
  EXPECT_TRUE(settings->stage("network", renamed));
  const ApplyPreview preview = settings->preview();
  ASSERT_EQ(preview.writes.size(), 1u);
  EXPECT_EQ(preview.writes.front().name, "network");
}

// The first five information names must be spelled the same for the node, the Wi-Fi module and the
// serial server.
TEST_F(DeviceSettingsOnSim, InformationHasOneSpellingForEveryFamily) {
  for (const std::uint32_t typeCode : {0x90000004u, kWifiModule, kSorrel}) {
    SCOPED_TRACE(typeCode);
    std::vector<std::string> names;
    for (const NamedValue& v : opened(typeCode)->information()) names.push_back(v.name);
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"info.hardware_version", "info.firmware_version", "info.module_name",
                                        "info.serial_number", "info.mac_a"}));
  }
}

TEST_F(DeviceSettingsOnSim, RefusalNamesTheSettingAndTheDefaultCommandIsTheFamilys) {
  const auto server = opened(kSorrel);
  // "fast" is not a number, so set() refuses it and the refusal must name the setting.
  const auto refusal = server->set("serial.baud_rate", "fast");
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find("serial.baud_rate"), std::string::npos) << *refusal;
  // Only the serial server lacks the restore-defaults command; the other two families have it.
  EXPECT_FALSE(server->hasRestoreDefaults());
  EXPECT_TRUE(opened(kWifiModule)->hasRestoreDefaults());
  EXPECT_TRUE(opened(0x90000004)->hasRestoreDefaults());
}

}  // namespace
}  // namespace tavrik
