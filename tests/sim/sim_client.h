#pragma once
// A plain loopback socket that sends hand-built request bytes to a
// simulator and collects what comes back.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/bytes.h"
#include "core/crc16.h"
#include "core/request.h"
#include "core/socket_layer.h"

namespace tavrik::sim::test {

using Bytes = std::vector<std::uint8_t>;

// Header with the opcode and the total length written in.
inline Bytes headerOnly(std::uint8_t op, std::size_t total) {
  Bytes b(total, 0);
  b[0] = op;
  b[2] = static_cast<std::uint8_t>(total >> 8);
  b[3] = static_cast<std::uint8_t>(total);
  return b;
}

// 20-byte request: header and key.
inline Bytes plainRequest(std::uint8_t op, const DeviceKey& key) {
  Bytes b = headerOnly(op, 20);
  std::copy(key.begin(), key.end(), b.begin() + 8);
  return b;
}

// 24-byte request: header, key, check word over 0..19 high byte first, two zeros.
inline Bytes checkedRequest(std::uint8_t op, const DeviceKey& key) {
  Bytes b = headerOnly(op, 24);
  std::copy(key.begin(), key.end(), b.begin() + 8);
  const std::uint16_t crc = crc16Modbus(std::span(b).first(20));
  b[20] = static_cast<std::uint8_t>(crc >> 8);
  b[21] = static_cast<std::uint8_t>(crc);
  return b;
}

inline Bytes writeRequest(std::uint8_t op, const DeviceKey& key, const Bytes& body) {
  Bytes b = headerOnly(op, 20 + body.size());
  std::copy(key.begin(), key.end(), b.begin() + 8);
  std::copy(body.begin(), body.end(), b.begin() + 20);
  return b;
}

inline Bytes searchRequest(const std::vector<DeviceKey>& keys) {
  Bytes b = headerOnly(1, 8 + 12 * keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) std::copy(keys[i].begin(), keys[i].end(), b.begin() + 8 + 12 * i);
  return b;
}

struct Arrival {
  Bytes bytes;
  std::int64_t atMs;  // since the collection started
};

class SimClient {
 public:
  explicit SimClient(std::uint16_t simPort) : to_{"127.0.0.1", simPort} {
    socket_ = systemSocketLayer().openUdp("127.0.0.1", 0, 1 << 20);
  }
  bool ok() const { return socket_ != nullptr; }

  void send(const Bytes& request) { socket_->sendTo(to_, request); }

  // Every datagram that arrives within windowMs, or until `enough` have come.
  std::vector<Arrival> collect(int windowMs, std::size_t enough = SIZE_MAX) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::milliseconds(windowMs);
    std::vector<Arrival> got;
    DatagramSocket* sockets[] = {socket_.get()};
    Bytes buffer(2048);
    while (got.size() < enough && Clock::now() < end) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (!systemSocketLayer().waitReadable(sockets, static_cast<int>(left) + 1)) continue;
      int n;
      while ((n = socket_->receive(buffer)) >= 0) {
        const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        got.push_back({Bytes(buffer.begin(), buffer.begin() + n), at});
      }
    }
    return got;
  }

  // Sends and returns the replies that come within windowMs.
  std::vector<Arrival> exchange(const Bytes& request, int windowMs = 300, std::size_t enough = SIZE_MAX) {
    send(request);
    return collect(windowMs, enough);
  }

 private:
  Endpoint to_;
  std::unique_ptr<DatagramSocket> socket_;
};

}  // namespace tavrik::sim::test
