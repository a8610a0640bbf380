// A device's blocks are made on demand until the first change; from then on
// it keeps its own copies. What must hold across that switch.
#include "sim/sim_device.h"

#include <gtest/gtest.h>

#include "sim/fleet.h"

namespace tavrik::sim {
namespace {

constexpr std::uint32_t kPavo8 = 0x90000008;

SimDevice pavo8() {
  for (const SimDevice& d : Fleet::builtIn().devices)
    if (d.record.typeCode() == kPavo8) return d;
  ADD_FAILURE() << "no Pavo-DMX8 in the built-in fleet";
  return {};
}

// A copy of a device is a device of its own: writing one leaves the other's
// blocks and record alone, whether the original had changed blocks or not.
TEST(DeviceBlocks, CopiesOfADeviceChangeApart) {
  for (const bool changedFirst : {false, true}) {
    SCOPED_TRACE(changedFirst ? "copied after a write" : "copied untouched");
    SimDevice original = pavo8();
    if (changedFirst) {
      ASSERT_TRUE(original.storeWritten(OP_READ_PORTS1, Block(52, 0x42)));
    }
    const Block network = original.blocks.at(OP_READ_NETWORK);
    const Block ports1 = original.blocks.at(OP_READ_PORTS1);
    const SummaryInfo record = original.record;

    SimDevice copy = original;
    Block renamed = network;
    renamed[0] = 'Z';
    ASSERT_TRUE(copy.storeWritten(OP_READ_NETWORK, renamed));
    ASSERT_TRUE(copy.storeWritten(OP_READ_PORTS1, Block(52, 0x17)));

    EXPECT_EQ(original.blocks.at(OP_READ_NETWORK), network);
    EXPECT_EQ(original.blocks.at(OP_READ_PORTS1), ports1);
    EXPECT_EQ(original.record.bytes, record.bytes);
    EXPECT_EQ(copy.record.name()[0], 'Z');
  }
}

// A block of the wrong size, or one the family lacks, changes nothing.
TEST(DeviceBlocks, RefusesBlocksOfTheWrongSizeOrKind) {
  SimDevice device = pavo8();
  const Block ports2 = device.blocks.at(OP_READ_PORTS2);
  const struct {
    const char* what;
    Opcode op;
    std::size_t size;
  } cases[] = {
      {"one byte short", OP_READ_PORTS2, 51},
      {"one byte long", OP_READ_PORTS2, 53},
      {"not a read opcode", OP_APPLY, 52},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(device.storeWritten(c.op, Block(c.size, 0x33)));
    EXPECT_FALSE(device.setInitialBlock(c.op, Block(c.size, 0x33)));
    EXPECT_EQ(device.blocks.at(OP_READ_PORTS2), ports2);
  }
  device.blocks.erase(OP_READ_PORTS2);
  EXPECT_FALSE(device.blocks.find(OP_READ_PORTS2));
  EXPECT_FALSE(device.storeWritten(OP_READ_PORTS2, ports2)) << "an erased block takes no write";
  device.restoreDefaults();
  EXPECT_FALSE(device.blocks.find(OP_READ_PORTS2)) << "restore-defaults does not bring it back";
}

}  // namespace
}  // namespace tavrik::sim
