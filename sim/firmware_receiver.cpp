/*
 * Runs a thread that waits up to 20 ms at a time for the socket to become readable, then drains
 * every queued datagram into the assembly. Each datagram is counted as taken or refused under the
 * mutex, and waiters are woken after each one. start opens the socket and launches the thread.
 * stop sets the flag, joins the thread and only then closes the socket, so the thread never reads
 * a closed socket.
 */
#include "sim/firmware_receiver.h"

#include <chrono>

namespace tavrik::sim {

namespace {

constexpr int kIdlePollMs = 20;               // longest wait before the stop flag is looked at
constexpr std::size_t kReceiveBytes = 2048;   // room to see (and refuse) an oversized datagram
constexpr int kSocketBufferBytes = 4 << 20;   // the broadcast comes without pauses

}  // namespace

FirmwareReceiver::FirmwareReceiver(const FirmwareKey& key, FirmwareReceiverOptions options, SocketLayer& layer)
    : options_(std::move(options)), layer_(layer), assembly_(key) {}

FirmwareReceiver::~FirmwareReceiver() { stop(); }

bool FirmwareReceiver::start(std::string* error) {
  if (thread_.joinable()) {
    if (error) *error = "the firmware receiver listens already";
    return false;
  }
  // The enlarged receive buffer holds a burst of packets while the thread is busy with earlier
  // ones.
  socket_ = layer_.openUdp(options_.address, options_.port, kSocketBufferBytes, error);
  if (!socket_) return false;
  // The port is read back from the socket so that a requested port 0 reports the port the system
  // chose.
  port_ = socket_->localEndpoint().port;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  return true;
}

void FirmwareReceiver::stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  thread_.join();
  socket_.reset();
}

void FirmwareReceiver::run() {
  DatagramSocket* sockets[] = {socket_.get()};
  std::vector<std::uint8_t> buffer(kReceiveBytes);
  while (!stopping_) {
    // A time-out only loops back to check stopping_, so stop waits at most about one poll interval
    // for the thread to notice.
    if (!layer_.waitReadable(sockets, kIdlePollMs)) continue;
    for (;;) {
      const int n = socket_->receive(buffer);
      if (n == DatagramSocket::kNothing) break;
      std::lock_guard lock(mutex_);
      // A negative result other than kNothing counts as refused without reaching the assembly.
      const bool taken = n >= 0 && assembly_.take(std::span(buffer).first(static_cast<std::size_t>(n))) ==
                                       FirmwareAssembly::Verdict::Taken;
      ++(taken ? taken_ : refused_);
      changed_.notify_all();
    }
  }
}

std::size_t FirmwareReceiver::packetsTaken() const {
  std::lock_guard lock(mutex_);
  return taken_;
}

std::size_t FirmwareReceiver::packetsRefused() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

std::size_t FirmwareReceiver::dirtyTails() const {
  std::lock_guard lock(mutex_);
  return assembly_.dirtyTails();
}

std::optional<std::vector<std::uint8_t>> FirmwareReceiver::file() const {
  std::lock_guard lock(mutex_);
  return assembly_.file();
}

bool FirmwareReceiver::waitForFile(int timeoutMs) const {
  std::unique_lock lock(mutex_);
  // The predicate is checked before waiting, so an already complete file returns true at once.
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return assembly_.complete(); });
}

}  // namespace tavrik::sim
