// Windows has the serial-redirector driver for virtual ports and no
// pseudo-terminals: the bridge only says so.
#include "comports/pty_bridge.h"

namespace tavrik::comports {

struct PtyBridge::Impl {};

PtyBridge::PtyBridge() = default;
PtyBridge::~PtyBridge() = default;

bool PtyBridge::start(const BridgeSettings&, std::string* error, StatusListener) {
  if (error != nullptr) *error = "pseudo-terminals exist only on POSIX systems";
  return false;
}

void PtyBridge::stop() {}
std::string PtyBridge::terminalPath() const { return ""; }
std::string PtyBridge::linkPath() const { return ""; }
BridgeStatus PtyBridge::status() const { return {}; }

std::string defaultLinkPath(int) { return ""; }

}  // namespace tavrik::comports
