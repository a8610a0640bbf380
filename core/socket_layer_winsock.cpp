// The Winsock socket layer (Windows only).
#include <winsock2.h>
#include <ws2tcpip.h>

#include "core/parsed_destination.h"
#include "core/socket_layer.h"

namespace tavrik {

namespace {

// Returns false when the address text is not dotted IPv4, since InetPton returns 1 only on
// success; out then holds family and port but a zero address.
bool toSockaddr(const Endpoint& endpoint, sockaddr_in& out) {
  ZeroMemory(&out, sizeof out);
  out.sin_family = AF_INET;
  out.sin_port = htons(endpoint.port);
  return InetPtonA(AF_INET, endpoint.address.c_str(), &out.sin_addr) == 1;
}

Endpoint fromSockaddr(const sockaddr_in& in) {
  // The buffer starts zeroed, so a failed InetNtop yields an empty address rather than leftover
  // bytes.
  char text[INET_ADDRSTRLEN] = {};
  InetNtopA(AF_INET, &in.sin_addr, text, sizeof text);
  return {text, ntohs(in.sin_port)};
}

// Gives, for example, "bind: error 10048": the step that failed followed by the Winsock error
// code.
std::string lastError(const char* what) { return std::string(what) + ": error " + std::to_string(WSAGetLastError()); }

class WinsockSocket : public DatagramSocket {
 public:
  explicit WinsockSocket(SOCKET s) : s_(s) {}
  // The object owns the handle and closes it on destruction; copying is deleted so no two objects
  // close the same handle.
  ~WinsockSocket() override { closesocket(s_); }
  WinsockSocket(const WinsockSocket&) = delete;
  WinsockSocket& operator=(const WinsockSocket&) = delete;

  bool sendTo(const Endpoint& to, std::span<const std::uint8_t> data) override {
    // destination_ converts the endpoint through toSockaddr; a null result means the address did
    // not convert, and nothing is sent.
    const sockaddr_in* addr = destination_.of(to, toSockaddr);
    if (addr == nullptr) return false;
    const int sent = ::sendto(s_, reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), 0,
                              reinterpret_cast<const sockaddr*>(addr), sizeof *addr);
    // A short send counts as a failure: the whole datagram must go out.
    return sent == static_cast<int>(data.size());
  }

  // Winsock fails a receive with WSAEMSGSIZE for a datagram longer than the
  // buffer and discards the rest of it.
  int receive(std::span<std::uint8_t> buffer, Endpoint* from) override {
    sockaddr_in addr{};
    int len = sizeof addr;
    const int n = ::recvfrom(s_, reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()), 0,
                             reinterpret_cast<sockaddr*>(&addr), &len);
    // WSAEMSGSIZE becomes kDropped, so the caller skips the cut datagram and keeps reading. Every
    // other error, including WSAEWOULDBLOCK on this non-blocking socket, becomes kNothing, which
    // ends pollOnce's loop for this socket.
    if (n == SOCKET_ERROR) return WSAGetLastError() == WSAEMSGSIZE ? kDropped : kNothing;
    // from may be null when the caller wants only the bytes.
    if (from) *from = fromSockaddr(addr);
    return n;
  }

  Endpoint localEndpoint() const override {
    sockaddr_in addr{};
    int len = sizeof addr;
    // On failure an empty Endpoint is returned instead of an error.
    if (::getsockname(s_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return {};
    return fromSockaddr(addr);
  }

  std::intptr_t nativeHandle() const override { return static_cast<std::intptr_t>(s_); }

 private:
  SOCKET s_;
  ParsedDestination<sockaddr_in> destination_;
};

// Broadcast, non-blocking, bound; no SO_REUSEADDR so a taken port fails.
bool configure(SOCKET s, const std::string& bindAddress, std::uint16_t port, int receiveBufferBytes,
               std::string* error) {
  const BOOL on = TRUE;
  if (setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on) != 0) {
    if (error) *error = lastError("SO_BROADCAST");
    return false;
  }
  u_long nonBlocking = 1;
  if (ioctlsocket(s, FIONBIO, &nonBlocking) != 0) {
    if (error) *error = lastError("FIONBIO");
    return false;
  }
  if (receiveBufferBytes > 0) {
    // The result is not checked, and a value of 0 or less leaves the system default.
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBufferBytes), sizeof receiveBufferBytes);
  }
  sockaddr_in addr;
  // The bind address must be numeric IPv4; a host name fails here with its own message.
  if (!toSockaddr({bindAddress, port}, addr)) {
    if (error) *error = "not an IPv4 address: " + bindAddress;
    return false;
  }
  if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    if (error) *error = lastError("bind");
    return false;
  }
  return true;
}

class WinsockSocketLayer : public SocketLayer {
 public:
  std::unique_ptr<DatagramSocket> openUdp(const std::string& bindAddress, std::uint16_t port,
                                          int receiveBufferBytes, std::string* error) override {
    const SOCKET s = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) {
      if (error) *error = lastError("socket");
      return nullptr;
    }
    // The socket is wrapped before it is configured, so a failed configure returns and the
    // destructor closes the handle.
    auto socket = std::make_unique<WinsockSocket>(s);
    if (!configure(s, bindAddress, port, receiveBufferBytes, error)) return nullptr;
    return socket;
  }

  // select() with an empty set is an error on Winsock, so an empty list sleeps.
  bool waitReadable(std::span<DatagramSocket* const> sockets, int timeoutMs) override {
    // A negative time-out is treated as zero, an immediate poll, never an endless wait.
    const int wait = timeoutMs < 0 ? 0 : timeoutMs;
    if (sockets.empty()) {
      Sleep(static_cast<DWORD>(wait));
      return false;
    }
    fd_set readable;
    FD_ZERO(&readable);
    for (DatagramSocket* socket : sockets) FD_SET(static_cast<SOCKET>(socket->nativeHandle()), &readable);
    // Splits milliseconds into seconds and microseconds, e.g. 1500 ms becomes {1, 500000}.
    timeval tv{wait / 1000, (wait % 1000) * 1000};
    // Winsock ignores select's first argument, so 0 is passed. Only a positive count means a
    // socket is readable; a time-out (0) and SOCKET_ERROR both give false.
    return ::select(0, &readable, nullptr, nullptr, &tv) > 0;
  }
};

}  // namespace

// Winsock starts on first use, so every user of the layer (the simulator,
// the tests) works without calling initSocketLayer() first.
SocketLayer& systemSocketLayer() {
  static WinsockSocketLayer layer;
  // Runs on every call, but WSAStartup itself runs only once, inside initSocketLayer.
  initSocketLayer();
  return layer;
}

bool initSocketLayer() {
  // The function-local static runs WSAStartup once, even across threads; its result is remembered,
  // so a failed start is never retried.
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}

}  // namespace tavrik
