/*
 * Owns the search's UDP sockets, with addresses_ kept parallel to sockets_ so that socket i's
 * local address is known. open() rebuilds both lists and records failures. broadcast sends one
 * request from each socket to the target. drain and drainFor read replies in batches through the
 * shared batch_ and hand each kept datagram to a sink. All sending and reading happens on the
 * sockets made by the last open().
 */
#include "core/search_sockets.h"

#include <algorithm>

#include "core/search_session.h"

namespace tavrik {

namespace {

// Replies arrive in bursts from many devices at once; a large buffer keeps
// them from being lost before they are read.
constexpr int kSearchReceiveBufferBytes = 8 * 1024 * 1024;

}  // namespace

SearchSockets::SearchSockets(SocketLayer& layer, LinkSettings settings, std::string target)
    : layer_(layer),
      settings_(std::move(settings)),
      target_(std::move(target)),
      batch_(SearchSession::kReceiveBufferSize) {
  // An empty target falls back to the configured broadcast address.
  if (target_.empty()) target_ = settings_.broadcastAddress;
}

void SearchSockets::open(const std::vector<std::string>& addresses,
                         const std::function<void(const std::string& address)>& onFailure) {
  // Releases sockets from a previous open(), so that a second call replaces the set instead of
  // adding to it.
  close();
  failures_.clear();
  // Addresses past kMaxInterfaces are skipped without any failure being recorded.
  const std::size_t used = std::min(addresses.size(), static_cast<std::size_t>(kMaxInterfaces));
  for (std::size_t i = 0; i < used; ++i) {
    std::string reason;
    auto socket = layer_.openUdp(addresses[i], settings_.searchPort, kSearchReceiveBufferBytes, &reason);
    if (socket) {
      sockets_.push_back(std::move(socket));
      addresses_.push_back(addresses[i]);
      continue;
    }
    // The reason is whatever openUdp wrote, and may be empty.
    failures_.push_back({addresses[i], reason});
    if (onFailure) onFailure(addresses[i]);
  }
}

int SearchSockets::broadcast(std::span<const std::uint8_t> request) {
  const Endpoint to{target_, settings_.devicePort};
  int taken = 0;
  // Counts the sends the system took: for example, three sockets with one refused send give 2.
  for (const auto& socket : sockets_) taken += socket->sendTo(to, request) ? 1 : 0;
  return taken;
}

std::size_t SearchSockets::drain(std::size_t i, const std::function<void(std::span<const std::uint8_t>)>& sink) {
  // An index past the open sockets reads nothing and returns 0.
  if (i >= sockets_.size()) return 0;
  std::size_t taken = 0;
  while (taken < kMaxDatagramsPerDrain) {
    const std::size_t read = sockets_[i]->receiveBatch(batch_);
    for (std::size_t d = 0; d < read; ++d) {
      // Dropped slots are skipped but still counted in taken, so they count toward the cap.
      if (!batch_.dropped(d)) sink(batch_.datagram(d));
    }
    taken += read;
    // A batch shorter than kSlots means the socket ran out of datagrams.
    if (read < DatagramBatch::kSlots) break;  // the socket is empty
  }
  return taken;
}

std::size_t SearchSockets::drainFor(std::size_t i, const std::function<void(std::span<const std::uint8_t>)>& sink,
                                   std::chrono::milliseconds budget) {
  // A steady clock, so changes to the wall clock do not stretch or cut the budget.
  const auto until = std::chrono::steady_clock::now() + budget;
  std::size_t taken = 0;
  for (;;) {
    const std::size_t read = drain(i, sink);
    taken += read;
    // The budget is checked only after a drain, so at least one drain always runs, even with a
    // zero budget.
    if (read < kMaxDatagramsPerDrain || std::chrono::steady_clock::now() >= until) return taken;
  }
}

std::vector<DatagramSocket*> SearchSockets::sockets() const {
  std::vector<DatagramSocket*> result;
  // These are borrowed pointers; they stay valid until close() or the next open().
  for (const auto& socket : sockets_) result.push_back(socket.get());
  return result;
}

std::string searchPortHeldText(std::uint16_t port, const std::vector<SocketFailure>& failures) {
  std::string where;
  for (const SocketFailure& f : failures) {
    // Entries are joined by "; ", and an empty reason leaves only the address.
    if (!where.empty()) where += "; ";
    where += f.address + (f.reason.empty() ? std::string() : ": " + f.reason);
  }
  return "The search port " + std::to_string(port) + " cannot be opened (" + where +
         "): most likely another program holds it. Close it (another copy of Tavrik, a node manager) and "
         "search again.";
}

}  // namespace tavrik
