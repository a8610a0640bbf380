#pragma once
// A device's universes as its pages name them: the ports of its port
// pages, the single universe of a universe page, a strip's first universe.
// Read and set only through the device-settings interface, so each page's
// own rules (a Net carried over, ports of one mode kept in one Sub-Net,
// 16-bit universes counted from 1) decide what the device finally holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/summary_info.h"
#include "settings/device_settings.h"

namespace tavrik::site {

struct UniverseLayout {
  std::vector<std::string> ports;  // "nodeA.port1.universe", ... in page order
  bool portsFromOne = false;       // 16-bit universes 1..63999 (else the Sub-Net/Universe byte)
  std::uint32_t portsNet = 0;      // with byte ports: the Net the pages carry over, as the record gives it
  std::string groupNet;            // "universe.net" or "strip.net": one Net and one byte
  std::string groupLow;            // "universe.sub_uni", "universe.universe" or "strip.sub_uni"
  std::uint32_t groupCount = 0;    // universes the group takes
  bool empty() const { return ports.empty() && groupNet.empty(); }
  // Universes the device takes: one per port, then the group's.
  std::uint32_t count() const { return static_cast<std::uint32_t>(ports.size()) + groupCount; }
};

// The device's universe settings (answered before any read); empty for a
// family that carries none.
UniverseLayout universeLayoutOf(const DeviceSettings& settings);

// The Port-Addresses (counted from 0) the settings carry now, ports first.
std::vector<std::uint32_t> carriedUniverses(const DeviceSettings& settings, const UniverseLayout& layout);

// Sets the device's universes to start at Port-Address `first`, one after
// another. The model's refusal, naming the setting, or nullopt. The
// values finally held may differ where a page rule moves them: read them
// back with carriedUniverses.
std::optional<std::string> setUniverses(DeviceSettings& settings, const UniverseLayout& layout, std::uint32_t first);

}  // namespace tavrik::site
