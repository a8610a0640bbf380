#pragma once
// The Gannet-EM's port block 2: the Kling-Net pixel layout. A 52-byte port
// block body whose two sizes are little-endian, unlike a port record's
// Port-Address.
#include <cstddef>

#include "nodes/port_block.h"

namespace tavrik {

namespace klingnet {
constexpr std::size_t kPixelWidth = 0;   // u16 little-endian
constexpr std::size_t kPixelHeight = 2;  // u16 little-endian
constexpr std::size_t kPixelColors = 4;  // 0 "RGB", 1 "RGBW"
// 5..47 carried over; check word at 48 as in a port block; 50..51 carried over.
}  // namespace klingnet

using KlingNetBlock = PortBlock;
static_assert(klingnet::kPixelColors < portblock::kCheckWord);

}  // namespace tavrik
