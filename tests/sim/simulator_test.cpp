/*
 * Exercises a Simulator that answers datagrams on a loopback port for a fleet of simulated
 * devices, with a SimClient sending requests and collecting timed replies. The fixture starts a
 * fresh simulator for each test and points a new client at the port it bound. Tests send searches,
 * keyed reads, writes and broken requests, inject faults and read the request log. They check the
 * replies and the simulator's state against the blocks and records the simulator exposes. Writes
 * and setFaults change that state, and block, record and requests read it back.
 */
#include "sim/simulator.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/sim/sim_client.h"
#include "tests/under_wine.h"

namespace tavrik::sim {
namespace {

using test::Arrival;
using test::Bytes;
using test::SimClient;

// Type codes that indexOf uses to pick a device of that family out of the fleet.
constexpr std::uint32_t kPavo8 = 0x90000008;
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kWifi = 0x80005350;
constexpr int kQuietMs = 100;  // how long a test listens for a reply that must not come

class SimulatorTest : public ::testing::Test {
 protected:
  // Every test starts against the built-in fleet with no reply spread; a test that needs a spread
  // calls startWith again itself.
  void SetUp() override { startWith(Fleet::builtIn(), 0); }

  // Port 0 lets the system choose a free port, which the client then reads from sim_->port(). The
  // fixed seed makes each run choose the same way. An ASSERT failing here returns from this helper
  // only, so the calling test goes on with whatever was built.
  void startWith(Fleet fleet, int spreadMs) {
    // Destroys any running simulator before the next one is built.
    sim_.reset();
    SimulatorOptions o;
    o.address = "127.0.0.1";
    o.port = 0;
    o.spreadMs = spreadMs;
    o.seed = 7;
    sim_ = std::make_unique<Simulator>(std::move(fleet), o);
    std::string error;
    ASSERT_TRUE(sim_->start(&error)) << error;
    client_ = std::make_unique<SimClient>(sim_->port());
    ASSERT_TRUE(client_->ok());
  }

  // Linear search for the first device whose record carries the type code. With no match it
  // records a nonfatal failure and returns 0, so the test carries on against device 0.
  std::size_t indexOf(std::uint32_t typeCode) const {
    for (std::size_t i = 0; i < sim_->deviceCount(); ++i)
      if (sim_->record(i).typeCode() == typeCode) return i;
    ADD_FAILURE() << "no device of type " << std::hex << typeCode;
    return 0;
  }

  std::unique_ptr<Simulator> sim_;
  std::unique_ptr<SimClient> client_;
};

// Reads the 12 bytes that follow the 8-byte reply header. The reply must be at least 20 bytes
// long, since nothing is checked.
DeviceKey keyOfReply(const Bytes& reply) {
  DeviceKey k{};
  std::copy_n(reply.begin() + 8, 12, k.begin());
  return k;
}

TEST_F(SimulatorTest, SearchIsAnsweredByEveryDeviceButThoseListed) {
  const std::size_t n = sim_->deviceCount();
  // An empty key list asks every device, and n is passed as the number of replies to wait for
  // within 500 ms.
  auto all = client_->exchange(test::searchRequest({}), 500, n);
  ASSERT_EQ(all.size(), n);
  std::set<DeviceKey> keys;
  for (const Arrival& a : all) {
    // Each search reply is a 96-byte datagram with code 0x81 and bytes 2 and 3 equal to 0x00 and
    // 0x18, the same header a query gets.
    ASSERT_EQ(a.bytes.size(), 96u);
    EXPECT_EQ(a.bytes[0], 0x81);
    EXPECT_EQ(a.bytes[2], 0x00);
    EXPECT_EQ(a.bytes[3], 0x18);
    keys.insert(keyOfReply(a.bytes));
  }
  // As many distinct keys as devices shows that each device answered exactly once.
  EXPECT_EQ(keys.size(), n);

  const DeviceKey first = sim_->key(0), fourth = sim_->key(3);
  // Keys listed in the search exclude their devices, here the first and fourth, so n - 2 replies
  // are expected in the 300 ms window.
  auto rest = client_->exchange(test::searchRequest({first, fourth}), 300);
  ASSERT_EQ(rest.size(), n - 2);
  for (const Arrival& a : rest) {
    EXPECT_NE(keyOfReply(a.bytes), first);
    EXPECT_NE(keyOfReply(a.bytes), fourth);
  }
}

// A request of every form, sent to one device of the family: exactly one
// reply of the table's length, with the device's current block after the header.
TEST_F(SimulatorTest, KeyedReadIsAnsweredOnlyByTheKeysDevice) {
  // checked chooses a request carrying a check word over a plain one, and replyLength counts the
  // whole datagram with its 8-byte header. For example, the 80-byte info reply holds a 72-byte
  // block.
  struct Case {
    std::uint32_t type;
    Opcode op;
    bool checked;
    std::size_t replyLength;
  };
  const Case cases[] = {
      {kPavo8, OP_READ_INFO, true, 80},       {kPavo8, OP_READ_NETWORK, true, 96},
      {kPavo8, OP_READ_PORTS2, true, 60},     {kWifi, OP_READ_NETWORK, true, 68},
      {kWifi, OP_READ_INFO, true, 80},        {kSorrel, OP_READ_INFO, false, 76},
      {kSorrel, OP_READ_NETWORK, false, 64},  {kSorrel, OP_READ_PORTS1, false, 236},
      {kSorrel, OP_READ_PORTS2, false, 24},   {kSorrel, OP_READ_PORTS3, false, 368},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.type << " op " << std::dec << int(c.op));
    const std::size_t i = indexOf(c.type);
    const DeviceKey key = sim_->key(i);
    // The request goes to the one key, so any second reply within kQuietMs would fail the size
    // check.
    auto replies = client_->exchange(c.checked ? test::checkedRequest(c.op, key) : test::plainRequest(c.op, key),
                                     kQuietMs);
    ASSERT_EQ(replies.size(), 1u);
    const Bytes& r = replies[0].bytes;
    ASSERT_EQ(r.size(), c.replyLength);
    // The reply code is the request's opcode with the top bit set.
    EXPECT_EQ(r[0], c.op | 0x80);
    // The payload after the header must equal the block the simulator holds for that opcode at
    // this moment.
    EXPECT_EQ(Bytes(r.begin() + 8, r.end()), *sim_->block(i, c.op));
  }
}

// A query gets the same 0x81 code and 96-byte length as a search reply, carrying the device's
// whole record after the header.
TEST_F(SimulatorTest, QueryAnswersTheRecordWithCode81) {
  const std::size_t i = indexOf(kSorrel);
  auto replies = client_->exchange(test::checkedRequest(OP_QUERY_DEVICE, sim_->key(i)), kQuietMs);
  ASSERT_EQ(replies.size(), 1u);
  const Bytes& r = replies[0].bytes;
  ASSERT_EQ(r.size(), 96u);
  EXPECT_EQ(r[0], 0x81);
  EXPECT_EQ(r[3], 24);
  const auto& rec = sim_->record(i).bytes;
  EXPECT_EQ(Bytes(r.begin() + 8, r.end()), Bytes(rec.begin(), rec.end()));
}

// Truncates to the first n bytes; n must not exceed the size.
Bytes firstBytes(const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + n); }

// Requests a device must not answer, each broken in one way.
TEST_F(SimulatorTest, MalformedOrForeignRequestsGetNoReply) {
  const DeviceKey node = sim_->key(indexOf(kPavo8));
  const DeviceKey server = sim_->key(indexOf(kSorrel));
  DeviceKey stranger = node;
  // Flipping every bit of the key's last byte gives a key no device of this fleet has.
  stranger[11] ^= 0xFF;
  Bytes badCheck = test::checkedRequest(OP_READ_NETWORK, node);
  // Flips one bit in byte 21, which falls after the 12-byte key that starts at offset 8.
  badCheck[21] ^= 0x01;
  Bytes badLengthField = test::checkedRequest(OP_READ_NETWORK, node);
  // A checked read is 24 bytes long, as the log test shows, so 25 in byte 3 disagrees with the
  // datagram.
  badLengthField[3] = 25;
  // 51 bytes is one short of the 52-byte body that port writes take in the other tests.
  Bytes shortWrite = test::writeRequest(OP_WRITE_PORTS1, node, Bytes(51, 0));
  struct Case {
    const char* what;
    Bytes request;
  };
  const Case cases[] = {
      {"unknown key", test::checkedRequest(OP_READ_NETWORK, stranger)},
      {"wrong check word", badCheck},
      {"length field not the datagram's", badLengthField},
      {"node read without check word", test::plainRequest(OP_READ_NETWORK, node)},
      {"server read with check word", test::checkedRequest(OP_READ_NETWORK, server)},
      {"write body one byte short", shortWrite},
      {"opcode the family lacks", test::checkedRequest(OP_APPLY, server)},
      {"cut off inside the key", firstBytes(test::checkedRequest(OP_READ_INFO, node), 15)},
      {"search with a partial key", firstBytes(test::searchRequest({node}), 19)},
      {"empty", Bytes{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Silence is required within kQuietMs for each case.
    EXPECT_TRUE(client_->exchange(c.request, kQuietMs).empty());
  }
  EXPECT_TRUE(sim_->waitForRequests(std::size(cases), 1000));  // each was seen and logged
}

// Builds a network block from a read one: the name field's first 32 bytes are zeroed and then take
// the name without its terminator. Byte 35 sets the IP type, and address, mask and gateway are
// written at 48..59. The block must be at least 60 bytes.
Bytes customIpNetworkBlock(const Bytes& read) {
  Bytes b = read;
  const char name[] = "Stage Left";
  std::fill(b.begin(), b.begin() + 32, 0);
  std::copy(name, name + sizeof name - 1, b.begin());
  b[35] = 3;  // Custom IP
  const std::uint8_t stat[12] = {192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1};
  std::copy(stat, stat + 12, b.begin() + 48);
  return b;
}

TEST_F(SimulatorTest, WrittenNetworkBlockIsStoredAndTheRecordFollowsIt) {
  const std::size_t i = indexOf(kPavo8);
  const DeviceKey key = sim_->key(i);
  const Bytes original = *sim_->block(i, OP_READ_NETWORK);
  const Bytes written = customIpNetworkBlock(original);

  auto replies = client_->exchange(test::writeRequest(OP_WRITE_NETWORK, key, written), kQuietMs);
  ASSERT_EQ(replies.size(), 1u);
  // A write is acknowledged by a bare 8-byte header: code 0x87, a zero status, and 8 in the length
  // byte.
  EXPECT_EQ(replies[0].bytes, (Bytes{0x87, 0, 0, 8, 0, 0, 0, 0}));

  const Bytes stored = *sim_->block(i, OP_READ_NETWORK);
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 36), Bytes(written.begin(), written.begin() + 36));
  // Bytes 36..47 are expected to hold a copy of the static addresses written at 48..59, not the
  // bytes the write sent there.
  EXPECT_EQ(Bytes(stored.begin() + 36, stored.begin() + 48), Bytes(written.begin() + 48, written.begin() + 60))
      << "a Custom IP node uses its static NodeA addresses";
  // The summary record is rebuilt from the stored block, so its address and name follow the write
  // while its key stays.
  const SummaryInfo rec = sim_->record(i);
  EXPECT_EQ(rec.ipText(), "192.168.1.20");
  EXPECT_EQ(rec.name(), "Stage Left");
  EXPECT_EQ(rec.key(), key) << "the key never changes";

  // Restoring defaults replies with code 0xFF and puts back both the original block and the
  // record's original address.
  auto restored = client_->exchange(test::checkedRequest(OP_RESTORE_DEFAULTS, key), kQuietMs);
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_EQ(restored[0].bytes[0], 0xFF);
  EXPECT_EQ(*sim_->block(i, OP_READ_NETWORK), original);
  EXPECT_EQ(sim_->record(i).ipText(), "10.7.0.4");
}

TEST_F(SimulatorTest, PortWriteReplacesOnlyItsOwnBlock) {
  const std::size_t i = indexOf(kPavo8);
  const DeviceKey key = sim_->key(i);
  const Bytes ports1 = *sim_->block(i, OP_READ_PORTS1);
  const Bytes body(52, 0xA5);
  // A 52-byte body of 0xA5 makes any leak into another block easy to spot.
  auto replies = client_->exchange(test::writeRequest(OP_WRITE_PORTS2, key, body), kQuietMs);
  ASSERT_EQ(replies.size(), 1u);
  // The acknowledgement carries code 0x89, not the network write's 0x87.
  EXPECT_EQ(replies[0].bytes[0], 0x89);
  EXPECT_EQ(*sim_->block(i, OP_READ_PORTS2), body);
  EXPECT_EQ(*sim_->block(i, OP_READ_PORTS1), ports1);
}

TEST_F(SimulatorTest, FaultsShapeTheReplies) {
  const std::size_t i = indexOf(kPavo8);
  const DeviceKey key = sim_->key(i);
  const Bytes read = test::checkedRequest(OP_READ_INFO, key);
  const Bytes write = test::writeRequest(OP_WRITE_PORTS1, key, Bytes(52, 0x11));
  const Bytes before = *sim_->block(i, OP_READ_PORTS1);
  struct Case {
    const char* what;
    DeviceFaults faults;
    // Refers to the read and write requests above, which outlive the table.
    const Bytes& request;
    std::size_t replies;
    std::size_t length;
    std::uint8_t code;
    std::uint8_t status;
  };
  const Case cases[] = {
      {"silent", {.silent = true}, read, 0, 0, 0, 0},
      {"wrong length", {.wrongLength = true}, read, 1, 81, 0x96, 0},
      {"wrong code", {.wrongCode = true}, read, 1, 80, 0x16, 0},
      {"status 1 on writes", {.writeStatus1 = true}, write, 1, 8, 0x88, 1},
      {"every interface", {.everyInterface = true}, read, 2, 80, 0x96, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each call replaces the faults set before it, so the silent case does not silence the cases
    // after it. For example, wrong length answers the 80-byte read with 81 bytes, and wrong code
    // sends 0x16 instead of 0x96.
    sim_->setFaults(i, c.faults);
    auto replies = client_->exchange(c.request, kQuietMs);
    ASSERT_EQ(replies.size(), c.replies);
    for (const Arrival& a : replies) {
      EXPECT_EQ(a.bytes.size(), c.length);
      EXPECT_EQ(a.bytes[0], c.code);
      EXPECT_EQ(a.bytes[1], c.status);
    }
  }
  // The write answered with status 1 left the port block as it was.
  EXPECT_EQ(*sim_->block(i, OP_READ_PORTS1), before) << "a refused write is not stored";

  sim_->setFaults(i, {.delayMs = 200});
  // A 600 ms window that stops at one reply. The 190 ms floor leaves 10 ms of slack on the 200 ms
  // delay.
  auto late = client_->exchange(read, 600, 1);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_GE(late[0].atMs, 190);
}

TEST_F(SimulatorTest, RequestsAreLoggedWithKeyAndSender) {
  const DeviceKey key = sim_->key(indexOf(kWifi));
  client_->send(test::searchRequest({}));
  client_->send(test::checkedRequest(OP_READ_INFO, key));
  ASSERT_TRUE(sim_->waitForRequests(2, 1000));
  // Entries stand in arrival order: the search carries no key, and the read keeps its key, its 24
  // bytes and the client's address and port.
  const auto log = sim_->requests();
  EXPECT_EQ(log[0].opcode, OP_SEARCH);
  EXPECT_FALSE(log[0].key.has_value());
  EXPECT_EQ(log[1].opcode, OP_READ_INFO);
  EXPECT_EQ(log[1].key, key);
  EXPECT_EQ(log[1].bytes.size(), 24u);
  EXPECT_EQ(log[1].from.address, "127.0.0.1");
  EXPECT_NE(log[1].from.port, 0);
}

TEST_F(SimulatorTest, SpreadZeroAnswersAsABurstAndTheDefaultSpreadsThem) {
  const std::size_t n = sim_->deviceCount();
  auto burst = client_->exchange(test::searchRequest({}), 1000, n);
  ASSERT_EQ(burst.size(), n);
  // Under Wine every datagram goes through the wine server: on a busy
  // machine a burst of replies alone can take longer than 100 ms.
  const bool timeTheBurst = !tavrik::test::underWine();
  if (timeTheBurst) {
    EXPECT_LT(burst.back().atMs, 100);
  }

  // Replaces both the simulator and the client mid-test, with replies spread over 300 ms.
  startWith(Fleet::builtIn(), 300);
  auto spread = client_->exchange(test::searchRequest({}), 1500, n);
  ASSERT_EQ(spread.size(), n);
  // The first and last replies must be at least 100 ms apart, and all must arrive before 700 ms.
  EXPECT_GE(spread.back().atMs - spread.front().atMs, 100) << "answers should not come in one burst";
  EXPECT_LT(spread.back().atMs, 700);
  // Skipping comes after every other check has run, so the test still fails if any of them failed.
  if (!timeTheBurst) GTEST_SKIP() << "the burst's 100 ms bound is not checked under Wine, whose wine server "
                                     "carries every datagram";
}

TEST(GeneratedFleet, HasDistinctKeysAndAddresses) {
  // A thousand generated devices must have unique keys and unique address texts.
  Fleet fleet = Fleet::generated(1000);
  ASSERT_EQ(fleet.devices.size(), 1000u);
  std::set<DeviceKey> keys;
  std::set<std::string> ips;
  for (const SimDevice& d : fleet.devices) {
    keys.insert(d.key());
    ips.insert(d.record.ipText());
  }
  EXPECT_EQ(keys.size(), 1000u);
  EXPECT_EQ(ips.size(), 1000u);
}

}  // namespace
}  // namespace tavrik::sim
