/*
 * Scripted datagram sockets for tests. FakeSocketLayer hands out FakeSocket objects that pass
 * every send and receive back to the layer, which records sends, queues scripted datagrams by due
 * time and moves the shared FakeClock. A test scripts arrivals with deliverAt or from onSend. The
 * code under test then calls waitReadable, which jumps the clock to the earliest due datagram on a
 * watched address, and receive, which takes the first due datagram for that socket's bind address.
 * Sockets keep a reference to the layer, so the layer must outlive them.
 */
#include "fake_sockets.h"

#include <algorithm>
#include <limits>

namespace tavrik::test {

namespace {

class FakeSocket : public DatagramSocket {
 public:
  FakeSocket(FakeSocketLayer& layer, Endpoint local) : layer_(layer), local_(std::move(local)) {}

  bool sendTo(const Endpoint& to, std::span<const std::uint8_t> data) override {
    // A refused send is not recorded and does not reach onSend.
    if (layer_.sendsFail) return false;
    layer_.recordSend(local_.address, to, data);
    return true;
  }
  // Datagrams are matched by bind address alone, so the port plays no part, and the sender
  // endpoint argument is left untouched.
  int receive(std::span<std::uint8_t> buffer, Endpoint*) override { return layer_.take(local_.address, buffer); }
  Endpoint localEndpoint() const override { return local_; }
  std::intptr_t nativeHandle() const override { return -1; }

 private:
  FakeSocketLayer& layer_;
  Endpoint local_;
};

}  // namespace

// With pending times 100, 200, 200, a new datagram due at 200 goes after both 200s and before
// anything later. This keeps pending_ sorted by time and in order of delivery within one time.
void FakeSocketLayer::deliverAt(const std::string& address, std::int64_t atMs, std::vector<std::uint8_t> data) {
  // After every datagram due no later, so that a flood of thousands stays cheap to script.
  const auto after = std::upper_bound(pending_.begin(), pending_.end(), atMs,
                                      [](std::int64_t at, const Pending& p) { return at < p.atMs; });
  pending_.insert(after, {address, atMs, std::move(data)});
}

std::unique_ptr<DatagramSocket> FakeSocketLayer::openUdp(const std::string& bindAddress, std::uint16_t port,
                                                         int receiveBufferBytes, std::string* error) {
  if (failing.count(bindAddress)) {
    if (error) *error = "scripted failure";
    return nullptr;
  }
  opened.push_back(bindAddress);
  receiveBufferRequests.push_back(receiveBufferBytes);
  return std::make_unique<FakeSocket>(*this, Endpoint{bindAddress, port});
}

bool FakeSocketLayer::waitReadable(std::span<DatagramSocket* const> sockets, int timeoutMs) {
  // A negative timeout counts as zero, so the clock never moves backwards from the deadline.
  const std::int64_t deadline = clock_.nowMs() + std::max(timeoutMs, 0);
  std::int64_t first = std::numeric_limits<std::int64_t>::max();
  for (const Pending& p : pending_) {
    const bool watched = std::any_of(sockets.begin(), sockets.end(), [&](DatagramSocket* s) {
      return s->localEndpoint().address == p.address;
    });
    if (watched) first = std::min(first, p.atMs);
  }
  // Suppose now is 1000 and the timeout is 500. A watched datagram due at 1200 sets the clock to
  // 1200 and returns true, while one due at 2000 sets the clock to 1500 and returns false. A
  // datagram already overdue leaves the clock where it is.
  if (first <= deadline) {
    clock_.set(std::max(clock_.nowMs(), first));
    return true;
  }
  clock_.set(deadline);
  return false;
}

void FakeSocketLayer::recordSend(const std::string& from, const Endpoint& to, std::span<const std::uint8_t> data) {
  sent.push_back({from, to, {data.begin(), data.end()}, clock_.nowMs()});
  if (onSend) onSend(sent.back());
}

int FakeSocketLayer::take(const std::string& address, std::span<std::uint8_t> buffer) {
  receiveOrder.push_back(address);
  // Because pending_ is sorted by time, the first match is the earliest due datagram for this
  // address.
  const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.address == address && p.atMs <= clock_.nowMs();
  });
  if (it == pending_.end()) return DatagramSocket::kNothing;
  const std::vector<std::uint8_t> data = std::move(it->data);
  pending_.erase(it);
  // The oversized datagram is already erased, so the next receive gets the one after it.
  if (data.size() > buffer.size()) return DatagramSocket::kDropped;
  std::copy(data.begin(), data.end(), buffer.begin());
  return static_cast<int>(data.size());
}

}  // namespace tavrik::test
