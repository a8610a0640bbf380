#pragma once
// OP_QUERY_DEVICE: one device's record, asked for by its key.
#include <optional>

#include "core/request.h"
#include "core/summary_info.h"
#include "core/transport.h"

namespace tavrik {

// Asks the device with `key` for its record. A record starts with its
// device's key, so a record that carries another key is another device's
// and does not end the wait. nullopt when no such record came within the
// time-out; *stray (when given) then describes the last datagram turned
// away, if one came. Blocks for up to the query's time-out.
std::optional<SummaryInfo> queryDevice(Transport& transport, const DeviceKey& key,
                                       std::optional<StrayReply>* stray = nullptr);

}  // namespace tavrik
