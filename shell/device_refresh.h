#pragma once
// Asking one device for its record again after its dialog closed.
#include <cstddef>

#include "core/device_table.h"
#include "core/transport.h"

namespace tavrik {

// Sends OP_QUERY_DEVICE with the key of entry index and, when the device
// answers with a whole record, replaces the entry with it (all 88 bytes).
// Returns true when the entry was replaced; an index outside the table
// sends nothing. Blocks for up to the query's time-out.
bool refreshDeviceRecord(DeviceTable& table, std::size_t index, Transport& transport);

}  // namespace tavrik
