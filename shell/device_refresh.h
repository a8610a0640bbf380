#pragma once
// Asking one device for its record again: Query, and the refresh after its
// dialog closed.
#include <functional>
#include <optional>
#include <string>

#include <QObject>

#include "core/device_table.h"
#include "core/exchange_worker.h"
#include "core/transport.h"

namespace tavrik {

// Sends OP_QUERY_DEVICE for the device of key on worker, without blocking;
// back on the window's thread, while context lives, the entry that
// carries that key now (rows may have moved or gone meanwhile) takes the
// record and is seen now, and done(row, answered) hears it: row is that entry's index, -1
// when the device left the table. Returns what the device is busy with,
// nothing sent, when it has another job; nullopt once started. table is
// touched on the window's thread only; transport must outlive worker.
std::optional<std::string> startDeviceRefresh(DeviceTable& table, const DeviceKey& key, Transport& transport,
                                              ExchangeWorker& worker, QObject* context,
                                              std::function<void(int row, bool answered)> done);

}  // namespace tavrik
