// Restore and clone against the simulator through the real transport: the
// blocks the simulator ends up holding are compared byte for byte with
// the exported ones.
#include <gtest/gtest.h>

#include "sim_site.h"
#include "factory/device_settings_factory.h"
#include "sim/fleet.h"

namespace tavrik::site::test {
namespace {

using sim::Block;

Block simBlock(const sim::Simulator& s, std::size_t i, const std::string& name) {
  const auto block = s.block(i, readOpOf(name));
  EXPECT_TRUE(block) << name;
  return block.value_or(Block{});
}

bool inRuns(const std::vector<BlockChange>& changes, const std::string& block, std::size_t offset) {
  for (const BlockChange& c : changes) {
    for (const auto& [first, last] : c.runs) {
      if (c.block == block && offset >= first && offset <= last) return true;
    }
  }
  return false;
}

// The offsets where the held block differs from the file's, leaving out
// those the plan said a page rule sets; "" when none.
std::string differences(const Block& held, const Block& file, const std::string& name, const RestorePlan& plan) {
  std::string text;
  for (std::size_t i = 0; i < std::min(held.size(), file.size()); ++i) {
    if (held[i] != file[i] && !inRuns(plan.pageSet, name, i))
      text += " [" + std::to_string(i) + "] " + std::to_string(held[i]) + "/" + std::to_string(file[i]);
  }
  return text + (held.size() != file.size() ? " sizes differ" : "");
}

// Every device's every written block as the simulator holds it now, equal
// to what the file holds but for the bytes its plan said a page sets.
void expectFleetHolds(const sim::Simulator& s, const SiteDocument& file, const std::vector<RestorePlan>& plans) {
  for (std::size_t i = 0; i < file.devices.size(); ++i) {
    for (const auto& [name, bytes] : file.devices[i].settings->blocks) {
      if (name == "info") continue;  // read only
      EXPECT_EQ(differences(simBlock(s, i, name), bytes, name, plans[i]), "")
          << file.devices[i].record.macText() << ' ' << name;
    }
  }
}

constexpr std::uint32_t kGannet8Strip = 0x80000009;
constexpr std::uint32_t kLyra = 0xA0000001;
constexpr std::uint32_t kRill = 0xA0000002;

class RestoreTest : public SimSite {};

TEST_F(RestoreTest, ChangedFleetComesBackByteForByte) {
  start(sim::Fleet::builtIn());
  const SiteDocument exported = exportAll(true);
  ASSERT_EQ(exported.devices.size(), sim_->deviceCount());
  for (const SiteDevice& d : exported.devices) {
    EXPECT_TRUE(d.settings->error.empty()) << d.record.macText() << ": " << d.settings->error;
    EXPECT_GE(d.settings->blocks.size(), 2u) << d.record.macText();
  }

  // Change every device: another name (the text at the start of each
  // family's network block) written through the models.
  SiteDocument changed = exported;
  for (SiteDevice& d : changed.devices) {
    Bytes& network = d.settings->blocks.at("network");
    network[0] = 'Q';
    network[1] = 'z';
  }
  for (std::size_t i = 0; i < changed.devices.size(); ++i) {
    const RestorePlan plan = restore(changed, i, i);
    EXPECT_TRUE(plan.refusal.empty()) << plan.refusal;
    EXPECT_TRUE(plan.changes()) << changed.devices[i].record.macText();
  }
  for (std::size_t i = 0; i < changed.devices.size(); ++i)
    EXPECT_NE(simBlock(*sim_, i, "network"), exported.devices[i].settings->blocks.at("network"));

  std::vector<RestorePlan> plans;
  for (std::size_t i = 0; i < exported.devices.size(); ++i) {
    plans.push_back(restore(exported, i, i));
    EXPECT_FALSE(plans.back().clone);
    EXPECT_FALSE(plans.back().rows.empty()) << exported.devices[i].record.macText();
    // Only the strip pages write bytes of their own into node B, which the
    // factory blocks do not hold that way: the Gannet8-Strip its one set of
    // addresses, the one-interface controllers zeros.
    const std::uint32_t type = exported.devices[i].record.typeCode();
    const bool setsNodeB = type == kGannet8Strip || type == kLyra || type == kRill;
    EXPECT_EQ(plans.back().pageSet.empty(), !setsNodeB) << exported.devices[i].record.macText();
  }
  expectFleetHolds(*sim_, exported, plans);
  // A second restore finds nothing to do.
  EXPECT_FALSE(restore(exported, 3, 3).changes());
}

TEST_F(RestoreTest, DryPlanWritesNothing) {
  start(sim::Fleet::builtIn());
  SiteDocument file = exportAll(false);
  file.devices[0].settings->blocks.at("network")[0] = 'Q';
  sim_->clearRequests();
  const RestorePlan plan = restore(file, 0, 0, true, false);
  ASSERT_TRUE(plan.changes());
  for (const auto& r : sim_->requests()) EXPECT_TRUE(r.opcode == OP_READ_INFO || r.opcode == OP_READ_NETWORK ||
                                                     (r.opcode >= OP_READ_PORTS1 && r.opcode <= OP_READ_PORTS3))
                                             << r.opcode;
}

// A Pavo-DMX8 set to universe 17 on DMX 1 and then 9 on DMX 3 keeps the
// four outputs on one Sub-Net: DMX 1 ends at 1, and the file and its
// restore preview say 1, as the page left it.
TEST_F(RestoreTest, PreviewShowsTheUniverseTheSubNetRuleLeft) {
  start(sim::Fleet::builtIn());
  std::size_t pavo8 = 0;
  while (sim_->record(pavo8).typeCode() != 0x90000008) ++pavo8;
  const SiteDocument factory = exportAll(true);
  const auto device = makeDeviceSettings(sim_->record(pavo8), *transport_);
  ASSERT_FALSE(device->read().failed());
  ASSERT_EQ(device->set("nodeA.port1.universe", "17"), std::nullopt);
  ASSERT_EQ(device->set("nodeA.port3.universe", "9"), std::nullopt);
  ASSERT_FALSE(device->apply().failed());
  const SiteDocument moved = exportAll(true);
  restore(factory, pavo8, pavo8);

  const RestorePlan plan = restore(moved, pavo8, pavo8, true, false);
  ASSERT_EQ(plan.refusal, "");
  std::vector<std::string> rows;
  for (const DiffRow& r : plan.rows) rows.push_back(r.setting + ": " + r.device + " -> " + r.file);
  EXPECT_EQ(rows, (std::vector<std::string>{"nodeA.port1.universe: 0 -> 1", "nodeA.port3.universe: 2 -> 9"}));
}

// Two devices of each kind: a DMX node, a serial device server and the
// Wi-Fi module, each pair with its own name, address and port settings.
sim::Fleet pairs() {
  sim::Fleet fleet;
  const std::uint32_t types[] = {0x90000008, 0x11510080, 0x80005350};
  std::uint8_t n = 1;
  for (const std::uint32_t type : types) {
    for (const char* name : {"Alpha", "Beta"}) {
      sim::DeviceIdentity id;
      id.typeCode = type;
      const std::uint8_t mac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, n};
      std::copy(std::begin(mac), std::end(mac), id.mac);
      const std::uint8_t ip[4] = {10, 9, 0, n};
      std::copy(std::begin(ip), std::end(ip), id.ip);
      id.name = std::string(name) + std::to_string(n);
      fleet.devices.push_back(sim::SimDevice::fromIdentity(id));
      ++n;
    }
  }
  return fleet;
}

struct CloneCase {
  const char* kind;
  std::size_t from, to;
  std::vector<std::size_t> identity;  // offsets of the network block that name the device and its addresses
};

// Literal offsets: the name's first bytes and each address's first byte.
const CloneCase kClones[] = {
    {"DMX node", 0, 1, {0, 1, 36, 39, 48, 60, 72}},
    {"serial device server", 2, 3, {0, 1, 36, 39}},
    {"Wi-Fi module", 4, 5, {0, 1, 36, 39}},
};

class CloneTest : public SimSite {};

TEST_F(CloneTest, KeepsTheTargetsIdentityAndTakesTheRest) {
  start(pairs());
  SiteDocument file = exportAll(true);
  for (const CloneCase& c : kClones) {
    SCOPED_TRACE(c.kind);
    // The source's settings differ from the target's in a byte the pages
    // show (the subnet mask's last byte, at 43 in each network block but
    // the node's, whose node A mask is at 40..43 too).
    Bytes& source = file.devices[c.from].settings->blocks.at("network");
    source[43] = 0xF0;
    const Bytes target = simBlock(*sim_, c.to, "network");
    const RestorePlan plan = restore(file, c.from, c.to);
    ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
    EXPECT_TRUE(plan.clone);
    const Bytes after = simBlock(*sim_, c.to, "network");
    for (const std::size_t offset : c.identity) EXPECT_EQ(after[offset], target[offset]) << offset;
    EXPECT_EQ(after[43], 0xF0);
  }
}

TEST_F(CloneTest, CopiesTheIdentityWhenAskedTo) {
  start(pairs());
  const SiteDocument file = exportAll(true);
  const RestorePlan plan = restore(file, 2, 3, false);
  ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
  EXPECT_EQ(simBlock(*sim_, 3, "network"), file.devices[2].settings->blocks.at("network"));
}

TEST_F(CloneTest, AnotherTypeIsRefusedAndNothingIsSent) {
  start(pairs());
  const SiteDocument file = exportAll(true);
  for (const auto& [from, to] : {std::pair<std::size_t, std::size_t>{0, 2}, {2, 4}, {4, 1}}) {
    sim_->clearRequests();
    const RestorePlan plan = restore(file, from, to);
    EXPECT_NE(plan.refusal.find("same family"), std::string::npos) << plan.refusal;
    EXPECT_EQ(sim_->requestCount(), 0u);
  }
}

TEST_F(CloneTest, SecretsLeftOutOfTheFileStayTheDevices) {
  start(pairs());
  const SiteDocument withSecrets = exportAll(true);
  const SiteDocument without = exportAll(false);
  const Bytes& wireless = without.devices[2].settings->blocks.at("wireless");
  // Keys 56..151 and the passphrase 160..227 are zero in the file.
  EXPECT_TRUE(std::all_of(wireless.begin() + 56, wireless.begin() + 152, [](auto b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(wireless.begin() + 160, wireless.end(), [](auto b) { return b == 0; }));
  for (const SiteValue& v : without.devices[2].settings->values) {
    if (v.name.find("passphrase") != std::string::npos) {
      EXPECT_EQ(v.value, "********") << v.name;
    }
  }
  const RestorePlan plan = restore(without, 2, 2);
  ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
  EXPECT_FALSE(plan.changes());
  EXPECT_EQ(simBlock(*sim_, 2, "wireless"), withSecrets.devices[2].settings->blocks.at("wireless"));
}

}  // namespace
}  // namespace tavrik::site::test
