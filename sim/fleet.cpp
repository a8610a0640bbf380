/*
 * Builds fleets from DeviceIdentity values passed to SimDevice::fromIdentity. identityAt derives
 * every per-device field from an index, so the built-in fleet gives each catalogue type its own
 * MAC, address, name and universe bytes. The generated fleet starts every device from the index-0
 * eight-port identity, then overrides the MAC, address, second key byte, name and serial with the
 * 16-bit device number.
 */
#include "sim/fleet.h"

#include <algorithm>
#include <string>

#include "core/catalogue.h"
#include "core/large_pages.h"

namespace tavrik::sim {
namespace {

DeviceIdentity identityAt(std::uint32_t typeCode, std::size_t n) {
  // nn is n + 1 cut to a byte, so indexes 256 apart share the same MAC and address bytes.
  const auto nn = static_cast<std::uint8_t>(n + 1);
  DeviceIdentity id;
  id.typeCode = typeCode;
  id.keyBytes[0] = 0x5A;  // non-zero, so a key rebuilt from fields instead of copied shows
  id.keyBytes[1] = nn;
  const std::uint8_t mac[6] = {0x02, 0x54, 0x56, 0x00, 0x00, nn};
  std::copy(mac, mac + 6, id.mac);
  const std::uint8_t ip[4] = {10, 7, 0, nn};
  std::copy(ip, ip + 4, id.ip);
  std::string model = modelName(typeCode);
  id.name = (model.empty() ? std::string("Device") : model) + "-" + std::to_string(n + 1);
  id.description = "Simulated " + (model.empty() ? std::string("unknown type") : model);
  id.net = static_cast<std::uint8_t>(n % 3);
  // The value is cut to a byte: n = 3 gives 0x33, while n = 16 gives 0x110, which is kept as 0x10.
  id.subUni = static_cast<std::uint8_t>(n * 0x11);
  // This gives universe counts from 1 to 8.
  id.uniCount = static_cast<std::uint8_t>(1 + n % 8);
  id.serialNumber = 20240000u + static_cast<std::uint32_t>(n + 1);
  return id;
}

}  // namespace

Fleet Fleet::builtIn() {
  Fleet fleet;
  std::size_t n = 0;
  for (const CatalogueEntry& e : typeCatalogue())
    fleet.devices.push_back(SimDevice::fromIdentity(identityAt(e.typeCode, n++)));
  // The unknown type takes the next index after the last catalogue entry.
  fleet.devices.push_back(SimDevice::fromIdentity(identityAt(kUnknownTypeCode, n)));
  return fleet;
}

Fleet Fleet::generated(std::size_t n) {
  constexpr std::uint32_t kEightPortNode = 0x90000008;
  Fleet fleet;
  n = std::min(n, kMaxFleetDevices);
  fleet.devices.reserve(n);
  // The hint is given after reserve so it covers the storage that push_back fills. That storage
  // does not move, because the count never exceeds n.
  preferLargePages(fleet.devices.data(), n * sizeof(SimDevice));
  for (std::size_t i = 0; i < n; ++i) {
    DeviceIdentity id = identityAt(kEightPortNode, 0);
    // i + 1 never passes 65000, so hi and lo keep every device distinct. For example, i = 299
    // gives 0x012C, a MAC ending 01:2C and the address 10.8.1.44. Net, sub-universe, universe
    // count, description and the first key byte stay those of index 0.
    const auto hi = static_cast<std::uint8_t>((i + 1) >> 8);
    const auto lo = static_cast<std::uint8_t>(i + 1);
    const std::uint8_t mac[6] = {0x02, 0x54, 0x57, 0x00, hi, lo};
    std::copy(mac, mac + 6, id.mac);
    const std::uint8_t ip[4] = {10, 8, hi, lo};
    std::copy(ip, ip + 4, id.ip);
    id.keyBytes[1] = lo;
    id.name = "Node-" + std::to_string(i + 1);
    id.serialNumber = 30000000u + static_cast<std::uint32_t>(i + 1);
    fleet.devices.push_back(SimDevice::fromIdentity(id));
  }
  return fleet;
}

Fleet Fleet::single(std::uint32_t typeCode, const std::array<std::uint8_t, 6>& mac,
                    const std::array<std::uint8_t, 4>& ip, std::string name) {
  DeviceIdentity id;
  id.typeCode = typeCode;
  std::copy(mac.begin(), mac.end(), id.mac);
  std::copy(ip.begin(), ip.end(), id.ip);
  id.name = std::move(name);
  Fleet fleet;
  fleet.devices.push_back(SimDevice::fromIdentity(id));
  return fleet;
}

}  // namespace tavrik::sim
