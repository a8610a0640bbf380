// The local IPv4 addresses on Windows, from the system's adapter list: the
// same set the POSIX variant gives (adapters that are up, loopback included)
// and no dependence on how the computer's own name resolves.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>

#include <vector>

#include "core/link_settings.h"
#include "core/local_subnets.h"

namespace tavrik {

namespace {

// GetAdaptersAddresses into a buffer that grows while adapters are added
// between the size query and the copy; empty when it keeps failing.
std::vector<unsigned char> adapterList() {
  constexpr ULONG kFlags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER;
  ULONG size = 16 * 1024;
  std::vector<unsigned char> buffer;
  for (int attempt = 0; attempt < 3; ++attempt) {
    buffer.resize(size);
    const ULONG result =
        GetAdaptersAddresses(AF_INET, kFlags, nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    if (result == ERROR_SUCCESS) return buffer;
    if (result != ERROR_BUFFER_OVERFLOW) break;
  }
  return {};
}

}  // namespace

std::vector<std::string> enumerateLocalAddresses() {
  std::vector<std::string> addresses;
  std::vector<unsigned char> buffer = adapterList();
  if (buffer.empty()) return addresses;
  for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter; adapter = adapter->Next) {
    if (adapter->OperStatus != IfOperStatusUp) continue;
    for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next) {
      const sockaddr* address = unicast->Address.lpSockaddr;
      if (!address || address->sa_family != AF_INET) continue;
      char text[INET_ADDRSTRLEN] = {};
      const auto* in = reinterpret_cast<const sockaddr_in*>(address);
      if (InetNtopA(AF_INET, &in->sin_addr, text, sizeof text)) addresses.emplace_back(text);
    }
  }
  return addresses;
}

std::vector<Subnet> enumerateLocalSubnets() {
  std::vector<Subnet> subnets;
  std::vector<unsigned char> buffer = adapterList();
  for (auto* adapter = reinterpret_cast<const IP_ADAPTER_ADDRESSES*>(buffer.data()); !buffer.empty() && adapter;
       adapter = adapter->Next) {
    if (adapter->OperStatus != IfOperStatusUp) continue;
    for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next) {
      const sockaddr* address = unicast->Address.lpSockaddr;
      if (!address || address->sa_family != AF_INET) continue;
      const ULONG prefix = unicast->OnLinkPrefixLength;
      const std::uint32_t mask = prefix == 0 ? 0 : (prefix >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> prefix));
      subnets.push_back({ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr), mask});
    }
  }
  return subnets;
}

}  // namespace tavrik
