// Every family setting by name, from `setting=value` to the bytes that go
// out: through the values listing and Apply against a scripted device that
// answers with the golden blocks. A row says which blocks are written and
// exactly which of their bytes change; a refused row names the field and
// writes nothing, in the CLI's set and in the window's Apply alike.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/crc16.h"
#include "fake_server.h"
#include "servers/server_values.h"
#include "tests/servers/server_golden.h"
#include "tests/servers/wifi_module_golden.h"

namespace tavrik {
namespace {

using test::Bytes;
using test::FakeServer;

constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifiModule = 0x80005350;
constexpr std::size_t kBodyOffset = 20;  // of a write request

struct Change {
  std::size_t offset;
  Bytes bytes;
};

struct Row {
  std::vector<std::string> set;
  std::string refused;                 // the start of the message; "" when taken
  std::map<int, std::vector<Change>> writes;  // write opcode -> its changed bytes
};

Bytes text(const std::string& s, std::size_t width) {
  Bytes b(s.begin(), s.end());
  b.resize(width, 0);
  return b;
}

// A reply's body, after its 8-byte header.
Bytes bodyOf(const Bytes& reply) { return Bytes(reply.begin() + 8, reply.end()); }

Bytes word(std::uint32_t v) { return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                      static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}; }

// The body each write opcode sends back, from the read that filled it.
const std::map<int, int> kReadOf = {{OP_WRITE_NETWORK, OP_READ_NETWORK},
                                    {OP_WRITE_PORTS1, OP_READ_PORTS1},
                                    {OP_WRITE_PORTS2, OP_READ_PORTS2},
                                    {OP_WRITE_PORTS3, OP_READ_PORTS3}};

// The written blocks against the row: the block as read with the row's
// changes, sealed when the family seals it; no other write.
void expectWrites(const FakeServer& device, const Row& row, const std::string& name, bool sealed) {
  std::map<int, Bytes> written;
  for (const Bytes& r : device.requests) written[r[0]] = Bytes(r.begin() + kBodyOffset, r.end());
  ASSERT_EQ(written.size(), row.writes.size()) << name;
  for (const auto& [op, changes] : row.writes) {
    Bytes expected = device.bodies.at(static_cast<Opcode>(kReadOf.at(op)));
    for (const Change& c : changes) std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
    if (sealed) putCheckWord(expected, 56, 56);
    ASSERT_TRUE(written.count(op)) << name << ": opcode " << op << " not written";
    EXPECT_TRUE(test::sameBytes(written[op], expected)) << name;
  }
}

std::string nameOf(const Row& row) {
  std::string name;
  for (const auto& s : row.set) name += s + " ";
  return name;
}

// Opens the model on the device, sets the row, applies as the window
// would (a refused field stops Apply too) and checks what went out.
template <class Model>
void runRow(FakeServer& device, const DeviceTable& table, const Row& row,
            std::optional<std::string> (*set)(Model&, std::span<const std::string>), bool sealed) {
  const std::string name = nameOf(row);
  Model model(device, *table.selected());
  ASSERT_FALSE(model.open().failed()) << name;
  device.requests.clear();
  const auto problem = set(model, row.set);
  EXPECT_EQ(problem.value_or("").substr(0, row.refused.size()), row.refused) << name;
  EXPECT_EQ(problem.has_value(), !row.refused.empty()) << name;
  model.ApplyChanges();
  expectWrites(device, row, name, sealed);
}

class ServerSettingsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    device.bodies[OP_READ_INFO] = bodyOf(golden::serverInfoReply());
    device.bodies[OP_READ_NETWORK] = golden::serverNetwork();
    device.bodies[OP_READ_PORTS1] = golden::serverWireless();
    device.bodies[OP_READ_PORTS2] = golden::serverSerial();
    device.bodies[OP_READ_PORTS3] = golden::serverMode();
  }

  void run(const Row& row) { runRow<ServerOptionsModel>(device, table, row, setServerValues, false); }

  FakeServer device;
  DeviceTable table = test::tableWith(kSorrel);
};

TEST_F(ServerSettingsTable, EachSettingChangesExactlyItsBytes) {
  const Row rows[] = {
      {{"serial.baud_rate=115200"}, "", {{OP_WRITE_PORTS2, {{0, word(16)}}}}},
      {{"serial.parity=NONE"}, "", {{OP_WRITE_PORTS2, {{12, word(0)}}}}},
      {{"basic.device_name=B\xFChne"}, "", {{OP_WRITE_NETWORK, {{0, text("B\xFChne", 32)}}}}},  // Latin-1 in, as the front ends hand it
      {{"basic.address_type=静态 IP 地址", "basic.ip=10.7.0.17"},
       "",
       {{OP_WRITE_NETWORK, {{32, word(0)}, {36, {10, 7, 0, 17}}}}}},
      {{"wireless.ssid=Hall\x07"}, "", {{OP_WRITE_PORTS1, {{0, text("Hall\x07", 36)}}}}},
      {{"wireless.wep.key1=00112233445566778899AABBCC"},
       "",
       {{OP_WRITE_PORTS1, {{88, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC}}}}}},
      {{"wireless.security=WPA2-Personal", "wireless.wpa2.passphrase=eight ch"},
       "",
       {{OP_WRITE_PORTS1, {{40, word(3)}, {160, text("eight ch", 68)}}}}},
      {{"mode.tcp_client.keep_alive=99"}, "", {{OP_WRITE_PORTS3, {{16, word(99)}}}}},
      {{"mode.tcp_client.target1=plc2"}, "", {{OP_WRITE_PORTS3, {{20, text("plc2", 40)}}}}},
      {{"mode.operation_mode=TCP 服务器模式", "mode.tcp_server.local_port=65535"},
       "",
       {{OP_WRITE_PORTS3, {{0, word(1)}, {12, {0xFF, 0xFF}}}}}},
  };
  for (const Row& row : rows) run(row);
}

TEST_F(ServerSettingsTable, RefusedSettingsAreNamedAndWriteNothing) {
  const Row rows[] = {
      // Half-typed addresses.
      {{"basic.address_type=静态 IP 地址", "basic.ip=10.7.0"}, "basic.ip refused: Local IP address: \"10.7.0\" is not a complete address", {}},
      {{"basic.address_type=静态 IP 地址", "basic.gateway=10.7.0."}, "basic.gateway refused: Default gateway: \"10.7.0.\" is not a complete address", {}},
      // Numbers outside their ranges, never cut to fit.
      {{"mode.operation_mode=TCP 服务器模式", "mode.tcp_server.local_port=70000"},
       "mode.tcp_server.local_port refused: TCP local port: 70000 is not between 0 and 65535", {}},
      {{"mode.tcp_client.keep_alive=150"},
       "mode.tcp_client.keep_alive refused: TCP client mode TCP keep-alive time: 150 is not between 0 and 99", {}},
      // Passphrases and WEP keys of the wrong form.
      {{"wireless.security=WPA2-Personal", "wireless.wpa2.passphrase=abc"},
       "wireless.wpa2.passphrase refused: Passphrase: must be 8 to 63 characters", {}},
      {{"wireless.security=WPA2-Personal", "wireless.wpa2.passphrase=" + std::string(64, 'x')},
       "wireless.wpa2.passphrase refused: Passphrase: must be 8 to 63 characters", {}},
      {{"wireless.wep.key1=AABBCCDDEE"}, "wireless.wep.key1 refused: WEP key 1: must be 26 hexadecimal digits", {}},
      {{"wireless.wep.key2=11ZZ"}, "wireless.wep.key2 refused: WEP key 2: must be 26 hexadecimal digits", {}},
      // Texts longer than their fields (beyond Latin-1: the front end refuses it).
      {{"basic.device_name=" + std::string(32, 'n')}, "basic.device_name refused: Device name: holds at most 31 characters (32 given)", {}},
      {{"mode.udp.target1=x"}, "mode.udp.target1 cannot be set now", {}},
  };
  for (const Row& row : rows) run(row);
}

TEST_F(ServerSettingsTable, TheWindowsApplyRefusesWhatTheModelHoldsNamingItsTab) {
  ServerOptionsModel model(device, *table.selected());
  model.open();
  device.requests.clear();
  model.networkPage().onAddressTypeChanged(0);
  model.networkPage().address(ServerAddress::Ip).type("10.7.0");
  model.serialPage().setParity(0);
  const OperationReport report = model.ApplyChanges();
  EXPECT_TRUE(device.requests.empty());
  ASSERT_TRUE(report.refused());
  EXPECT_EQ(report.outcomes[0].page, 0);
  EXPECT_EQ(report.summary(), "network: invalid (Local IP address: \"10.7.0\" is not a complete address)");
  EXPECT_EQ(model.networkPage().address(ServerAddress::Ip).text(), "10.7.0");  // not silently reset
}

TEST_F(ServerSettingsTable, ListingShowsDeviceBytesAndNumbersOffTheirLists) {
  Bytes serial = golden::serverSerial();
  putU32BE(serial, 12, 7);
  device.bodies[OP_READ_PORTS2] = serial;
  Bytes network = golden::serverNetwork();
  network[3] = 0xFC;  // "SORüEL..." as the device holds it
  device.bodies[OP_READ_NETWORK] = network;
  ServerOptionsModel model(device, *table.selected());
  model.open();
  std::map<std::string, std::string> values;
  for (const NamedValue& v : listServerValues(model)) values[v.name] = v.value;
  EXPECT_EQ(values["serial.parity"], "7 (not in list)");
  EXPECT_EQ(values["serial.baud_rate"], "9600");
  EXPECT_EQ(values["basic.device_name"], "SOR\xFC" "EL-Lab");
}

class WifiModuleSettingsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    device.bodies[OP_READ_INFO] = bodyOf(golden::wifiModuleInfoReply());
    device.bodies[OP_READ_NETWORK] = golden::wifiModuleNetwork();
  }

  FakeServer device;
  DeviceTable table = test::tableWith(kWifiModule);
};

TEST_F(WifiModuleSettingsTable, EachSettingChangesExactlyItsBytesAndTheNameStaysWhole) {
  const Row rows[] = {
      {{"basic.ip=192.168.7.51"}, "", {{OP_WRITE_NETWORK, {{36, {192, 168, 7, 51}}}}}},
      {{"basic.subnet_mask=255.255.0.0"}, "", {{OP_WRITE_NETWORK, {{40, {255, 255, 0, 0}}}}}},
      {{"basic.ip=192.168.7"}, "basic.ip refused: Local IP: \"192.168.7\" is not a complete address", {}},
      {{"basic.subnet_mask=255.255.0.256"}, "basic.subnet_mask refused: Subnet Mask: \"255.255.0.256\" is not", {}},
      {{"basic.device_name=x"}, "basic.device_name cannot be set now", {}},
  };
  for (const Row& row : rows) {
    const std::string name = nameOf(row);
    WifiModuleModel model(device, *table.selected());
    ASSERT_FALSE(model.open().failed());
    device.requests.clear();
    const auto problem = setWifiModuleValues(model, row.set);
    EXPECT_EQ(problem.value_or("").substr(0, row.refused.size()), row.refused) << name;
    EXPECT_EQ(problem.has_value(), !row.refused.empty()) << name;
    model.ApplyChanges();
    expectWrites(device, row, name, true);
  }
}

}  // namespace
}  // namespace tavrik
