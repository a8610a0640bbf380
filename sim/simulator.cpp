#include "sim/simulator.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "sim/responder.h"

namespace tavrik::sim {
namespace {

// Longest wait before the thread looks at the stop flag again.
constexpr int kIdlePollMs = 20;
// Larger than any request (a search with 84 keys is 1016 bytes).
constexpr std::size_t kReceiveBufferSize = 2048;

}  // namespace

Simulator::Simulator(Fleet fleet, SimulatorOptions options, SocketLayer& layer, Clock& clock)
    : fleet_(std::move(fleet)), options_(std::move(options)), layer_(layer), clock_(clock),
      rng_(options_.seed ? options_.seed : std::random_device{}()) {
  for (std::size_t i = 0; i < fleet_.devices.size(); ++i) byKey_.emplace(fleet_.devices[i].key(), i);
}

Simulator::~Simulator() { stop(); }

bool Simulator::start(std::string* error) {
  if (thread_.joinable()) {
    if (error) *error = "the simulator runs already";
    return false;
  }
  // A large receive buffer, so that bursts of requests are not lost.
  socket_ = layer_.openUdp(options_.address, options_.port, 1 << 20, error);
  if (!socket_) return false;
  port_ = socket_->localEndpoint().port;
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  return true;
}

void Simulator::stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  thread_.join();
  socket_.reset();
  replies_ = ReplyQueue{};
}

std::size_t Simulator::deviceCount() const {
  std::lock_guard lock(mutex_);
  return fleet_.devices.size();
}

std::vector<ReceivedRequest> Simulator::requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

bool Simulator::waitForRequests(std::size_t count, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  return logged_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return log_.size() >= count; });
}

void Simulator::clearRequests() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

SummaryInfo Simulator::record(std::size_t i) const {
  std::lock_guard lock(mutex_);
  return fleet_.devices.at(i).record;
}

std::optional<Block> Simulator::block(std::size_t i, Opcode readOp) const {
  std::lock_guard lock(mutex_);
  const auto& blocks = fleet_.devices.at(i).blocks;
  auto it = blocks.find(readOp);
  if (it == blocks.end()) return std::nullopt;
  return it->second;
}

void Simulator::setFaults(std::size_t i, const DeviceFaults& faults) {
  std::lock_guard lock(mutex_);
  fleet_.devices.at(i).faults = faults;
}

DeviceFaults Simulator::faults(std::size_t i) const {
  std::lock_guard lock(mutex_);
  return fleet_.devices.at(i).faults;
}

void Simulator::run() {
  DatagramSocket* sockets[] = {socket_.get()};
  while (!stopping_) {
    int waitMs = kIdlePollMs;
    if (auto due = replies_.nextDue())
      waitMs = static_cast<int>(std::clamp<std::int64_t>(*due - clock_.nowMs(), 0, kIdlePollMs));
    if (layer_.waitReadable(sockets, waitMs)) receiveAll();
    sendDue();
  }
}

void Simulator::receiveAll() {
  std::vector<std::uint8_t> buffer(kReceiveBufferSize);
  for (;;) {
    Endpoint from;
    const int n = socket_->receive(buffer, &from);
    if (n == DatagramSocket::kNothing) return;
    if (n >= 0) handle(std::span(buffer).first(static_cast<std::size_t>(n)), from);
  }
}

void Simulator::handle(std::span<const std::uint8_t> datagram, const Endpoint& from) {
  auto listed = parseSearch(datagram);
  std::lock_guard lock(mutex_);
  ReceivedRequest entry{datagram.empty() ? std::uint8_t{0} : datagram[0], std::nullopt,
                        {datagram.begin(), datagram.end()}, from};
  if (!listed) entry.key = requestKey(datagram);
  log_.push_back(std::move(entry));
  logged_.notify_all();

  if (listed) {
    answerSearch(*listed, from);
  } else if (auto key = requestKey(datagram)) {
    auto it = byKey_.find(*key);
    if (it != byKey_.end()) queue(answerKeyed(fleet_.devices[it->second], datagram), 0, from);
  }
}

// Every device answers unless the request lists its key; each answer goes
// after its own random delay within the spread (the caller holds mutex_).
void Simulator::answerSearch(const std::vector<DeviceKey>& listed, const Endpoint& from) {
  const std::set<DeviceKey> known(listed.begin(), listed.end());
  std::uniform_int_distribution<int> spread(0, std::max(0, options_.spreadMs));
  for (const SimDevice& device : fleet_.devices)
    if (!known.count(device.key())) queue(sim::answerSearch(device), spread(rng_), from);
}

void Simulator::queue(const std::optional<Answer>& answer, int extraDelayMs, const Endpoint& to) {
  if (!answer) return;
  const std::int64_t due = clock_.nowMs() + answer->delayMs + extraDelayMs;
  for (int c = 0; c < answer->copies; ++c) replies_.push(PendingReply{due, to, answer->bytes});
}

void Simulator::sendDue() {
  for (const PendingReply& r : replies_.takeDue(clock_.nowMs())) {
    socket_->sendTo(r.to, r.bytes);
    ++repliesSent_;
  }
}

}  // namespace tavrik::sim
