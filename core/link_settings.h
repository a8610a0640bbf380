#pragma once
// Where device traffic goes. Defaults are the devices' own; tests and demos
// override them (loopback addresses, ephemeral ports).
#include <cstdint>
#include <string>
#include <vector>

namespace tavrik {

constexpr int kMaxInterfaces = 20;

struct LinkSettings {
  // Local IPv4 addresses to send from. Empty means "enumerate the
  // computer's own" (see resolveInterfaces); tests always pass a list.
  std::vector<std::string> interfaces;
  std::string broadcastAddress = "255.255.255.255";
  std::uint16_t devicePort = 63879;
  std::uint16_t searchPort = 8004;   // 0 lets the system choose (tests)
  std::uint16_t firmwarePort = 1698;
};

// The interfaces given in settings, or the enumerated local addresses when
// none are given; never more than kMaxInterfaces.
std::vector<std::string> resolveInterfaces(const LinkSettings& settings);

// The IPv4 addresses of the interfaces that are up, loopback included, in
// the system's order. Empty when none can be found.
std::vector<std::string> enumerateLocalAddresses();

}  // namespace tavrik
