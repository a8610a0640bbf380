#pragma once
// Plausible factory contents of a simulated device's blocks. The simulator
// knows only where a few fields sit (to look like a real device); it never
// uses the workbench's block codecs, so a codec fault cannot hide in both.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/opcodes.h"

namespace tavrik::sim {

// Offsets inside a node's 88-byte network block that the simulator touches.
namespace node_net {
constexpr std::size_t kName = 0;
constexpr std::size_t kIpType = 35;
constexpr std::size_t kCurrent = 36;  // address, mask, gateway
constexpr std::size_t kStatic = 48;
constexpr std::size_t kNodeBCurrent = 60;
constexpr std::size_t kNodeBStatic = 72;
constexpr std::size_t kCheckWord = 84;
constexpr std::uint8_t kCustomIp = 3;
}  // namespace node_net

// A name at 0 and the device's address at 36 hold for the network blocks of
// every family; the Wi-Fi module's block carries a check word at 56.
namespace any_net {
constexpr std::size_t kName = 0;
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kIp = 36;
constexpr std::size_t kWifiCheckWord = 56;
}  // namespace any_net

// What a device's factory blocks are made from: the parts of its identity
// they show. The name is kept as the record's 32 bytes, which is what every
// family's network block holds too.
struct BlockSeed {
  std::uint32_t typeCode = 0;
  std::array<std::uint8_t, 6> mac{};
  std::array<std::uint8_t, 4> ip{};
  std::array<std::uint8_t, any_net::kNameSize> name{};
  std::uint32_t serialNumber = 0;
};

// Writes the factory contents of readOp's block for a device of the family
// into out (the block's size, from the opcode table), check word included.
void writeDefaultBlock(const BlockSeed& seed, ProtocolFamily family, Opcode readOp, std::span<std::uint8_t> out);

// Re-computes the check word of a block that carries one (node network,
// node ports, Wi-Fi network); other blocks are left alone.
void refreshCheckWord(std::span<std::uint8_t> block, Opcode readOp, ProtocolFamily family);

}  // namespace tavrik::sim
