// tavrik-cli firmware against the simulator's firmware receiver on
// loopback: the file arrives whole, and every refusal sends nothing.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <sys/stat.h>

#include "cli_fixture.h"
#include "sim/firmware_receiver.h"
#include "temp_folder.h"

namespace tavrik::cli::test {
namespace {

using tavrik::test::HangGuard;

const std::string kKeyHex = "0102030405060708090a0b0c0d0e0f10";  // RFC 6229's test key
// The same 16 bytes as kKeyHex, so the receiver accepts what the CLI sends with --firmware-key
// kKeyHex.
const sim::FirmwareKey kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

class FirmwareCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running at once from sharing a folder.
    folder = std::filesystem::temp_directory_path() / ("tavrik_cli_fw_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "config");
    // Only what a test sets is seen: no key from the environment or from
    // the settings of whoever runs the tests.
    ::unsetenv("TAVRIK_FIRMWARE_KEY");
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // Port 0 lets the system choose; firmware() passes the port the receiver got to
    // --firmware-port.
    receiver = std::make_unique<sim::FirmwareReceiver>(kKey, sim::FirmwareReceiverOptions{"127.0.0.1", 0});
    std::string error;
    ASSERT_TRUE(receiver->start(&error)) << error;
  }
  void TearDown() override {
    // The receiver is stopped before its folder is removed; a failed removal is ignored.
    receiver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string writeFile(const std::string& name, std::size_t size) {
    bytes.resize(size);
    // The byte is k*13 + k/256 cut to 8 bits, so blocks differ and a misplaced block changes the
    // file; k = 300 gives 3901, stored as 61.
    for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 13 + k / 256);
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(size));
    return path.string();
  }

  CliRun firmware(std::vector<std::string> command) {
    // Interface and broadcast are both loopback, so the packets reach only the local receiver.
    std::vector<std::string> args = {"--interface", "127.0.0.1", "--broadcast", "127.0.0.1", "--firmware-port",
                                     std::to_string(receiver->port()), "firmware"};
    args.insert(args.end(), command.begin(), command.end());
    return runWith(args);
  }

  std::filesystem::path folder;
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<sim::FirmwareReceiver> receiver;
};

TEST_F(FirmwareCommandTest, SendsTheWholeFileForTheCyclesAsked) {
  const std::string file = writeFile("fw.bin", 3000);  // 12 blocks, the last of 184 bytes
  const CliRun run = firmware({file, "--cycles", "2", "--firmware-key", kKeyHex});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  // Packets are cycles times blocks: 2 × 12 = 24.
  EXPECT_NE(run.out.find("Sent 2 whole cycle(s) through 12 block(s) (24 packet(s)) from 1 interface(s) to "
                         "127.0.0.1 port " + std::to_string(receiver->port())),
            std::string::npos)
      << run.out;
  ASSERT_TRUE(receiver->waitForFile(5000));
  EXPECT_EQ(*receiver->file(), bytes);
}

TEST_F(FirmwareCommandTest, KeyComesFromTheEnvironmentElseTheSetting) {
  const std::string file = writeFile("fw.bin", 700);
  std::filesystem::create_directories(folder / "config" / "Tavrik");
  // The [General] key differs from kKey; the file arriving shows firmware reads only the
  // [Firmware] key.
  std::ofstream(folder / "config" / "Tavrik" / "Tavrik.conf")
      << "[General]\nPacketKey=ffffffffffffffffffffffffffffffff\n[Firmware]\nPacketKey=" << kKeyHex << "\n";
  EXPECT_EQ(firmware({file}).status, kExitOk);  // one cycle by default
  ASSERT_TRUE(receiver->waitForFile(5000));

  // The environment comes before the setting: with another key there,
  // every packet's header deciphers to nonsense and the receiver refuses it.
  ::setenv("TAVRIK_FIRMWARE_KEY", "00112233445566778899AABBCCDDEEFF", 1);
  const std::size_t takenBefore = receiver->packetsTaken();
  EXPECT_EQ(firmware({file, "--cycles", "3"}).status, kExitOk);
  // 700 bytes make 3 blocks, so 3 cycles send 9 packets; this waits up to 500 × 10 ms for all of
  // them to be refused.
  for (int i = 0; i < 500 && receiver->packetsRefused() < 9; ++i) ::usleep(10000);
  EXPECT_EQ(receiver->packetsRefused(), 9u);
  // No packet was taken with the environment's key, so it won over the setting's.
  EXPECT_EQ(receiver->packetsTaken(), takenBefore);
}

TEST_F(FirmwareCommandTest, RefusalsExitWith2AndSendNothing) {
  const std::string good = writeFile("fw.bin", 600);
  const std::string empty = writeFile("empty.bin", 0);
  const std::string fifo = (folder / "fifo.bin").string();
  // A FIFO blocks whoever opens it for reading until a writer appears, so it must be refused
  // before it is opened.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::vector<std::string> command;
    const char* message;
  } cases[] = {
      {{good}, "No firmware packet key: set Firmware/PacketKey"},
      {{good, "--firmware-key", "0102030405060708090a0b0c0d0e0f1"}, "from --firmware-key is not 32 hex digits"},
      {{good, "--firmware-key", "0102030405060708090a0b0c0d0e0fzz"}, "from --firmware-key is not 32 hex digits"},
      {{empty, "--firmware-key", kKeyHex}, "The upgrade file is empty"},
      {{(folder / "missing.bin").string(), "--firmware-key", kKeyHex}, "Can't Open file "},
      {{folder.string(), "--firmware-key", kKeyHex}, "Can't Open file "},
      {{fifo, "--firmware-key", kKeyHex}, "The upgrade file is not a regular file"},
      {{"/dev/zero", "--firmware-key", kKeyHex}, "The upgrade file is not a regular file"},
      {{good, "--firmware-key", kKeyHex, "--rate", "-1"}, "--rate: expected 0 to 1000000 packets a second, got -1"},
      {{good, "--firmware-key", kKeyHex, "--rate", "1000001"}, "--rate: expected 0 to 1000000"},
  };
  // A case that blocks, e.g. on the FIFO, fails the test instead of hanging it.
  const HangGuard guard;
  for (const auto& c : cases) {
    const CliRun run = firmware(c.command);
    EXPECT_EQ(run.status, kExitUsage) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // "0e0f" appears in kKeyHex and in both malformed keys, so its absence shows no key text
    // reached stderr.
    EXPECT_EQ(run.err.find("0e0f"), std::string::npos) << "the key is never echoed: " << run.err;
  }
  // Summed over all cases: the receiver saw no packet, taken or refused.
  EXPECT_EQ(receiver->packetsTaken() + receiver->packetsRefused(), 0u);
}

// The settings file is read only for a value the options and the
// environment leave to it: with --firmware-key and --rate, a FIFO (or
// anything else) as Tavrik.conf is never opened.
TEST_F(FirmwareCommandTest, TheSettingsAreReadOnlyWhenAValueIsNeeded) {
  const std::string file = writeFile("fw.bin", 600);
  std::filesystem::create_directories(folder / "config" / "Tavrik");
  const auto settings = folder / "config" / "Tavrik" / "Tavrik.conf";
  // With Tavrik.conf a FIFO, reading the settings would block under the guard below.
  ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
  const HangGuard guard;
  const CliRun given = firmware({file, "--firmware-key", kKeyHex, "--rate", "0"});
  EXPECT_EQ(given.status, kExitOk) << given.err;
  // An empty stderr shows the settings were not touched when both values came from options.
  EXPECT_EQ(given.err, "");
  // Needed for the pace, the FIFO is refused, not read, and the default holds.
  const CliRun needed = firmware({file, "--firmware-key", kKeyHex});
  EXPECT_EQ(needed.status, kExitOk) << needed.err;
  // The default pace holds: 3 blocks at 10000 packets a second take 3/10000 s, the 0.3 ms in the
  // output.
  EXPECT_NE(needed.err.find(settings.string() + ": is not a regular file"), std::string::npos) << needed.err;
  EXPECT_NE(needed.out.find("pace: 10000 packets a second from each interface; one cycle of 3 block(s) takes 0.3 ms"),
            std::string::npos)
      << needed.out;
}

TEST_F(FirmwareCommandTest, ThePaceComesFromTheOptionElseTheSetting) {
  const std::string file = writeFile("fw.bin", 600);
  std::filesystem::create_directories(folder / "config" / "Tavrik");
  const auto settings = folder / "config" / "Tavrik" / "Tavrik.conf";
  // The setting gives the pace only when --rate is absent; --rate 0 overrides it to no pace.
  std::ofstream(settings) << "[Firmware]\nPacketsPerSecond=500\n";
  EXPECT_NE(firmware({file, "--firmware-key", kKeyHex}).out.find("pace: 500 packets a second"), std::string::npos);
  EXPECT_NE(firmware({file, "--firmware-key", kKeyHex, "--rate", "0"}).out.find("pace: no pace"), std::string::npos);
  // Opening the stream truncates the file, so only the bad value remains.
  std::ofstream(settings) << "[Firmware]\nPacketsPerSecond=fast\n";
  const CliRun bad = firmware({file, "--firmware-key", kKeyHex});
  EXPECT_EQ(bad.status, kExitUsage);
  EXPECT_NE(bad.err.find("the setting Firmware/PacketsPerSecond is not a whole number"), std::string::npos) << bad.err;
}

TEST_F(FirmwareCommandTest, SecondsBoundTheBroadcast) {
  const std::string file = writeFile("fw.bin", 600);
  // The number of cycles sent in one second is not fixed, so only the block count and the arrival
  // of the whole file are checked.
  const CliRun run = firmware({file, "--seconds", "1", "--firmware-key", kKeyHex});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_NE(run.out.find("whole cycle(s) through 3 block(s)"), std::string::npos) << run.out;
  EXPECT_TRUE(receiver->waitForFile(5000));
}

// Usage errors are found from the arguments alone, so these run without the fixture's receiver.
TEST(FirmwareUsage, BadLinesAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"firmware"}, "firmware needs the FILE"},
      {{"firmware", "a.bin", "--cycles", "2", "--seconds", "3"}, "either --cycles or --seconds"},
      {{"firmware", "a.bin", "--cycles", "0"}, "--cycles: expected 1 to"},
      {{"firmware", "a.bin", "b.bin"}, "unexpected argument b.bin"},
      {{"--firmware-port", "0", "firmware", "a.bin"}, "--firmware-port: expected 1 to 65535"},
      {{"search", "--cycles", "2"}, "only apply to firmware"},
      {{"search", "--firmware-key", "00"}, "only apply to firmware"},
      {{"search", "--rate", "10"}, "only apply to firmware"},
  };
  // Each case exits with kExitUsage and names its problem on stderr.
  for (const auto& c : cases) {
    const CliRun run = runWith(c.args);
    EXPECT_EQ(run.status, kExitUsage) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tavrik::cli::test

#else  // _WIN32

#include <gtest/gtest.h>

// These tests steer the key setting through the per-user settings file, which
// the Windows build does not read (it has no registry reader yet).
TEST(FirmwareCommand, NeedsPosix) { GTEST_SKIP() << "the key setting file is not read on Windows"; }

#endif  // _WIN32
