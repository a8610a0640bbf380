#pragma once
// Plausible factory contents of a simulated serial device server's network,
// wireless, serial port and operation mode blocks, and the Wi-Fi module's
// check of a written block. The simulator's own offsets: it never uses the
// workbench's codecs, so a codec fault cannot hide in both.
#include <optional>

#include "core/opcodes.h"
#include "sim/sim_device.h"

namespace tavrik::sim {

// The serial device server's block for a read opcode (3 to 6), or nullopt
// for the information block, which every family builds alike.
std::optional<Block> serverBlock(const DeviceIdentity& identity, Opcode readOp, std::size_t size);

// Whether a device of the family takes a written block: the Wi-Fi module
// refuses a network block whose own check word does not match its bytes.
bool takesWrittenBlock(ProtocolFamily family, Opcode readOp, const Block& block);

}  // namespace tavrik::sim
