#include "comports/pty_bridge.h"

namespace tavrik::comports {

std::string bridgeStatusText(const BridgeStatus& status) {
  const std::string because = status.detail.empty() ? "" : " (" + status.detail + ")";
  switch (status.state) {
    case BridgeState::kConnecting:
      return "connecting";
    case BridgeState::kConnected:
      return "connected";
    case BridgeState::kRefused:
      return "connection refused, retrying";
    case BridgeState::kLost:
      return "connection lost" + because + ", reconnecting";
    case BridgeState::kFailed:
      return "cannot connect" + because + ", retrying";
    case BridgeState::kStopped:
      break;
  }
  return "closed";
}

}  // namespace tavrik::comports
