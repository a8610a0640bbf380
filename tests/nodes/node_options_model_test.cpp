// The option dialog model against a recording fake node: the read chain,
// ApplyChanges, Confirm and Default.
#include <gtest/gtest.h>

#include "core/bytes.h"
#include "fake_node.h"
#include "nodes/node_options_model.h"

namespace tavrik::test {
namespace {

using Fault = FakeNode::Fault;

// Copies bytes into b starting at off. std::copy checks nothing, so the caller keeps off plus
// bytes.size() within b.
void putBytes(std::span<std::uint8_t> b, std::size_t off, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(off));
}

// A node whose blocks every family shows and rebuilds unchanged.
FakeNode consistentNode() {
  FakeNode node;
  const std::string name = "Stage";
  std::copy(name.begin(), name.end(), node.network.begin());
  node.network[netblock::kDmxHold] = 0;
  node.network[netblock::kDisplayHold] = 1;
  node.network[netblock::kRdm] = 1;
  node.network[netblock::kIpType] = 3;
  putBytes(node.network, netblock::kNodeACurrent, {10, 0, 0, 5, 255, 0, 0, 0, 10, 0, 0, 1});
  putBytes(node.network, netblock::kNodeAStatic, {192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1});
  putBytes(node.network, netblock::kNodeBCurrent, {10, 0, 1, 5, 255, 0, 0, 0, 10, 0, 1, 1});
  putBytes(node.network, netblock::kNodeBStatic, {10, 0, 1, 5, 255, 0, 0, 0, 10, 0, 1, 1});
  // Sealing comes after every field has been placed. The tests below likewise reseal after
  // changing a byte.
  sealNetworkBlock(node.network);
  // Each port block gets the same records, so any family finds consistent data in whichever blocks
  // it reads.
  for (auto& block : node.ports) {
    for (std::size_t slot = 0; slot < portblock::kSlots; ++slot) {
      // Output, Net 0, universe = slot, 40 fps, merge OFF, protocol 5 (carried over)
      putBytes(portRecord(block, slot), 0, {1, 0, static_cast<std::uint8_t>(slot), 40, 0, 5, 0, 0, 0, 0, 0, 0});
    }
    block[portblock::kSpare] = 0xAB;  // carried over
    sealPortBlock(block);
  }
  return node;
}

// typeCode picks the family. reads lists, as raw numbers, the opcodes open() must send in order.
// lastPortWrite is checked after an edit on the last port page.
struct FamilyCase {
  std::uint32_t typeCode;
  std::vector<int> reads;
  int lastPortWrite;  // opcode that writes the last port page's block
};

// model is built from node and the table's selected row. Members initialise in declaration order,
// so both are declared ahead of it.
class EveryFamily : public ::testing::TestWithParam<FamilyCase> {
 protected:
  FakeNode node = consistentNode();
  DeviceTable table = tableWith(GetParam().typeCode);
  NodeOptionsModel model{*findNodeFamily(GetParam().typeCode), node, *table.selected()};
};

// open() must read the family's blocks in order, after which an untouched model sends nothing at
// all. An edit on the last port page sends only that page's block and then OP_APPLY. A name edit
// sends only the network block. Each block therefore goes out only when it differs from what was
// read.
TEST_P(EveryFamily, OpensReadsInOrderAndAppliesOnlyWhatChanged) {
  const OperationReport opened = model.open();
  EXPECT_FALSE(opened.failed()) << opened.summary();
  EXPECT_EQ(node.opcodes(), GetParam().reads);
  EXPECT_EQ(model.basicInfo().nodeBMacVisible, GetParam().typeCode == 0x90000008);

  node.requests.clear();
  EXPECT_TRUE(model.ApplyChanges().outcomes.empty());
  EXPECT_TRUE(node.requests.empty()) << "nothing edited sends nothing, not even OP_APPLY";

  const int lastPage = model.portPageCount() - 1;
  // 9 differs from every universe consistentNode stores (0 to 3), so the page's block is sure to
  // change.
  model.portPage(lastPage).onUniverseEdited(0, "9");
  EXPECT_FALSE(model.ApplyChanges().failed());
  EXPECT_EQ(node.opcodes(), (std::vector<int>{GetParam().lastPortWrite, OP_APPLY}));

  node.requests.clear();
  model.basicPage().setDeviceName("Renamed");
  model.ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
}

INSTANTIATE_TEST_SUITE_P(
    Families, EveryFamily,
    ::testing::Values(FamilyCase{0x90000001, {22, 3, 4}, OP_WRITE_PORTS1},
                      FamilyCase{0x90000002, {22, 3, 4}, OP_WRITE_PORTS1},
                      FamilyCase{0x90000004, {22, 3, 4}, OP_WRITE_PORTS1},
                      FamilyCase{0x90000008, {22, 3, 4, 5}, OP_WRITE_PORTS2},
                      FamilyCase{0x90000011, {22, 3, 4}, OP_WRITE_PORTS1},
                      FamilyCase{0x90000021, {22, 3, 4}, OP_WRITE_PORTS1},
                      FamilyCase{0x90000032, {22, 3, 4}, OP_WRITE_PORTS1}));

// openAs rebuilds the table and model for a family and keeps open()'s report in opened. It then
// clears the recorded requests, so each test sees only what it sends afterwards. Changes to node
// bytes must come before openAs, because the model works from what open() read.
class OptionsModel : public ::testing::Test {
 protected:
  void openAs(std::uint32_t typeCode) {
    table = tableWith(typeCode);
    model = std::make_unique<NodeOptionsModel>(*findNodeFamily(typeCode), node, *table.selected());
    opened = model->open();
    node.requests.clear();
  }

  FakeNode node = consistentNode();
  DeviceTable table;
  std::unique_ptr<NodeOptionsModel> model;
  OperationReport opened;
};

// Edits on the basic page and both port pages go out as network, ports1 and ports2, then OP_APPLY.
// Within the ports2 body, slot 3 starts at byte 36 (three twelve-byte records). So 36 + kFrameRate
// holds the frame rate of page 1, port 3, which is DMX 8.
TEST_F(OptionsModel, EightPortFamilyWritesAllBlocksInOrder) {
  openAs(0x90000008);
  model->basicPage().setDmxHold(2);
  model->portPage(0).setMerge(1, 2);
  model->portPage(1).setFrameRateText(3, "30");
  model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_WRITE_PORTS1, OP_WRITE_PORTS2, OP_APPLY}));
  EXPECT_EQ(node.lastBody(OP_WRITE_PORTS2)[36 + portrec::kFrameRate], 30);
}

// A refused write is not taken as written, so each Apply sends the same block again, still
// followed by OP_APPLY. Once the fake accepts it, the next Apply succeeds, and the one after that
// has nothing left to send.
TEST_F(OptionsModel, RefusedWriteIsRepeatedAtEveryApplyUntilAccepted) {
  openAs(0x90000004);
  node.faults[OP_WRITE_PORTS1] = Fault::Refuse;
  model->portPage(0).onUniverseEdited(2, "7");
  for (int attempt = 0; attempt < 2; ++attempt) {
    node.requests.clear();
    const OperationReport report = model->ApplyChanges();
    EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_PORTS1, OP_APPLY}));
    EXPECT_EQ(report.summary(), "ports1: refused");
  }
  node.faults.clear();
  EXPECT_FALSE(model->ApplyChanges().failed());
  node.requests.clear();
  model->ApplyChanges();
  EXPECT_TRUE(node.requests.empty());
}

// Bytes 86 and 87 are the spare bytes after the check word, so changing them needs no reseal.
// Because they were read as nonzero, the first Apply writes the block with zeros there even
// without an edit. Afterwards the block matches and nothing more is sent.
TEST_F(OptionsModel, SpareNetworkBytesReadNonZeroAreWrittenOnceAsZero) {
  node.network[86] = 0x12;
  node.network[87] = 0x34;
  openAs(0x90000002);
  model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
  EXPECT_EQ(node.lastBody(OP_WRITE_NETWORK)[86], 0);
  node.requests.clear();
  model->ApplyChanges();
  EXPECT_TRUE(node.requests.empty());
}

// Bytes that no list entry covers (hold 9 and 200, merge 7, mode 5) show as -1 in the model and
// leave their blocks unchanged. When another field forces a rewrite, those bytes go out exactly as
// read, not replaced by a list entry.
TEST_F(OptionsModel, ListValuesOutsideTheirListsAreNeverWrittenUntouched) {
  node.network[netblock::kDmxHold] = 9;
  node.network[netblock::kDisplayHold] = 200;
  sealNetworkBlock(node.network);
  portRecord(node.ports[0], 0)[portrec::kMerge] = 7;
  portRecord(node.ports[0], 1)[portrec::kMode] = 5;
  sealPortBlock(node.ports[0]);
  openAs(0x90000004);
  EXPECT_EQ(model->portPage(0).port(0).merge, -1);
  EXPECT_EQ(model->portPage(0).port(1).mode, -1);
  EXPECT_TRUE(model->ApplyChanges().outcomes.empty());
  EXPECT_TRUE(node.requests.empty()) << "opening and applying changes nothing";

  model->basicPage().setDeviceName("Renamed");
  model->portPage(0).onUniverseEdited(2, "7");
  EXPECT_FALSE(model->ApplyChanges().failed());
  const Bytes network = node.lastBody(OP_WRITE_NETWORK);
  EXPECT_EQ(network[32], 9);
  EXPECT_EQ(network[33], 200);
  const Bytes ports = node.lastBody(OP_WRITE_PORTS1);
  EXPECT_EQ(ports[4], 7);       // slot 0 merge
  EXPECT_EQ(ports[12 + 0], 5);  // slot 1 mode
}

// A silent ports1 read leaves that block unread. At Apply it is reported as not read and skipped,
// while the network write and OP_APPLY still go out.
TEST_F(OptionsModel, BlockWhoseReadFailedIsNeverWritten) {
  node.faults[OP_READ_PORTS1] = Fault::Silent;
  openAs(0x90000004);
  EXPECT_EQ(opened.summary(), "ports1: no answer");
  EXPECT_TRUE(model->basicInfo().nodeBMacVisible) << "the chain did not complete";

  model->basicPage().setDeviceName("Edited");
  model->portPage(0).onUniverseEdited(0, "5");
  const OperationReport report = model->ApplyChanges();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
  EXPECT_EQ(report.summary(), "ports1: not read");
  EXPECT_TRUE(model->confirm().close) << "a block that cannot be written does not hold the dialog";
}

// With the information read silent, the firmware text stays empty and lastReadNetwork stays
// value-initialised. Apply then sends nothing at all, not even OP_APPLY.
TEST_F(OptionsModel, SilentDeviceLeavesPanelEmptyAndSendsNothingAtApply) {
  node.faults[OP_READ_INFO] = Fault::Silent;
  openAs(0x90000001);
  EXPECT_EQ(opened.summary(), "information: no answer");
  EXPECT_EQ(model->basicInfo().info.firmwareVersion, "");
  EXPECT_TRUE(model->basicInfo().nodeBMacVisible);
  model->basicPage().setDeviceName("Edited");
  model->ApplyChanges();
  EXPECT_TRUE(node.requests.empty());
  EXPECT_EQ(model->lastReadNetwork(), NetworkBlock{});
}

// Every page is validated before anything is sent. Page 1, port 1 is DMX 6, and its frame rate of
// 41 stops the network and ports1 writes and OP_APPLY as well. page 2 is the tab index, with Basic
// Settings at 0 and NodeB Settings at 2.
TEST_F(OptionsModel, AFieldThatFailsValidationStopsEveryWrite) {
  openAs(0x90000008);
  model->basicPage().setDeviceName("Edited");
  model->portPage(0).onUniverseEdited(0, "9");
  model->portPage(1).setFrameRateText(1, "41");
  const ConfirmResult result = model->confirm();
  EXPECT_TRUE(node.requests.empty()) << "neither the network block nor port block 1, nor OP_APPLY";
  EXPECT_TRUE(result.report.refused());
  ASSERT_EQ(result.report.outcomes.size(), 1u);
  const BlockOutcome& invalid = result.report.outcomes[0];
  EXPECT_EQ(invalid.block, BlockId::Ports2);
  EXPECT_EQ(invalid.outcome, Outcome::Invalid);
  EXPECT_EQ(invalid.page, 2);
  ASSERT_TRUE(invalid.issue);
  EXPECT_EQ(invalid.issue->port, 1);
  EXPECT_EQ(invalid.issue->field, PortField::FrameRate);
  EXPECT_EQ(result.report.summary(), "ports2: invalid (DMX 6 Frame Rate: 41 is not between 0 and 40)");
  EXPECT_FALSE(result.close);

  // Setting 40 puts back the value that was read, so ports2 no longer differs and only the network
  // and ports1 blocks go out.
  model->portPage(1).setFrameRateText(1, "40");
  EXPECT_FALSE(model->ApplyChanges().failed());
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_WRITE_PORTS1, OP_APPLY}));
}

// A rate of 250 read from the device fails the same range check as a typed one. Changing port 0's
// mode makes block 1 differ, its build finds DMX 2's rate out of range, and nothing is sent.
TEST_F(OptionsModel, AValueTheDeviceHoldsOutsideItsRangeIsNamedAndNothingIsWritten) {
  portRecord(node.ports[0], 1)[portrec::kFrameRate] = 250;
  sealPortBlock(node.ports[0]);
  openAs(0x90000004);
  model->portPage(0).onModeChanged(0, 0);
  const OperationReport report = model->ApplyChanges();
  EXPECT_TRUE(node.requests.empty());
  EXPECT_EQ(report.summary(), "ports1: invalid (DMX 2 Frame Rate: 250 is not between 0 and 40)");
}

// The device may hold written settings that are not in use yet: Confirm
// stays open, and the next Apply sends OP_APPLY again with nothing to write.
TEST_F(OptionsModel, AnApplyRequestNotTakenIsReportedKeepsConfirmOpenAndIsSentAgain) {
  // Each pass reopens the model, so what the previous fault left pending does not carry into the
  // next pass.
  for (const Fault fault : {Fault::Refuse, Fault::Silent}) {
    openAs(0x90000002);
    node.faults[OP_APPLY] = fault;
    // A different name per pass makes sure the network block differs from what was read, whatever
    // the earlier pass left behind.
    model->basicPage().setDeviceName(fault == Fault::Refuse ? "Refused" : "Silent");
    ConfirmResult result = model->confirm();
    EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
    EXPECT_EQ(result.report.summary(), fault == Fault::Refuse ? "apply: refused" : "apply: no answer");
    EXPECT_FALSE(result.close);

    node.faults.clear();
    node.requests.clear();
    result = model->confirm();
    EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_APPLY}));
    EXPECT_TRUE(result.close);
    node.requests.clear();
    EXPECT_TRUE(model->ApplyChanges().outcomes.empty());
    EXPECT_TRUE(node.requests.empty());
  }
}

// A silent network write still lets OP_APPLY go out and keeps Confirm open. Once the fake answers,
// Confirm closes and lastReadNetwork holds the written name.
TEST_F(OptionsModel, ConfirmClosesOnlyWhenEveryWriteSucceeded) {
  openAs(0x90000002);
  node.faults[OP_WRITE_NETWORK] = Fault::Silent;
  model->basicPage().setDeviceName("Edited");
  ConfirmResult result = model->confirm();
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_WRITE_NETWORK, OP_APPLY}));
  EXPECT_EQ(result.report.summary(), "network: no answer");
  EXPECT_FALSE(result.close);

  node.faults.clear();
  result = model->confirm();
  EXPECT_TRUE(result.close);
  EXPECT_EQ(getText(model->lastReadNetwork(), 0, 32), "Edited");
}

// restoreDefaults sends a single request. It changes neither the stored network block nor pending
// page edits: universe text 3 is still there.
TEST_F(OptionsModel, DefaultSendsOneRestoreAndKeepsEverything) {
  openAs(0x90000008);
  const NetworkBlock before = model->lastReadNetwork();
  model->portPage(1).onUniverseEdited(0, "3");
  const OperationReport report = model->restoreDefaults();
  EXPECT_FALSE(report.failed());
  EXPECT_EQ(node.opcodes(), (std::vector<int>{OP_RESTORE_DEFAULTS}));
  EXPECT_EQ(model->lastReadNetwork(), before);
  EXPECT_EQ(model->portPage(1).port(0).universe.text, "3");
}

// The family row fixes the dialog class, the tab titles and the port titles. selectTab ignores 3,
// which is past the last of the three tabs, and leaves page 2 visible. findNodeFamily returns
// nullptr for a type code with no family row.
TEST_F(OptionsModel, FamilyRowGivesDialogClassTabsAndPages) {
  openAs(0x90000008);
  EXPECT_EQ(model->dialogClass(), "CPavo8OptionsDlg");
  EXPECT_EQ(model->tabTitles(), (std::vector<std::string_view>{"Basic Settings", "NodeA Settings", "NodeB Settings"}));
  EXPECT_EQ(model->portPage(1).port(0).title, "DMX 5 UNIVERSE = 0 ( 0-0 )");
  model->selectTab(2);
  EXPECT_EQ(model->visiblePage(), 2);
  model->selectTab(3);
  EXPECT_EQ(model->visiblePage(), 2);
  EXPECT_TRUE(node.requests.empty()) << "a tab change reads nothing";

  const NodeFamily* em = findNodeFamily(0x90000011);
  ASSERT_NE(em, nullptr);
  EXPECT_EQ(tabTitlesOf(*em), (std::vector<std::string_view>{"Basic Settings", "Universe Settings"}));
  EXPECT_EQ(findNodeFamily(0x11510080), nullptr) << "a serial device server is no node family";
}

}  // namespace
}  // namespace tavrik::test
