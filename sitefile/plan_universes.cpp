/*
 * Maps a device's universe settings to Port-Addresses and back. universeLayoutOf collects the
 * device's port settings, takes the Net from its record, and finds a group setting.
 * carriedUniverses reads those settings back as Port-Addresses, ports first and then the group.
 * setUniverses writes consecutive Port-Addresses in that same order. Both of these take the layout
 * found for the same settings.
 */
#include "sitefile/plan_universes.h"

#include "core/device_conflicts.h"

namespace tavrik::site {

namespace {

constexpr std::uint32_t kByte = 0xFF;

bool endsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<std::uint32_t> numberOf(const std::vector<NamedValue>& values, const std::string& name) {
  for (const NamedValue& v : values) {
    if (v.name != name) continue;
    // At most 9 digits keeps stoul within uint32, since 999999999 fits; an empty or non-digit
    // value counts as absent.
    if (v.value.empty() || v.value.size() > 9 || v.value.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(v.value));
  }
  return std::nullopt;
}

std::optional<std::string> setNumber(DeviceSettings& settings, const std::string& name, std::uint32_t value) {
  return settings.set(name, std::to_string(value));
}

// The first group the family has: a universe page's, else a strip's.
void findGroup(const DeviceSettings& settings, UniverseLayout& layout) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kGroups = {
      {"universe.net", {"universe.sub_uni", "universe.universe"}}, {"strip.net", {"strip.sub_uni"}}};
  for (const auto& [net, lows] : kGroups) {
    if (!settings.knows(net)) continue;
    for (const std::string& low : lows) {
      if (!settings.knows(low)) continue;
      layout.groupNet = net;
      layout.groupLow = low;
      // A strip takes the universes its record counts; a universe page one.
      const std::uint32_t counted = universeCount(settings.device());
      // A strip whose record counts 0 universes still takes one.
      layout.groupCount = net == "strip.net" && counted > 0 ? counted : 1;
      return;
    }
  }
}

}  // namespace

UniverseLayout universeLayoutOf(const DeviceSettings& settings) {
  UniverseLayout layout;
  for (const ValueDescription& d : settings.describe()) {
    if (d.name.find(".port") == std::string::npos || !endsWith(d.name, ".universe")) continue;
    layout.ports.push_back(d.name);
    // Each port overwrites this flag, so the last port's maximum decides. A maximum above 255
    // means a 16-bit universe.
    layout.portsFromOne = d.max > kByte;
  }
  // The Net is the record's first universe shifted right by 8: 0x312 gives Net 3.
  layout.portsNet = firstUniverse(settings.device()) >> 8;
  findGroup(settings, layout);
  return layout;
}

std::vector<std::uint32_t> carriedUniverses(const DeviceSettings& settings, const UniverseLayout& layout) {
  std::vector<std::uint32_t> carried;
  const std::vector<NamedValue> values = settings.values();
  for (const std::string& port : layout.ports) {
    const auto value = numberOf(values, port);
    if (!value) continue;
    if (layout.portsFromOne) {
      // A 16-bit value counts from 1, so 5 gives Port-Address 4; 0 is taken as no universe.
      if (*value > 0) carried.push_back(*value - 1);
    } else {
      // A byte port joins the Net to its byte: Net 3 and 0x12 give 0x312.
      carried.push_back((layout.portsNet << 8) | (*value & kByte));
    }
  }
  if (layout.groupNet.empty()) return carried;
  const auto net = numberOf(values, layout.groupNet);
  const auto low = numberOf(values, layout.groupLow);
  if (!net || !low) return carried;
  // Net 2 and low byte 0x10 start the group at 0x210; a count of 3 adds 0x210, 0x211 and 0x212.
  const std::uint32_t start = (*net << 8) | (*low & kByte);
  for (std::uint32_t i = 0; i < layout.groupCount; ++i) carried.push_back(start + i);
  return carried;
}

std::optional<std::string> setUniverses(DeviceSettings& settings, const UniverseLayout& layout, std::uint32_t first) {
  std::uint32_t next = first;
  for (const std::string& port : layout.ports) {
    if (layout.portsFromOne) {
      // The first refusal is returned at once: earlier ports stay set and later ones are not
      // touched.
      if (auto refused = setNumber(settings, port, next + 1)) return refused;
    } else {
      // These pages carry the Net over: a port reaches only the universes of the device's Net.
      if (next >> 8 != layout.portsNet) {
        return port + ": universe " + std::to_string(next + 1) + " is outside Net " + std::to_string(layout.portsNet) +
               " (universes " + std::to_string(layout.portsNet * 256 + 1) + " to " +
               std::to_string(layout.portsNet * 256 + 256) + "), which this page does not change";
      }
      if (auto refused = setNumber(settings, port, next & kByte)) return refused;
    }
    ++next;
  }
  if (layout.groupNet.empty()) return std::nullopt;
  // The group starts right after the last port: two ports from 0x100 put the group at 0x102.
  if (auto refused = setNumber(settings, layout.groupNet, next >> 8)) return refused;
  return setNumber(settings, layout.groupLow, next & kByte);
}

}  // namespace tavrik::site
