// Query off the window's thread: the record comes back to the entry that
// carries the device's key, wherever it moved meanwhile; a silent device
// leaves its entry; a busy device is refused with what it is doing.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "gui_app.h"
#include "shell/device_refresh.h"
#include "sim/loopback_fleet.h"
#include "sim/simulator.h"

namespace tavrik {
namespace {

constexpr int kWait = 120000;

class DeviceRefreshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureApplication();
    std::string error;
    simulator = sim::startOnLoopback(sim::Fleet::builtIn(), link, 0, &error);
    ASSERT_TRUE(simulator) << error;
    transport = std::make_unique<UdpTransport>(systemSocketLayer(), steadyClock(), link, link.interfaces);
    for (std::size_t i = 0; i < 3; ++i) table.append(stale(simulator->record(i)));
  }

  // The record as an earlier search saw it: another name.
  static SummaryInfo stale(SummaryInfo info) {
    info.bytes[record::kName] = 'X';
    return info;
  }

  // Starts the refresh of fleet device i and waits for its outcome.
  std::pair<int, bool> refresh(std::size_t i, const std::function<void()>& meanwhile = {}) {
    std::optional<std::pair<int, bool>> outcome;
    const auto busy = startDeviceRefresh(table, simulator->key(i), *transport, worker, &context,
                                         [&](int row, bool answered) { outcome = {row, answered}; });
    EXPECT_EQ(busy, std::nullopt);
    if (meanwhile) meanwhile();
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, kWait));
    return outcome.value_or(std::pair{-2, false});
  }

  LinkSettings link;
  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<UdpTransport> transport;
  DeviceTable table;
  ExchangeWorker worker;
  QObject context;
};

TEST_F(DeviceRefreshTest, TheRecordReachesTheEntryOfItsKeyWhereverItMoved) {
  EXPECT_EQ(refresh(1), (std::pair{1, true}));
  EXPECT_EQ(table.at(1).bytes, simulator->record(1).bytes);
  EXPECT_EQ(table.at(0).bytes, stale(simulator->record(0)).bytes) << "no other entry is touched";

  // The list was searched again while the query ran: the device is now first.
  EXPECT_EQ(refresh(2, [&] {
              const DeviceTable before = table;
              table.clear();
              table.append(before.at(2));
              table.append(before.at(0));
            }),
            (std::pair{0, true}));
  EXPECT_EQ(table.at(0).bytes, simulator->record(2).bytes);
  EXPECT_EQ(table.at(1).bytes, stale(simulator->record(0)).bytes);

  // Cleared meanwhile: nothing to replace, nothing added.
  EXPECT_EQ(refresh(0, [&] { table.clear(); }), (std::pair{-1, false}));
  EXPECT_TRUE(table.empty());
}

TEST_F(DeviceRefreshTest, ASilentDeviceKeepsItsEntryAndABusyOneIsRefusedByWhatItDoes) {
  simulator->setFaults(0, sim::DeviceFaults{.silent = true});
  EXPECT_EQ(refresh(0), (std::pair{0, false}));
  EXPECT_EQ(table.at(0).bytes, stale(simulator->record(0)).bytes);

  auto held = worker.submit(simulator->key(1), {"reading its settings", [](JobControl& c) { c.waitResume(); }, {}});
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(startDeviceRefresh(table, simulator->key(1), *transport, worker, &context, [](int, bool) {
              ADD_FAILURE() << "a refused query reported";
            }),
            "reading its settings");
  held->resume();
}

}  // namespace
}  // namespace tavrik
