#pragma once
// A scripted socket layer and a clock it drives, so that resends, time-outs
// and the search countdown run without waiting: waitReadable jumps the clock
// to the next scripted datagram or by the whole timeout.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/socket_layer.h"

namespace tavrik::test {

class FakeClock : public Clock {
 public:
  std::int64_t nowMs() const override { return now_; }
  void set(std::int64_t ms) { now_ = ms; }
  void advance(std::int64_t ms) { now_ += ms; }

 private:
  std::int64_t now_ = 0;
};

struct SentDatagram {
  std::string from;  // bind address of the sending socket
  Endpoint to;
  std::vector<std::uint8_t> data;
  std::int64_t atMs;
};

class FakeSocketLayer : public SocketLayer {
 public:
  explicit FakeSocketLayer(FakeClock& clock) : clock_(clock) {}

  // A datagram that becomes readable at atMs on the socket bound to address.
  void deliverAt(const std::string& address, std::int64_t atMs, std::vector<std::uint8_t> data);
  // Called for every datagram sent, e.g. to script a device's answer.
  std::function<void(const SentDatagram&)> onSend;
  // Addresses whose sockets cannot be opened.
  std::set<std::string> failing;
  // Every send is refused by the system (nothing reaches sent).
  bool sendsFail = false;

  std::vector<SentDatagram> sent;
  std::vector<std::string> opened;          // bind addresses, in order of opening
  std::vector<int> receiveBufferRequests;   // receiveBufferBytes per open
  std::vector<std::string> receiveOrder;    // bind address of every receive() call

  std::unique_ptr<DatagramSocket> openUdp(const std::string& bindAddress, std::uint16_t port,
                                          int receiveBufferBytes, std::string* error) override;
  bool waitReadable(std::span<DatagramSocket* const> sockets, int timeoutMs) override;

  // Used by the fake sockets.
  void recordSend(const std::string& from, const Endpoint& to, std::span<const std::uint8_t> data);
  int take(const std::string& address, std::span<std::uint8_t> buffer);

 private:
  struct Pending {
    std::string address;
    std::int64_t atMs;
    std::vector<std::uint8_t> data;
  };
  FakeClock& clock_;
  std::deque<Pending> pending_;  // by time, in order of delivery within a time
};

}  // namespace tavrik::test
