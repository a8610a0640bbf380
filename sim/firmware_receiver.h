#pragma once
// A device's ear for the firmware broadcast: a UDP socket on the firmware
// port, read on a thread of its own, feeding a FirmwareAssembly. Every
// public function may be called from any thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/socket_layer.h"
#include "sim/firmware_assembly.h"

namespace tavrik::sim {

struct FirmwareReceiverOptions {
  std::string address = "0.0.0.0";  // only a wildcard-bound socket receives broadcasts
  std::uint16_t port = 1698;        // 0: the system chooses (see FirmwareReceiver::port)
};

class FirmwareReceiver {
 public:
  FirmwareReceiver(const FirmwareKey& key, FirmwareReceiverOptions options = {},
                   SocketLayer& layer = systemSocketLayer());
  ~FirmwareReceiver();  // stops the thread
  FirmwareReceiver(const FirmwareReceiver&) = delete;
  FirmwareReceiver& operator=(const FirmwareReceiver&) = delete;

  // Opens the socket and starts listening; false (with a reason in *error
  // when given) when the socket cannot be opened or it listens already.
  bool start(std::string* error = nullptr);
  void stop();
  std::uint16_t port() const { return port_.load(); }

  // Packets taken, and datagrams refused (wrong size, check word or header).
  std::size_t packetsTaken() const;
  std::size_t packetsRefused() const;
  std::size_t dirtyTails() const;
  // The reassembled file once every block has arrived.
  std::optional<std::vector<std::uint8_t>> file() const;
  // Waits until the file is complete; false on time-out.
  bool waitForFile(int timeoutMs) const;

 private:
  void run();

  FirmwareReceiverOptions options_;
  SocketLayer& layer_;
  mutable std::mutex mutex_;  // guards assembly_ and the counts
  mutable std::condition_variable changed_;
  FirmwareAssembly assembly_;
  std::size_t taken_ = 0;
  std::size_t refused_ = 0;

  std::unique_ptr<DatagramSocket> socket_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint16_t> port_{0};
};

}  // namespace tavrik::sim
