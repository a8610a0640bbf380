#pragma once
// Finding devices from the command line: a whole search, a device's key by
// its MAC. Blocks the calling thread.
#include <map>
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
  int requestsSent = 0;     // search requests the system took; 0: nothing went out
  bool tableFull = false;   // more devices answered than the table holds
  // The local address that heard each device; filled only when asked for
  // (a list of tens of thousands of devices does without it).
  std::map<std::string, std::string> interfaceByMac;
};

enum class InterfaceNotes { Skipped, Kept };

// Searches for `seconds` from each of `interfaces` with the system's sockets
// and clock, then sorts the table.
SearchResult searchDevices(const LinkSettings& link, const std::vector<std::string>& interfaces, int seconds,
                           InterfaceNotes notes);

// The record of the device whose MAC text is `mac` (upper case, colons)
// among those a search found; nullopt when none answered.
std::optional<SummaryInfo> findByMac(const SearchResult& found, const std::string& mac);

}  // namespace tavrik::cli
