/*
 * Returns the selected row's key, or records a NoDevice outcome for the device block and returns
 * nothing.
 */
#include "servers/selected_device.h"

namespace tavrik {

std::optional<DeviceKey> selectedDeviceKey(const DeviceTable& table, OperationReport& report) {
  if (const SummaryInfo* entry = table.selected()) return entry->key();
  report.add(BlockId::Device, Outcome::NoDevice);
  return std::nullopt;
}

}  // namespace tavrik
