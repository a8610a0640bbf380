#pragma once
// The computer's own IPv4 subnets (address and mask of each interface that is
// up), to tell which devices it can reach by their address.
#include <cstdint>
#include <vector>

namespace tavrik {

// Both in host order, so that (address & mask) is the network.
struct Subnet {
  std::uint32_t address = 0;
  std::uint32_t mask = 0;
};

// True when ip (host order) lies in subnet.
constexpr bool inSubnet(std::uint32_t ip, const Subnet& subnet) {
  return (ip & subnet.mask) == (subnet.address & subnet.mask);
}

// The subnets of the interfaces that are up, loopback included. Empty when
// none can be found.
std::vector<Subnet> enumerateLocalSubnets();

}  // namespace tavrik
