#include "servers/wifi_module_settings.h"

#include <array>

#include "servers/server_device_settings.h"
#include "servers/server_values.h"
#include "settings/block_bytes.h"

namespace tavrik {

std::vector<BlockShape> wifiModuleBlockShapes() { return {{"info", infoblock::kSize}, {"network", wifinet::kSize}}; }

WifiModuleSettings::WifiModuleSettings(const SummaryInfo& device, Transport& transport)
    : DeviceSettings(device), model_(transport, device) {}

std::vector<NamedValue> WifiModuleSettings::information() const { return informationOf(model_.info()); }

std::vector<NamedValue> WifiModuleSettings::values() const { return listWifiModuleValues(model_); }

std::vector<ValueDescription> WifiModuleSettings::describe() const { return describeWifiModuleValues(model_); }

bool WifiModuleSettings::knows(std::string_view name) const { return hasWifiModuleValue(name); }

std::optional<std::string> WifiModuleSettings::set(std::string_view name, std::string_view value) {
  const std::array<std::string, 1> assignment{std::string(name) + '=' + std::string(value)};
  return setWifiModuleValues(model_, assignment);
}

std::map<std::string, BlockBytes> WifiModuleSettings::blocks() const {
  std::map<std::string, BlockBytes> out;
  if (model_.infoBlock()) out["info"] = bytesOf(*model_.infoBlock());
  if (model_.network()) out["network"] = bytesOf(*model_.network());
  return out;
}

bool WifiModuleSettings::stageBlock(const std::string& name, const BlockBytes& saved) {
  return name == "network" && model_.stageNetwork(blockOf<WifiModuleNetworkBlock>(saved));
}

std::optional<BlockBytes> WifiModuleSettings::build(const std::string& name, const BlockBytes& base,
                                                    std::string*) const {
  if (name != "network") return std::nullopt;
  return bytesOf(model_.build(blockOf<WifiModuleNetworkBlock>(base)));
}

}  // namespace tavrik
