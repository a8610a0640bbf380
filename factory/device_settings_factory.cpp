/*
 * Works out which of three settings families a device type code belongs to, and from that family
 * builds either the settings for one device or the block shapes its type reads. settingsFamilyOf
 * decides the family, and both builders switch on its answer. The serial server is built after the
 * switch, so any case that breaks out gets it.
 */
#include "factory/device_settings_factory.h"

#include "core/catalogue.h"
#include "nodes/node_device_settings.h"
#include "nodes/node_family.h"
#include "servers/server_device_settings.h"
#include "servers/wifi_module_settings.h"

namespace tavrik {

SettingsFamily settingsFamilyOf(std::uint32_t typeCode) {
  // The node table is asked first, so a code it claims is a node even if the catalogue names
  // another family for it.
  if (findNodeFamily(typeCode)) return SettingsFamily::Node;
  if (familyFor(typeCode) == ConfigFamily::WifiModule) return SettingsFamily::WifiModule;
  return SettingsFamily::SerialServer;
}

std::unique_ptr<DeviceSettings> makeDeviceSettings(const SummaryInfo& device, Transport& transport) {
  switch (settingsFamilyOf(device.typeCode())) {
    case SettingsFamily::Node:
      // The family is looked up again. Node was returned only when this lookup found one, so there
      // is a family to dereference.
      return std::make_unique<NodeDeviceSettings>(*findNodeFamily(device.typeCode()), device, transport);
    case SettingsFamily::WifiModule:
      return std::make_unique<WifiModuleSettings>(device, transport);
    case SettingsFamily::SerialServer:
      break;
  }
  return std::make_unique<ServerDeviceSettings>(device, transport);
}

std::vector<BlockShape> blockShapesOf(std::uint32_t typeCode) {
  switch (settingsFamilyOf(typeCode)) {
    case SettingsFamily::Node:
      return nodeBlockShapes(*findNodeFamily(typeCode));
    case SettingsFamily::WifiModule:
      return wifiModuleBlockShapes();
    case SettingsFamily::SerialServer:
      break;
  }
  return serverBlockShapes();
}

}  // namespace tavrik
