#pragma once
// The strip layout of the strip-driving nodes: where the strip output
// begins, how many strip ports are in use and how many universes each
// takes. A 52-byte port block body (port block 3 on the Gannet8-Strip and
// the Rill; the Lyra keeps bytes 4, 25 and 26 in its port block 2).
#include <cstddef>

#include "nodes/port_block.h"

namespace tavrik {

namespace stripblock {
// 0..1 carried over.
constexpr std::size_t kSubUni = 2;        // low byte of the strip Port-Address
constexpr std::size_t kNet = 3;           // high byte, seven bits (bit 7 not shown)
constexpr std::size_t kUnisPerPort = 4;   // list position: 0 means "1"
// 5..24 carried over.
constexpr std::size_t kPortsOffered = 25; // entries of the number-of-ports list; never written
constexpr std::size_t kPortCount = 26;    // list position plus 1
// 27..47 carried over; check word at 48 as in a port block; 50..51 carried over.
constexpr std::uint8_t kNetMask = 0x7F;
}  // namespace stripblock

using StripSettingsBlock = PortBlock;
static_assert(stripblock::kPortCount < portblock::kCheckWord);

}  // namespace tavrik
