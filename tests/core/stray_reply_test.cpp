// Datagrams that cannot be the awaited reply (wrong code, wrong length, too
// large, another device's record) do not end the wait, and are reported
// when nothing better came.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/device_query.h"
#include "core/udp_transport.h"
#include "fake_sockets.h"

namespace tavrik {
namespace {

using test::FakeClock;
using test::FakeSocketLayer;
using Bytes = std::vector<std::uint8_t>;

// Type code 0x90000008, key bytes 5A 01, MAC 02:54:56:00:00:01.
const DeviceKey kKey = {0x08, 0x00, 0x00, 0x90, 0x5A, 0x01, 0x02, 0x54, 0x56, 0x00, 0x00, 0x01};
// The same device type with MAC 02:54:56:00:00:FF.
const DeviceKey kOtherKey = {0x08, 0x00, 0x00, 0x90, 0x5A, 0xFF, 0x02, 0x54, 0x56, 0x00, 0x00, 0xFF};

// A query reply: code 0x81, length field 24, then a record that starts
// with key and carries the name tag at its name field.
Bytes recordReply(const DeviceKey& key, char tag) {
  Bytes d(96, 0);
  d[0] = 0x81;
  d[3] = 0x18;
  std::copy(key.begin(), key.end(), d.begin() + 8);
  d[8 + 16] = static_cast<std::uint8_t>(tag);
  return d;
}

Bytes shortened(Bytes d) {
  d.pop_back();
  return d;
}

Bytes withCode(Bytes d, std::uint8_t code) {
  d[0] = code;
  return d;
}

class StrayReplyTest : public ::testing::Test {
 protected:
  UdpTransport transport() {
    LinkSettings settings;
    settings.broadcastAddress = "127.0.0.1";
    return UdpTransport(layer, clock, settings, {"127.0.0.1"});
  }

  FakeClock clock;
  FakeSocketLayer layer{clock};
};

TEST_F(StrayReplyTest, QueryWaitsPastStraysForItsOwnDevicesRecord) {
  const struct {
    const char* what;
    Bytes stray;
  } cases[] = {
      {"wrong code", withCode(recordReply(kKey, 'w'), 0x82)},
      {"one byte short", shortened(recordReply(kKey, 's'))},
      {"larger than the reply", Bytes(300, 0x81)},
      {"another device's record", recordReply(kOtherKey, 'o')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clock.set(0);
    layer.deliverAt("127.0.0.1", 100, c.stray);
    layer.deliverAt("127.0.0.1", 1500, recordReply(kKey, 'r'));
    auto t = transport();
    std::optional<StrayReply> stray;
    const auto record = queryDevice(t, kKey, &stray);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->key(), kKey);
    EXPECT_EQ(record->name(), "r");
    EXPECT_EQ(clock.nowMs(), 1500);
  }
}

TEST_F(StrayReplyTest, OnlyStraysAreReportedAsAnUnexpectedReply) {
  const struct {
    Bytes stray;
    std::string text;
  } cases[] = {
      {withCode(recordReply(kKey, 'w'), 0x82), "unexpected reply (code 0x82, 96 bytes)"},
      {Bytes(300, 0x81), "unexpected reply (code 0x81, 300 bytes)"},
      {recordReply(kOtherKey, 'o'), "unexpected reply (code 0x81, 96 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    clock.set(0);
    layer.deliverAt("127.0.0.1", 100, c.stray);
    auto t = transport();
    std::optional<StrayReply> stray;
    EXPECT_FALSE(queryDevice(t, kKey, &stray));
    ASSERT_TRUE(stray);
    EXPECT_EQ(strayReplyText(*stray), c.text);
    EXPECT_GE(clock.nowMs(), 4000) << "waited out the time-out";
  }
  auto silent = transport();
  std::optional<StrayReply> none;
  EXPECT_FALSE(queryDevice(silent, kKey, &none));
  EXPECT_FALSE(none);
}

// A refusal is the device's answer: it ends the wait at once.
TEST_F(StrayReplyTest, AWriteWaitsPastAStrayAndTakesTheRefusal) {
  layer.deliverAt("127.0.0.1", 100, Bytes{0x88, 0, 0, 8, 0, 0, 0, 0});  // another operation's reply
  layer.deliverAt("127.0.0.1", 700, Bytes{0x87, 1, 0, 8, 0, 0, 0, 0});
  auto t = transport();
  std::vector<std::uint8_t> reply;
  std::optional<StrayReply> stray;
  EXPECT_FALSE(exchange(t, Bytes(108, 7), OP_WRITE_NETWORK, ProtocolFamily::Node, reply, {}, &stray));
  EXPECT_EQ(clock.nowMs(), 700);
  layer.deliverAt("127.0.0.1", 900, Bytes{0x88, 0, 0, 8, 0, 0, 0, 0});
  layer.deliverAt("127.0.0.1", 1200, Bytes{0x87, 0, 0, 8, 0, 0, 0, 0});
  EXPECT_TRUE(exchange(t, Bytes(108, 7), OP_WRITE_NETWORK, ProtocolFamily::Node, reply));
  EXPECT_EQ(clock.nowMs(), 1200);
}

}  // namespace
}  // namespace tavrik
