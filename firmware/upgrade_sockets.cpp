/*
 * Opens the upgrade's sending sockets, one per listed interface up to kMaxInterfaces, and lends
 * them to the sender as raw pointers while UpgradeSockets keeps ownership.
 */
#include "firmware/upgrade_sockets.h"

#include <algorithm>

#include "core/link_settings.h"

namespace tavrik {

// The pointers last only as long as this UpgradeSockets and its unique_ptrs do.
std::vector<DatagramSocket*> UpgradeSockets::borrowed() const {
  std::vector<DatagramSocket*> result;
  for (const auto& socket : sockets) result.push_back(socket.get());
  return result;
}

UpgradeSockets openUpgradeSockets(SocketLayer& layer, const std::vector<std::string>& interfaces) {
  UpgradeSockets result;
  // Interfaces past kMaxInterfaces are never tried and so never counted in failures.
  const std::size_t used = std::min(interfaces.size(), static_cast<std::size_t>(kMaxInterfaces));
  for (std::size_t i = 0; i < used; ++i) {
    auto socket = layer.openUdp(interfaces[i], 0);
    if (socket)
      result.sockets.push_back(std::move(socket));
    else
      ++result.failures;
  }
  return result;
}

}  // namespace tavrik
