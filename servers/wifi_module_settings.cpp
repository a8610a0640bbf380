/*
 * Puts the Wi-Fi module's option-dialog model behind the shared device-settings interface. The
 * constructor binds the read-only information block and the network block, whose staging and
 * building go to the model's stageNetwork and build. Values, descriptions and assignments go
 * through the Wi-Fi module's value helpers.
 */
#include "servers/wifi_module_settings.h"

#include <array>

#include "servers/server_device_settings.h"
#include "servers/server_values.h"
#include "settings/block_bytes.h"

namespace tavrik {

// These are the same block names the bindings below use.
std::vector<BlockShape> wifiModuleBlockShapes() { return {{"info", infoblock::kSize}, {"network", wifinet::kSize}}; }

WifiModuleSettings::WifiModuleSettings(const SummaryInfo& device, Transport& transport)
    : ModelSettings(device, transport, device) {
  bind(blockBindings());
}

std::vector<BlockBinding> WifiModuleSettings::blockBindings() {
  using Network = WifiModuleNetworkBlock;
  std::vector<BlockBinding> bindings;
  // copyOf reads the model's optional at each call, so the bindings see every later read.
  bindings.push_back(bindReadOnly<DeviceInfoBlock>("info", copyOf(model_.infoBlock())));
  bindings.push_back(bindBlock<Network>(
      "network", copyOf(model_.network()), [this](const Network& saved) { return model_.stageNetwork(saved); },
      [this](const Network& base) { return model_.build(base); }));
  return bindings;
}

std::vector<NamedValue> WifiModuleSettings::information() const { return informationOf(model_.info()); }

std::vector<NamedValue> WifiModuleSettings::values() const { return listWifiModuleValues(model_); }

std::vector<ValueDescription> WifiModuleSettings::describe() const { return describeWifiModuleValues(model_); }

bool WifiModuleSettings::knows(std::string_view name) const { return hasWifiModuleValue(name); }

std::optional<std::string> WifiModuleSettings::set(std::string_view name, std::string_view value) {
  // A single name=value assignment goes through the helper that takes a list of them.
  const std::array<std::string, 1> assignment{std::string(name) + '=' + std::string(value)};
  return setWifiModuleValues(model_, assignment);
}

}  // namespace tavrik
