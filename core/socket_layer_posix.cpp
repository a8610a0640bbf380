#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/parsed_destination.h"
#include "core/socket_layer.h"

namespace tavrik {

namespace {

bool toSockaddr(const Endpoint& endpoint, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  out.sin_family = AF_INET;
  out.sin_port = htons(endpoint.port);
  return inet_pton(AF_INET, endpoint.address.c_str(), &out.sin_addr) == 1;
}

Endpoint fromSockaddr(const sockaddr_in& in) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
  return {text, ntohs(in.sin_port)};
}

class PosixSocket : public DatagramSocket {
 public:
  explicit PosixSocket(int fd) : fd_(fd) {}
  ~PosixSocket() override { ::close(fd_); }
  PosixSocket(const PosixSocket&) = delete;
  PosixSocket& operator=(const PosixSocket&) = delete;

  bool sendTo(const Endpoint& to, std::span<const std::uint8_t> data) override {
    const sockaddr_in* addr = destination_.of(to, toSockaddr);
    if (addr == nullptr) return false;
    const ssize_t sent =
        ::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(addr), sizeof *addr);
    return sent == static_cast<ssize_t>(data.size());
  }

  // recvmsg reports MSG_TRUNC when the datagram did not fit, so a long
  // datagram is consumed and reported as dropped instead of cut short.
  int receive(std::span<std::uint8_t> buffer, Endpoint* from) override {
    sockaddr_in addr{};
    iovec iov{buffer.data(), buffer.size()};
    msghdr msg{};
    msg.msg_name = &addr;
    msg.msg_namelen = sizeof addr;
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    ssize_t n;
    do {
      n = ::recvmsg(fd_, &msg, 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return kNothing;
    if (msg.msg_flags & MSG_TRUNC) return kDropped;
    if (from) *from = fromSockaddr(addr);
    return static_cast<int>(n);
  }

  // One system call for a whole batch; MSG_TRUNC marks a datagram that did
  // not fit its slot.
  std::size_t receiveBatch(DatagramBatch& batch) override {
    std::array<iovec, DatagramBatch::kSlots> vectors;
    std::array<mmsghdr, DatagramBatch::kSlots> messages{};
    for (std::size_t i = 0; i < DatagramBatch::kSlots; ++i) {
      const auto slot = batch.slot(i);
      vectors[i] = {slot.data(), slot.size()};
      messages[i].msg_hdr.msg_iov = &vectors[i];
      messages[i].msg_hdr.msg_iovlen = 1;
    }
    int n;
    do {
      n = ::recvmmsg(fd_, messages.data(), DatagramBatch::kSlots, 0, nullptr);
    } while (n < 0 && errno == EINTR);
    const std::size_t taken = n > 0 ? static_cast<std::size_t>(n) : 0;
    for (std::size_t i = 0; i < taken; ++i) {
      const bool cut = (messages[i].msg_hdr.msg_flags & MSG_TRUNC) != 0;
      batch.setLength(i, cut ? DatagramBatch::kDropped : static_cast<int>(messages[i].msg_len));
    }
    batch.setSize(taken);
    return taken;
  }

  Endpoint localEndpoint() const override {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return {};
    return fromSockaddr(addr);
  }

  std::intptr_t nativeHandle() const override { return fd_; }

 private:
  int fd_;
  ParsedDestination<sockaddr_in> destination_;
};

// As large a receive buffer as the system grants: the forced variant lifts
// the system cap for privileged processes, the plain one is capped.
void raiseReceiveBuffer(int fd, int bytes) {
#ifdef SO_RCVBUFFORCE
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) == 0) return;
#endif
  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

// Broadcast and bound (non-blocking from creation). No SO_REUSEADDR: a port
// already taken must fail to bind so that the user hears of it.
bool configure(int fd, const std::string& bindAddress, std::uint16_t port, int receiveBufferBytes,
               std::string* error) {
  auto fail = [error](const char* what) {
    if (error) *error = std::string(what) + ": " + std::strerror(errno);
    return false;
  };
  const int on = 1;
  if (::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) return fail("SO_BROADCAST");
  if (receiveBufferBytes > 0) raiseReceiveBuffer(fd, receiveBufferBytes);
  sockaddr_in addr;
  if (!toSockaddr({bindAddress, port}, addr)) {
    if (error) *error = "not an IPv4 address: " + bindAddress;
    return false;
  }
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return fail("bind");
  return true;
}

class PosixSocketLayer : public SocketLayer {
 public:
  std::unique_ptr<DatagramSocket> openUdp(const std::string& bindAddress, std::uint16_t port,
                                          int receiveBufferBytes, std::string* error) override {
    // Flags at creation: no further calls to make it non-blocking, and no
    // descriptor leaks into a program the workbench starts.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      if (error) *error = std::string("socket: ") + std::strerror(errno);
      return nullptr;
    }
    auto socket = std::make_unique<PosixSocket>(fd);
    if (!configure(fd, bindAddress, port, receiveBufferBytes, error)) return nullptr;
    return socket;
  }

  bool waitReadable(std::span<DatagramSocket* const> sockets, int timeoutMs) override {
    std::vector<pollfd> fds;
    for (DatagramSocket* socket : sockets) {
      fds.push_back({static_cast<int>(socket->nativeHandle()), POLLIN, 0});
    }
    const int ready = ::poll(fds.data(), fds.size(), timeoutMs < 0 ? 0 : timeoutMs);
    return ready > 0;
  }
};

}  // namespace

SocketLayer& systemSocketLayer() {
  static PosixSocketLayer layer;
  return layer;
}

bool initSocketLayer() { return true; }

}  // namespace tavrik
