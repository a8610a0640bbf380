#include "core/udp_transport.h"

#include <algorithm>
#include <memory>

namespace tavrik {

namespace {

constexpr std::int64_t kResendMs = 1000;
// Every datagram is read whole, so that one too long is reported with its length.
constexpr std::size_t kLargestDatagram = 65536;
// Datagrams read from one socket per pass: a flood on one interface cannot
// hold the wait past its time-out.
constexpr int kDatagramsPerPoll = 64;

using SocketList = std::vector<std::unique_ptr<DatagramSocket>>;

// One socket per interface, or none at all when any of them fails.
bool openAll(SocketLayer& layer, const std::vector<std::string>& interfaces, SocketList& out) {
  const std::size_t used = std::min(interfaces.size(), static_cast<std::size_t>(kMaxInterfaces));
  for (std::size_t i = 0; i < used; ++i) {
    auto socket = layer.openUdp(interfaces[i], 0);
    if (!socket) {
      out.clear();
      return false;
    }
    out.push_back(std::move(socket));
  }
  return true;
}

// The length of the first acceptable datagram in interface order, copied
// to reply, or -1. Datagrams turned away are consumed (the last is noted in
// *stray) and polling goes on; so are empty ones.
int pollOnce(const std::vector<DatagramSocket*>& sockets, std::span<std::uint8_t> buffer,
             std::span<std::uint8_t> reply, const ReplyFilter& accept, std::optional<StrayReply>* stray) {
  for (DatagramSocket* socket : sockets) {
    for (int i = 0; i < kDatagramsPerPoll; ++i) {
      const int count = socket->receive(buffer);
      if (count == DatagramSocket::kNothing) break;
      if (count <= 0) continue;
      const auto datagram = buffer.first(static_cast<std::size_t>(count));
      if (datagram.size() <= reply.size() && (!accept || accept(datagram))) {
        std::copy(datagram.begin(), datagram.end(), reply.begin());
        return count;
      }
      if (stray) *stray = StrayReply{datagram[0], datagram.size()};
    }
  }
  return -1;
}

}  // namespace

UdpTransport::UdpTransport(SocketLayer& sockets, Clock& clock, LinkSettings settings,
                           std::vector<std::string> interfaces)
    : sockets_(sockets),
      clock_(clock),
      settings_(std::move(settings)),
      interfaces_(std::move(interfaces)),
      receiveBuffer_(kLargestDatagram) {}

int UdpTransport::SendRequest(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                              int timeoutMs) {
  return SendRequestFor(request, reply, timeoutMs, {}, nullptr);
}

int UdpTransport::SendRequestFor(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                                 int timeoutMs, const ReplyFilter& accept, std::optional<StrayReply>* stray) {
  const std::lock_guard lock(exchange_);
  SocketList owned;
  if (!openAll(sockets_, interfaces_, owned)) return -1;
  std::vector<DatagramSocket*> sockets;
  for (const auto& socket : owned) sockets.push_back(socket.get());

  const Endpoint to{settings_.broadcastAddress, settings_.devicePort};
  const std::int64_t start = clock_.nowMs();
  std::int64_t nextSend = 0;
  for (std::int64_t elapsed = 0; elapsed < timeoutMs; elapsed = clock_.nowMs() - start) {
    if (elapsed >= nextSend) {
      for (DatagramSocket* socket : sockets) socket->sendTo(to, request);
      // The next whole second: a late pass never sends twice in a row.
      nextSend = (elapsed / kResendMs + 1) * kResendMs;
    }
    const std::int64_t wakeAt = std::min<std::int64_t>(nextSend, timeoutMs);
    if (!sockets_.waitReadable(sockets, static_cast<int>(wakeAt - elapsed))) continue;
    const int count = pollOnce(sockets, receiveBuffer_, reply, accept, stray);
    if (count > 0) return count;
  }
  return sockets.empty() ? 0 : -1;
}

}  // namespace tavrik
