#pragma once
// Finding devices from the command line: a whole search, a device's key by
// its MAC, and a device's record by its key. Blocks the calling thread.
#include <optional>
#include <string>
#include <vector>

#include "core/device_table.h"
#include "core/link_settings.h"
#include "core/transport.h"

namespace tavrik::cli {

struct SearchResult {
  DeviceTable table;        // sorted by the device table's rule
  int socketFailures = 0;   // addresses whose search socket could not be created
};

// Searches for `seconds` from each of `interfaces` with the system's sockets
// and clock, then sorts the table.
SearchResult searchDevices(const LinkSettings& link, const std::vector<std::string>& interfaces, int seconds);

// The record of the device whose MAC text is `mac` (upper case, colons)
// among those a search found; nullopt when none answered.
std::optional<SummaryInfo> findByMac(const SearchResult& found, const std::string& mac);

// Asks the device with `key` for its record (OP_QUERY_DEVICE); nullopt when
// no acceptable reply came within the time-out.
std::optional<SummaryInfo> queryDevice(Transport& transport, const DeviceKey& key);

}  // namespace tavrik::cli
