#pragma once
// Plausible factory contents of a simulated serial device server's network,
// wireless, serial port and operation mode blocks, and the Wi-Fi module's
// check of a written block. The simulator's own offsets: it never uses the
// workbench's codecs, so a codec fault cannot hide in both.
#include <span>

#include "core/opcodes.h"
#include "sim/default_blocks.h"

namespace tavrik::sim {

// Writes the serial device server's block for a read opcode (3 to 6) into
// out (zeroed, of the block's size); the information block, which every
// family builds alike, is left alone.
void writeServerBlock(const BlockSeed& seed, Opcode readOp, std::span<std::uint8_t> out);

// Whether a device of the family takes a written block: the Wi-Fi module
// refuses a network block whose own check word does not match its bytes.
bool takesWrittenBlock(ProtocolFamily family, Opcode readOp, std::span<const std::uint8_t> block);

}  // namespace tavrik::sim
