#include "servers/server_device_settings.h"

#include <array>

#include "servers/server_values.h"
#include "settings/block_bytes.h"

namespace tavrik {

std::vector<BlockShape> serverBlockShapes() {
  return {{"info", serverinfo::kSize},
          {"network", servernet::kSize},
          {"wireless", serverwireless::kSize},
          {"serial", serverserial::kSize},
          {"mode", servermode::kSize}};
}

std::vector<NamedValue> informationOf(const DeviceInfo& info) {
  return {{"info.hardware_version", info.hardwareVersion, false},
          {"info.firmware_version", info.firmwareVersion, false},
          {"info.module_name", info.moduleName, false},
          {"info.serial_number", info.serialText, false},
          {"info.mac_a", info.nodeAMac, false},
          {"info.mac_b", info.nodeBMac, false}};
}

ServerDeviceSettings::ServerDeviceSettings(const SummaryInfo& device, Transport& transport)
    : DeviceSettings(device), model_(transport, device) {}

std::vector<NamedValue> ServerDeviceSettings::information() const { return informationOf(model_.info()); }

std::vector<NamedValue> ServerDeviceSettings::values() const { return listServerValues(model_); }

bool ServerDeviceSettings::knows(std::string_view name) const { return hasServerValue(name); }

std::vector<ValueDescription> ServerDeviceSettings::describe() const { return describeServerValues(model_); }

std::optional<std::string> ServerDeviceSettings::set(std::string_view name, std::string_view value) {
  const std::array<std::string, 1> assignment{std::string(name) + '=' + std::string(value)};
  return setServerValues(model_, assignment);
}

std::map<std::string, BlockBytes> ServerDeviceSettings::blocks() const {
  std::map<std::string, BlockBytes> out;
  if (model_.infoBlock()) out["info"] = bytesOf(*model_.infoBlock());
  if (model_.network()) out["network"] = bytesOf(*model_.network());
  if (model_.wireless()) out["wireless"] = bytesOf(*model_.wireless());
  if (model_.serial()) out["serial"] = bytesOf(*model_.serial());
  if (model_.mode()) out["mode"] = bytesOf(*model_.mode());
  return out;
}

bool ServerDeviceSettings::stageBlock(const std::string& name, const BlockBytes& saved) {
  if (name == "network") return model_.stageNetwork(blockOf<ServerNetworkBlock>(saved));
  if (name == "wireless") return model_.stageWireless(blockOf<ServerWirelessBlock>(saved));
  if (name == "serial") return model_.stageSerial(blockOf<ServerSerialBlock>(saved));
  if (name == "mode") return model_.stageMode(blockOf<ServerModeBlock>(saved));
  return false;
}

// The wireless page keeps its own base: the block as read or staged.
std::optional<BlockBytes> ServerDeviceSettings::build(const std::string& name, const BlockBytes& base,
                                                      std::string*) const {
  if (name == "network") return bytesOf(model_.networkPage().build(blockOf<ServerNetworkBlock>(base)));
  if (name == "wireless") return bytesOf(model_.wirelessPage().build());
  if (name == "serial") return bytesOf(model_.serialPage().build(blockOf<ServerSerialBlock>(base)));
  if (name == "mode") return bytesOf(model_.modePage().build(blockOf<ServerModeBlock>(base)));
  return std::nullopt;
}

OperationReport ServerDeviceSettings::restoreDefaults() {
  OperationReport report;
  report.add(BlockId::RestoreDefaults, Outcome::Refused);  // never sent: the family has none
  return report;
}

}  // namespace tavrik
