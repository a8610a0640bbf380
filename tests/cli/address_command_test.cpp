// address and apply end to end against 50 simulated nodes on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;

// Counts in the expected output derive from this, e.g. "50 device(s), 50 to change".
constexpr std::size_t kFleet = 50;

// Only the write and apply opcodes count, so writes() can be zero after a run that read every
// device.
bool isWrite(std::uint8_t opcode) {
  return opcode == OP_WRITE_NETWORK || opcode == OP_WRITE_PORTS1 || opcode == OP_WRITE_PORTS2 ||
         opcode == OP_WRITE_PORTS3 || opcode == OP_APPLY;
}

class AddressCommandTest : public CliTest {
 protected:
  void SetUp() override {
    startWith(sim::Fleet::generated(kFleet));
    // The simulator's port is part of the name, so fixtures with different simulator ports use
    // different plan files.
    csv_ = (std::filesystem::temp_directory_path() / ("tavrik_plan_" + std::to_string(sim_->port()) + ".csv")).string();
  }
  // Runs even when no test wrote the file; removing a missing file does nothing.
  void TearDown() override { std::filesystem::remove(csv_); }

  std::size_t writes() const {
    std::size_t count = 0;
    // Counts every request since the simulator started or since the last clearRequests.
    for (const sim::ReceivedRequest& r : sim_->requests()) count += isWrite(r.opcode) ? 1 : 0;
    return count;
  }

  CliRun address(std::vector<std::string> options) {
    // Every call searches for one second before the test's own options.
    std::vector<std::string> command = {"address", "--seconds", "1"};
    command.insert(command.end(), options.begin(), options.end());
    return run(command);
  }

  CliRun apply(const std::string& table, const std::string& mode) {
    // Written in binary so the CSV holds exactly the "\n" line ends the test gave.
    std::ofstream(csv_, std::ios::binary) << table;
    return run({"apply", csv_, mode, "--seconds", "1"});
  }

  std::string csv_;
};

TEST_F(AddressCommandTest, ADryRunPlansEveryDeviceAndWritesNothing) {
  // With {n:02} the 50th device becomes rig-50, the first rig-01.
  const CliRun r = address({"--ip", "10.20.0.10", "--gateway", "10.20.0.1", "--name", "rig-{n:02}", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("basic.nodeA.ip: " + sim_->record(0).ipText() + " -> 10.20.0.10\n"));
  EXPECT_THAT(r.out, HasSubstr("basic.device_name: " + sim_->record(kFleet - 1).name() + " -> rig-50\n"));
  EXPECT_THAT(r.out, HasSubstr("50 device(s), 50 to change, 0 conflict(s)\nnothing written (dry run)\n"));
  // More requests than devices while writes() stays zero shows the devices were read but nothing
  // was changed.
  EXPECT_GT(sim_->requestCount(), kFleet);  // the devices were read
  EXPECT_EQ(writes(), 0u);
}

TEST_F(AddressCommandTest, MatchAndOrderChooseAndNumberTheDevices) {
  // The pattern is upper case while the names are "Node-…", so the output shows the match ignoring
  // case; by name, Node-4 is 1, Node-40 is 2 and Node-49 is 11.
  const CliRun r = address({"--match", "NODE-4", "--order", "name", "--name", "{old}-{n}", "--dry-run"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Node-4 and Node-40 to Node-49, by name; the others are left out.
  EXPECT_THAT(r.out, HasSubstr("basic.device_name: Node-4 -> Node-4-1\n"));
  EXPECT_THAT(r.out, HasSubstr("basic.device_name: Node-40 -> Node-40-2\n"));
  EXPECT_THAT(r.out, HasSubstr("basic.device_name: Node-49 -> Node-49-11\n"));
  EXPECT_THAT(r.out, HasSubstr("11 device(s), 11 to change"));

  // No device of the fleet has this type: the run exits 1 and plans nothing.
  const CliRun none = address({"--type", "Gannet-8", "--name", "x", "--dry-run"});
  EXPECT_EQ(none.status, 1);
  EXPECT_THAT(none.err, HasSubstr("none of the 50 device(s) that answered matches; nothing written"));
}

TEST_F(AddressCommandTest, YesWritesWhatThePlanSaid) {
  // The JSON plan carries each device's outcome, key and planned changes, checked below against
  // what the simulator now holds.
  const CliRun r = address({"--ip", "10.20.0.10", "--gateway", "10.20.0.1", "--name", "rig-{n:02}", "--order", "mac",
                            "--yes", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto plan = nlohmann::json::parse(r.out);
  ASSERT_EQ(plan["devices"].size(), kFleet);
  for (const auto& device : plan["devices"]) {
    EXPECT_EQ(device["outcome"]["state"], "written") << device.dump();
    std::map<std::string, std::string> planned;
    for (const auto& c : device["changes"]) planned[c["setting"]] = c["planned"];
    std::size_t i = 0;
    while (i + 1 < kFleet && sim_->record(i).keyHex() != device["key"]) ++i;
    EXPECT_EQ(sim_->record(i).ipText(), planned["basic.nodeA.ip"]);
    EXPECT_EQ(sim_->record(i).name(), planned["basic.device_name"]);
  }
}

TEST_F(AddressCommandTest, ADeviceThatRefusesIsReportedAndTheRestWritten) {
  // Device 7 refuses its network write; the run exits 1 but still writes the other 49.
  sim_->setFaults(7, {.writeStatus1 = true});
  const CliRun r = address({"--name", "rig-{n}", "--yes"});
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.out, HasSubstr(sim_->record(7).macText() + " (Pavo-DMX8): failed (network: refused"));
  EXPECT_THAT(r.err, HasSubstr("1 device(s) failed; the others were written"));
  std::size_t renamed = 0;
  // rfind with position 0 is a starts-with test on the new name.
  for (std::size_t i = 0; i < kFleet; ++i) renamed += sim_->record(i).name().rfind("rig-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(renamed, kFleet - 1);
}

TEST_F(AddressCommandTest, AConflictWritesNothingUnlessAllowed) {
  // 40 addresses are left in the subnet: the last ten devices have none.
  const CliRun refused = address({"--ip", "10.20.0.215", "--gateway", "10.20.0.1", "--yes"});
  // Conflicts exit 2 and stop the whole plan, so no device receives a write.
  EXPECT_EQ(refused.status, 2);
  EXPECT_THAT(refused.out, HasSubstr("CONFLICT (outside subnet): no address left for it in 10.20.0.0"));
  EXPECT_THAT(refused.err, HasSubstr("the plan has 10 conflict(s); nothing written"));
  EXPECT_EQ(writes(), 0u);

  // Allowed conflicts write the 40 devices that got an address; record 40, the first with none, is
  // reported unchanged and the run exits 0.
  const CliRun allowed = address({"--ip", "10.20.0.215", "--gateway", "10.20.0.1", "--yes", "--allow-conflicts"});
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_THAT(allowed.out, HasSubstr(sim_->record(40).macText() + " (Pavo-DMX8): unchanged (nothing to change"));
  std::size_t moved = 0;
  for (std::size_t i = 0; i < kFleet; ++i) moved += sim_->record(i).ipText().rfind("10.20.0.", 0) == 0 ? 1 : 0;
  EXPECT_EQ(moved, 40u);
}

TEST_F(AddressCommandTest, ApplyWritesATableAndRefusesABadOneWhole) {
  const std::string a = sim_->record(0).macText();
  const std::string b = sim_->record(1).macText();
  // A quoted cell keeps its comma; an empty cell leaves that setting as it is, so a keeps its
  // universe and b its name while b's universe goes from 1 to 9.
  const CliRun written = apply("mac,basic.device_name,nodeA.port2.universe\n" + a + ",\"FOH, left\",\n" + b + ",,9\n", "--yes");
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(sim_->record(0).name(), "FOH, left");
  EXPECT_THAT(written.out, HasSubstr("nodeA.port2.universe: 1 -> 9"));

  struct Case {
    std::string table;
    std::string error;
  };
  // Each table has one bad cell, line or column, and the whole table must be refused: exit 2,
  // "nothing written" and no write request.
  const std::vector<Case> cases = {
      {"mac,basic.colour\n" + a + ",red\n", "column basic.colour: no device of the table has such a setting"},
      {"mac,basic.device_name\n02:00:00:00:00:99,x\n", "line 2, column mac: no device 02:00:00:00:00:99 answered"},
      {"mac,basic.device_name\nnot-a-mac,x\n", "line 2, column mac: not a MAC address"},
      {"mac,basic.device_name\n" + a + ",x\n" + a + ",y\n", "line 3, column mac: " + a + " has a row already"},
      {"mac,basic.device_name\n" + a + ",\xE2\x82\xAC\n", "line 2, column basic.device_name: "},  // the euro sign: no Latin-1
      {"mac,basic.nodeA.gateway\n" + b + ",10.0.0.300\n", "line 2 (" + b + "): basic.nodeA.gateway"},
      {"mac,basic.device_name\n" + a + ",\"open\n", "line 2: a quoted cell is never closed"},
  };
  for (const Case& c : cases) {
    // Cleared before each case so writes() counts only that case's requests.
    sim_->clearRequests();
    const CliRun r = apply(c.table, "--yes");
    EXPECT_EQ(r.status, 2) << c.table;
    EXPECT_THAT(r.err, HasSubstr(c.error)) << c.table;
    EXPECT_THAT(r.err, HasSubstr("nothing written")) << c.table;
    EXPECT_EQ(writes(), 0u) << c.table;
  }
}

TEST_F(AddressCommandTest, BadCommandLinesAreRefusedBeforeAnySearch) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"address", "--name", "x"}, "address needs either --dry-run or --yes"},
      {{"address", "--name", "x", "--dry-run", "--yes"}, "needs either --dry-run or --yes"},
      {{"address", "--dry-run"}, "address needs at least one of --ip, --universe and --name"},
      {{"address", "--mask", "255.255.255.0", "--dry-run"}, "--mask and --gateway need --ip FIRST"},
      {{"address", "--ip", "10.0.0.1", "--mask", "255.0.255.0", "--dry-run"}, "--mask: 255.0.255.0 is not a subnet mask"},
      {{"address", "--ip", "10.0.0.0", "--dry-run"}, "--ip: 10.0.0.0 is not a host address"},
      {{"address", "--universe", "0", "--dry-run"}, "--universe: expected 1 to 63999"},
      {{"address", "--order", "size", "--name", "x", "--dry-run"}, "--order: expected ip, mac, name or list"},
      {{"address", "--name", "{n:x}", "--dry-run"}, "--name: unknown placeholder {n:x}"},
      {{"apply", "--dry-run"}, "apply needs the PLAN.csv file"},
      {{"apply", "plan.csv", "--ip", "10.0.0.1", "--yes"}, "--ip only applies to address"},
  };
  // Each command line is refused with exit 2 before any search, so the simulator receives no
  // request at all.
  for (const auto& [command, error] : cases) {
    sim_->clearRequests();
    const CliRun r = run(command);
    EXPECT_EQ(r.status, 2) << command.front();
    EXPECT_THAT(r.err, HasSubstr(error));
    EXPECT_EQ(sim_->requestCount(), 0u) << error;
  }
}

}  // namespace
}  // namespace tavrik::cli::test
