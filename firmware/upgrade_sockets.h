#pragma once
// The sending sockets of a firmware upgrade: one per local interface (at
// most kMaxInterfaces), bound to its address on a port the system chooses,
// with broadcasting enabled. They only send; what they receive is ignored.
#include <memory>
#include <string>
#include <vector>

#include "core/socket_layer.h"

namespace tavrik {

struct UpgradeSockets {
  std::vector<std::unique_ptr<DatagramSocket>> sockets;  // in interface order
  int failures = 0;                                      // interfaces whose socket could not be opened

  // The sockets as the sender borrows them.
  std::vector<DatagramSocket*> borrowed() const;
};

// Opens a socket on each interface in order, skipping (and counting) those
// that fail.
UpgradeSockets openUpgradeSockets(SocketLayer& layer, const std::vector<std::string>& interfaces);

}  // namespace tavrik
