#include "core/local_subnets.h"

#include <algorithm>
#include <array>

#include "core/bytes.h"

namespace tavrik {

namespace {
constexpr std::uint32_t kLoopbackNetwork = 0x7F000000u;
constexpr std::uint32_t kLoopbackMask = 0xFF000000u;
}  // namespace

std::vector<Subnet> subnetsInUse(const std::vector<Subnet>& local, const std::vector<std::string>& interfaces) {
  std::vector<Subnet> used;
  // An empty interfaces list is not loopback-only, so it gives an empty result.
  bool loopbackOnly = !interfaces.empty();
  for (const std::string& address : interfaces) {
    std::array<std::uint8_t, 4> bytes{};
    if (!parseIpv4(address, bytes)) return {};
    const std::uint32_t ip = getU32BE(bytes, 0);
    if ((ip & kLoopbackMask) == kLoopbackNetwork) {
      used.push_back({kLoopbackNetwork, kLoopbackMask});
      continue;
    }
    loopbackOnly = false;
    const auto own = std::find_if(local.begin(), local.end(), [ip](const Subnet& s) { return s.address == ip; });
    if (own == local.end()) return {};
    used.push_back(*own);
  }
  // Only loopback names were given, so one subnet with mask 0 holds every address.
  if (loopbackOnly) return {Subnet{0, 0}};
  return used;
}

}  // namespace tavrik
