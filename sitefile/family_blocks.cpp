/*
 * Answers, per type code, each block's size and which byte ranges of a block hold the device's
 * identity or its secrets. Sizes come from the type's block shapes. Ranges come from the offset
 * constants of each family's layout: identity ranges only in "network", and secret ranges only in
 * a serial server's "wireless". copyRanges moves such ranges from one block into another.
 */
#include "sitefile/family_blocks.h"

#include <algorithm>

#include "factory/device_settings_factory.h"
#include "nodes/network_block.h"
#include "servers/server_blocks.h"

namespace tavrik::site {

std::optional<std::size_t> blockSize(std::uint32_t typeCode, std::string_view name) {
  // The first shape with that name gives the size.
  for (const BlockShape& b : blockShapesOf(typeCode)) {
    if (b.name == name) return b.size;
  }
  return std::nullopt;
}

std::vector<ByteRange> identityRanges(std::uint32_t typeCode, std::string_view name) {
  if (name != "network") return {};
  const SettingsFamily family = settingsFamilyOf(typeCode);
  if (family == SettingsFamily::Node) {
    return {{netblock::kName, netblock::kNameSize},
            {netblock::kNodeACurrent, netblock::kAddressSize},
            {netblock::kNodeAStatic, netblock::kAddressSize},
            {netblock::kNodeBCurrent, netblock::kAddressSize},
            {netblock::kNodeBStatic, netblock::kAddressSize}};
  }
  // Wi-Fi modules and, below, every type that is neither node nor Wi-Fi module keep a name and a
  // 4-byte IPv4 address in their network block.
  if (family == SettingsFamily::WifiModule) return {{wifinet::kName, wifinet::kNameSize}, {wifinet::kIp, 4}};
  return {{servernet::kName, servernet::kNameSize}, {servernet::kIp, 4}};
}

std::vector<ByteRange> secretRanges(std::uint32_t typeCode, std::string_view name) {
  if (name != "wireless" || settingsFamilyOf(typeCode) != SettingsFamily::SerialServer) return {};
  // The key range runs from kKeys64 up to kCipher, covering every byte between the two offsets.
  return {{serverwireless::kKeys64, serverwireless::kCipher - serverwireless::kKeys64},
          {serverwireless::kPassphrase, serverwireless::kPassphraseSize}};
}

void copyRanges(const std::vector<ByteRange>& ranges, const std::vector<std::uint8_t>& from,
                std::vector<std::uint8_t>& to) {
  for (const ByteRange& r : ranges) {
    // A range past the end of either block is skipped whole rather than clipped.
    if (r.offset + r.size > from.size() || r.offset + r.size > to.size()) continue;
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(r.offset), r.size,
                to.begin() + static_cast<std::ptrdiff_t>(r.offset));
  }
}

}  // namespace tavrik::site
