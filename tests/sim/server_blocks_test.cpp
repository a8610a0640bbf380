// The simulated serial device server and Wi-Fi module: their default blocks
// at the simulator's own offsets, and the Wi-Fi module taking only a
// written block that carries its own check word.
#include <gtest/gtest.h>

#include "core/bytes.h"
#include "core/crc16.h"
#include "sim/simulator.h"
#include "tests/servers/server_golden.h"
#include "tests/servers/wifi_module_golden.h"
#include "tests/sim/sim_client.h"

namespace tavrik::sim {
namespace {

using test::Bytes;

// Type codes looked up in the built-in fleet by indexOf.
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifi = 0x80005350;
constexpr int kQuietMs = 100;

class SimServerTest : public ::testing::Test {
 protected:
  // Each test gets a fresh simulator on a system-chosen loopback port, so blocks written in one
  // test do not carry into the next.
  void SetUp() override {
    SimulatorOptions o;
    o.address = "127.0.0.1";
    o.port = 0;
    o.spreadMs = 0;
    sim_ = std::make_unique<Simulator>(Fleet::builtIn(), o);
    std::string error;
    ASSERT_TRUE(sim_->start(&error)) << error;
    client_ = std::make_unique<test::SimClient>(sim_->port());
    ASSERT_TRUE(client_->ok());
  }

  // On a missing type this records a failure and returns 0. The test then goes on against device 0
  // rather than stopping.
  std::size_t indexOf(std::uint32_t typeCode) const {
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i)
      if (sim_->record(i).typeCode() == typeCode) return i;
    ADD_FAILURE() << "no device of type " << std::hex << typeCode;
    return 0;
  }

  std::unique_ptr<Simulator> sim_;
  std::unique_ptr<test::SimClient> client_;
};

TEST_F(SimServerTest, ServerBlocksHoldPlausibleSettings) {
  const std::size_t i = indexOf(kSorrel);
  // These blocks are the defaults, read from the simulator directly; no request is sent in this
  // test.
  const Block serial = *sim_->block(i, OP_READ_PORTS2);
  EXPECT_EQ(serial, (Block{0, 0, 0, 16, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));  // 115200 8N1
  const Block mode = *sim_->block(i, OP_READ_PORTS3);
  EXPECT_EQ(Block(mode.begin(), mode.begin() + 4), (Block{0, 0, 0, 1}));  // TCP server
  EXPECT_EQ(Block(mode.begin() + 12, mode.begin() + 14), (Block{0x0F, 0xA1}));  // port 4001
  const Block wireless = *sim_->block(i, OP_READ_PORTS1);
  EXPECT_EQ(Block(wireless.begin() + 40, wireless.begin() + 44), (Block{0, 0, 0, 3}));  // WPA2, odd MAC
  // A name holding a backslash and a quote, ended by a NUL.
  EXPECT_EQ(Block(wireless.begin() + 64, wireless.begin() + 69), (Block{'a', '\\', '"', 'b', 0}));
}

// The golden blocks, every field distinct and bytes after the NULs, go in
// and come back as they were written.
TEST_F(SimServerTest, ServerKeepsEveryGoldenBlockByteForByte) {
  const std::size_t i = indexOf(kSorrel);
  const DeviceKey key = sim_->key(i);
  const struct {
    Opcode write;
    Opcode read;
    Bytes body;
  } blocks[] = {{OP_WRITE_NETWORK, OP_READ_NETWORK, golden::serverNetwork()},
                {OP_WRITE_PORTS1, OP_READ_PORTS1, golden::serverWireless()},
                {OP_WRITE_PORTS2, OP_READ_PORTS2, golden::serverSerial()},
                {OP_WRITE_PORTS3, OP_READ_PORTS3, golden::serverMode()}};
  // Each write must get one accepting reply and leave the stored block equal to the body sent,
  // bytes after any NUL included.
  for (const auto& b : blocks) {
    const auto replies = client_->exchange(test::writeRequest(b.write, key, b.body), kQuietMs);
    ASSERT_EQ(replies.size(), 1u) << int(b.write);
    EXPECT_EQ(replies[0].bytes[1], 0) << int(b.write);
    EXPECT_EQ(*sim_->block(i, b.read), b.body) << int(b.write);
  }
}

TEST_F(SimServerTest, WifiModuleKeepsTheGoldenBlockWithItsFullLengthName) {
  const std::size_t i = indexOf(kWifi);
  const Bytes block = golden::wifiModuleNetwork();
  // The write is accepted and the name is stored at its full length, with no byte cut off.
  const auto replies = client_->exchange(test::writeRequest(OP_WRITE_NETWORK, sim_->key(i), block), kQuietMs);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].bytes[1], 0);
  EXPECT_EQ(*sim_->block(i, OP_READ_NETWORK), block);
}

TEST_F(SimServerTest, WifiModuleTakesOnlyASealedNetworkBlock) {
  const std::size_t i = indexOf(kWifi);
  const DeviceKey key = sim_->key(i);
  Bytes block = *sim_->block(i, OP_READ_NETWORK);
  // The check word sits high byte first at 56 and covers the 56 bytes before it.
  EXPECT_EQ(getU16BE(block, 56), crc16Modbus(std::span(block).first(56)));  // the default is sealed
  block[40] = 255;
  block[41] = 0;  // mask 255.0.x.x, check word left stale
  // Because the check word no longer matches the changed bytes, this write must be refused.
  auto replies = client_->exchange(test::writeRequest(OP_WRITE_NETWORK, key, block), kQuietMs);
  ASSERT_EQ(replies.size(), 1u);
  // The refusal is a bare 8-byte header with byte 1 set to 1.
  EXPECT_EQ(replies[0].bytes, (Bytes{0x87, 1, 0, 8, 0, 0, 0, 0}));
  // The default block's byte 41 is nonzero, so a nonzero byte here shows the refused block was not
  // stored.
  EXPECT_NE((*sim_->block(i, OP_READ_NETWORK))[41], 0);

  // Recomputing the check word over the first 56 bytes seals the changed block, and the same write
  // is then taken as sent.
  putCheckWord(block, 56, 56);
  replies = client_->exchange(test::writeRequest(OP_WRITE_NETWORK, key, block), kQuietMs);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].bytes[1], 0);
  EXPECT_EQ(*sim_->block(i, OP_READ_NETWORK), block);
}

}  // namespace
}  // namespace tavrik::sim
