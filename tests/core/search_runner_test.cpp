/*
 * Drives runSearch and SearchSockets on a fake socket layer and clock, so that each send time and
 * the final clock value can be checked to the millisecond. runSearch opens a socket for each
 * interface address and sends the session's request on every tick. It drains the replies into the
 * SearchSession that fills the DeviceTable, then returns a report with socket failures, requests
 * sent and the address that heard each device. The SearchSockets tests cover the 20-socket cap,
 * the dropping of datagrams over 256 bytes and the bound on each drain. The last test runs a whole
 * search on real loopback sockets, with a peer thread acting as the device.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "core/search_runner.h"
#include "core/search_sockets.h"
#include "fake_sockets.h"

namespace tavrik {
namespace {

using test::FakeClock;
using test::FakeSocketLayer;
using Bytes = std::vector<std::uint8_t>;

// A 96-byte search reply: code 0x81 in byte 0 and 0x18 in byte 3, then a record from byte 8 with
// type code 0x90000008, a MAC ending in macTail and the address 10.0.0.ipTail.
Bytes searchReply(std::uint8_t macTail, std::uint8_t ipTail) {
  Bytes d(96, 0);
  d[0] = 0x81;
  d[3] = 0x18;
  d[8] = 0x08;
  d[11] = 0x90;
  d[8 + 11] = macTail;
  d[8 + 12] = 10;
  d[8 + 15] = ipTail;
  return d;
}

LinkSettings loopbackSettings() {
  LinkSettings settings;
  settings.broadcastAddress = "127.0.0.1";
  settings.devicePort = 40000;
  settings.searchPort = 0;
  return settings;
}

TEST(SearchRunner, NoDeviceSendsOneEmptyRequestPerSocket) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  DeviceTable table;
  SearchSession session(table);
  const auto report = runSearch(session, layer, clock, loopbackSettings(), {"127.0.0.1", "127.0.0.2"});
  EXPECT_EQ(report.socketFailures, 0);
  ASSERT_EQ(layer.sent.size(), 2u);
  for (const auto& s : layer.sent) {
    // The first tick comes 100 ms after the start, and with an empty table its request is the
    // 8-byte header alone. Later ticks with an empty table send nothing, hence two sends in all.
    EXPECT_EQ(s.atMs, 100);
    EXPECT_EQ(s.data, Bytes({1, 0, 0, 8, 0, 0, 0, 0}));
    EXPECT_EQ(s.to.port, 40000);
  }
  // Ticks at 100, 1100, 2100, 3100 and 4100, then the close one period later, give 5100.
  EXPECT_EQ(clock.nowMs(), 5100);
  EXPECT_TRUE(table.empty());
  // Each socket asks the system for a receive buffer of at least 1 MiB.
  EXPECT_GE(layer.receiveBufferRequests.at(0), 1024 * 1024);
}

// The report tells a search that reached no network from one nobody answered.
TEST(SearchRunner, CountsTheRequestsTheSystemTook) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  DeviceTable table;
  SearchSession session(table);
  EXPECT_EQ(runSearch(session, layer, clock, loopbackSettings(), {"127.0.0.1", "127.0.0.2"}).requestsSent, 2);
  layer.sendsFail = true;
  // With every send failing, requestsSent drops to 0 although the search still runs its course.
  EXPECT_EQ(runSearch(session, layer, clock, loopbackSettings(), {"127.0.0.1", "127.0.0.2"}).requestsSent, 0);
}

TEST(SearchRunner, DevicesAnswerOnEveryInterfaceAndAreListedOnce) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  // Two devices answer every search on both interfaces, the second one later.
  layer.onSend = [&](const test::SentDatagram& s) {
    layer.deliverAt(s.from, s.atMs + 5, searchReply(1, 50));
    layer.deliverAt(s.from, s.atMs + 40, searchReply(2, 7));
  };
  DeviceTable table;
  SearchSession session(table);
  std::vector<std::size_t> found;
  runSearch(session, layer, clock, loopbackSettings(), {"127.0.0.1", "127.0.0.2"},
            [&](std::size_t i) { found.push_back(i); });
  EXPECT_EQ(found, (std::vector<std::size_t>{0, 1}));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at(0).ipText(), "10.0.0.50");

  // After the first, every request lists both keys: 5 ticks x 2 sockets.
  ASSERT_EQ(layer.sent.size(), 10u);
  const std::int64_t times[] = {100, 1100, 2100, 3100, 4100};
  for (std::size_t i = 0; i < layer.sent.size(); ++i) {
    EXPECT_EQ(layer.sent[i].atMs, times[i / 2]);
    // Only the first tick sends the bare 8-byte header; every later one lists both 12-byte keys, 8
    // + 2 x 12 = 32 bytes.
    EXPECT_EQ(layer.sent[i].data.size(), i < 2 ? 8u : 32u);
  }
}

// Devices are credited to the address of the socket that heard them first,
// also when a socket before it could not be opened.
TEST(SearchRunner, EachDeviceIsCreditedToTheAddressThatHeardItFirst) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  layer.failing = {"127.0.0.2"};
  layer.onSend = [&](const test::SentDatagram& s) {
    if (s.from == "127.0.0.3") layer.deliverAt(s.from, s.atMs + 5, searchReply(1, 50));
    if (s.from == "127.0.0.1") layer.deliverAt(s.from, s.atMs + 10, searchReply(2, 7));
    layer.deliverAt(s.from, s.atMs + 20, searchReply(3, 9));  // heard on both, .1 drained first
  };
  DeviceTable table;
  SearchSession session(table);
  const auto report = runSearch(session, layer, clock, loopbackSettings(), {"127.0.0.1", "127.0.0.2", "127.0.0.3"});
  ASSERT_EQ(table.size(), 3u);
  // Table order follows first arrival: device 1 at +5 on .3, device 2 at +10 on .1, device 3 at
  // +20 on both. The unopened .2 does not shift which address each index maps to.
  const std::pair<std::uint8_t, const char*> expected[] = {{50, "127.0.0.3"}, {7, "127.0.0.1"}, {9, "127.0.0.1"}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table.at(i).bytes[15], expected[i].first);
    EXPECT_EQ(report.addressOf(i), expected[i].second) << i;
  }
}

TEST(SearchRunner, FailingSocketIsReportedAndTheOthersGoOn) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  layer.failing = {"127.0.0.1"};
  layer.onSend = [&](const test::SentDatagram& s) { layer.deliverAt(s.from, s.atMs + 5, searchReply(1, 1)); };
  DeviceTable table;
  SearchSession session(table);
  const auto report = runSearch(session, layer, clock, loopbackSettings(), {"127.0.0.1", "127.0.0.2"});
  EXPECT_EQ(report.socketFailures, 1);
  // The reply heard on the socket that did open still adds its device.
  EXPECT_EQ(table.size(), 1u);
}

TEST(SearchRunner, NoAddressRunsTheFullCountdown) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  DeviceTable table;
  SearchSession session(table);
  runSearch(session, layer, clock, loopbackSettings(), {});
  EXPECT_TRUE(layer.sent.empty());
  // With no socket nothing is sent, yet the countdown still runs to 5100.
  EXPECT_EQ(clock.nowMs(), 5100);
}

TEST(SearchSockets, OpensAtMostTwentyAndSkipsLongDatagrams) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  SearchSockets sockets(layer, loopbackSettings());
  std::vector<std::string> many;
  for (int i = 1; i <= 25; ++i) many.push_back("127.0.0." + std::to_string(i));
  std::vector<std::string> failed;
  layer.failing = {"127.0.0.3"};
  sockets.open(many, [&](const std::string& a) { failed.push_back(a); });
  // Only the first 20 addresses are tried, and .3 fails to open, which leaves 19; the failure
  // callback hears only .3.
  EXPECT_EQ(sockets.count(), 19u);
  EXPECT_EQ(failed, (std::vector<std::string>{"127.0.0.3"}));

  layer.deliverAt("127.0.0.1", 0, Bytes(300, 1));
  layer.deliverAt("127.0.0.1", 0, Bytes(40, 2));
  layer.deliverAt("127.0.0.1", 0, Bytes(256, 3));
  std::vector<std::size_t> sizes;
  sockets.drain(0, [&](std::span<const std::uint8_t> d) { sizes.push_back(d.size()); });
  // The 300-byte datagram is skipped, while the 40- and 256-byte ones pass in arrival order.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{40, 256}));
}

// A flood must not keep the search from its countdown: one drain takes a
// bounded share and leaves the rest for the next.
TEST(SearchSockets, ADrainTakesABoundedShareOfAFlood) {
  FakeClock clock;
  FakeSocketLayer layer(clock);
  SearchSockets sockets(layer, loopbackSettings());
  sockets.open({"127.0.0.1"}, [](const std::string&) {});
  const std::size_t flood = SearchSockets::kMaxDatagramsPerDrain + 10;
  for (std::size_t i = 0; i < flood; ++i) layer.deliverAt("127.0.0.1", 0, Bytes(96, 1));
  std::size_t taken = 0;
  const auto count = [&](std::span<const std::uint8_t>) { ++taken; };
  sockets.drain(0, count);
  // The first drain stops at kMaxDatagramsPerDrain, and the next one takes the remaining 10.
  EXPECT_EQ(taken, SearchSockets::kMaxDatagramsPerDrain);
  sockets.drain(0, count);
  EXPECT_EQ(taken, flood);
}

// A burst is read in full while the budget lasts; a spent budget stops
// after one drain, and the rest waits for the next turn.
TEST(SearchSockets, DrainForReadsWhileTheBudgetLasts) {
  struct Case {
    std::chrono::milliseconds budget;
    std::size_t expected;
  };
  const std::size_t burst = 2 * SearchSockets::kMaxDatagramsPerDrain + 10;
  // With an hour of budget, drainFor keeps draining until all 2 x max + 10 datagrams are read.
  // With no budget it still does one drain and takes kMaxDatagramsPerDrain.
  for (const Case& c : {Case{std::chrono::hours(1), burst}, Case{std::chrono::milliseconds(0),
                                                                  SearchSockets::kMaxDatagramsPerDrain}}) {
    FakeClock clock;
    FakeSocketLayer layer(clock);
    SearchSockets sockets(layer, loopbackSettings());
    sockets.open({"127.0.0.1"}, [](const std::string&) {});
    for (std::size_t i = 0; i < burst; ++i) layer.deliverAt("127.0.0.1", 0, Bytes(96, 1));
    std::size_t seen = 0;
    const std::size_t taken = sockets.drainFor(0, [&](std::span<const std::uint8_t>) { ++seen; }, c.budget);
    EXPECT_EQ(taken, c.expected) << c.budget.count();
    EXPECT_EQ(seen, c.expected) << c.budget.count();
  }
}

// The whole search on loopback with a device answering from a thread.
TEST(SearchRunner, FindsALoopbackDevice) {
  std::string error;
  auto device = systemSocketLayer().openUdp("127.0.0.1", 0, 0, &error);
  ASSERT_TRUE(device) << error;
  std::thread peer([&] {
    std::array<std::uint8_t, 1024> request{};
    Endpoint from;
    DatagramSocket* list[] = {device.get()};
    // The peer waits up to 2000 ms and answers only an 8-byte request, the bare header of the
    // first tick.
    if (systemSocketLayer().waitReadable(list, 2000) && device->receive(request, &from) == 8) {
      device->sendTo(from, searchReply(9, 9));
    }
  });
  LinkSettings settings = loopbackSettings();
  // The device socket was opened on port 0, so its local endpoint tells the port the system
  // assigned, and the search is aimed there.
  settings.devicePort = device->localEndpoint().port;
  DeviceTable table;
  // A countdown of 1 keeps this real-clock run to a single sending tick.
  SearchSession session(table, 1);
  const auto report = runSearch(session, systemSocketLayer(), steadyClock(), settings, {"127.0.0.1"});
  peer.join();
  EXPECT_EQ(report.socketFailures, 0);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.at(0).macText(), "00:00:00:00:00:09");
}

}  // namespace
}  // namespace tavrik
