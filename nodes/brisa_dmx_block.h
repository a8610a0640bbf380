#pragma once
// The BrisaHub's port block 2: where its LED bars take DMX from and its
// stand-alone run modes. A 52-byte port block body.
#include <cstddef>

#include "nodes/port_block.h"

namespace tavrik {

namespace brisablock {
constexpr std::size_t kDmxAddress = 0;  // u16 little-endian: the DMX start address
// 2..3 carried over.
constexpr std::size_t kChannelMode = 4;  // 0 "Mode 1" .. 7 "Mode 8"
constexpr std::size_t kRunMode = 5;      // 0 "Normal mode" .. 3 "Sound mode"
constexpr std::size_t kProgram = 6;      // 1..30
constexpr std::size_t kSpeed = 7;        // 1..9
// 8 carried over.
constexpr std::size_t kSound = 9;        // 1..9
// 10..47 carried over; check word at 48 as in a port block; 50..51 carried over.
}  // namespace brisablock

using BrisaDmxBlock = PortBlock;
static_assert(brisablock::kSound < portblock::kCheckWord);

}  // namespace tavrik
