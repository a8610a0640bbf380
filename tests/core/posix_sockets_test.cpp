// Real sockets, loopback only.
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"

namespace tavrik {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every test here uses the one socket layer that systemSocketLayer returns.
SocketLayer& sys() { return systemSocketLayer(); }

// Port 0 lets the system choose a free port. EXPECT records a failed open, and callers still
// assert on the null result.
std::unique_ptr<DatagramSocket> openLoopback(const char* address = "127.0.0.1", std::uint16_t port = 0) {
  std::string error;
  auto socket = sys().openUdp(address, port, 0, &error);
  EXPECT_TRUE(socket) << error;
  return socket;
}

// Waits up to a second for one datagram on socket; its length or a negative code.
int receiveWithin(DatagramSocket& socket, std::span<std::uint8_t> buffer, Endpoint* from = nullptr) {
  DatagramSocket* list[] = {&socket};
  // On time-out receive is never called, and kNothing is returned in its place.
  if (!sys().waitReadable(list, 1000)) return DatagramSocket::kNothing;
  return socket.receive(buffer, from);
}

TEST(PosixSockets, SendsAndReceivesWithSender) {
  auto a = openLoopback();
  auto b = openLoopback();
  ASSERT_TRUE(a && b);
  ASSERT_NE(b->localEndpoint().port, 0);
  const Bytes data = {1, 2, 3, 4, 5};
  ASSERT_TRUE(a->sendTo(b->localEndpoint(), data));
  std::array<std::uint8_t, 16> buffer{};
  Endpoint from;
  ASSERT_EQ(receiveWithin(*b, buffer, &from), 5);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 5), data);
  EXPECT_EQ(from.address, "127.0.0.1");
  EXPECT_EQ(from.port, a->localEndpoint().port);
  // With nothing queued, receive returns kNothing at once instead of waiting.
  EXPECT_EQ(b->receive(buffer), DatagramSocket::kNothing);
}

TEST(PosixSockets, LongDatagramIsConsumedAsDropped) {
  auto a = openLoopback();
  auto b = openLoopback();
  ASSERT_TRUE(a && b);
  // The 100-byte datagram does not fit the 96-byte buffer; it is reported as kDropped and
  // consumed, so the next read gets the 96-byte one.
  a->sendTo(b->localEndpoint(), Bytes(100, 0x11));
  a->sendTo(b->localEndpoint(), Bytes(96, 0x22));
  std::array<std::uint8_t, 96> buffer{};
  EXPECT_EQ(receiveWithin(*b, buffer), DatagramSocket::kDropped);
  EXPECT_EQ(receiveWithin(*b, buffer), 96);
  EXPECT_EQ(buffer[0], 0x22);
}

// A batch read takes a full batch, then the rest; a datagram longer than
// its slot is consumed and marked, and the slots hold each datagram whole.
TEST(PosixSockets, BatchReadTakesWhatWaitsAndMarksLongDatagrams) {
  auto a = openLoopback();
  auto b = openLoopback();
  ASSERT_TRUE(a && b);
  // Six more than a batch holds forces a second batch read.
  constexpr std::size_t kSent = DatagramBatch::kSlots + 6;
  for (std::size_t i = 0; i < kSent; ++i) {
    // Datagram 3, at 300 bytes, is longer than a 256-byte slot. Each other datagram i is 40 + i
    // bytes long and filled with the value i.
    const std::size_t length = i == 3 ? 300 : 40 + i;
    a->sendTo(b->localEndpoint(), Bytes(length, static_cast<std::uint8_t>(i)));
  }
  DatagramBatch batch(256);
  std::vector<std::size_t> lengths;
  std::vector<std::size_t> reads;
  while (lengths.size() < kSent) {
    DatagramSocket* list[] = {b.get()};
    if (!sys().waitReadable(list, 1000)) break;
    const std::size_t n = b->receiveBatch(batch);
    reads.push_back(n);
    for (std::size_t i = 0; i < n; ++i) {
      const auto d = batch.datagram(i);
      // A dropped datagram is recorded as length 0, which the check below expects only at index 3.
      lengths.push_back(batch.dropped(i) ? 0 : d.size());
      if (!batch.dropped(i)) {
        // The last byte must equal the running index, which shows both arrival order and that no
        // datagram was cut short.
        EXPECT_EQ(d.back(), static_cast<std::uint8_t>(lengths.size() - 1));
      }
    }
  }
  ASSERT_EQ(lengths.size(), kSent);
  // Every datagram is sent before the first read, so that read fills all slots.
  EXPECT_EQ(reads.front(), DatagramBatch::kSlots);
  for (std::size_t i = 0; i < kSent; ++i) EXPECT_EQ(lengths[i], i == 3 ? 0 : 40 + i) << i;
  EXPECT_EQ(b->receiveBatch(batch), 0u);
}

TEST(PosixSockets, TakenPortFailsToBind) {
  std::string error;
  // Binding a specific loopback address to a port already held by the wildcard must fail, even
  // with an 8 MiB receive buffer requested.
  auto wildcard = sys().openUdp("0.0.0.0", 0, 0, &error);
  ASSERT_TRUE(wildcard) << error;
  const std::uint16_t port = wildcard->localEndpoint().port;
  for (const char* address : {"127.0.0.1", "127.0.0.2"}) {
    error.clear();
    EXPECT_FALSE(sys().openUdp(address, port, 8 * 1024 * 1024, &error)) << address;
    EXPECT_FALSE(error.empty());
  }
  // A name that is not a dotted address is refused.
  EXPECT_FALSE(sys().openUdp("not-an-address", 0, 0, &error));
}

TEST(PosixSockets, WaitReadableHonoursItsTimeout) {
  auto a = openLoopback();
  ASSERT_TRUE(a);
  DatagramSocket* list[] = {a.get()};
  const auto start = steadyClock().nowMs();
  EXPECT_FALSE(sys().waitReadable(list, 50));
  // 45 rather than 50 leaves room for clock granularity.
  EXPECT_GE(steadyClock().nowMs() - start, 45);
  // An empty list with zero timeout returns false at once.
  EXPECT_FALSE(sys().waitReadable({}, 0));
}

// A device on loopback that ignores one request, then answers the next with
// a datagram too long for the reply and the right one.
TEST(PosixSockets, TransportTakesTheAnswerAsSoonAsItArrives) {
  auto device = openLoopback("127.0.0.1");
  ASSERT_TRUE(device);
  std::thread peer([&] {
    std::array<std::uint8_t, 64> request{};
    Endpoint from;
    for (int seen = 0; seen < 2;) {
      DatagramSocket* list[] = {device.get()};
      if (!sys().waitReadable(list, 3000)) return;
      // Only 24-byte requests count, and the first is ignored. On the second the peer sends a
      // 100-byte datagram and then a 96-byte answer starting with 0x83.
      if (device->receive(request, &from) != 24 || ++seen < 2) continue;
      device->sendTo(from, Bytes(100, 0x11));
      Bytes answer(96, 0x55);
      answer[0] = 0x83;
      device->sendTo(from, answer);
    }
  });
  LinkSettings settings;
  settings.broadcastAddress = "127.0.0.1";
  settings.devicePort = device->localEndpoint().port;
  UdpTransport transport(sys(), steadyClock(), settings, {"127.0.0.1"});
  std::array<std::uint8_t, 96> reply{};
  const auto start = steadyClock().nowMs();
  // A count of 96 shows that the oversized datagram was passed over and the wait went on until the
  // fitting answer arrived.
  const int count = transport.SendRequest(Bytes(24, 0x03), reply, 3000);
  const auto took = steadyClock().nowMs() - start;
  // The peer returns after 3 seconds with nothing to read, so the join cannot hang if the
  // transport never sends.
  peer.join();
  EXPECT_EQ(count, 96);
  EXPECT_EQ(reply[0], 0x83);
  EXPECT_GE(took, 950);   // the second send goes out at one second
  EXPECT_LT(took, 1500);  // and its answer is taken at once
}

}  // namespace
}  // namespace tavrik
