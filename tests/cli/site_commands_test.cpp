// export, import and restore end to end against the simulator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cli_fixture.h"
#include "temp_folder.h"

namespace tavrik::cli::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
using tavrik::test::fileText;
#ifndef _WIN32
using tavrik::test::HangGuard;
#endif

// Gives each test a temporary folder named after the simulator's port, and removes it again in
// TearDown.
class SiteCommandsTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // CliTest::SetUp must run first, because the folder name uses sim_->port().
    dir_ = std::filesystem::temp_directory_path() / ("tavrik_site_cli_" + std::to_string(sim_->port()));
    std::filesystem::create_directories(dir_);
    file_ = (dir_ / "site.json").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Exports every device with its settings to file_, searching for one second.
  CliRun exportSite() { return run({"export", file_, "--settings", "--seconds", "1"}); }

  std::filesystem::path dir_;
  std::string file_;
};

constexpr std::uint32_t kPavo8 = 0x90000008;

TEST_F(SiteCommandsTest, ExportSetRestoreGivesBackTheExportedBytes) {
  const CliRun exported = exportSite();
  ASSERT_EQ(exported.status, 0) << exported.err;
  // The summary's count equals the simulator's device count, so every device was written.
  EXPECT_EQ(exported.out, std::to_string(sim_->deviceCount()) + " device(s) written to " + file_ +
                              " with their settings\n");
  // Progress lines go to stderr, so stdout holds only the summary.
  EXPECT_THAT(exported.err, HasSubstr("reading 1/"));
  const std::size_t i = deviceOfType(kPavo8);
  const std::string key = sim_->record(i).keyHex();
  // Snapshots of the blocks as exported; the restore must give back exactly these bytes.
  const auto network = sim_->block(i, OP_READ_NETWORK);
  const auto ports = sim_->block(i, OP_READ_PORTS1);

  ASSERT_EQ(run({"set", "--key", key, "basic.device_name=Swapped", "nodeA.port3.universe=9"}).status, 0);
  ASSERT_NE(sim_->block(i, OP_READ_NETWORK), network);

  sim_->clearRequests();
  // Without --yes, restore prints the differences and writes nothing.
  const CliRun asked = run({"restore", "--key", key, file_});
  EXPECT_EQ(asked.status, 0) << asked.err;
  // The diff row gives the setting, the device's current value, then the file's value.
  EXPECT_THAT(asked.out, HasSubstr("basic.device_name     Swapped  Pavo-DMX8-4\n"));
  EXPECT_THAT(asked.out, HasSubstr("nothing written; add --yes to write these settings\n"));
  for (const auto& r : sim_->requests()) EXPECT_NE(r.opcode, OP_WRITE_NETWORK);

  const CliRun dry = run({"restore", "--key", key, file_, "--dry-run"});
  EXPECT_THAT(dry.out, HasSubstr("\nnothing written\n"));

  const CliRun written = run({"restore", "--key", key, file_, "--yes"});
  ASSERT_EQ(written.status, 0) << written.err;
  // Writing with --yes sends the changed network and first port blocks, then an apply.
  EXPECT_THAT(written.out, HasSubstr("network: ok\nports1: ok\napply: ok\n"));
  EXPECT_EQ(sim_->block(i, OP_READ_NETWORK), network);
  EXPECT_EQ(sim_->block(i, OP_READ_PORTS1), ports);

  // Restoring by MAC searches first. With the device already matching the file, nothing is
  // written.
  const CliRun again = run({"restore", "--mac", sim_->record(i).macText(), file_, "--yes", "--seconds", "1"});
  EXPECT_THAT(again.out, HasSubstr("the device holds the file's settings already; nothing written\n"));
}

// The diff shows the server's list entries by their English texts, never
// the Chinese ones the value was given as, and its device texts through the
// codec, neither garbled.
TEST_F(SiteCommandsTest, RestoreDiffOfAServerShowsListsAndDeviceTextsReadably) {
  ASSERT_EQ(exportSite().status, 0);
  const std::string key = sim_->record(deviceOfType(0x11510080)).keyHex();
  const std::string dhcp = "\xE5\x8A\xA8\xE6\x80\x81 IP \xE5\x9C\xB0\xE5\x9D\x80(DHCP)";  // 动态 IP 地址(DHCP)
  // The trailing \x01 puts a control byte in the name, which the diff must show escaped.
  ASSERT_EQ(run({"set", "--key", key, "basic.address_type=" + dhcp, "basic.device_name=B\xC3\xBChne\x01"}).status, 0);
  const CliRun dry = run({"restore", "--key", key, file_, "--dry-run"});
  ASSERT_EQ(dry.status, 0) << dry.err;
  // The current value is given first, then the file's value, both in English text.
  EXPECT_THAT(dry.out, ContainsRegex("basic.address_type +Dynamic IP address \\(DHCP\\) +Static IP address\n"));
  EXPECT_THAT(dry.out, Not(HasSubstr(dhcp)));
  // The name is quoted with \x01 escaped, and the ü stays as UTF-8.
  EXPECT_THAT(dry.out, HasSubstr("basic.device_name   \"B\xC3\xBChne\\x01\"  "));
}

TEST_F(SiteCommandsTest, ImportListsWhatChanged) {
  ASSERT_EQ(exportSite().status, 0);
  const std::size_t i = deviceOfType(kPavo8);
  ASSERT_EQ(run({"set", "--key", sim_->record(i).keyHex(), "basic.device_name=Swapped"}).status, 0);
  // As diff: 1 for a difference.
  const CliRun table = run({"import", file_, "--seconds", "1"});
  ASSERT_EQ(table.status, 1) << table.err;
  // The row gives the kind of difference, MAC, model, field, the file's name and then the device's
  // current name.
  EXPECT_THAT(table.out, HasSubstr("changed     02:54:56:00:00:04  Pavo-DMX8  name   Pavo-DMX8-4  Swapped"));
  const CliRun json = run({"import", file_, "--json", "--seconds", "1"});
  EXPECT_EQ(json.status, 1);
  EXPECT_THAT(json.out, HasSubstr("\"difference\": \"changed\""));
}

TEST_F(SiteCommandsTest, RefusalsWriteNothing) {
  ASSERT_EQ(exportSite().status, 0);
  // A site file whose record is not hex, written beside the good export.
  std::ofstream(dir_ / "bad.json") << R"({"format": "tavrik-site", "version": 1, "devices": [{"record": "zz"}]})";
  const std::string key = sim_->record(deviceOfType(kPavo8)).keyHex();
  struct Refusal {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Refusal refusals[] = {
      {{"restore", "--key", key, (dir_ / "bad.json").string(), "--yes"}, 2, "devices[0].record: not hex; nothing done"},
      {{"restore", "--key", key, file_, "--from", "02:54:56:00:00:03", "--yes"}, 2, "settings go only to a device of the same family"},
      {{"restore", "--key", key, file_, "--from", "02:54:56:00:0F:0F"}, 2, "holds no device 02:54:56:00:0F:0F"},
      {{"import", (dir_ / "none.json").string()}, 2, "none.json: cannot be opened"},
      {{"restore", "--key", key, file_, "--yes", "--dry-run"}, 2, "give either --dry-run or --yes"},
      {{"export", file_, "--from", "02:54:56:00:00:03"}, 2, "only apply to restore"},
      {{"restore", "--key", key, file_, "--keep-identity=maybe"}, 2, "--keep-identity: expected yes or no"},
      {{"export"}, 2, "export needs the site FILE"},
  };
  // Each refusal exits 2 with its message, and no request reaches the write opcodes.
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.message);
    sim_->clearRequests();
    const CliRun result = run(r.args);
    EXPECT_EQ(result.status, r.status);
    EXPECT_THAT(result.err, HasSubstr(r.message));
    // Any request at or above OP_WRITE_NETWORK would be a write.
    for (const auto& q : sim_->requests()) EXPECT_LT(q.opcode, OP_WRITE_NETWORK) << q.opcode;
  }
}

// An export that would lose a kept file writes nothing: with no device
// answering, with a device not read whole (unless --partial), and to a
// path that is not a regular file.
TEST_F(SiteCommandsTest, ExportKeepsTheFileWhenTheRigWasNotReadWhole) {
  const std::filesystem::path kept = dir_ / "kept.json";
  const std::string keep = "{\"kept\": true}";
  // The kept file's contents are checked after each case to see whether the export replaced them.
  std::ofstream(kept) << keep;
  // Restarts the simulator with only the fleet's Pavo-DMX8 devices, the first lacking its second
  // port block so one read fails.
  const auto oneUnreadBlock = [this] {
    // One Pavo-DMX8 that answers everything but its second port block.
    sim::Fleet fleet = sim::Fleet::builtIn();
    std::erase_if(fleet.devices, [](const sim::SimDevice& d) { return d.record.typeCode() != kPavo8; });
    fleet.devices.front().blocks.erase(OP_READ_PORTS2);
    startWith(std::move(fleet));
  };
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> extra;
    std::string message;
    bool written;
  } cases[] = {
      {"nothing answering",
       [this] {
         // Sets faults on every device so that none answers the search.
         for (std::size_t d = 0; d < sim_->deviceCount(); ++d) sim_->setFaults(d, sim::DeviceFaults{true});
       },
       {}, "no device answered; " + kept.string() + " is left as it was", false},
      {"a failed read", oneUnreadBlock, {},
       "1 device(s) could not be read whole; " + kept.string() + " is left as it was (add --partial", false},
      {"a failed read, --partial", [] {}, {"--partial"}, "1 device(s) written to " + kept.string(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    std::vector<std::string> args = {"export", kept.string(), "--settings", "--seconds", "1"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun result = run(args);
    // Every case exits with kExitNoAnswer, even the --partial one that writes the file.
    EXPECT_EQ(result.status, kExitNoAnswer);
    EXPECT_THAT(result.err + result.out, HasSubstr(c.message));
    // The file counts as written when its text no longer equals what was kept.
    EXPECT_EQ(fileText(kept) != keep, c.written);
  }
}

#ifndef _WIN32
TEST_F(SiteCommandsTest, ExportRefusesAPathThatIsNoRegularFile) {
  // A FIFO and a symlink to /dev/null stand for paths that are not regular files.
  const auto fifo = dir_ / "fifo.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto device = dir_ / "null.json";
  std::filesystem::create_symlink("/dev/null", device);
  const struct {
    std::filesystem::path path;
    const char* error;
  } cases[] = {
      {fifo, ": is not a regular file (a FIFO, device or socket); it is left alone"},
      {device, ": is not a regular file (a FIFO, device or socket); it is left alone"},
      {dir_, ": is a folder; give a file name"},
  };
  const HangGuard guard;
  // Opening a FIFO for writing blocks until a reader opens it, so the export must refuse the path
  // before opening it.
  for (const auto& c : cases) {
    const CliRun result = run({"export", c.path.string(), "--seconds", "1"});
    EXPECT_EQ(result.status, kExitNoAnswer);
    EXPECT_THAT(result.err, HasSubstr(c.path.string() + c.error));
  }
  // After the runs the FIFO and the symlink are still there, neither replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_symlink(device));
}
#endif

}  // namespace
}  // namespace tavrik::cli::test
