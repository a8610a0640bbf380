/*
 * Tests SearchSession alone, without sockets. tick() gives the request to send, the countdown and
 * the close signal. onDatagram() checks a reply and adds a device to the DeviceTable the first
 * time its MAC is heard. open() starts a search afresh. The first tick sends an 8-byte header, and
 * later ticks list the keys of the devices already found, at most 84 per request. The tests check
 * that paging, the timing, the checks on each reply and the bound on the table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/request.h"
#include "core/search_session.h"

namespace tavrik {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A search reply as a device sends it: header, then its record; the device
// number goes into the MAC and the type code.
Bytes searchReply(std::uint32_t device, std::size_t length = 96) {
  Bytes d(length, 0);
  d[0] = 0x81;
  d[3] = 0x18;
  // Below 20 bytes the record is left all zero.
  if (length >= 20) {
    // The device number goes low byte first into the first two record bytes and high byte first
    // into the last two MAC bytes, so every number gives a distinct key and MAC.
    d[8] = static_cast<std::uint8_t>(device);
    d[9] = static_cast<std::uint8_t>(device >> 8);
    d[18] = static_cast<std::uint8_t>(device >> 8);
    d[19] = static_cast<std::uint8_t>(device);
  }
  return d;
}

void fill(SearchSession& session, std::size_t devices) {
  // Each reply must be taken as a new device, so fill stops the test at the first one that is not.
  for (std::size_t i = 0; i < devices; ++i) ASSERT_TRUE(session.onDatagram(searchReply(static_cast<std::uint32_t>(i))));
}

// The first table index listed in each of the ticks after the first, or -1
// for a tick that sends nothing; also checks each request's length.
std::vector<int> laterTickPages(std::size_t devices, std::size_t expectedKeys) {
  DeviceTable table;
  SearchSession session(table);
  session.open();
  std::vector<int> firsts;
  auto first = session.tick();
  EXPECT_EQ(first.request, Bytes({0x01, 0, 0, 8, 0, 0, 0, 0}));
  fill(session, devices);
  for (int i = 0; i < 4; ++i) {
    const auto t = session.tick();
    EXPECT_FALSE(t.close);
    if (!t.request) {
      firsts.push_back(-1);
      continue;
    }
    // Each later request is 8 + 12 x expectedKeys bytes long.
    EXPECT_EQ(t.request->size(), 8 + 12 * expectedKeys);
    const auto key0 = SummaryInfo::fromBytes(std::span(*t.request).subspan(8, 12));
    // The last two MAC bytes give back the device number, which is also its table index, since
    // fill adds devices in order.
    firsts.push_back(key0.bytes[11] | (key0.bytes[10] << 8));
  }
  // After the first tick and four more, the default countdown of 5 is spent and the next tick
  // closes.
  EXPECT_TRUE(session.tick().close);
  return firsts;
}

TEST(SearchSchedule, KeysListedPerTick) {
  EXPECT_EQ(laterTickPages(0, 0), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(laterTickPages(10, 10), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(laterTickPages(83, 83), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(laterTickPages(100, 84), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(laterTickPages(168, 84), (std::vector<int>{84, 0, 84, 0}));
  // Above 84 devices a request holds 84 keys, 8 + 12 x 84 = 1016 bytes. Page starts advance by 84
  // and fall back to 0 when fewer than 84 keys remain after the start: with 260 devices the starts
  // run 84, 168, then 0 because 252 leaves only 8, then 84.
  EXPECT_EQ(laterTickPages(260, 84), (std::vector<int>{84, 168, 0, 84}));
}

TEST(SearchSchedule, TenDevicesListTheirKeysInTableOrder) {
  DeviceTable table;
  SearchSession session(table);
  session.open();
  session.tick();
  fill(session, 10);
  const auto t = session.tick();
  ASSERT_TRUE(t.request);
  ASSERT_EQ(t.request->size(), 128u);
  // Byte 3 holds the request length, 8 + 12 x 10 = 128.
  EXPECT_EQ((*t.request)[3], 128);
  for (std::size_t i = 0; i < 10; ++i) {
    const auto key = table.at(i).key();
    EXPECT_TRUE(std::equal(key.begin(), key.end(), t.request->begin() + 8 + 12 * i)) << i;
  }
}

TEST(SearchSchedule, CountdownPeriodAndClose) {
  DeviceTable table;
  SearchSession session(table, 3);
  session.open();
  // The first tick is due after 100 ms, and every later one after 1000 ms.
  EXPECT_EQ(session.nextPeriodMs(), 100);
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    const auto t = session.tick();
    ASSERT_FALSE(t.close);
    shown.push_back(t.countdown);
    EXPECT_EQ(session.nextPeriodMs(), 1000);
  }
  // A countdown of 3 shows 2, 1 and 0, and the fourth tick closes without a request.
  EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
  const auto last = session.tick();
  EXPECT_TRUE(last.close);
  EXPECT_FALSE(last.request);
}

TEST(SearchReplies, FirstAnswerPerMacWins) {
  DeviceTable table;
  SearchSession session(table);
  session.open();
  auto first = searchReply(7);
  first[8 + 12] = 10;  // IP 10.0.0.0
  auto second = searchReply(7);
  second[8 + 12] = 192;
  EXPECT_EQ(session.onDatagram(first), 0u);
  EXPECT_FALSE(session.onDatagram(second));
  EXPECT_EQ(session.onDatagram(searchReply(8)), 1u);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at(0).ipText(), "10.0.0.0");
}

// A flood of made-up MACs fills the table to its bound and no further.
TEST(SearchReplies, TableStopsAtItsBoundAndSaysSo) {
  DeviceTable table;
  SearchSession session(table);
  session.open();
  for (std::uint32_t i = 0; i <= SearchSession::kMaxDevices; ++i) {
    Bytes reply = searchReply(i & 0xFFFF);
    // Byte 17 is MAC byte 3, so i running up to kMaxDevices gives kMaxDevices + 1 distinct MACs,
    // one more than the table takes.
    reply[17] = static_cast<std::uint8_t>(i >> 16);
    session.onDatagram(reply);
  }
  EXPECT_EQ(table.size(), SearchSession::kMaxDevices);
  EXPECT_TRUE(session.tableFull());
  EXPECT_FALSE(session.onDatagram(searchReply(0))) << "a device heard already is still no new device";
  session.open();
  // open clears the full flag together with the table.
  EXPECT_FALSE(session.tableFull());
}

TEST(SearchReplies, ChecksBeforeUse) {
  DeviceTable table;
  SearchSession session(table);
  session.open();
  auto length96 = searchReply(1);
  length96[3] = 0x60;
  auto wrongCode = searchReply(2);
  wrongCode[0] = 0x83;
  EXPECT_FALSE(session.onDatagram(length96));
  // A length field of 0x60 is refused, and so is code 0x83.
  EXPECT_FALSE(session.onDatagram(wrongCode));
  EXPECT_FALSE(session.onDatagram(searchReply(3, 257)));  // longer than the receive buffer
  // 256 bytes is the longest datagram taken.
  EXPECT_TRUE(session.onDatagram(searchReply(4, 256)));
  EXPECT_EQ(table.size(), 1u);

  // A 40-byte reply: the record holds its 32 bytes, the rest reads zero.
  auto short40 = searchReply(5, 40);
  std::fill(short40.begin() + 20, short40.end(), std::uint8_t{0xEE});
  ASSERT_EQ(session.onDatagram(short40), 1u);
  const auto& rec = table.at(1);
  EXPECT_EQ(rec.bytes[31], 0xEE);
  for (std::size_t i = 32; i < 88; ++i) ASSERT_EQ(rec.bytes[i], 0) << i;

  // Header only: an all-zero record, still a device.
  EXPECT_TRUE(session.onDatagram(Bytes{0x81, 0, 0, 0x18}));
}

TEST(SearchReplies, OpeningForgetsThePreviousSearch) {
  DeviceTable table;
  SearchSession session(table);
  session.open();
  session.onDatagram(searchReply(1));
  table.setSelectedIndex(0);
  session.open();
  // open empties the table and the selection, forgets every MAC heard and sets the countdown back
  // to 5.
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.selected(), nullptr);
  EXPECT_EQ(session.onDatagram(searchReply(1)), 0u);  // heard again as new
  EXPECT_EQ(session.countdown(), 5);
}

}  // namespace
}  // namespace tavrik
