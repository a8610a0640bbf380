#pragma once
// The 88-byte network settings block of every DMX node: device name, hold
// times, RDM switch, IP type and the addresses of node A and node B.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tavrik {

namespace netblock {
constexpr std::size_t kName = 0;  // 32-byte text, NUL-terminated
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kDmxHold = 32;      // index into the DMX hold list
constexpr std::size_t kDisplayHold = 33;  // index into the display hold list
constexpr std::size_t kRdm = 34;          // 0 off, 1 on
constexpr std::size_t kIpType = 35;       // index into the IP type list
// Addresses are four bytes in network order; "current" is what the node
// uses now, "static" what it uses with "Custom IP".
constexpr std::size_t kNodeACurrent = 36;  // address, mask, gateway: 36, 40, 44
constexpr std::size_t kNodeAStatic = 48;   // 48, 52, 56
constexpr std::size_t kNodeBCurrent = 60;  // 60, 64, 68
constexpr std::size_t kNodeBStatic = 72;   // 72, 76, 80
constexpr std::size_t kAddressSize = 4;
constexpr std::size_t kAddressGroupSize = 12;  // address, mask, gateway
constexpr std::size_t kCheckWord = 84;         // over bytes 0..83
constexpr std::size_t kSpare = 86;             // written as zero
constexpr std::size_t kSize = 88;
}  // namespace netblock

using NetworkBlock = std::array<std::uint8_t, netblock::kSize>;
static_assert(netblock::kNodeBStatic + netblock::kAddressGroupSize == netblock::kCheckWord);
static_assert(netblock::kCheckWord + 4 == netblock::kSize);

// Stores the check word over bytes 0..83 at 84.
void sealNetworkBlock(NetworkBlock& block);

}  // namespace tavrik
