#pragma once
// A fleet of simulated devices behind one UDP socket, answering on a
// thread of its own: the search (after a random delay within the spread)
// and every keyed request that carries one of its devices' keys. Every
// public function may be called from any thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "sim/fleet.h"
#include "sim/pending_searches.h"
#include "sim/reply_queue.h"
#include "sim/request_log.h"

namespace tavrik::sim {

struct Answer;

struct SimulatorOptions {
  std::string address = "0.0.0.0";  // only a wildcard-bound socket receives broadcasts
  std::uint16_t port = 63879;        // 0: the system chooses (see Simulator::port)
  int spreadMs = 300;                // search answers go at random within this; 0: all at once
  std::uint32_t seed = 0;            // random delays; 0 seeds from the system
  std::size_t requestLogSize = 1024; // newest datagrams kept for requests(); 0 keeps none
  std::size_t replyQueueSize = ReplyQueue::kDefaultCapacity;  // replies waiting at most
};

class Simulator {
 public:
  explicit Simulator(Fleet fleet, SimulatorOptions options = {}, SocketLayer& layer = systemSocketLayer(),
                     Clock& clock = steadyClock());
  ~Simulator();  // stops the thread
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Opens the socket and starts answering. False (with a reason in *error
  // when given) when the socket cannot be opened or it runs already.
  bool start(std::string* error = nullptr);
  // Stops answering and closes the socket; replies still queued are dropped.
  void stop();
  // Asks the thread to leave its loop after the work at hand, without
  // waiting for it; safe in a signal handler. stop() still ends it.
  void requestStop() { stopping_ = true; }

  // The port the socket is bound to (after start).
  std::uint16_t port() const { return port_.load(); }
  std::size_t deviceCount() const;

  // The datagrams received since the last clearRequests(), oldest first (a
  // copy): the newest SimulatorOptions::requestLogSize of them.
  std::vector<ReceivedRequest> requests() const { return log_.entries(); }
  // Datagrams received since the last clearRequests(), logged or not.
  std::size_t requestCount() const { return log_.count(); }
  // Waits until at least count datagrams have arrived; false on time-out.
  bool waitForRequests(std::size_t count, int timeoutMs) const;
  void clearRequests() { log_.clear(); }
  // Datagrams sent so far (each copy counts).
  std::size_t repliesSent() const { return repliesSent_.load(); }

  // Copies of device i's current record and blocks; i must be < deviceCount().
  SummaryInfo record(std::size_t i) const;
  DeviceKey key(std::size_t i) const { return record(i).key(); }
  // The current block that readOp returns; nullopt when the device has none.
  std::optional<Block> block(std::size_t i, Opcode readOp) const;

  // Switches device i's faults; takes effect with the next datagram.
  void setFaults(std::size_t i, const DeviceFaults& faults);
  DeviceFaults faults(std::size_t i) const;

 private:
  void run();
  // Ends the thread and closes the socket; false when it was not running.
  bool stopThread();
  void wake();
  void receiveSome(std::span<std::uint8_t> buffer);
  void handle(std::span<const std::uint8_t> datagram, const Endpoint& from);
  void answerSearch(const std::vector<DeviceKey>& listed, const Endpoint& from);
  void answerSearches();
  // Queues answer (if any) to go answer->delayMs after sinceMs.
  void queue(const std::optional<Answer>& answer, std::int64_t sinceMs, const Endpoint& to, bool searchAnswer);
  void sendDue();

  // The device index of a key; the first device of a key shared by more.
  std::optional<std::size_t> deviceWith(const DeviceKey& key) const;

  Fleet fleet_;
  std::vector<std::pair<DeviceKey, std::uint32_t>> byKey_;  // sorted by key
  SimulatorOptions options_;
  SocketLayer& layer_;
  Clock& clock_;

  mutable std::mutex mutex_;  // guards fleet_
  RequestLog log_;

  // Owned by the simulator's thread while it runs.
  std::unique_ptr<DatagramSocket> socket_;
  ReplyQueue replies_;
  PendingSearches searches_;
  std::mt19937 rng_;

  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint16_t> port_{0};
  std::atomic<std::size_t> repliesSent_{0};
};

}  // namespace tavrik::sim
