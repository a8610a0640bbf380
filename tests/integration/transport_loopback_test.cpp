// The real broadcast transport against the simulator over loopback, sending
// from three local addresses at once (127.0.0.1 to .3 are all local on Linux).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "core/clock.h"
#include "core/request.h"
#include "core/udp_transport.h"
#include "sim/fleet.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"
#include "tests/under_wine.h"

namespace tavrik {
namespace {

using Bytes = std::vector<std::uint8_t>;
using SteadyClock = std::chrono::steady_clock;

// Every reply the tests accept is this long; the wrong-length fault sends one byte more, and the
// oversize test expects that datagram to be dropped.
constexpr std::size_t kQueryReplyLength = 96;

// Each test gets a fresh simulator with the built-in fleet on loopback. The same link_ object is
// handed to the simulator and to every transport built here.
class TransportLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    sim_ = sim::startOnLoopback(sim::Fleet::builtIn(), link_, 0, &error);
    // A simulator that fails to start ends the test here, with its error text.
    ASSERT_TRUE(sim_) << error;
  }

  UdpTransport transport(std::vector<std::string> interfaces) {
    return UdpTransport(systemSocketLayer(), steadyClock(), link_, std::move(interfaces));
  }

  // A checked device query addressed by the key of the fleet's device at that index.
  Bytes query(std::size_t device) const { return buildCheckedRequest(OP_QUERY_DEVICE, sim_->key(device)); }

  // A multiset, so a repeated source address counts once per logged request: three sends from one
  // address show as three entries.
  std::multiset<std::string> senders() const {
    std::multiset<std::string> from;
    for (const auto& request : sim_->requests()) from.insert(request.from.address);
    return from;
  }

  // The exchange ends at the first answer, while the other requests may
  // still be on their way to the simulator's thread: wait until count are logged.
  std::multiset<std::string> sendersOnceLogged(std::size_t count) const {
    // After 5 s it returns whatever has been logged, so a shortfall shows up in the caller's
    // comparison instead of hanging the test.
    const auto deadline = SteadyClock::now() + std::chrono::seconds(5);
    while (sim_->requests().size() < count && SteadyClock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return senders();
  }

  const std::vector<std::string> kThree = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
  LinkSettings link_;
  std::unique_ptr<sim::Simulator> sim_;
};

TEST_F(TransportLoopback, FirstAnswerOnAnyInterfaceEndsTheExchangeAtOnce) {
  UdpTransport link = transport(kThree);
  Bytes reply;
  const auto start = SteadyClock::now();

  ASSERT_TRUE(exchange(link, query(3), OP_QUERY_DEVICE, ProtocolFamily::DeviceList, reply));

  // Well under one retry or timeout: the exchange must not wait for the other two interfaces'
  // answers.
  EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(reply.size(), kQueryReplyLength);
  EXPECT_EQ(reply[0], 0x81);
  // The device summary starts at byte 8 of the reply; its MAC must be that of device 3.
  EXPECT_EQ(SummaryInfo::fromBytes(std::span(reply).subspan(8)).macText(), sim_->record(3).macText());
  // Under Wine only the per-address sender check is skipped; the reply checks above still run.
  if (test::underWine()) GTEST_SKIP() << test::kWineBindsToTheWildcard;
  // One send from each address; the device answered each of them.
  EXPECT_EQ(sendersOnceLogged(3), (std::multiset<std::string>{"127.0.0.1", "127.0.0.2", "127.0.0.3"}));
}

TEST_F(TransportLoopback, DeviceAnsweringTwiceStillGivesOneReply) {
  // Device 5 answers on every interface, so up to three replies arrive for one exchange.
  sim_->setFaults(5, {.everyInterface = true});
  UdpTransport link = transport(kThree);
  Bytes reply;
  ASSERT_TRUE(exchange(link, query(5), OP_QUERY_DEVICE, ProtocolFamily::DeviceList, reply));
  EXPECT_EQ(reply.size(), kQueryReplyLength);
}

TEST_F(TransportLoopback, OversizeDatagramIsDroppedAndTheExchangeTimesOut) {
  sim_->setFaults(2, {.wrongLength = true});  // 97 bytes where 96 are expected
  UdpTransport link = transport(kThree);
  Bytes reply(kQueryReplyLength);

  // With no usable reply within 1000 ms, SendRequest gives -1.
  const int count = link.SendRequest(query(2), reply, 1000);

  EXPECT_EQ(count, -1);
  EXPECT_EQ(sim_->repliesSent(), 3u);  // each was sent, none delivered
}

TEST_F(TransportLoopback, SilentDeviceGetsThreeSendsPerInterfaceThenMinusOne) {
  sim_->setFaults(1, {.silent = true});
  UdpTransport link = transport(kThree);
  Bytes reply(kQueryReplyLength);

  const int count = link.SendRequest(query(1), reply, 3000);

  EXPECT_EQ(count, -1);
  if (test::underWine()) GTEST_SKIP() << test::kWineBindsToTheWildcard;
  // Three sends from each of the three addresses, nine in all, before -1 within the 3000 ms.
  EXPECT_EQ(senders(), (std::multiset<std::string>{"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.2",
                                                   "127.0.0.2", "127.0.0.3", "127.0.0.3", "127.0.0.3"}));
}

TEST_F(TransportLoopback, NoInterfaceSendsNothingAndGivesZero) {
  UdpTransport link = transport({});
  Bytes reply(kQueryReplyLength);
  // 0 with no interfaces, unlike the -1 of a failed exchange.
  EXPECT_EQ(link.SendRequest(query(0), reply, 200), 0);
  EXPECT_TRUE(sim_->requests().empty());
}

TEST_F(TransportLoopback, AddressThatIsNotLocalFailsAtOnce) {
  if (test::underWine()) GTEST_SKIP() << test::kWineBindsToTheWildcard;
  UdpTransport link = transport({"127.0.0.1", "192.0.2.1"});  // TEST-NET-1: never a local address here
  Bytes reply(kQueryReplyLength);
  const auto start = SteadyClock::now();
  // -1 long before the 3000 ms timeout.
  EXPECT_EQ(link.SendRequest(query(0), reply, 3000), -1);
  EXPECT_LT(SteadyClock::now() - start, std::chrono::milliseconds(500));
  EXPECT_TRUE(sim_->requests().empty());
}

}  // namespace
}  // namespace tavrik
