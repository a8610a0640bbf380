#pragma once
// Which family's settings a device has, by its type code, and those
// settings built for one device. The one place that chooses: the CLI, the
// site file and the window all ask here.
//
// A library above the families rather than a registry in settings/ that
// each family fills at start: the choice is then made by the linker, and
// no program or test can forget to register a family and find out only at
// run time.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/summary_info.h"
#include "core/transport.h"
#include "settings/device_settings.h"

namespace tavrik {

enum class SettingsFamily { Node, SerialServer, WifiModule };

// The node families' table claims its codes, the catalogue the Wi-Fi
// module's; every other code is a serial device server.
SettingsFamily settingsFamilyOf(std::uint32_t typeCode);

// The settings of the device's family; transport must outlive them.
std::unique_ptr<DeviceSettings> makeDeviceSettings(const SummaryInfo& device, Transport& transport);

// The blocks a device of that type reads, known without an exchange.
std::vector<BlockShape> blockShapesOf(std::uint32_t typeCode);

}  // namespace tavrik
