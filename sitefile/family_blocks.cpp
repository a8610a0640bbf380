#include "sitefile/family_blocks.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <span>

#include "core/catalogue.h"
#include "core/device_table.h"
#include "nodes/node_family.h"
#include "nodes/node_options_model.h"
#include "servers/server_blocks.h"

namespace tavrik::site {

namespace {

struct NamedSize {
  std::string_view name;
  std::size_t size;
};

constexpr NamedSize kServerBlocks[] = {{"info", serverinfo::kSize},
                                       {"network", servernet::kSize},
                                       {"wireless", serverwireless::kSize},
                                       {"serial", serverserial::kSize},
                                       {"mode", servermode::kSize}};
constexpr NamedSize kWifiBlocks[] = {{"info", infoblock::kSize}, {"network", wifinet::kSize}};

// Nothing goes out: the model is only asked which blocks it binds.
class Silent : public Transport {
 public:
  int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
};

std::vector<NamedSize> nodeBlocks(const NodeFamily& family) {
  Silent silent;
  const DeviceTable none;
  const NodeOptionsModel model(family, silent, none);
  std::vector<NamedSize> blocks = {{"info", infoblock::kSize}, {"network", netblock::kSize}};
  static constexpr std::string_view kPortNames[] = {"ports1", "ports2", "ports3"};
  for (int i = 0; i < model.portBlockCount(); ++i) {
    const int number = model.portPageRow(i).blockNumber;
    blocks.push_back({kPortNames[number - 1], portblock::kSize});
  }
  return blocks;
}

// A node family's blocks, worked out once per type: a large site file asks
// for every device.
std::vector<NamedSize> cachedNodeBlocks(std::uint32_t typeCode, const NodeFamily& family) {
  static std::mutex mutex;
  static std::map<std::uint32_t, std::vector<NamedSize>> known;
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = known.find(typeCode);
  if (it == known.end()) it = known.emplace(typeCode, nodeBlocks(family)).first;
  return it->second;
}

std::vector<NamedSize> blocksOf(std::uint32_t typeCode) {
  if (const NodeFamily* family = findNodeFamily(typeCode)) return cachedNodeBlocks(typeCode, *family);
  if (familyFor(typeCode) == ConfigFamily::WifiModule) return {std::begin(kWifiBlocks), std::end(kWifiBlocks)};
  return {std::begin(kServerBlocks), std::end(kServerBlocks)};
}

}  // namespace

std::vector<std::string> blockNames(std::uint32_t typeCode) {
  std::vector<std::string> names;
  for (const NamedSize& b : blocksOf(typeCode)) names.emplace_back(b.name);
  return names;
}

std::optional<std::size_t> blockSize(std::uint32_t typeCode, std::string_view name) {
  for (const NamedSize& b : blocksOf(typeCode)) {
    if (b.name == name) return b.size;
  }
  return std::nullopt;
}

std::vector<ByteRange> identityRanges(std::uint32_t typeCode, std::string_view name) {
  if (name != "network") return {};
  if (findNodeFamily(typeCode)) {
    return {{netblock::kName, netblock::kNameSize},
            {netblock::kNodeACurrent, netblock::kAddressSize},
            {netblock::kNodeAStatic, netblock::kAddressSize},
            {netblock::kNodeBCurrent, netblock::kAddressSize},
            {netblock::kNodeBStatic, netblock::kAddressSize}};
  }
  if (familyFor(typeCode) == ConfigFamily::WifiModule) return {{wifinet::kName, wifinet::kNameSize}, {wifinet::kIp, 4}};
  return {{servernet::kName, servernet::kNameSize}, {servernet::kIp, 4}};
}

std::vector<ByteRange> secretRanges(std::uint32_t typeCode, std::string_view name) {
  if (name != "wireless" || findNodeFamily(typeCode) || familyFor(typeCode) == ConfigFamily::WifiModule) return {};
  return {{serverwireless::kKeys64, serverwireless::kCipher - serverwireless::kKeys64},
          {serverwireless::kPassphrase, serverwireless::kPassphraseSize}};
}

void copyRanges(const std::vector<ByteRange>& ranges, const std::vector<std::uint8_t>& from,
                std::vector<std::uint8_t>& to) {
  for (const ByteRange& r : ranges) {
    if (r.offset + r.size > from.size() || r.offset + r.size > to.size()) continue;
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(r.offset), r.size,
                to.begin() + static_cast<std::ptrdiff_t>(r.offset));
  }
}

}  // namespace tavrik::site
