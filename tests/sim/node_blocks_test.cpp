// The simulated DMX nodes keep each family group's golden blocks byte for
// byte: written with the workbench's request, stored as sent (a node set to
// "Custom IP" takes its static NodeA addresses as its current ones, as a
// device does), and read back whole behind the reply header.
#include <gtest/gtest.h>

#include "core/crc16.h"
#include "sim/simulator.h"
#include "tests/nodes/brisa_golden.h"
#include "tests/nodes/gannet8_strip_golden.h"
#include "tests/nodes/gannet_golden.h"
#include "tests/nodes/kling_net_golden.h"
#include "tests/nodes/lyra_rill_golden.h"
#include "tests/nodes/pavo_golden.h"
#include "tests/sim/sim_client.h"

namespace tavrik::sim {
namespace {

using test::Bytes;

// How long each exchange waits for replies; every request in this test expects exactly one.
constexpr int kQuietMs = 100;

// One golden block: the device type that holds it, the opcodes that write and read it, and its
// bytes.
struct GoldenBlock {
  const char* what;
  std::uint32_t typeCode;
  Opcode write, read;
  Bytes body;
};

// Each row needs a device of its type in the built-in fleet. Rows sharing a type are written in
// turn to the same device, each to its own block.
const GoldenBlock kBlocks[] = {
    {"Pavo network", 0x90000008, OP_WRITE_NETWORK, OP_READ_NETWORK, golden::pavoNetwork()},
    {"Pavo ports1", 0x90000008, OP_WRITE_PORTS1, OP_READ_PORTS1, golden::pavoPorts1()},
    {"Pavo ports2", 0x90000008, OP_WRITE_PORTS2, OP_READ_PORTS2, golden::pavoPorts2()},
    {"Gannet network", 0x80000008, OP_WRITE_NETWORK, OP_READ_NETWORK, golden::gannetNetwork()},
    {"Gannet ports1", 0x80000008, OP_WRITE_PORTS1, OP_READ_PORTS1, golden::gannetPorts1()},
    {"Gannet ports2", 0x80000008, OP_WRITE_PORTS2, OP_READ_PORTS2, golden::gannetPorts2()},
    {"Gannet8-Strip network", 0x80000009, OP_WRITE_NETWORK, OP_READ_NETWORK, golden::gannetStripNetwork()},
    {"Gannet8-Strip strip", 0x80000009, OP_WRITE_PORTS3, OP_READ_PORTS3, golden::gannetStripBlock()},
    {"Kling-Net network", 0x90000031, OP_WRITE_NETWORK, OP_READ_NETWORK, golden::klingNetNetwork()},
    {"Kling-Net ports1", 0x90000031, OP_WRITE_PORTS1, OP_READ_PORTS1, golden::klingNetPorts1()},
    {"Kling-Net layout", 0x90000031, OP_WRITE_PORTS2, OP_READ_PORTS2, golden::klingNetBlock()},
    {"Lyra network", 0xA0000001, OP_WRITE_NETWORK, OP_READ_NETWORK, golden::stripControllerNetwork()},
    {"Lyra output", 0xA0000001, OP_WRITE_PORTS1, OP_READ_PORTS1, golden::lyraPorts1()},
    {"Lyra layout", 0xA0000001, OP_WRITE_PORTS2, OP_READ_PORTS2, golden::lyraPorts2()},
    {"Rill ports1", 0xA0000002, OP_WRITE_PORTS1, OP_READ_PORTS1, golden::rillPorts1()},
    {"Rill strip", 0xA0000002, OP_WRITE_PORTS3, OP_READ_PORTS3, golden::rillStripBlock()},
    {"Brisa network", 0xFF000001, OP_WRITE_NETWORK, OP_READ_NETWORK, golden::brisaNetwork()},
    {"Brisa universe", 0xFF000001, OP_WRITE_PORTS1, OP_READ_PORTS1, golden::brisaPorts1()},
    {"Brisa bar", 0xFF000001, OP_WRITE_PORTS2, OP_READ_PORTS2, golden::brisaDmxBlock()},
};

// What the node holds after the block was written.
Bytes heldAfterWrite(const GoldenBlock& b) {
  // Usually the node holds the body exactly as sent. When the IP-type byte at 35 is 3, the 12
  // static address bytes from 48 replace the current ones at 36. The check word at 84 is then
  // rewritten, because bytes it covers have changed.
  Bytes held = b.body;
  constexpr std::size_t kIpType = 35, kCurrent = 36, kStatic = 48, kCheckWord = 84;
  if (b.read == OP_READ_NETWORK && held[kIpType] == 3) {
    std::copy_n(held.begin() + kStatic, 12, held.begin() + kCurrent);
    putCheckWord(held, kCheckWord, kCheckWord);
  }
  return held;
}

TEST(SimNodeBlocks, EveryGroupsGoldenBlocksGoInAndComeBackByteForByte) {
  SimulatorOptions o;
  o.address = "127.0.0.1";
  // Port 0 lets the system pick a free port; the client learns it from sim.port().
  o.port = 0;
  o.spreadMs = 0;
  Simulator sim(Fleet::builtIn(), o);
  std::string error;
  ASSERT_TRUE(sim.start(&error)) << error;
  test::SimClient client(sim.port());
  ASSERT_TRUE(client.ok());
  for (const GoldenBlock& b : kBlocks) {
    SCOPED_TRACE(b.what);
    std::size_t i = 0;
    while (i < sim.deviceCount() && sim.record(i).typeCode() != b.typeCode) ++i;
    ASSERT_LT(i, sim.deviceCount());
    const DeviceKey key = sim.key(i);
    auto replies = client.exchange(test::writeRequest(b.write, key, b.body), kQuietMs);
    ASSERT_EQ(replies.size(), 1u);
    // Byte 1 of the reply is zero when the write is taken.
    EXPECT_EQ(replies[0].bytes[1], 0);
    const Bytes held = heldAfterWrite(b);
    // Checks the simulator's stored block directly, before reading it back over the wire.
    EXPECT_EQ(*sim.block(i, b.read), held);

    // Reads use the 24-byte request that carries a check word.
    replies = client.exchange(test::checkedRequest(b.read, key), kQuietMs);
    ASSERT_EQ(replies.size(), 1u);
    // A read reply is an 8-byte header followed by the whole block, so the size shows nothing was
    // cut or padded.
    ASSERT_EQ(replies[0].bytes.size(), 8 + held.size());
    EXPECT_EQ(Bytes(replies[0].bytes.begin() + 8, replies[0].bytes.end()), held);
  }
}

}  // namespace
}  // namespace tavrik::sim
