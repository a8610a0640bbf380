#pragma once
// The key of the device table's selected entry, for a dialog operation.
#include <optional>

#include "core/device_table.h"
#include "settings/operation_report.h"

namespace tavrik {

// The selected entry's key; without one, nullopt and the report says that
// no device was selected (nothing is to be sent then).
std::optional<DeviceKey> selectedDeviceKey(const DeviceTable& table, OperationReport& report);

}  // namespace tavrik
