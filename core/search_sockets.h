#pragma once
// The search's sockets: one per local address (at most 20) on the search
// port, each sending to one target address (the broadcast address, or a
// single device's address behind a router) and the device port.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/link_settings.h"
#include "core/socket_layer.h"

namespace tavrik {

// A local address whose search socket could not be opened, and the system's reason.
struct SocketFailure {
  std::string address;
  std::string reason;
};

class SearchSockets {
 public:
  // target: where the requests go; empty means settings.broadcastAddress.
  SearchSockets(SocketLayer& layer, LinkSettings settings, std::string target = {});

  // Opens a socket for each of the first kMaxInterfaces addresses, in order,
  // with a receive buffer as large as the system allows. onFailure is called
  // once per address whose socket could not be created (the window shows
  // "Can not create Search Socket!"); the others go on. failures() lists them.
  void open(const std::vector<std::string>& addresses,
            const std::function<void(const std::string& address)>& onFailure);

  // Sends the request from every open socket in turn to the target. Returns how many
  // sends the system took, so that a search that reached no network at all
  // can be told from one that nobody answered.
  int broadcast(std::span<const std::uint8_t> request);

  // At most this many datagrams are taken per drain, so that an endless
  // flood cannot starve the countdown; the rest wait for the next one. A
  // burst of replies is read far faster than its devices send it, so a
  // drain normally ends with the socket empty.
  static constexpr std::size_t kMaxDatagramsPerDrain = 64 * DatagramBatch::kSlots;

  // Reads the datagrams waiting on socket i, in batches, until the socket
  // is empty or kMaxDatagramsPerDrain were read (up to 256 bytes each;
  // longer ones are dropped), and hands each to sink. Returns how many it
  // read, so that a caller can tell a full drain (more may wait) from an
  // emptied socket.
  std::size_t drain(std::size_t i, const std::function<void(std::span<const std::uint8_t>)>& sink);

  // Drains socket i again and again while each drain comes back full and
  // the budget (on a steady clock) lasts, so that a burst is read at once
  // but an endless flood still gives the caller its turn. Returns how many
  // datagrams were read.
  std::size_t drainFor(std::size_t i, const std::function<void(std::span<const std::uint8_t>)>& sink,
                       std::chrono::milliseconds budget);

  std::vector<DatagramSocket*> sockets() const;
  // The addresses the last open() could not open, with the reasons.
  const std::vector<SocketFailure>& failures() const { return failures_; }
  std::size_t count() const { return sockets_.size(); }
  // The local address socket i was opened on.
  const std::string& address(std::size_t i) const { return addresses_.at(i); }
  void close() {
    sockets_.clear();
    addresses_.clear();
  }

 private:
  SocketLayer& layer_;
  LinkSettings settings_;
  std::string target_;
  std::vector<std::unique_ptr<DatagramSocket>> sockets_;
  std::vector<std::string> addresses_;  // parallel to sockets_
  std::vector<SocketFailure> failures_;
  DatagramBatch batch_;                 // reused by every drain
};

// What to tell a user whose search could open no socket at all: the search
// port, why it failed, and what to do (another program most likely holds it).
std::string searchPortHeldText(std::uint16_t port, const std::vector<SocketFailure>& failures);

}  // namespace tavrik
