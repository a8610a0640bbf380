// What every family shares on the command line: device texts through the
// one codec (escaped lines, Latin-1 in JSON both ways, typed UTF-8 written
// as Latin-1), the shared-universe warning after a set, and refusals in the
// model's words with exit status 2 and nothing written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;
constexpr std::uint32_t kPavo4 = 0x90000004;
constexpr std::uint32_t kGannet8 = 0x80000008;

class SettingsCommandsTest : public CliTest {
 protected:
  std::string keyOf(std::uint32_t typeCode) { return sim_->record(deviceOfType(typeCode)).keyHex(); }

  // The first n bytes of the device's network block (every family keeps its name at 0).
  Bytes nameBytes(std::uint32_t typeCode, std::size_t n) {
    const auto block = sim_->block(deviceOfType(typeCode), OP_READ_NETWORK);
    EXPECT_TRUE(block);
    if (!block || block->size() < n) return {};
    return Bytes(block->begin(), block->begin() + static_cast<std::ptrdiff_t>(n));
  }

  std::vector<std::size_t> writeCount() const {
    std::vector<std::size_t> writes;
    for (const auto& r : sim_->requests()) {
      if (r.opcode >= OP_WRITE_NETWORK && r.opcode <= OP_WRITE_PORTS3) writes.push_back(r.opcode);
    }
    return writes;
  }
};

// The Wi-Fi module shows its name read only; it prints through the same printer.
TEST_F(SettingsCommandsTest, DeviceTextsAreEscapedAndRoundTripAsLatin1) {
  for (const std::uint32_t type : {kSorrel, kPavo4}) {
    SCOPED_TRACE(type);
    const std::string key = keyOf(type);
    // A name that would clear the screen, ring, and forge a line of its own.
    ASSERT_EQ(run({"set", "--key", key, R"(basic.device_name="\x1b[2J\x07x\r\nbasic.ip=1.2.3.4")"}).status, 0);
    const CliRun hostile = run({"show", "--key", key});
    ASSERT_EQ(hostile.status, 0) << hostile.err;
    EXPECT_THAT(hostile.out, HasSubstr("basic.device_name=\"\\x1B[2J\\x07x\\r\\nbasic.ip=1.2.3.4\"\n"));
    EXPECT_THAT(hostile.out, Not(HasSubstr("\nbasic.ip=1.2.3.4")));
    for (const char raw : {'\x1b', '\x07', '\r'}) EXPECT_EQ(hostile.out.find(raw), std::string::npos);

    // Typed UTF-8 goes to the device as Latin-1 and comes back the same in JSON.
    const CliRun set = run({"set", "--key", key, "basic.device_name=B\xC3\xBChne"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(nameBytes(type, 6), (Bytes{'B', 0xFC, 'h', 'n', 'e', 0}));
    const CliRun json = run({"show", "--key", key, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto doc = nlohmann::json::parse(json.out);
    std::string name;
    for (const auto& v : doc["values"])
      if (v["name"] == "basic.device_name") name = v["value"];
    EXPECT_EQ(name, "B\xC3\xBChne");
    // Given back as shown, it writes nothing.
    EXPECT_EQ(run({"set", "--key", key, "basic.device_name=" + name}).out, "nothing changed; nothing written\n");
  }
}

TEST_F(SettingsCommandsTest, ServerListTextsStayTheProgramsOwn) {
  const std::string key = keyOf(kSorrel);
  const CliRun show = run({"show", "--key", key});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_THAT(show.out, HasSubstr("\nbasic.address_type=\xE9\x9D\x99\xE6\x80\x81 IP \xE5\x9C\xB0\xE5\x9D\x80\n"));
  // A list entry beyond Latin-1 is still taken as typed.
  EXPECT_EQ(run({"set", "--key", key, "basic.address_type=\xE9\x9D\x99\xE6\x80\x81 IP \xE5\x9C\xB0\xE5\x9D\x80"}).status,
            0);
}

TEST_F(SettingsCommandsTest, ASharedUniverseIsAWarningOnStderr) {
  const CliRun r = run({"set", "--key", keyOf(kGannet8), "nodeA.port1.universe=100"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.err, HasSubstr("tavrik-cli: warning: "));
  EXPECT_THAT(r.err, HasSubstr("output universe"));
  EXPECT_THAT(r.out, HasSubstr("ports1: ok\n"));
}

TEST_F(SettingsCommandsTest, RefusalsExitTwoInTheModelsWordsAndWriteNothing) {
  struct Case {
    std::uint32_t typeCode;
    std::string assignment;
    std::string message;
  };
  const Case cases[] = {
      {kPavo4, "nodeA.port9.mode=Input", "unknown setting nodeA.port9.mode"},
      {kSorrel, "serial.speed=9600", "unknown setting serial.speed"},
      {kWifiModule, "wireless.ssid=x", "unknown setting wireless.ssid"},
      {kSorrel, "basic.device_name=\xE2\x82\xAC", "basic.device_name: "},  // the euro sign is not Latin-1
      {kSorrel, "wireless.ssid=\xCE\xA9", "wireless.ssid: "},  // nor is omega
      {kPavo4, "basic.device_name=" + std::string(32, 'n'), "holds at most 31 characters (32 given)"},
      {kSorrel, "basic.device_name=" + std::string(32, 'n'), "holds at most 31 characters (32 given)"},
      {kSorrel, "serial.parity=SOMETIMES", "serial.parity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    sim_->clearRequests();
    const CliRun r = run({"set", "--key", keyOf(c.typeCode), c.assignment});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr(c.message));
    EXPECT_TRUE(writeCount().empty());
  }
  const CliRun noDefault = run({"default", "--key", keyOf(kSorrel)});
  EXPECT_EQ(noDefault.status, 2);
  EXPECT_THAT(noDefault.err, HasSubstr("nothing sent"));
}

}  // namespace
}  // namespace tavrik::cli::test
