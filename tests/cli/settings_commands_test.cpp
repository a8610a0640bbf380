// show, set and default on the command line, one path for every family:
// device texts through the one codec (escaped lines, Latin-1 in JSON both
// ways, typed UTF-8 written as Latin-1), the shared-universe warning after a
// set, refusals in the model's words with exit status 2 and nothing written,
// and the serial device servers and the Wi-Fi module edited end to end, the
// simulator's stored bytes checked by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "core/bytes.h"
#include "core/crc16.h"

namespace tavrik::cli::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Bytes = std::vector<std::uint8_t>;

// Type codes of the fleet devices these tests drive; deviceOfType picks each one out of the fleet.
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;
constexpr std::uint32_t kPavo4 = 0x90000004;
constexpr std::uint32_t kGannet8 = 0x80000008;
constexpr std::uint32_t kUnknown = 0x12345678;  // the built-in fleet's device of no known type

// Returns an empty vector when the block is missing or shorter than offset + n. A comparison with
// the expected bytes then fails instead of reading past the end; EXPECT_TRUE reports the missing
// block.
Bytes slice(const std::optional<sim::Block>& block, std::size_t offset, std::size_t n) {
  EXPECT_TRUE(block);
  if (!block || block->size() < offset + n) return {};
  return Bytes(block->begin() + static_cast<std::ptrdiff_t>(offset), block->begin() + static_cast<std::ptrdiff_t>(offset + n));
}

class SettingsCommandsTest : public CliTest {
 protected:
  std::string keyOf(std::uint32_t typeCode) { return sim_->record(deviceOfType(typeCode)).keyHex(); }

  // The first n bytes of the device's network block (every family keeps its name at 0).
  Bytes nameBytes(std::uint32_t typeCode, std::size_t n) {
    const auto block = sim_->block(deviceOfType(typeCode), OP_READ_NETWORK);
    EXPECT_TRUE(block);
    // A block shorter than n yields an empty vector, which fails the caller's comparison.
    if (!block || block->size() < n) return {};
    return Bytes(block->begin(), block->begin() + static_cast<std::ptrdiff_t>(n));
  }

  // Collects the opcode of each recorded request in the range OP_WRITE_NETWORK to OP_WRITE_PORTS3.
  // It is empty when nothing was written, which is how refusals are checked.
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
  // Each check runs once for a serial server and once for a Pavo node, showing both families go
  // through the same codec.
  for (const std::uint32_t type : {kSorrel, kPavo4}) {
    SCOPED_TRACE(type);
    const std::string key = keyOf(type);
    // A name that would clear the screen, ring, and forge a line of its own.
    ASSERT_EQ(run({"set", "--key", key, R"(basic.device_name="\x1b[2J\x07x\r\nbasic.ip=1.2.3.4")"}).status, 0);
    const CliRun hostile = run({"show", "--key", key});
    ASSERT_EQ(hostile.status, 0) << hostile.err;
    // show prints the name quoted, with escapes and upper-case hex. The forged basic.ip stays
    // inside the quotes rather than starting a line.
    EXPECT_THAT(hostile.out, HasSubstr("basic.device_name=\"\\x1B[2J\\x07x\\r\\nbasic.ip=1.2.3.4\"\n"));
    EXPECT_THAT(hostile.out, Not(HasSubstr("\nbasic.ip=1.2.3.4")));
    // None of the raw control bytes reach stdout.
    for (const char raw : {'\x1b', '\x07', '\r'}) EXPECT_EQ(hostile.out.find(raw), std::string::npos);

    // Typed UTF-8 goes to the device as Latin-1 and comes back the same in JSON.
    const CliRun set = run({"set", "--key", key, "basic.device_name=B\xC3\xBChne"});
    ASSERT_EQ(set.status, 0) << set.err;
    // The two UTF-8 bytes C3 BC become the one Latin-1 byte FC. The sixth byte is the terminating
    // zero after the five characters.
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

// Plain lines give a list value's English text; a list value is taken by
// its identifier, its English text (any case) or its Chinese text.
TEST_F(SettingsCommandsTest, ListValuesShowInEnglishAndAreTakenInEveryForm) {
  const std::string key = keyOf(kSorrel);
  const CliRun show = run({"show", "--key", key});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_THAT(show.out, HasSubstr("\nbasic.address_type=Static IP address\n"));
  EXPECT_THAT(show.out, HasSubstr("\nmode.operation_mode=TCP server mode\n"));
  struct Case {
    std::string typed;
    std::string shown;
  };
  // Each case changes the address type away from the previous case's value, so each show proves
  // the typed form took effect.
  const Case cases[] = {
      {"dhcp", "Dynamic IP address (DHCP)"},
      {"STATIC", "Static IP address"},
      {"dynamic ip address (dhcp)", "Dynamic IP address (DHCP)"},
      {"\xE9\x9D\x99\xE6\x80\x81 IP \xE5\x9C\xB0\xE5\x9D\x80", "Static IP address"},  // 静态 IP 地址
  };
  for (const Case& c : cases) {
    const CliRun set = run({"set", "--key", key, "basic.address_type=" + c.typed});
    // A typed form that is not accepted makes set fail, and the show below then fails too.
    EXPECT_EQ(set.status, 0) << c.typed << ": " << set.err;
    EXPECT_THAT(run({"show", "--key", key}).out, HasSubstr("\nbasic.address_type=" + c.shown + "\n")) << c.typed;
  }
}

TEST_F(SettingsCommandsTest, ASharedUniverseIsAWarningOnStderr) {
  // The shared-universe warning goes to stderr while the write still succeeds with status 0.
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
  // Each case must be refused: an unknown setting name, a character outside Latin-1, 32 characters
  // where 31 fit, or an unlisted parity.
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
    // Clears the simulator's log so writeCount sees only this case's requests.
    sim_->clearRequests();
    const CliRun r = run({"set", "--key", keyOf(c.typeCode), c.assignment});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr(c.message));
    EXPECT_TRUE(writeCount().empty());
  }
  // The serial server takes no default command; it is refused with exit status 2 and nothing sent.
  const CliRun noDefault = run({"default", "--key", keyOf(kSorrel)});
  EXPECT_EQ(noDefault.status, 2);
  EXPECT_THAT(noDefault.err, HasSubstr("nothing sent"));
}

TEST_F(SettingsCommandsTest, SetWritesOnlyTheChangedBlocksOfASerialServer) {
  // The device of unknown type is edited as a serial server, with the same blocks and the same
  // offsets as the Sorrel.
  for (const std::uint32_t type : {kSorrel, kUnknown}) {
    SCOPED_TRACE(type);
    const std::size_t i = deviceOfType(type);
    sim_->clearRequests();
    const CliRun set = run({"set", "--key", keyOf(type), "serial.baud_rate=230400", "serial.parity=EVEN",
                            "mode.tcp_server.local_port=70"});
    ASSERT_EQ(set.status, 0) << set.err << set.out;
    // Only the serial port and operation mode blocks were written, reported in that order.
    EXPECT_EQ(set.out, "serial port: ok\noperation mode: ok\n");
    EXPECT_EQ(slice(sim_->block(i, OP_READ_PORTS2), 0, 16),
              (Bytes{0, 0, 0, 17, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 2}));  // 230400, 8 bits, 1 stop, EVEN
    // Port 70 is 0x0046, stored big-endian at offset 12 of the third port block.
    EXPECT_EQ(slice(sim_->block(i, OP_READ_PORTS3), 12, 2), (Bytes{0x00, 0x46}));
    std::vector<int> ops;
    for (const auto& r : sim_->requests()) ops.push_back(r.opcode);
    // The whole request sequence is compared exactly. An extra read, a write of an unchanged block
    // or an apply request fails the test.
    EXPECT_EQ(ops, (std::vector<int>{22, 3, 4, 5, 6, 9, 10}));  // no OP_APPLY

    const CliRun show = run({"show", "--key", keyOf(type)});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_THAT(show.out, HasSubstr("\nserial.baud_rate=230400\n"));
    EXPECT_THAT(show.out, HasSubstr("\nmode.tcp_server.local_port=70\n"));
  }
}

TEST_F(SettingsCommandsTest, ShowMasksSecretsUnlessAskedAndPrintsJson) {
  const CliRun masked = run({"show", "--key", keyOf(kSorrel), "--json"});
  ASSERT_EQ(masked.status, 0) << masked.err;
  const auto doc = nlohmann::json::parse(masked.out);
  // The info part of the JSON carries the module name apart from the editable values.
  EXPECT_EQ(doc["info"]["module_name"], "SORREL-10");
  std::map<std::string, nlohmann::json> values;
  for (const auto& v : doc["values"]) values[v["name"]] = v;
  EXPECT_EQ(values["wireless.security"]["value"], "wpa2");
  EXPECT_EQ(values["wireless.security"]["text"], "WPA2-Personal");
  EXPECT_EQ(values["wireless.wpa2.passphrase"]["value"], "********");
  EXPECT_EQ(values["wireless.wpa2.passphrase"]["hidden"], true);
  EXPECT_EQ(values["wireless.wep.key1"]["value"], "********");
  EXPECT_EQ(values["wireless.wep.key1"]["enabled"], false);  // WEP is not the security
  EXPECT_EQ(values["basic.subnet_mask"]["value"], "255.255.255.0");
  // The passphrase text appears nowhere in the masked output, not just in the passphrase's value.
  EXPECT_THAT(masked.out, Not(HasSubstr("tavrik-demo-passphrase")));

  const CliRun clear = run({"show", "--key", keyOf(kSorrel), "--show-secrets"});
  EXPECT_THAT(clear.out, HasSubstr("\nwireless.wpa2.passphrase=tavrik-demo-passphrase\n"));
  // A device text holding a backslash is shown in the quoted form `set` takes back.
  EXPECT_THAT(clear.out, HasSubstr("\nwireless.wep.key2=\"a\\\\\\\"b\"  (disabled)\n"));
}

TEST_F(SettingsCommandsTest, WepKeysAreSetThroughTheirSubPageAndUntouchedOnesStay) {
  const std::size_t i = deviceOfType(kSorrel);
  // Snapshot of 32 bytes from offset 56 of the first port block, so every byte but the new key can
  // be shown unchanged.
  const Bytes before = slice(sim_->block(i, OP_READ_PORTS1), 56, 32);
  const CliRun set = run({"set", "--key", keyOf(kSorrel), "wireless.security=WEP", "wireless.wep.key3=XYZAB"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out, "wireless: ok\n");
  // Neither the confirmation nor any warning echoes the key text.
  EXPECT_THAT(set.out + set.err, Not(HasSubstr("XYZ")));
  Bytes expected = before;
  // Key 3 lies at offset 16 of the snapshot window, that is bytes 72 to 76 of the block. Only
  // those five bytes change.
  expected[16] = 'X';
  expected[17] = 'Y';
  expected[18] = 'Z';
  expected[19] = 'A';
  expected[20] = 'B';
  EXPECT_EQ(slice(sim_->block(i, OP_READ_PORTS1), 56, 32), expected);
}

TEST_F(SettingsCommandsTest, RefusedValuesWriteNothing) {
  struct Case {
    const char* assignment;
    const char* message;
  } cases[] = {
      {"serial.parity=SOMETIMES", "must be one of none, odd, even, mark, space"},
      {"wireless.wpa.passphrase=secret", "cannot be set now"},
      // The server family's labels and reasons are English, as every family's.
      {"mode.udp.listen_port=7000", "the operation mode is not \"UDP mode\""},
      {"basic.device_name=nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", "Device name: holds at most 31 characters (36 given)"},
  };
  // Each refused value is checked against a fresh request log, so a write from an earlier case
  // cannot hide or fake a result.
  for (const auto& c : cases) {
    sim_->clearRequests();
    const CliRun set = run({"set", "--key", keyOf(kSorrel), c.assignment});
    EXPECT_EQ(set.status, 2) << c.assignment;
    EXPECT_THAT(set.err, HasSubstr(c.message)) << c.assignment;
    for (const auto& r : sim_->requests())
      EXPECT_FALSE(r.opcode >= OP_WRITE_NETWORK && r.opcode <= OP_WRITE_PORTS3) << c.assignment;
  }
  // A 70-character passphrase is refused, and the refusal must not echo it back.
  const CliRun secret = run({"set", "--key", keyOf(kSorrel), "wireless.security=WPA-Personal",
                             "wireless.wpa.passphrase=" + std::string(70, 's')});
  EXPECT_EQ(secret.status, 2);
  EXPECT_THAT(secret.err, Not(HasSubstr("sss")));  // a refused secret is not echoed
  const CliRun unknown = run({"set", "--key", keyOf(kSorrel), "serial.speed=9600"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("unknown setting serial.speed"));
  const CliRun noDefault = run({"default", "--key", keyOf(kSorrel)});
  EXPECT_EQ(noDefault.status, 2);
}

TEST_F(SettingsCommandsTest, WifiModuleTakesASealedBlockAndRestoresDefaults) {
  const std::size_t i = deviceOfType(kWifiModule);
  // Bytes 44 to 55 of the network block are snapshotted to show the write leaves fields next to
  // the mask untouched.
  const Bytes kept = slice(sim_->block(i, OP_READ_NETWORK), 44, 12);
  const CliRun set = run({"set", "--key", keyOf(kWifiModule), "basic.subnet_mask=255.255.0.0"});
  ASSERT_EQ(set.status, 0) << set.err << set.out;
  EXPECT_EQ(set.out, "network: ok\n");
  const auto block = sim_->block(i, OP_READ_NETWORK);
  // The mask lives at bytes 40 to 43 of the network block.
  EXPECT_EQ(slice(block, 40, 4), (Bytes{255, 255, 0, 0}));
  EXPECT_EQ(slice(block, 44, 12), kept);
  // The block is sealed: bytes 56 and 57 hold, big-endian, the CRC-16/Modbus of the first 56
  // bytes. It must be recomputed after the mask changes.
  EXPECT_EQ(getU16BE(*block, 56), crc16Modbus(std::span(*block).first(56)));

  const CliRun show = run({"show", "--key", keyOf(kWifiModule)});
  EXPECT_THAT(show.out, HasSubstr("\nbasic.subnet_mask=255.255.0.0\n"));
  EXPECT_THAT(show.out, HasSubstr("\nbasic.device_name=PAVO-WIFI-MODULE-"));

  // The Wi-Fi module's name is read-only, so setting it is refused with status 2.
  const CliRun readOnly = run({"set", "--key", keyOf(kWifiModule), "basic.device_name=x"});
  EXPECT_EQ(readOnly.status, 2);

  const CliRun restore = run({"default", "--key", keyOf(kWifiModule)});
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_EQ(restore.out, "restore defaults: ok\n");
  EXPECT_EQ(slice(sim_->block(i, OP_READ_NETWORK), 40, 4), (Bytes{255, 255, 255, 0}));
}

TEST_F(SettingsCommandsTest, ASilentServerFailsTheReadAndWritesNothing) {
  const std::size_t i = deviceOfType(kSorrel);
  sim::DeviceFaults faults;
  faults.silent = true;
  sim_->setFaults(i, faults);
  const CliRun show = run({"show", "--key", keyOf(kSorrel)});
  EXPECT_EQ(show.status, 1);
  // A silent server already fails the first read, so show exits 1 and naming the information
  // block.
  EXPECT_THAT(show.err, HasSubstr("information: no answer"));
}

}  // namespace
}  // namespace tavrik::cli::test
