// show, set and default end to end: the CLI edits a node through the
// option dialog model, and the simulator's stored bytes are checked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Bytes = std::vector<std::uint8_t>;

struct FamilyCase {
  std::uint32_t typeCode;
  std::string assignment;  // NAME=VALUE, also the line `show` prints after it
  Opcode block;            // the read opcode of the block it lands in
  std::size_t offset;      // body offset of the edited bytes
  Bytes expected;
  const char* writtenBlock;  // the outcome line's block name
};

std::ostream& operator<<(std::ostream& os, const FamilyCase& c) { return os << c.assignment; }

class NodeFamilies : public CliTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(NodeFamilies, SetStoresTheBytesAndShowShowsTheValue) {
  const FamilyCase& c = GetParam();
  const std::size_t i = deviceOfType(c.typeCode);
  const std::string key = sim_->record(i).keyHex();

  const CliRun set = run({"set", "--key", key, c.assignment});

  ASSERT_EQ(set.status, 0) << set.err << set.out;
  EXPECT_THAT(set.out, HasSubstr(std::string(c.writtenBlock) + ": ok\n"));
  EXPECT_THAT(set.out, HasSubstr("apply: ok\n"));
  const auto stored = sim_->block(i, c.block);
  ASSERT_TRUE(stored);
  ASSERT_GE(stored->size(), c.offset + c.expected.size());
  EXPECT_EQ(Bytes(stored->begin() + c.offset, stored->begin() + c.offset + c.expected.size()), c.expected);
  EXPECT_EQ(sim_->requests().back().opcode, OP_APPLY);

  const CliRun show = run({"show", "--key", key});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_THAT(show.out, HasSubstr("\n" + c.assignment + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, NodeFamilies,
    ::testing::Values(
        // The one-port page edits record slot 1: Sub-Net/Universe at 12 + 2.
        FamilyCase{0x90000001, "nodeA.port1.universe=33", OP_READ_PORTS1, 14, {33}, "ports1"},
        // Port 2's frame rate: slot 1, byte 3.
        FamilyCase{0x90000002, "nodeA.port2.frame_rate=25", OP_READ_PORTS1, 15, {25}, "ports1"},
        // Port 4's merge: slot 3 (36), byte 4; "LTP" is 2.
        FamilyCase{0x90000004, "nodeA.port4.merge=LTP", OP_READ_PORTS1, 40, {2}, "ports1"},
        // NodeB's ports live in port block 2: port 6 is slot 1, frame rate byte 3.
        FamilyCase{0x90000008, "nodeB.port6.frame_rate=30", OP_READ_PORTS2, 15, {30}, "ports2"},
        // The universe page edits slot 0: Net at byte 1, Sub-Uni at byte 2.
        FamilyCase{0x90000011, "universe.net=5", OP_READ_PORTS1, 1, {5}, "ports1"},
        FamilyCase{0x90000021, "universe.sub_uni=66", OP_READ_PORTS1, 2, {66}, "ports1"},
        // The device name: network block bytes 0..31, NUL-terminated.
        FamilyCase{0x90000032, "basic.device_name=Stage Left", OP_READ_NETWORK, 0,
                   {'S', 't', 'a', 'g', 'e', ' ', 'L', 'e', 'f', 't', 0}, "network"}));

INSTANTIATE_TEST_SUITE_P(
    OtherDmxFamilies, NodeFamilies,
    ::testing::Values(
        // A Gannet universe is stored as u - 1, high byte first: 258 -> 01 01 in slot 1.
        FamilyCase{0x80000002, "nodeA.port2.universe=258", OP_READ_PORTS1, 13, {0x01, 0x01}, "ports1"},
        // Port 3's protocol: slot 2 (24), byte 5; "sACN" is 1.
        FamilyCase{0x80000004, "nodeA.port3.protocol=sACN", OP_READ_PORTS1, 29, {1}, "ports1"},
        // The Gannet-8's NodeB page numbers its ports from 1 and lives in port block 2.
        FamilyCase{0x80000008, "nodeB.port1.merge=Backup", OP_READ_PORTS2, 4, {3}, "ports2"},
        // Kling-Net height at 2, little-endian.
        FamilyCase{0x90000031, "klingnet.pixel_height=513", OP_READ_PORTS2, 2, {0x01, 0x02}, "ports2"},
        // The strip layout's Net at byte 3 of port block 3.
        FamilyCase{0x80000009, "strip.net=9", OP_READ_PORTS3, 3, {9}, "ports3"},
        // The Lyra keeps universes per port at byte 4 of port block 2; "2" is position 1.
        FamilyCase{0xA0000001, "strip.unis_per_port=2", OP_READ_PORTS2, 4, {1}, "ports2"},
        FamilyCase{0xA0000002, "dmx.port1.frame_rate=12", OP_READ_PORTS1, 3, {12}, "ports1"},
        // The LED bar channel mode at byte 4 of port block 2.
        FamilyCase{0xFF000001, "dmx.channel_mode=Mode 8", OP_READ_PORTS2, 4, {7}, "ports2"}));

TEST_F(CliTest, CustomIpStoresTypeAndStaticAddressAndTheRecordFollows) {
  const std::size_t i = deviceOfType(0x90000004);
  const std::string key = sim_->record(i).keyHex();

  const CliRun r = run({"set", "--key", key, "basic.ip_type=custom ip", "basic.nodeA.ip=192.168.1.20"});

  ASSERT_EQ(r.status, 0) << r.err << r.out;
  const auto network = sim_->block(i, OP_READ_NETWORK);
  ASSERT_TRUE(network);
  EXPECT_EQ((*network)[35], 3);  // IP type "Custom IP"
  EXPECT_EQ(Bytes(network->begin() + 48, network->begin() + 52), (Bytes{192, 168, 1, 20}));  // static NodeA address
  EXPECT_EQ(sim_->record(i).ipText(), "192.168.1.20");
}

TEST_F(CliTest, ShowJsonCarriesInformationAndEnabledFlags) {
  const std::size_t i = deviceOfType(0x90000008);
  const CliRun r = run({"show", "--key", sim_->record(i).keyHex(), "--json"});

  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc.at("info").at("module_name"), "Pavo-DMX8");
  EXPECT_TRUE(doc.at("info").contains("mac_b"));
  const auto& values = doc.at("values");
  const auto ip = std::find_if(values.begin(), values.end(), [](const auto& v) { return v.at("name") == "basic.nodeA.ip"; });
  ASSERT_NE(ip, values.end());
  EXPECT_EQ(ip->at("value"), "10.7.0.4");
  EXPECT_EQ(ip->at("enabled"), false);
}

TEST_F(CliTest, UnknownSettingIsRefusedBeforeAnythingIsSent) {
  const std::size_t i = deviceOfType(0x90000004);
  const CliRun r = run({"set", "--key", sim_->record(i).keyHex(), "nodeA.port1.mode=Input", "nodeA.port9.mode=Input"});

  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("nodeA.port9.mode"));
  EXPECT_TRUE(sim_->requests().empty());
}

TEST_F(CliTest, RefusedValueWritesNothing) {
  const std::size_t i = deviceOfType(0x90000004);
  const std::string key = sim_->record(i).keyHex();
  const Bytes before = *sim_->block(i, OP_READ_PORTS1);

  for (const std::string assignment : {"basic.nodeA.ip=10.0.0.1",  // disabled unless Custom IP
                                        "nodeA.port1.frame_rate=41", "nodeA.port1.merge=Mix"}) {
    sim_->clearRequests();
    const CliRun r = run({"set", "--key", key, "nodeA.port1.universe=9", assignment});
    EXPECT_EQ(r.status, 2) << assignment;
    EXPECT_THAT(r.err, HasSubstr(assignment.substr(0, assignment.find('=')))) << assignment;
    for (const auto& request : sim_->requests()) {
      EXPECT_THAT((std::vector<int>{OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1}),
                  ::testing::Contains(request.opcode))
          << assignment;
    }
  }
  EXPECT_EQ(*sim_->block(i, OP_READ_PORTS1), before);
}

// A value the device itself holds outside its page's range refuses the whole
// set: nothing is written, the setting is named as `set` takes it, exit 2.
struct HeldValueCase {
  std::uint32_t typeCode;
  std::size_t offset;  // in port block 1
  std::uint8_t value;
  std::string assignment;
  std::string message;
};

class HeldValueRefusal : public CliTest, public ::testing::WithParamInterface<HeldValueCase> {};

TEST_P(HeldValueRefusal, WritesNoBlockAndNamesTheSetting) {
  const HeldValueCase& c = GetParam();
  sim::Fleet fleet = sim::Fleet::builtIn();
  std::size_t i = 0;
  while (fleet.devices[i].record.typeCode() != c.typeCode) ++i;
  sim::Block ports = fleet.devices[i].blocks.at(OP_READ_PORTS1);
  ports[c.offset] = c.value;
  ASSERT_TRUE(fleet.devices[i].setInitialBlock(OP_READ_PORTS1, ports));
  startWith(std::move(fleet));
  const Bytes network = *sim_->block(i, OP_READ_NETWORK);

  const CliRun r = run({"set", "--key", sim_->record(i).keyHex(), "basic.device_name=Renamed", c.assignment});

  EXPECT_EQ(r.status, 2) << r.out << r.err;
  EXPECT_THAT(r.err, HasSubstr(c.message + "\n"));
  EXPECT_THAT(r.err, HasSubstr("nothing written"));
  for (const auto& request : sim_->requests())
    EXPECT_THAT((std::vector<int>{OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1}), ::testing::Contains(request.opcode));
  EXPECT_EQ(*sim_->block(i, OP_READ_NETWORK), network);
  EXPECT_EQ(*sim_->block(i, OP_READ_PORTS1), ports);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, HeldValueRefusal,
    ::testing::Values(
        // Slot 0's frame rate (byte 3) while port 1's universe is set.
        HeldValueCase{0x90000004, 3, 250, "nodeA.port1.universe=5", "nodeA.port1.frame_rate: 250 is not between 0 and 40"},
        // The one-port page's port lives in slot 1: its frame rate is byte 15.
        HeldValueCase{0x90000001, 15, 99, "nodeA.port1.universe=5", "nodeA.port1.frame_rate: 99 is not between 0 and 40"},
        // The universe page's Net (slot 0, byte 1): seven bits, 0 to 127, as `set` takes it.
        HeldValueCase{0x90000011, 1, 200, "universe.sub_uni=5", "universe.net: 200 is not between 0 and 127"}));

TEST_F(CliTest, NetAbove127IsRefusedBeforeAnythingIsWritten) {
  const std::size_t i = deviceOfType(0x90000021);
  const CliRun r = run({"set", "--key", sim_->record(i).keyHex(), "universe.net=300"});
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("universe.net=\"300\" refused: Net: 300 is not between 0 and 127"));
  for (const auto& request : sim_->requests())
    EXPECT_THAT((std::vector<int>{OP_READ_INFO, OP_READ_NETWORK, OP_READ_PORTS1}), ::testing::Contains(request.opcode));
}

// On an automatic IP type the address fields show the current addresses;
// renaming the node must not turn those into its static configuration.
TEST_F(CliTest, RenamingAnAutomaticNodeKeepsItsStaticAddresses) {
  const std::size_t i = deviceOfType(0x90000002);
  const std::string key = sim_->record(i).keyHex();
  const Bytes before = *sim_->block(i, OP_READ_NETWORK);
  ASSERT_EQ(before[35], 1) << "the demo node is on 10.x.x.x(Auto)";

  const CliRun r = run({"set", "--key", key, "basic.device_name=Renamed"});

  ASSERT_EQ(r.status, 0) << r.err << r.out;
  const Bytes after = *sim_->block(i, OP_READ_NETWORK);
  EXPECT_EQ(Bytes(after.begin() + 48, after.begin() + 60), Bytes(before.begin() + 48, before.begin() + 60));
  EXPECT_EQ(Bytes(after.begin() + 72, after.begin() + 84), Bytes(before.begin() + 72, before.begin() + 84));
}

// OP_APPLY refused after the blocks were written: said, and exit 1.
TEST_F(CliTest, ARefusedApplyRequestEndsWithStatusOne) {
  const std::size_t i = deviceOfType(0x90000004);
  sim_->setFaults(i, {.applyStatus1 = true});
  const CliRun r = run({"set", "--key", sim_->record(i).keyHex(), "nodeA.port2.merge=OFF"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("ports1: ok\napply: refused\n"));
}

TEST_F(CliTest, RepeatedSetWritesNothingTheSecondTime) {
  const std::size_t i = deviceOfType(0x90000002);
  const std::string key = sim_->record(i).keyHex();
  ASSERT_EQ(run({"set", "--key", key, "nodeA.port1.frame_rate=30"}).status, 0);
  sim_->clearRequests();

  const CliRun r = run({"set", "--key", key, "nodeA.port1.frame_rate=30"});

  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "nothing changed; nothing written\n");
  EXPECT_EQ(sim_->requests().back().opcode, OP_READ_PORTS1);
}

TEST_F(CliTest, RefusedWriteEndsWithStatusOne) {
  const std::size_t i = deviceOfType(0x90000004);
  sim_->setFaults(i, {.writeStatus1 = true});

  const CliRun r = run({"set", "--key", sim_->record(i).keyHex(), "nodeA.port2.merge=OFF"});

  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr("ports1: refused\n"));
}

TEST_F(CliTest, FailedReadEndsWithStatusOneAndNothingIsWritten) {
  const std::size_t i = deviceOfType(0x90000004);
  sim_->setFaults(i, {.wrongCode = true});

  const CliRun show = run({"show", "--key", sim_->record(i).keyHex()});
  EXPECT_EQ(show.status, 1);
  // A reply came, of the wrong code: said as such, not as silence.
  EXPECT_THAT(show.err, HasSubstr("information: unexpected reply\n"));
  EXPECT_EQ(show.out, "");

  sim_->clearRequests();
  const CliRun set = run({"set", "--key", sim_->record(i).keyHex(), "nodeA.port2.merge=OFF"});
  EXPECT_EQ(set.status, 1);
  // The read waited out its time-out for a right reply (sent at 0, 1 and 2 s); nothing else went.
  ASSERT_EQ(sim_->requests().size(), 3u);
  for (const auto& request : sim_->requests()) EXPECT_EQ(request.opcode, OP_READ_INFO);
}

TEST_F(CliTest, DefaultSendsOneRestoreDefaults) {
  const std::size_t i = deviceOfType(0x90000008);
  const CliRun r = run({"default", "--key", sim_->record(i).keyHex()});

  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "restore defaults: ok\n");
  ASSERT_EQ(sim_->requests().size(), 1u);
  EXPECT_EQ(sim_->requests()[0].opcode, OP_RESTORE_DEFAULTS);
  EXPECT_EQ(sim_->requests()[0].bytes.size(), 24u);
}

// Every type code opens some family now: the Gannet-2, once refused here, is a
// DMX node with its own pages.
TEST_F(CliTest, GannetNodeIsShownAsANode) {
  const std::size_t i = deviceOfType(0x80000002);
  const CliRun r = run({"show", "--key", sim_->record(i).keyHex()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("basic.device_name="));
  EXPECT_FALSE(sim_->requests().empty());
}

TEST_F(CliTest, ShowByMacFindsTheDeviceFirst) {
  const std::size_t i = deviceOfType(0x90000021);
  const CliRun r = run({"show", "--mac", sim_->record(i).macText(), "--seconds", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("info.module_name=Pavo-RDM-EM\n"));
  EXPECT_THAT(r.out, Not(HasSubstr("info.mac_b")));
}

}  // namespace
}  // namespace tavrik::cli::test
