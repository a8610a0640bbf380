/*
 * Presents the serial device server through the shared device-settings interface. It names the
 * five blocks with their sizes and gives the information fields their common names. It binds each
 * block to a copy taken from the options model, a staging callback and a building callback. Named
 * values are listed, described and set by the server value functions on the same model, and
 * restoring defaults sends nothing.
 */
#include "servers/server_device_settings.h"

#include <array>

#include "servers/server_values.h"
#include "settings/block_bytes.h"

namespace tavrik {

// The sizes come from the block tables, so a reply must match them. The info entry is 76 bytes,
// not the node block's 80.
std::vector<BlockShape> serverBlockShapes() {
  return {{"info", serverinfo::kSize},
          {"network", servernet::kSize},
          {"wireless", serverwireless::kSize},
          {"serial", serverserial::kSize},
          {"mode", servermode::kSize}};
}

std::vector<NamedValue> informationOf(const DeviceInfo& info) {
  // The false flag goes with every entry here, and all six come straight from the decoded info.
  return {{"info.hardware_version", info.hardwareVersion, false},
          {"info.firmware_version", info.firmwareVersion, false},
          {"info.module_name", info.moduleName, false},
          {"info.serial_number", info.serialText, false},
          {"info.mac_a", info.nodeAMac, false},
          {"info.mac_b", info.nodeBMac, false}};
}

ServerDeviceSettings::ServerDeviceSettings(const SummaryInfo& device, Transport& transport)
    : ModelSettings(device, transport, device) {
  // The lambdas built by blockBindings() hold a reference to model_, so they are valid only while
  // this object lives.
  bind(blockBindings());
}

// The wireless page keeps its own base: the block as read or staged.
std::vector<BlockBinding> ServerDeviceSettings::blockBindings() {
  using Network = ServerNetworkBlock;
  using Wireless = ServerWirelessBlock;
  using Serial = ServerSerialBlock;
  using Mode = ServerModeBlock;
  ServerOptionsModel& m = model_;
  std::vector<BlockBinding> bindings;
  // The info block has no staging or build callback, so it can be shown but is never written.
  bindings.push_back(bindReadOnly<ServerInfo>("info", copyOf(m.infoBlock())));
  bindings.push_back(bindBlock<Network>(
      "network", copyOf(m.network()), [&m](const Network& saved) { return m.stageNetwork(saved); },
      [&m](const Network& base) { return m.networkPage().build(base); }));
  bindings.push_back(bindBlock<Wireless>(
      "wireless", copyOf(m.wireless()), [&m](const Wireless& saved) { return m.stageWireless(saved); },
      [&m](const Wireless&) { return m.wirelessPage().build(); }));
  bindings.push_back(bindBlock<Serial>(
      "serial", copyOf(m.serial()), [&m](const Serial& saved) { return m.stageSerial(saved); },
      [&m](const Serial& base) { return m.serialPage().build(base); }));
  bindings.push_back(bindBlock<Mode>(
      "mode", copyOf(m.mode()), [&m](const Mode& saved) { return m.stageMode(saved); },
      [&m](const Mode& base) { return m.modePage().build(base); }));
  return bindings;
}

std::vector<NamedValue> ServerDeviceSettings::information() const { return informationOf(model_.info()); }

std::vector<NamedValue> ServerDeviceSettings::values() const { return listServerValues(model_); }

bool ServerDeviceSettings::knows(std::string_view name) const { return hasServerValue(name); }

std::vector<ValueDescription> ServerDeviceSettings::describe() const { return describeServerValues(model_); }

std::optional<std::string> ServerDeviceSettings::set(std::string_view name, std::string_view value) {
  // A single name and value are joined into one "name=value" assignment so the list setter can
  // handle them. For example, "a" and "1" become "a=1".
  const std::array<std::string, 1> assignment{std::string(name) + '=' + std::string(value)};
  return setServerValues(model_, assignment);
}

OperationReport ServerDeviceSettings::restoreDefaults() {
  OperationReport report;
  // The RestoreDefaults entry reports Refused to the caller, and no exchange takes place.
  report.add(BlockId::RestoreDefaults, Outcome::Refused);  // never sent: the family has none
  return report;
}

}  // namespace tavrik
