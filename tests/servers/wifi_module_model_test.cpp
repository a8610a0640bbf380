// The Wi-Fi module dialog model against a recording fake: checked reads,
// the block's own check word, and the bytes no page shows sent as read.
#include <gtest/gtest.h>

#include "core/bytes.h"
#include "core/crc16.h"
#include "fake_server.h"
#include "servers/wifi_module_model.h"

namespace tavrik {
namespace {

using test::Bytes;
using test::FakeServer;

constexpr std::uint32_t kWifiModule = 0x80005350;

// A network block whose unshown bytes are all non-zero.
Bytes moduleBlock(bool sealed) {
  // The layout is 60 bytes: name 0..31, unshown bytes 32..35, IP 36..39, mask 40..43, unshown
  // bytes 44..55, and the check word at 56 when sealed.
  Bytes b(60, 0);
  putText(b, 0, 32, "module");
  // Non-zero fill (0xE0..0xE3 here, 0xBC..0xC7 below) makes any write that zeroes or shifts the
  // unshown bytes fail the comparison.
  for (std::size_t i = 32; i < 36; ++i) b[i] = static_cast<std::uint8_t>(0xC0 + i);
  const std::uint8_t address[8] = {192, 168, 7, 50, 255, 255, 255, 0};
  std::copy(address, address + 8, b.begin() + 36);
  for (std::size_t i = 44; i < 56; ++i) b[i] = static_cast<std::uint8_t>(0x90 + i);
  // The check word covers the first 56 bytes and sits at offset 56, the same span the mask test
  // recomputes over the request.
  if (sealed) putCheckWord(b, 56, 56);
  return b;
}

class WifiModuleTest : public ::testing::Test {
 protected:
  // Each test opens the member model on its own bodies and then clears the record, so requests
  // hold only what the test itself triggers.
  void openWith(bool sealed) {
    device.bodies[OP_READ_INFO] = Bytes(72, 0x41);
    device.bodies[OP_READ_NETWORK] = moduleBlock(sealed);
    model.open();
    device.requests.clear();
  }

  FakeServer device;
  DeviceTable table = test::tableWith(kWifiModule);
  WifiModuleModel model{device, *table.selected()};
};

TEST_F(WifiModuleTest, ReadsCarryTheCheckWord) {
  openWith(true);
  device.requests.clear();
  WifiModuleModel fresh(device, *table.selected());
  fresh.open();
  ASSERT_EQ(device.opcodes(), (std::vector<int>{22, 3}));
  for (const Bytes& r : device.requests) {
    // Each read is 24 bytes: the 20-byte request followed at offset 20 by a CRC-16/Modbus of those
    // 20 bytes, high byte first.
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(getU16BE(r, 20), crc16Modbus(std::span(r).first(20)));
  }
  EXPECT_EQ(fresh.page().ip.text(), "192.168.7.50");
  EXPECT_EQ(fresh.page().deviceName.text(), "module");
}

TEST_F(WifiModuleTest, ABlockCarryingItsOwnCheckWordIsNotWritten) {
  openWith(true);
  // A sealed, unedited block equals what would be built from it, so Apply has no outcome to
  // report.
  EXPECT_TRUE(model.ApplyChanges().outcomes.empty());
  EXPECT_TRUE(device.requests.empty());
}

TEST_F(WifiModuleTest, ABlockWithoutItIsWrittenOnceSealed) {
  openWith(false);
  // An unsealed read differs from the sealed build, so the first Apply writes it once; after that
  // the held copy matches and nothing more goes out.
  model.ApplyChanges();
  ASSERT_EQ(device.requests.size(), 1u);
  EXPECT_TRUE(test::sameBytes(std::span(device.requests[0]).subspan(20), moduleBlock(true)));
  device.requests.clear();
  model.ApplyChanges();
  EXPECT_TRUE(device.requests.empty());
}

TEST_F(WifiModuleTest, ChangingTheMaskSendsTheUnshownBytesAsRead) {
  openWith(true);
  model.page().mask.type("255.255.0.0");
  model.ApplyChanges();
  ASSERT_EQ(device.requests.size(), 1u);
  const Bytes& r = device.requests[0];
  // 80 is the 20-byte head plus the 60-byte block, and the length field at offset 2 carries the
  // whole request size.
  ASSERT_EQ(r.size(), 80u);
  EXPECT_EQ(r[0], 7);
  EXPECT_EQ(getU16BE(r, 2), 80u);
  const Bytes block = moduleBlock(true);
  // Request offset 52 is block offset 32, and request offset 64 is block offset 44, so both
  // unshown runs pass through unchanged.
  EXPECT_TRUE(test::sameBytes(std::span(r).subspan(52, 4), std::span(block).subspan(32, 4)));
  EXPECT_TRUE(test::sameBytes(std::span(r).subspan(64, 12), std::span(block).subspan(44, 12)));
  // The check word is recomputed over the edited block, which is request bytes 20..75.
  EXPECT_EQ(getU16BE(r, 76), crc16Modbus(std::span(r).subspan(20, 56)));
}

TEST_F(WifiModuleTest, ARefusedWriteKeepsConfirmOpenAndIsSentAgain) {
  openWith(true);
  device.faults[OP_WRITE_NETWORK] = FakeServer::Fault::Refuse;
  model.page().ip.type("192.168.7.51");
  EXPECT_FALSE(model.confirm().close);
  device.faults.clear();
  EXPECT_TRUE(model.confirm().close);
  // The refused write is sent again by the second Confirm, because the held copy only follows an
  // accepted write.
  EXPECT_EQ(device.opcodes(), (std::vector<int>{7, 7}));
}

TEST_F(WifiModuleTest, AnUnreadBlockIsNeverWritten) {
  device.faults[OP_READ_NETWORK] = FakeServer::Fault::Silent;
  openWith(true);
  model.page().ip.type("10.0.0.1");
  // The failed read leaves no copy to build over, so the edit is reported as not read and nothing
  // is sent.
  EXPECT_EQ(model.ApplyChanges().summary(), "network: not read");
  EXPECT_TRUE(device.requests.empty());
}

TEST_F(WifiModuleTest, DefaultSendsOneCheckedRestore) {
  openWith(true);
  EXPECT_FALSE(model.restoreDefaults().failed());
  ASSERT_EQ(device.opcodes(), (std::vector<int>{127}));
  // Restore goes out as one 24-byte checked request, the same form as the reads.
  EXPECT_EQ(device.requests[0].size(), 24u);
}

}  // namespace
}  // namespace tavrik
