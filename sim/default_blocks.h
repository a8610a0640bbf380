#pragma once
// Plausible factory contents of a simulated device's blocks. The simulator
// knows only where a few fields sit (to look like a real device); it never
// uses the workbench's block codecs, so a codec fault cannot hide in both.
#include <cstddef>

#include "sim/sim_device.h"

namespace tavrik::sim {

// Offsets inside a node's 88-byte network block that the simulator touches.
namespace node_net {
constexpr std::size_t kName = 0;
constexpr std::size_t kNameSize = 32;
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
constexpr std::size_t kIp = 36;
constexpr std::size_t kWifiCheckWord = 56;
}  // namespace any_net

// Every block of the device's family, filled from its identity.
BlockMap defaultBlocks(const DeviceIdentity& identity, ProtocolFamily family);

// Re-computes the check word of a block that carries one (node network,
// node ports, Wi-Fi network); other blocks are left alone.
void refreshCheckWord(Block& block, Opcode readOp, ProtocolFamily family);

}  // namespace tavrik::sim
