#pragma once
// An IPv4 address as its four bytes in network order, as devices store it.
#include <array>
#include <cstdint>

namespace tavrik {

using Ipv4 = std::array<std::uint8_t, 4>;

}  // namespace tavrik
