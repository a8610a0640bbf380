#include "shell/device_refresh.h"

#include "core/device_query.h"

namespace tavrik {

bool refreshDeviceRecord(DeviceTable& table, std::size_t index, Transport& transport) {
  if (index >= table.size()) return false;
  const auto record = queryDevice(transport, table.at(index).key());
  if (!record) return false;
  table.replace(index, *record);
  return true;
}

}  // namespace tavrik
