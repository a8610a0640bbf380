#pragma once
// Runs a whole search without a window: ticks on the clock, waits on the
// sockets in between, and feeds every datagram to the session. Used by the
// CLI, tests and benchmarks.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/device_table.h"
#include "core/link_settings.h"
#include "core/search_session.h"
#include "core/socket_layer.h"

namespace tavrik {

struct SearchReport {
  int socketFailures = 0;  // addresses whose socket could not be created
  int requestsSent = 0;    // search requests the system took, over all sockets
  // The local address whose socket heard each new device first, by MAC text.
  std::map<std::string, std::string> interfaceByMac;
};

// Runs session (already constructed with its table) from open() to close.
// onFound is called for each new device with its table index.
SearchReport runSearch(SearchSession& session, SocketLayer& layer, Clock& clock,
                       const LinkSettings& settings, const std::vector<std::string>& addresses,
                       const std::function<void(std::size_t index)>& onFound = {});

}  // namespace tavrik
