#include "sim/simulator.h"

#include <algorithm>
#include <chrono>

#include "sim/responder.h"

namespace tavrik::sim {
namespace {

// Longest idle wait: stop() wakes the thread at once, and this bounds the
// wait should its wake-up datagram be lost.
constexpr int kIdlePollMs = 1000;
// Larger than any request (a search with 84 keys is 1016 bytes).
constexpr std::size_t kReceiveBufferSize = 2048;
// Work done per pass of the loop: under a flood, receiving alternates with
// replying and the stop flag is seen every few milliseconds.
constexpr std::size_t kDatagramsPerPass = 64;
constexpr std::size_t kRepliesPerPass = 256;
constexpr std::size_t kSearchAnswersPerPass = 512;

}  // namespace

Simulator::Simulator(Fleet fleet, SimulatorOptions options, SocketLayer& layer, Clock& clock)
    : fleet_(std::move(fleet)), options_(std::move(options)), layer_(layer), clock_(clock),
      log_(options_.requestLogSize), replies_(options_.replyQueueSize),
      rng_(options_.seed ? options_.seed : std::random_device{}()) {
  byKey_.reserve(fleet_.devices.size());
  for (std::size_t i = 0; i < fleet_.devices.size(); ++i)
    byKey_.emplace_back(fleet_.devices[i].key(), static_cast<std::uint32_t>(i));
  std::stable_sort(byKey_.begin(), byKey_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<std::size_t> Simulator::deviceWith(const DeviceKey& key) const {
  const auto it = std::lower_bound(byKey_.begin(), byKey_.end(), key,
                                   [](const auto& entry, const DeviceKey& k) { return entry.first < k; });
  if (it == byKey_.end() || it->first != key) return std::nullopt;
  return it->second;
}

// The queues go with the simulator: only a stop that may be followed by
// another start empties them.
Simulator::~Simulator() { stopThread(); }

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
  if (!stopThread()) return;
  replies_ = ReplyQueue(options_.replyQueueSize);
  searches_.clear();
}

bool Simulator::stopThread() {
  if (!thread_.joinable()) return false;
  stopping_ = true;
  wake();
  thread_.join();
  socket_.reset();
  return true;
}

// An empty datagram to the simulator's own socket ends the thread's wait;
// the thread sees the stop flag before it reads the datagram.
void Simulator::wake() {
  const std::string address = options_.address == "0.0.0.0" ? "127.0.0.1" : options_.address;
  if (auto waker = layer_.openUdp(address, 0)) waker->sendTo({address, port_.load()}, {});
}

std::size_t Simulator::deviceCount() const {
  std::lock_guard lock(mutex_);
  return fleet_.devices.size();
}

bool Simulator::waitForRequests(std::size_t count, int timeoutMs) const {
  return log_.waitFor(count, std::chrono::milliseconds(timeoutMs));
}

SummaryInfo Simulator::record(std::size_t i) const {
  std::lock_guard lock(mutex_);
  return fleet_.devices.at(i).record;
}

std::optional<Block> Simulator::block(std::size_t i, Opcode readOp) const {
  std::lock_guard lock(mutex_);
  return fleet_.devices.at(i).blocks.find(readOp);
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
  std::vector<std::uint8_t> buffer(kReceiveBufferSize);
  while (!stopping_) {
    int waitMs = searches_.empty() ? kIdlePollMs : 0;
    if (auto due = replies_.nextDue())
      waitMs = static_cast<int>(std::clamp<std::int64_t>(*due - clock_.nowMs(), 0, waitMs));
    if (layer_.waitReadable(sockets, waitMs)) receiveSome(buffer);
    answerSearches();
    sendDue();
  }
}

// What is left waiting is taken on the next pass, after the due replies.
void Simulator::receiveSome(std::span<std::uint8_t> buffer) {
  for (std::size_t i = 0; i < kDatagramsPerPass && !stopping_; ++i) {
    Endpoint from;
    const int n = socket_->receive(buffer, &from);
    if (n == DatagramSocket::kNothing) return;
    if (n >= 0) handle(buffer.first(static_cast<std::size_t>(n)), from);
  }
}

void Simulator::handle(std::span<const std::uint8_t> datagram, const Endpoint& from) {
  auto listed = parseSearch(datagram);
  log_.add(ReceivedRequest{datagram.empty() ? std::uint8_t{0} : datagram[0],
                           listed ? std::nullopt : requestKey(datagram),
                           {datagram.begin(), datagram.end()}, from});
  std::lock_guard lock(mutex_);
  if (listed) {
    answerSearch(*listed, from);
  } else if (auto key = requestKey(datagram)) {
    if (const auto i = deviceWith(*key)) queue(answerKeyed(fleet_.devices[*i], datagram), clock_.nowMs(), from, false);
  }
}

// Every device answers unless the request lists its key; the answers are
// made a slice at a time by answerSearches().
void Simulator::answerSearch(const std::vector<DeviceKey>& listed, const Endpoint& from) {
  searches_.add(PendingSearch{from, {listed.begin(), listed.end()}, clock_.nowMs()});
}

// Each answer is due after its own random delay within the spread, counted
// from the search's arrival.
void Simulator::answerSearches() {
  if (searches_.empty()) return;
  std::uniform_int_distribution<int> spread(0, std::max(0, options_.spreadMs));
  std::lock_guard lock(mutex_);
  searches_.advance(fleet_.devices.size(), kSearchAnswersPerPass, [&](const PendingSearch& s, std::size_t i) {
    const SimDevice& device = fleet_.devices[i];
    if (!s.listed.count(device.key())) queue(sim::answerSearch(device), s.receivedMs + spread(rng_), s.from, true);
  });
}

void Simulator::queue(const std::optional<Answer>& answer, std::int64_t sinceMs, const Endpoint& to,
                      bool searchAnswer) {
  if (!answer) return;
  const std::int64_t due = sinceMs + answer->delayMs;
  for (int c = 0; c < answer->copies; ++c) replies_.push(due, to, answer->bytes(), searchAnswer);
}

void Simulator::sendDue() {
  repliesSent_ += replies_.sendDue(clock_.nowMs(), kRepliesPerPass,
                                   [this](const Endpoint& to, std::span<const std::uint8_t> bytes) {
                                     socket_->sendTo(to, bytes);
                                   });
}

}  // namespace tavrik::sim
