// When each listed device last answered, on a fake clock: merges of repeated
// searches, offline marking and its clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/device_table.h"
#include "tests/core/fake_sockets.h"

namespace tavrik {
namespace {

using test::FakeClock;

// Only the last MAC byte, the first and last address bytes and an optional name at byte 16 are
// set. Devices that share MAC and address are the same device to the table, even when their names
// differ.
SummaryInfo device(std::uint8_t macLast, std::uint8_t ipLast, const char* name = "") {
  SummaryInfo info;
  info.bytes[record::kMac + 5] = macLast;
  info.bytes[record::kIp] = 10;
  info.bytes[record::kIp + 3] = ipLast;
  for (std::size_t i = 0; name[i] != '\0'; ++i) info.bytes[16 + i] = static_cast<std::uint8_t>(name[i]);
  return info;
}

// The fixture's table and each search's table share one fake clock, so a row appended after
// clock.set(t) is stamped with last-seen time t.
class DevicePresenceTest : public ::testing::Test {
 protected:
  // A search at atMs that heard the devices given.
  DeviceTable searchAt(std::int64_t atMs, std::initializer_list<SummaryInfo> heard) {
    clock.set(atMs);
    DeviceTable found(clock);
    for (const SummaryInfo& info : heard) found.append(info);
    return found;
  }
  // Lists the offline flag of each row in table order, so whole rounds can be compared at once.
  std::vector<bool> offline() const {
    std::vector<bool> flags;
    for (std::size_t i = 0; i < table.size(); ++i) flags.push_back(table.presence(i).offline);
    return flags;
  }

  FakeClock clock;
  DeviceTable table{clock};
};

TEST_F(DevicePresenceTest, ARoundMarksTheSilentOfflineAndTheirAnswerClearsIt) {
  table.merge(searchAt(1000, {device(1, 1), device(2, 2), device(3, 3)}));
  EXPECT_EQ(table.presence(1).lastSeenMs, 1000);

  // Round two starts at 5000; device 2 stays silent.
  const MergeReport second = table.mergeFrom(searchAt(5200, {device(3, 3), device(1, 1)}), 0);
  EXPECT_EQ(second.appended, 0u);
  EXPECT_TRUE(second.changed.empty()) << "the same records again change no row";
  EXPECT_EQ(table.markOfflineBefore(5000), (std::vector<std::size_t>{1}));
  EXPECT_EQ(offline(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(table.presence(1).lastSeenMs, 1000) << "offline keeps the time it last answered";
  // A row that is already offline is not reported a second time.
  EXPECT_TRUE(table.markOfflineBefore(5000).empty()) << "marked once";

  // Round three: device 2 answers again under a new name, a fourth appears.
  const MergeReport third = table.mergeFrom(searchAt(9100, {device(2, 2, "moved"), device(4, 4)}), 0);
  EXPECT_EQ(third.appended, 1u);
  EXPECT_EQ(third.changed, (std::vector<std::size_t>{1}));
  EXPECT_EQ(third.backOnline, (std::vector<std::size_t>{1}));
  // Rows 0 and 2 were last seen at 5200, before 9000, so they go offline. Rows 1 and 3 answered at
  // 9100.
  EXPECT_EQ(table.markOfflineBefore(9000), (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(offline(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(table.presence(3).lastSeenMs, 9100);
}

// mergeFrom's index skips the search's earlier rows: from 3, nothing in a three-row search is
// left, and from 2, only the third device is taken.
TEST_F(DevicePresenceTest, AMergeFromAnIndexTakesOnlyTheLaterAnswers) {
  const DeviceTable found = searchAt(2000, {device(1, 1), device(2, 2), device(3, 3)});
  EXPECT_EQ(table.mergeFrom(found, 0).appended, 3u);
  EXPECT_EQ(table.mergeFrom(found, 3).appended, 0u) << "nothing new past the end";
  table.clear();
  EXPECT_EQ(table.mergeFrom(found, 2).appended, 1u);
  EXPECT_EQ(table.at(0).macNumber(), device(3, 3).macNumber());
}

TEST_F(DevicePresenceTest, AQueryAnswerIsSeenByKeyAndClearsOffline) {
  table.merge(searchAt(1000, {device(1, 1), device(2, 2)}));
  // Both rows were last seen at 1000, before 4000, so both go offline before the query answers.
  table.markOfflineBefore(4000);
  // markSeen finds the row by key, sets its time and clears offline; an unknown key returns false
  // and changes nothing.
  EXPECT_TRUE(table.markSeen(device(2, 2).key(), 7000));
  EXPECT_EQ(offline(), (std::vector<bool>{true, false}));
  EXPECT_EQ(table.presence(1).lastSeenMs, 7000);
  EXPECT_FALSE(table.markSeen(device(9, 9).key(), 7000)) << "no such device";
}

TEST_F(DevicePresenceTest, SortingCarriesEachDevicesTimeWithIt) {
  table.append(device(1, 30));
  clock.set(500);
  table.append(device(2, 10));
  // The first row was stamped before the clock reached 500 and falls before 100, so it goes
  // offline; the row stamped 500 stays online.
  table.markOfflineBefore(100);
  // Sorting by address puts the device ending in 10 before the one ending in 30, and each row's
  // time and offline flag move with it.
  table.sort();
  EXPECT_EQ(table.at(0).macNumber(), device(2, 10).macNumber());
  EXPECT_EQ(table.presence(0).lastSeenMs, 500);
  EXPECT_FALSE(table.presence(0).offline);
  EXPECT_TRUE(table.presence(1).offline);
}

// Thousands of entries with few distinct addresses, in shuffled order: the
// sort moves records along long and short cycles at once, and each must
// land where a stable sort puts it, its own time beside it.
TEST_F(DevicePresenceTest, SortingAShuffledFleetMatchesAStableSort) {
  // What each table row should hold after sorting, kept in arrival order for the stable sort
  // below.
  struct Arrival {
    std::uint32_t address;
    std::uint64_t mac;
    std::int64_t seenMs;
  };
  // A fixed seed makes every run shuffle the same way.
  std::mt19937 shuffle(25);
  std::vector<Arrival> arrivals;
  for (std::uint32_t i = 0; i < 5000; ++i) {
    // The last address byte takes one of 40 values across 5000 entries, so many entries share an
    // address and their order among themselves matters.
    SummaryInfo info = device(0, static_cast<std::uint8_t>(shuffle() % 40));
    // MAC bytes 3 and 4 hold i, so each of the 5000 entries has its own MAC and can be told apart
    // after the sort.
    info.bytes[record::kMac + 3] = static_cast<std::uint8_t>(i >> 8);
    info.bytes[record::kMac + 4] = static_cast<std::uint8_t>(i);
    // Each entry's time equals its arrival index, so a time that lands in the wrong place shows
    // up.
    clock.set(i);
    table.append(info);
    arrivals.push_back({info.sortKey(), info.macNumber(), i});
  }
  // stable_sort keeps equal addresses in arrival order, which the table's own sort must reproduce.
  std::stable_sort(arrivals.begin(), arrivals.end(),
                   [](const Arrival& a, const Arrival& b) { return a.address < b.address; });
  table.sort();
  ASSERT_EQ(table.size(), arrivals.size());
  std::size_t misplaced = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A row counts as misplaced if either its MAC or its time differs from the reference, so a
    // record that moves without its time is caught.
    if (table.at(i).macNumber() != arrivals[i].mac || table.presence(i).lastSeenMs != arrivals[i].seenMs) ++misplaced;
  }
  EXPECT_EQ(misplaced, 0u);
}

}  // namespace
}  // namespace tavrik
