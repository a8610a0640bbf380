/*
 * Tests UdpTransport::SendRequest on a fake socket layer and clock. It opens one socket per
 * interface and sends the request from each to the broadcast address and device port, resending
 * once a second. It returns the length of the first reply that fits the buffer, -1 on a time-out
 * or a failed open, and 0 when there is no interface. The fixture groups send times by source
 * address so the resend schedule can be compared directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "core/udp_transport.h"
#include "fake_sockets.h"

namespace tavrik {
namespace {

using test::FakeClock;
using test::FakeSocketLayer;
using Bytes = std::vector<std::uint8_t>;

class UdpTransportTest : public ::testing::Test {
 protected:
  UdpTransport transport(std::vector<std::string> interfaces) {
    LinkSettings settings;
    settings.broadcastAddress = "127.0.0.1";
    settings.devicePort = 40000;
    return UdpTransport(layer, clock, settings, std::move(interfaces));
  }

  // Send times per sending address.
  std::map<std::string, std::vector<std::int64_t>> sendTimes() const {
    std::map<std::string, std::vector<std::int64_t>> times;
    for (const auto& s : layer.sent) times[s.from].push_back(s.atMs);
    return times;
  }

  FakeClock clock;
  FakeSocketLayer layer{clock};
  const Bytes request = Bytes(24, 0x42);
  std::array<std::uint8_t, 96> reply{};
};

TEST_F(UdpTransportTest, NoAnswerResendsEverySecondUntilTheTimeout) {
  clock.set(5000);
  auto t = transport({"127.0.0.1", "127.0.0.2"});
  // A 3000 ms timeout starting at 5000 gives sends at 5000, 6000 and 7000 on each socket, then -1
  // once the clock reaches 8000.
  EXPECT_EQ(t.SendRequest(request, reply, 3000), -1);
  const std::vector<std::int64_t> expected = {5000, 6000, 7000};
  EXPECT_EQ(sendTimes(), (std::map<std::string, std::vector<std::int64_t>>{{"127.0.0.1", expected},
                                                                           {"127.0.0.2", expected}}));
  EXPECT_EQ(clock.nowMs(), 8000);
  for (const auto& s : layer.sent) {
    EXPECT_EQ(s.to.address, "127.0.0.1");
    EXPECT_EQ(s.to.port, 40000);
    EXPECT_EQ(s.data, request);
  }
  EXPECT_EQ(layer.opened, (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}));
}

TEST_F(UdpTransportTest, QueryTimeoutSendsFourTimes) {
  auto t = transport({"127.0.0.1"});
  // With 4000 ms the fourth send, at 3000, still falls before the deadline.
  EXPECT_EQ(t.SendRequest(request, reply, 4000), -1);
  EXPECT_EQ(sendTimes()["127.0.0.1"], (std::vector<std::int64_t>{0, 1000, 2000, 3000}));
}

TEST_F(UdpTransportTest, EmptyInterfaceListWaitsOutTheTimeoutAndReturnsZero) {
  auto t = transport({});
  // With no socket the result is 0, not -1, and only after the full timeout has passed.
  EXPECT_EQ(t.SendRequest(request, reply, 4000), 0);
  EXPECT_TRUE(layer.sent.empty());
  EXPECT_EQ(clock.nowMs(), 4000);
}

TEST_F(UdpTransportTest, ReturnsTheFirstAnswerOnAnyInterfaceAtOnce) {
  Bytes answer(96, 0x83);
  layer.deliverAt("127.0.0.2", 1234, answer);
  layer.deliverAt("127.0.0.3", 1500, Bytes(96, 0x99));
  auto t = transport({"127.0.0.1", "127.0.0.2", "127.0.0.3"});
  // The answer on .2 at 1234 ms ends the wait at once, so the later datagram on .3 is never read
  // and .2 sent only at 0 and 1000.
  EXPECT_EQ(t.SendRequest(request, reply, 3000), 96);
  EXPECT_EQ(clock.nowMs(), 1234);
  EXPECT_EQ(reply[0], 0x83);
  EXPECT_EQ(sendTimes()["127.0.0.2"], (std::vector<std::int64_t>{0, 1000}));
  // Every pass polls in interface order.
  ASSERT_GE(layer.receiveOrder.size(), 2u);
  EXPECT_EQ(layer.receiveOrder[0], "127.0.0.1");
  EXPECT_EQ(layer.receiveOrder[1], "127.0.0.2");
}

TEST_F(UdpTransportTest, DatagramLongerThanTheReplyIsDroppedAndWaitingGoesOn) {
  layer.deliverAt("127.0.0.1", 200, Bytes(100, 0x11));
  layer.deliverAt("127.0.0.1", 2500, Bytes(60, 0x22));
  auto t = transport({"127.0.0.1"});
  // The 100-byte datagram is longer than the 96-byte reply buffer and is skipped, so the 60-byte
  // one is returned with its length.
  EXPECT_EQ(t.SendRequest(request, reply, 3000), 60);
  EXPECT_EQ(clock.nowMs(), 2500);
  EXPECT_EQ(reply[0], 0x22);
}

TEST_F(UdpTransportTest, AnswerAfterTheTimeoutIsNotTaken) {
  layer.deliverAt("127.0.0.1", 3001, Bytes(96, 0x83));
  auto t = transport({"127.0.0.1"});
  // A reply at 3001 comes after the 3000 ms deadline.
  EXPECT_EQ(t.SendRequest(request, reply, 3000), -1);
}

TEST_F(UdpTransportTest, OneSocketFailingFailsAtOnceWithNothingSent) {
  layer.failing.insert("127.0.0.2");
  auto t = transport({"127.0.0.1", "127.0.0.2", "127.0.0.3"});
  // One failed open ends the call before any send, with the clock still at 0.
  EXPECT_EQ(t.SendRequest(request, reply, 3000), -1);
  EXPECT_TRUE(layer.sent.empty());
  EXPECT_EQ(clock.nowMs(), 0);
}

TEST_F(UdpTransportTest, OnlyTheFirstTwentyInterfacesAreUsed) {
  std::vector<std::string> many;
  for (int i = 1; i <= 25; ++i) many.push_back("127.0.0." + std::to_string(i));
  auto t = transport(many);
  t.SendRequest(request, reply, 1000);
  ASSERT_EQ(layer.opened.size(), 20u);
  EXPECT_EQ(layer.opened.back(), "127.0.0.20");
  EXPECT_EQ(layer.sent.size(), 20u);
}

}  // namespace
}  // namespace tavrik
