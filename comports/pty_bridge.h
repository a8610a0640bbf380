#pragma once
// A COM mapping made usable where no serial-redirector driver exists: a
// pseudo-terminal whose bytes go, raw and unchanged, to and from the device
// server's TCP port (the device in TCP server mode). A terminal program or
// a console's serial driver opens the pseudo-terminal like a local port.
//
// The bridge runs on a thread of its own. It connects, reconnects after a
// refused or lost connection, and stops cleanly. While it has no connection
// it does not read the terminal, so what a program writes waits in the
// terminal's buffer instead of being lost.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tavrik::comports {

struct BridgeSettings {
  std::string address;    // the device server's IPv4 address, dotted
  std::uint16_t port = 0;  // its TCP port
  std::string linkPath;   // a symbolic link to the terminal made here; "" for none
  int retryDelayMs = 1000;  // from a refused or lost connection to the next attempt
};

enum class BridgeState {
  kConnecting,
  kConnected,
  kRefused,  // nothing listens on the port; retrying
  kLost,     // the device closed or broke the connection; reconnecting
  kFailed,   // another connection failure (detail says which); retrying
  kStopped,
};

struct BridgeStatus {
  BridgeState state = BridgeState::kStopped;
  std::string detail;  // the system's reason for kFailed and kLost, else empty
};

// A short text for a list or a log: "connected", "refused, retrying", ...
std::string bridgeStatusText(const BridgeStatus& status);

class PtyBridge {
 public:
  // Told each status change, on the bridge's own thread.
  using StatusListener = std::function<void(const BridgeStatus&)>;

  PtyBridge();
  ~PtyBridge();  // stops the bridge
  PtyBridge(const PtyBridge&) = delete;
  PtyBridge& operator=(const PtyBridge&) = delete;

  // Creates the pseudo-terminal (raw mode) and the link, and starts the
  // bridge's thread. False, with a reason in *error, when the terminal or
  // the link cannot be made; nothing is left behind then. Call once.
  bool start(const BridgeSettings& settings, std::string* error, StatusListener listener = {});

  // Stops the thread, closes the connection and the terminal, and removes
  // the link while it still leads to this terminal. Safe to call twice.
  void stop();

  // The terminal's path (/dev/pts/N) and the link's, once started.
  std::string terminalPath() const;
  std::string linkPath() const;

  // The current status; any thread.
  BridgeStatus status() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// "$XDG_RUNTIME_DIR/tavrik/ttyCOMn", with its folder made (owner only);
// "" when the variable is unset or the folder cannot be made.
std::string defaultLinkPath(int comNumber);

}  // namespace tavrik::comports
