// The local IPv4 addresses on POSIX systems (local_addresses_windows.cpp on
// Windows).
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "core/link_settings.h"
#include "core/local_subnets.h"

namespace tavrik {

// Keeps each IPv4 entry of an interface that is up, as dotted text, in the order getifaddrs lists
// them. An entry without an address is skipped, and a failed getifaddrs gives an empty list.
std::vector<std::string> enumerateLocalAddresses() {
  std::vector<std::string> addresses;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return addresses;
  for (const ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || !(it->ifa_flags & IFF_UP)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) addresses.emplace_back(text);
  }
  ::freeifaddrs(list);
  return addresses;
}

// The same walk as above, but it also skips an entry without a netmask.
std::vector<Subnet> enumerateLocalSubnets() {
  std::vector<Subnet> subnets;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return subnets;
  for (const ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || !it->ifa_netmask || it->ifa_addr->sa_family != AF_INET || !(it->ifa_flags & IFF_UP))
      continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
    const auto* mask = reinterpret_cast<const sockaddr_in*>(it->ifa_netmask);
    // sockaddr_in holds the address and mask in network order. ntohl turns them to host order, so
    // that address & mask gives the network, as Subnet expects.
    subnets.push_back({ntohl(in->sin_addr.s_addr), ntohl(mask->sin_addr.s_addr)});
  }
  ::freeifaddrs(list);
  return subnets;
}

}  // namespace tavrik
