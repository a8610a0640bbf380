#pragma once
// UDP sockets behind an interface: a POSIX backend, a Winsock backend, and
// fakes in tests. Every socket is non-blocking with broadcasting enabled.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/datagram_batch.h"

namespace tavrik {

struct Endpoint {
  std::string address;  // dotted IPv4
  std::uint16_t port = 0;
};

class DatagramSocket {
 public:
  virtual ~DatagramSocket() = default;

  // Sends one datagram; true when the system took it.
  virtual bool sendTo(const Endpoint& to, std::span<const std::uint8_t> data) = 0;

  // Result of receive(): kNothing when no datagram is waiting, kDropped
  // when the waiting datagram was longer than the buffer (it is consumed).
  static constexpr int kNothing = -1;
  static constexpr int kDropped = -2;
  // Takes one waiting datagram: >= 0 its length, or kNothing / kDropped.
  virtual int receive(std::span<std::uint8_t> buffer, Endpoint* from = nullptr) = 0;

  // Takes up to DatagramBatch::kSlots waiting datagrams into batch (those too
  // long for a slot count as dropped) and returns how many; 0 when none was
  // waiting. Fewer than kSlots means the socket was emptied. This default
  // takes them one receive() at a time; a backend may read them at once.
  virtual std::size_t receiveBatch(DatagramBatch& batch);

  // The local address and port the socket is bound to.
  virtual Endpoint localEndpoint() const = 0;

  // The system handle, for an event loop's notifier; -1 for fakes.
  virtual std::intptr_t nativeHandle() const = 0;
};

class SocketLayer {
 public:
  virtual ~SocketLayer() = default;

  // A UDP socket bound to bindAddress:port (port 0: system-chosen), with
  // broadcasting enabled and non-blocking receives. receiveBufferBytes > 0
  // asks for that receive buffer (as large as the system allows).
  // nullptr on failure, with a reason in *error when given.
  virtual std::unique_ptr<DatagramSocket> openUdp(const std::string& bindAddress, std::uint16_t port,
                                                  int receiveBufferBytes = 0,
                                                  std::string* error = nullptr) = 0;

  // Waits until any of the sockets has a datagram waiting, or timeoutMs
  // passes. Returns true when something is waiting.
  virtual bool waitReadable(std::span<DatagramSocket* const> sockets, int timeoutMs) = 0;
};

// The operating system's sockets (POSIX or Winsock by platform).
SocketLayer& systemSocketLayer();

// Prepares the socket layer once per process (Winsock start-up); true on success.
bool initSocketLayer();

}  // namespace tavrik
