#pragma once
// The broadcast request transport: one socket per interface for each
// exchange, the request sent at elapsed 0, 1000, 2000 ms ..., and the first
// acceptable datagram on any interface returned as soon as it arrives.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/link_settings.h"
#include "core/socket_layer.h"
#include "core/transport.h"

namespace tavrik {

class UdpTransport : public Transport {
 public:
  // interfaces: the list built once at start-up (at most kMaxInterfaces are used).
  UdpTransport(SocketLayer& sockets, Clock& clock, LinkSettings settings,
               std::vector<std::string> interfaces);

  int SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                  int timeoutMs) override;
  int SendRequestFor(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, int timeoutMs,
                     const ReplyFilter& accept, std::optional<StrayReply>* stray) override;

  const std::vector<std::string>& interfaces() const { return interfaces_; }

 private:
  SocketLayer& sockets_;
  Clock& clock_;
  LinkSettings settings_;
  std::vector<std::string> interfaces_;
  // One exchange at a time: a window's worker and its own thread (or an
  // export's worker) may share the transport, and the next waits its turn.
  std::mutex exchange_;
  // Every datagram is read whole into this, kept from exchange to exchange
  // (exchanges on one transport never overlap: exchange_).
  std::vector<std::uint8_t> receiveBuffer_;
};

}  // namespace tavrik
