#pragma once
// Factory contents of the port blocks that are not port records: the
// Gannet-EM's Kling-Net layout, the strip layout of the strip-driving
// nodes and the BrisaHub's LED bar settings. The simulator keeps its own
// offsets for them, apart from the workbench's codecs.
#include <cstdint>

#include "sim/sim_device.h"

namespace tavrik::sim {

// Reshapes the port blocks of the families that have such blocks (check
// words left to the caller); other families' blocks are left alone.
void shapeFamilyBlocks(BlockMap& blocks, std::uint32_t typeCode);

}  // namespace tavrik::sim
