#pragma once
// The computer's own IPv4 subnets (address and mask of each interface that is
// up), to tell which devices it can reach by their address.
#include <cstdint>
#include <string>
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

// The subnets a search from interfaces (local IPv4 addresses, as the
// settings name them) reaches, out of this computer's subnets: the subnet of
// each interface. A search from loopback alone is answered only by programs
// on this computer, reached whatever address their records carry: then one
// subnet with mask 0 holds every address. Empty (nothing known) when
// another interface is not among local.
std::vector<Subnet> subnetsInUse(const std::vector<Subnet>& local, const std::vector<std::string>& interfaces);

// The subnets of the interfaces that are up, loopback included. Empty when
// none can be found.
std::vector<Subnet> enumerateLocalSubnets();

}  // namespace tavrik
