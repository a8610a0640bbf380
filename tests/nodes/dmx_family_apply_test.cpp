// ApplyChanges of the eight other DMX families against a recording fake
// node: what each reads, that an untouched dialog writes nothing and a
// renamed one the network block alone, failures, and the Gannet8-Strip's
// pauses (a fake sleeper).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sleeper.h"
#include "fake_node.h"
#include "nodes/gannet_port_page.h"
#include "nodes/node_options_model.h"

namespace tavrik::test {
namespace {

using Fault = FakeNode::Fault;

// Records each pause as the number of requests sent before it.
class FakeSleeper : public Sleeper {
 public:
  // Keeps a reference to the node, so the node must outlive the sleeper; both fixtures declare the
  // node before it.
  explicit FakeSleeper(const FakeNode& node) : node_(node) {}
  // Stores the request count at the moment of the pause, so {1, 100} means a 100 ms pause after
  // the first request and before the second.
  void sleepMs(int ms) override { pauses.push_back({node_.requests.size(), ms}); }
  std::vector<std::pair<std::size_t, int>> pauses;

 private:
  const FakeNode& node_;
};

// Copies bytes into b starting at off; the caller keeps off plus the byte count within b.
void putBytes(std::span<std::uint8_t> b, std::size_t off, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(off));
}

// A node whose blocks every one of these families shows and rebuilds unchanged.
FakeNode steadyNode() {
  FakeNode node;
  putBytes(node.network, 0, {'B', 'a', 'r'});
  node.network[netblock::kRdm] = 1;
  node.network[netblock::kIpType] = 2;  // DHCP: the static fields show the current addresses
  for (std::size_t group : {netblock::kNodeACurrent, netblock::kNodeAStatic, netblock::kNodeBCurrent,
                            netblock::kNodeBStatic}) {
    // The same address, mask and gateway go into all four groups, so the static fields that DHCP
    // shows from the current ones rebuild to the very bytes they hold.
    putBytes(node.network, group, {10, 0, 0, 5, 255, 0, 0, 0, 10, 0, 0, 1});
  }
  sealNetworkBlock(node.network);
  for (auto& block : node.ports) {
    for (std::size_t slot = 0; slot < portblock::kSlots; ++slot) {
      // Output, Port-Address 0x0005, 35 fps, merge OFF, Art-Net, RDM on, no unicast
      putBytes(portRecord(block, slot), 0, {1, 0, 5, 35, 0, 0, 1, 0, 0, 0, 0, 0});
    }
    block[26] = 1;  // strip: one port of ...
    block[25] = 4;  // ... four offered
    // A spare byte with a value of its own; an untouched dialog must write nothing, so a rebuild
    // that changed it would show up as a port write.
    block[portblock::kSpare] = 0xAB;
    sealPortBlock(block);
  }
  return node;
}

// The same for typeCode: a one-interface controller sends its second
// interface as zeros, so its steady node holds zeros there.
FakeNode steadyNodeFor(std::uint32_t typeCode) {
  FakeNode node = steadyNode();
  if (findNodeFamily(typeCode)->basicPage != BasicPageVariant::StripSingle) return node;
  // Zeros from the NodeB current group up to the check word, which covers both NodeB groups, then
  // reseals; families other than StripSingle keep the steady node as built.
  std::fill(node.network.begin() + netblock::kNodeBCurrent, node.network.begin() + netblock::kCheckWord, 0);
  sealNetworkBlock(node.network);
  return node;
}

// What a change on each page writes is in the settings table.
struct FamilyCase {
  const char* model;
  std::uint32_t typeCode;
  std::vector<int> reads;
};

// The two- and four-port Gannets read three blocks, the Gannet8-Strip five, the others four.
const FamilyCase kFamilies[] = {
    {"Gannet-2", 0x80000002, {22, 3, 4}},          {"Gannet-4", 0x80000004, {22, 3, 4}},
    {"Gannet-8", 0x80000008, {22, 3, 4, 5}},       {"Gannet-EM", 0x90000031, {22, 3, 4, 5}},
    {"Gannet8-Strip", 0x80000009, {22, 3, 4, 5, 6}}, {"LED-STRIP-LYRA", 0xA0000001, {22, 3, 4, 5}},
    {"RILL-DMX-STRIP", 0xA0000002, {22, 3, 4, 6}}, {"BrisaHub", 0xFF000001, {22, 3, 4, 5}},
};

class OtherFamilies : public ::testing::TestWithParam<FamilyCase> {
 protected:
  // Members initialize in declaration order: the sleeper and model bind to node, and the model
  // dereferences table.selected(), so node and table must come first.
  FakeNode node = steadyNodeFor(GetParam().typeCode);
  FakeSleeper sleeper{node};
  DeviceTable table = tableWith(GetParam().typeCode);
  NodeOptionsModel model{*findNodeFamily(GetParam().typeCode), node, *table.selected(), sleeper};
};

TEST_P(OtherFamilies, ReadInOrderWriteNothingUntouchedThenOnlyTheRenamedNetwork) {
  const OperationReport opened = model.open();
  EXPECT_FALSE(opened.failed()) << opened.summary();
  EXPECT_EQ(node.opcodes(), GetParam().reads);
  EXPECT_FALSE(model.basicInfo().nodeBMacVisible) << "hidden after a complete reading, the Gannet-8's too";

  node.requests.clear();
  const OperationReport untouched = model.ApplyChanges();
  // An untouched dialog yields no outcome and no request at all, not even OP_APPLY.
  EXPECT_TRUE(untouched.outcomes.empty()) << untouched.summary();
  EXPECT_TRUE(node.requests.empty());

  model.basicPage().setDeviceName("Renamed");
  model.ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
}

INSTANTIATE_TEST_SUITE_P(Families, OtherFamilies, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) {
                           // gtest parameter names may hold only letters, digits and underscores,
                           // so dashes are dropped: "Gannet8-Strip" becomes "Gannet8Strip".
                           std::string name = info.param.model;
                           std::erase(name, '-');
                           return name;
                         });

class DmxApply : public ::testing::Test {
 protected:
  // Replaces table and model but keeps node and sleeper, so a second call reopens against the same
  // fake, its faults and recorded pauses included; requests are cleared after open() so opcodes()
  // holds only what the apply sends.
  void openAs(std::uint32_t typeCode) {
    table = tableWith(typeCode);
    model = std::make_unique<NodeOptionsModel>(*findNodeFamily(typeCode), node, *table.selected(), sleeper);
    opened = model->open();
    node.requests.clear();
  }

  // Plain steadyNode; a test that needs a family's own steady node assigns it before openAs, and
  // the sleeper's reference stays valid because the member itself is reassigned.
  FakeNode node = steadyNode();
  FakeSleeper sleeper{node};
  DeviceTable table;
  std::unique_ptr<NodeOptionsModel> model;
  OperationReport opened;
};

TEST_F(DmxApply, GannetStripPausesAfterEveryWriteEvenAFailedOne) {
  openAs(0x80000009);
  // Refusing the first port block must not stop the later writes.
  node.faults[OP_WRITE_PORTS1] = Fault::Refuse;
  model->basicPage().setDeviceName("Strip");
  model->tabPage<GannetPortPageModel>(0).setMerge(1, 1);
  model->tabPage<GannetPortPageModel>(1).setMerge(2, 3);
  model->stripLayout()->setUnisPerPort(1);
  const OperationReport report = model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_WRITE_PORTS1, OP_WRITE_PORTS2, OP_WRITE_PORTS3, OP_APPLY}));
  // Four pauses after the four writes, the refused one included, and none after OP_APPLY, the
  // fifth request.
  EXPECT_EQ(sleeper.pauses, (std::vector<std::pair<std::size_t, int>>{{1, 100}, {2, 100}, {3, 100}, {4, 100}}));
  EXPECT_EQ(report.summary(), "ports1: refused");
}

TEST_F(DmxApply, OnlyTheGannetStripPausesAndOnlyAfterWrites) {
  openAs(0x80000009);
  model->stripLayout()->setUnisPerPort(2);
  model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_PORTS3, OP_APPLY}));
  // A single pause, after the one write at request count 1.
  EXPECT_EQ(sleeper.pauses, (std::vector<std::pair<std::size_t, int>>{{1, 100}}));

  sleeper.pauses.clear();
  // Same node and sleeper, another family: 0xA0000002 writes blocks without pausing.
  openAs(0xA0000002);
  model->stripLayout()->setUnisPerPort(2);
  model->basicPage().setDeviceName("Rill");
  model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_WRITE_PORTS3, OP_APPLY}));
  EXPECT_TRUE(sleeper.pauses.empty());
}

TEST_F(DmxApply, LyraWritesItsStripOutputSlotAtFirstApplyWhenTheDeviceDiffers) {
  node = steadyNodeFor(0xA0000001);
  // Slot 0 of the first port block differs from the steady record in mode, rate, merge and
  // unicast.
  putBytes(portRecord(node.ports[0], 0), 0, {0, 0, 5, 40, 2, 0, 1, 1, 10, 0, 0, 9});
  sealPortBlock(node.ports[0]);
  openAs(0xA0000001);
  // No edit at all, yet the first port block is written because slot 0 as read differs from what
  // the page writes.
  model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_PORTS1, OP_APPLY}));
  const Bytes body = node.lastBody(OP_WRITE_PORTS1);
  // The first 12 bytes are slot 0: it goes back as the steady record, not as read.
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 12), (Bytes{1, 0, 5, 35, 0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(DmxApply, StripValuesOfAnUnreadBlockAreNeverWritten) {
  node.faults[OP_READ_PORTS3] = Fault::Silent;
  openAs(0x80000009);
  EXPECT_EQ(opened.summary(), "ports3: no answer");
  // After an incomplete reading the NodeB MAC stays visible, unlike after a complete one.
  EXPECT_TRUE(model->basicInfo().nodeBMacVisible);
  EXPECT_EQ(model->stripLayout()->title(), "STRIP UNIVERSE");
  EXPECT_EQ(model->stripLayout()->numberOfPortsList().size(), 4u);
  model->stripLayout()->onNetEdited("3");
  const OperationReport report = model->ApplyChanges();
  // The edit touches only the unread block, so nothing is sent, not even OP_APPLY.
  EXPECT_TRUE(node.requests.empty());
  EXPECT_EQ(report.summary(), "ports3: not read");
}

TEST_F(DmxApply, InvalidStripValueNamesTheBasicTab) {
  openAs(0xA0000002);
  model->stripLayout()->onSubUniEdited("x");
  const OperationReport report = model->ApplyChanges();
  ASSERT_EQ(report.outcomes.size(), 1u);
  // A non-numeric Sub-Uni is refused before any write and charged to page 0, the basic tab.
  EXPECT_EQ(report.outcomes[0].outcome, Outcome::Invalid);
  EXPECT_EQ(report.outcomes[0].page, 0);
  EXPECT_TRUE(node.requests.empty());
}

}  // namespace
}  // namespace tavrik::test
