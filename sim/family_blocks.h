#pragma once
// Factory contents of the port blocks that are not port records: the
// Gannet-EM's Kling-Net layout, the strip layout of the strip-driving
// nodes and the BrisaHub's LED bar settings. The simulator keeps its own
// offsets for them, apart from the workbench's codecs.
#include <cstdint>
#include <span>

#include "core/opcodes.h"

namespace tavrik::sim {

// Reshapes a node's port block readOp when its type has such a block there
// (check word left to the caller); other blocks are left alone.
void shapeFamilyBlock(std::uint32_t typeCode, Opcode readOp, std::span<std::uint8_t> block);

}  // namespace tavrik::sim
