/*
 * Turns a bridge status into the short text a list or a log shows, one fixed text per state. A
 * lost or failed state with a non-empty detail puts that detail into a template as %1; without a
 * detail it gets the plain text.
 */
#include "comports/pty_bridge.h"
#include "core/user_text.h"

namespace tavrik::comports {

namespace {

const UserTemplate kLostBecause{TAVRIK_TEXT("ModelText", "connection lost (%1), reconnecting")};
const UserTemplate kFailedBecause{TAVRIK_TEXT("ModelText", "cannot connect (%1), retrying")};

}  // namespace

std::string bridgeStatusText(const BridgeStatus& status) {
  const bool because = !status.detail.empty();
  switch (status.state) {
    case BridgeState::kConnecting:
      return TAVRIK_TEXT("ModelText", "connecting");
    case BridgeState::kConnected:
      return TAVRIK_TEXT("ModelText", "connected");
    case BridgeState::kRefused:
      return TAVRIK_TEXT("ModelText", "connection refused, retrying");
    case BridgeState::kLost:
      // A kRefused status never takes a detail here, and dropConnection also stores it without
      // one.
      return because ? kLostBecause({status.detail}) : TAVRIK_TEXT("ModelText", "connection lost, reconnecting");
    case BridgeState::kFailed:
      return because ? kFailedBecause({status.detail}) : TAVRIK_TEXT("ModelText", "cannot connect, retrying");
    case BridgeState::kStopped:
      break;
  }
  // kStopped breaks out of the switch, so it shares this "closed" text with any state the switch
  // does not return for.
  return TAVRIK_TEXT("ModelText", "closed");
}

}  // namespace tavrik::comports
