#pragma once
// Runs a whole search without a window: ticks on the clock, waits on the
// sockets in between, and feeds every datagram to the session. Used by the
// CLI, tests and benchmarks.
#include <cstdint>
#include <functional>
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
  // The local addresses whose sockets were opened, and for each device in
  // the order found (the table's order before any sort) the index of the
  // one that heard it first.
  std::vector<std::string> heardOnAddresses;
  std::vector<std::uint8_t> heardOn;

  // The local address that heard table entry i first, with the table still in
  // the order found.
  const std::string& addressOf(std::size_t i) const { return heardOnAddresses.at(heardOn.at(i)); }
};

// Runs session (already constructed with its table) from open() to close.
// onFound is called for each new device with its table index.
SearchReport runSearch(SearchSession& session, SocketLayer& layer, Clock& clock,
                       const LinkSettings& settings, const std::vector<std::string>& addresses,
                       const std::function<void(std::size_t index)>& onFound = {});

}  // namespace tavrik
