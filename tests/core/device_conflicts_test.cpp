// Duplicate addresses, overlapping universes and unreachable addresses,
// found from the records alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/device_conflicts.h"

namespace tavrik {
namespace {

constexpr std::uint32_t kDmx8 = 0x90000008;   // a node: its universes count
constexpr std::uint32_t kServer = 0x12345678;  // not in the catalogue: a serial server

// A record with the fields the checks read, written at the record's own
// byte positions (12 address, 48 Net, 49 Sub-Net/Universe, 51 count).
SummaryInfo device(std::uint32_t type, std::array<std::uint8_t, 4> ip, std::uint8_t net, std::uint8_t subUni,
                   std::uint8_t count) {
  SummaryInfo info;
  info.bytes[0] = type & 0xFF;
  info.bytes[1] = (type >> 8) & 0xFF;
  info.bytes[2] = (type >> 16) & 0xFF;
  info.bytes[3] = (type >> 24) & 0xFF;
  for (int i = 0; i < 4; ++i) info.bytes[12 + i] = ip[i];
  info.bytes[48] = net;
  info.bytes[49] = subUni;
  info.bytes[51] = count;
  return info;
}

TEST(DeviceConflicts, TheNumbersReadFromTheRecord) {
  const SummaryInfo info = device(kDmx8, {10, 0, 1, 9}, 0x01, 0x23, 4);
  EXPECT_EQ(ipNumber(info), 0x0A000109u);
  EXPECT_EQ(firstUniverse(info), 0x123u);
  EXPECT_EQ(universeCount(info), 4u);
  EXPECT_TRUE(carriesUniverses(info));
  EXPECT_FALSE(carriesUniverses(device(kServer, {10, 0, 1, 9}, 1, 0x23, 4)));
}

TEST(DeviceConflicts, RowsOnOneAddressNameEachOther) {
  const std::vector<SummaryInfo> rows = {
      device(kServer, {192, 168, 1, 5}, 0, 0, 0),
      device(kServer, {192, 168, 1, 6}, 0, 0, 0),
      device(kServer, {192, 168, 1, 5}, 0, 0, 0),
      device(kServer, {5, 1, 168, 192}, 0, 0, 0),  // the same bytes reversed: another address
  };
  const auto found = findConflicts(rows, {});
  EXPECT_EQ(found[0].sameIp, std::optional<std::size_t>(2));
  EXPECT_EQ(found[2].sameIp, std::optional<std::size_t>(0));
  EXPECT_FALSE(found[1].sameIp);
  EXPECT_FALSE(found[3].sameIp);
  for (const auto& row : found) EXPECT_FALSE(row.sameUniverse);
}

// Each case: two DMX rows' (Net, Sub-Uni, count); whether they overlap.
TEST(DeviceConflicts, UniverseRangesOverlapWhenTheyShareOneUniverse) {
  struct Case {
    const char* what;
    std::uint8_t netA, subUniA, countA, netB, subUniB, countB;
    bool overlap;
  } cases[] = {
      {"same start", 0, 0x10, 1, 0, 0x10, 1, true},
      {"B starts on A's last", 0, 0x10, 4, 0, 0x13, 2, true},
      {"B starts just after A", 0, 0x10, 4, 0, 0x14, 2, false},
      {"A inside B", 0, 0x12, 1, 0, 0x10, 8, true},
      {"same Sub-Uni on another Net", 1, 0x10, 4, 2, 0x10, 4, false},
      {"across a Net boundary", 0, 0xFF, 2, 1, 0x00, 1, true},
      {"no outputs", 0, 0x10, 0, 0, 0x10, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SummaryInfo> rows = {device(kDmx8, {10, 0, 0, 1}, c.netA, c.subUniA, c.countA),
                                           device(kDmx8, {10, 0, 0, 2}, c.netB, c.subUniB, c.countB)};
    const auto found = findConflicts(rows, {});
    EXPECT_EQ(found[0].sameUniverse.has_value(), c.overlap);
    EXPECT_EQ(found[1].sameUniverse.has_value(), c.overlap);
    if (c.overlap) {
      EXPECT_EQ(*found[0].sameUniverse, 1u);
      EXPECT_EQ(*found[1].sameUniverse, 0u);
    }
  }
}

TEST(DeviceConflicts, EveryRowOfAnOverlapIsMarkedAndServersNever) {
  // A long range holds two short ones; the short ones also touch each other
  // but not a fourth; a server with the same numbers is not a DMX device.
  const std::vector<SummaryInfo> rows = {
      device(kDmx8, {10, 0, 0, 1}, 0, 0x25, 2),  // 2: inside 0x20..0x2F
      device(kDmx8, {10, 0, 0, 2}, 0, 0x20, 16),
      device(kDmx8, {10, 0, 0, 3}, 0, 0x26, 1),
      device(kDmx8, {10, 0, 0, 4}, 0, 0x40, 2),
      device(kServer, {10, 0, 0, 5}, 0, 0x20, 16),
  };
  const auto found = findConflicts(rows, {});
  for (std::size_t i : {0u, 1u, 2u}) {
    ASSERT_TRUE(found[i].sameUniverse) << i;
    EXPECT_NE(*found[i].sameUniverse, i);
    EXPECT_LT(*found[i].sameUniverse, 3u) << "named a device outside the overlap";
  }
  EXPECT_FALSE(found[3].sameUniverse);
  EXPECT_FALSE(found[4].sameUniverse);
}

TEST(DeviceConflicts, AnAddressOutsideEveryLocalSubnetIsUnreachable) {
  const std::vector<SummaryInfo> rows = {
      device(kServer, {192, 168, 1, 77}, 0, 0, 0),
      device(kServer, {192, 168, 2, 77}, 0, 0, 0),
      device(kServer, {10, 9, 8, 7}, 0, 0, 0),
  };
  const std::vector<Subnet> local = {{0xC0A80105u, 0xFFFFFF00u}, {0x0A000001u, 0xFF000000u}};
  const auto found = findConflicts(rows, local);
  EXPECT_FALSE(found[0].unreachable);
  EXPECT_TRUE(found[1].unreachable);
  EXPECT_FALSE(found[2].unreachable);
  EXPECT_TRUE(found[1].any());

  for (const auto& row : findConflicts(rows, {})) EXPECT_FALSE(row.unreachable) << "nothing known, nothing marked";
}

// Which devices count as unreachable for the interfaces a search goes out
// from: their own subnets only, and everything when the search stays on
// loopback (the devices answering there run on this computer).
TEST(DeviceConflicts, ReachabilityFollowsTheInterfacesInUse) {
  const std::vector<Subnet> local = {
      {0x7F000001u, 0xFF000000u},  // 127.0.0.1/8
      {0xC0A80105u, 0xFFFFFF00u},  // 192.168.1.5/24
      {0x0A000001u, 0xFF000000u},  // 10.0.0.1/8
  };
  const std::vector<SummaryInfo> rows = {
      device(kServer, {192, 168, 1, 77}, 0, 0, 0),
      device(kServer, {10, 8, 0, 3}, 0, 0, 0),
      device(kServer, {172, 16, 0, 9}, 0, 0, 0),
  };
  const struct {
    const char* what;
    std::vector<std::string> interfaces;
    std::vector<bool> unreachable;  // per row
  } cases[] = {
      {"loopback only: every answer came from this computer", {"127.0.0.1"}, {false, false, false}},
      {"another loopback address, not listed itself", {"127.0.0.2"}, {false, false, false}},
      {"one card: only its subnet", {"192.168.1.5"}, {false, true, true}},
      {"two cards", {"192.168.1.5", "10.0.0.1"}, {false, false, true}},
      {"loopback beside a card: the card's subnet and loopback's", {"127.0.0.1", "192.168.1.5"}, {false, true, true}},
      {"an interface this computer does not have: nothing known", {"192.168.9.9"}, {false, false, false}},
      {"not an address: nothing known", {"card0"}, {false, false, false}},
  };
  for (const auto& c : cases) {
    const auto found = findConflicts(rows, subnetsInUse(local, c.interfaces));
    for (std::size_t row = 0; row < rows.size(); ++row) {
      EXPECT_EQ(found[row].unreachable, c.unreachable[row]) << c.what << ", row " << row;
    }
  }
}

}  // namespace
}  // namespace tavrik
