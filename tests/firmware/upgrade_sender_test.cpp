// The broadcast worker on loopback against the simulator's firmware
// receiver: what it sends, how it cycles, stops and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "core/socket_layer.h"
#include "firmware/upgrade_sender.h"
#include "firmware/upgrade_sockets.h"
#include "firmware_test_data.h"
#include "sim/firmware_receiver.h"
#include "tests/under_wine.h"

namespace tavrik {
namespace {

using test::fileBytes;
using test::kTestKey;

FirmwareImage imageOf(const std::vector<std::uint8_t>& bytes) {
  return FirmwareImage{static_cast<std::uint32_t>(bytes.size()), FileBlocks(bytes)};
}

class UpgradeSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    receiver = std::make_unique<sim::FirmwareReceiver>(kTestKey, sim::FirmwareReceiverOptions{"127.0.0.1", 0});
    std::string error;
    ASSERT_TRUE(receiver->start(&error)) << error;
  }

  // A sender from the given loopback addresses to the receiver.
  std::unique_ptr<UpgradeSender> senderFrom(const std::vector<std::string>& interfaces) {
    sockets = openUpgradeSockets(systemSocketLayer(), interfaces);
    EXPECT_EQ(sockets.failures, 0);
    return std::make_unique<UpgradeSender>(sockets.borrowed(), Endpoint{"127.0.0.1", receiver->port()});
  }

  // Waits (up to 5 s) until the receiver has taken count packets.
  bool waitForTaken(std::size_t count) {
    for (int i = 0; i < 500 && receiver->packetsTaken() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return receiver->packetsTaken() >= count;
  }

  std::unique_ptr<sim::FirmwareReceiver> receiver;
  UpgradeSockets sockets;
};

TEST_F(UpgradeSenderTest, TwoCyclesOfAFewKilobytesReassembleTheFileExactly) {
  const std::vector<std::uint8_t> file = fileBytes(5000);  // 19 full blocks and one of 136 bytes
  auto sender = senderFrom({"127.0.0.1"});
  ASSERT_TRUE(sender->start(imageOf(file), scheduleKey(kTestKey), 0, 2 * 20));
  sender->join();
  EXPECT_TRUE(sender->finished());
  EXPECT_EQ(sender->packetsSent(), 40u);
  EXPECT_EQ(wholeCycles(sender->packetsSent(), sender->blockCount()), 2u);
  ASSERT_TRUE(receiver->waitForFile(5000));
  EXPECT_EQ(*receiver->file(), file);
  EXPECT_TRUE(waitForTaken(40));
  EXPECT_EQ(receiver->packetsRefused(), 0u);
  EXPECT_EQ(receiver->dirtyTails(), 0u);
}

TEST_F(UpgradeSenderTest, EachPacketGoesOutOnEveryInterfaceAndCountsOnce) {
  auto sender = senderFrom({"127.0.0.1", "127.0.0.2", "127.0.0.3"});
  ASSERT_TRUE(sender->start(imageOf(fileBytes(600)), scheduleKey(kTestKey), 0, 5));
  sender->join();
  EXPECT_EQ(sender->packetsSent(), 5u);
  EXPECT_TRUE(waitForTaken(15));
  EXPECT_EQ(progressPercent(sender->packetsSent()), 0);
}

TEST_F(UpgradeSenderTest, RunsUntilStoppedAndStartsAgainFromBlockZero) {
  auto sender = senderFrom({"127.0.0.1"});
  const FirmwareImage image = imageOf(fileBytes(600));
  ASSERT_TRUE(sender->start(image, scheduleKey(kTestKey), 0));
  EXPECT_FALSE(sender->start(image, scheduleKey(kTestKey), 0));  // one worker at a time
  EXPECT_TRUE(waitForTaken(7));  // past two whole cycles
  EXPECT_FALSE(sender->finished());
  sender->requestStop();
  sender->join();
  EXPECT_TRUE(sender->finished());
  const std::uint64_t sent = sender->packetsSent();
  EXPECT_GE(sent, 7u);
  EXPECT_TRUE(receiver->waitForFile(1000));

  ASSERT_TRUE(sender->start(image, scheduleKey(kTestKey), 0, 2));
  sender->join();
  EXPECT_EQ(sender->packetsSent(), 2u);
}

TEST_F(UpgradeSenderTest, NothingStartsWithoutBlocks) {
  auto sender = senderFrom({"127.0.0.1"});
  EXPECT_FALSE(sender->start(FirmwareImage{}, scheduleKey(kTestKey), 0));
  EXPECT_TRUE(sender->finished());
  sender->join();  // no worker: returns at once
  // One block more than 16 bits can number.
  EXPECT_FALSE(sender->start(imageOf(fileBytes(kMaxBlocks * kBlockDataSize + 1)), scheduleKey(kTestKey), 0));
  EXPECT_TRUE(sender->finished());
}

TEST_F(UpgradeSenderTest, SendingOnTheCallingThreadReturnsWithEveryPacketOut) {
  const std::vector<std::uint8_t> file = fileBytes(5000);  // 20 blocks
  auto sender = senderFrom({"127.0.0.1"});
  EXPECT_FALSE(sender->sendHere(imageOf(file), scheduleKey(kTestKey), 0, 0));  // no end: it would never return
  EXPECT_FALSE(sender->sendHere(FirmwareImage{}, scheduleKey(kTestKey), 0, 20));
  ASSERT_TRUE(sender->sendHere(imageOf(file), scheduleKey(kTestKey), 0, 20));
  EXPECT_TRUE(sender->finished());
  EXPECT_EQ(sender->packetsSent(), 20u);
  ASSERT_TRUE(receiver->waitForFile(5000));
  EXPECT_EQ(*receiver->file(), file);

  ASSERT_TRUE(sender->start(imageOf(file), scheduleKey(kTestKey), 0));
  EXPECT_FALSE(sender->sendHere(imageOf(file), scheduleKey(kTestKey), 0, 20));  // not beside a worker
  sender->requestStop();
  sender->join();
}

TEST_F(UpgradeSenderTest, DestroyingARunningSenderStopsItsWorker) {
  auto sender = senderFrom({"127.0.0.1"});
  ASSERT_TRUE(sender->start(imageOf(fileBytes(600)), scheduleKey(kTestKey), 0));
  EXPECT_TRUE(waitForTaken(1));
  sender.reset();  // must neither hang nor leave the thread running
}

// The bytes on the wire, packet by packet over two passes: each is the
// packet built for its block alone (whose bytes the golden packet test pins),
// so one reused buffer leaks nothing from the block before, not even after
// the short last block.
TEST(UpgradeSenderWire, EveryDatagramIsItsBlocksPacket) {
  std::string error;
  auto listener = systemSocketLayer().openUdp("127.0.0.1", 0, 1 << 20, &error);
  ASSERT_TRUE(listener) << error;
  const UpgradeSockets sockets = openUpgradeSockets(systemSocketLayer(), {"127.0.0.1"});
  ASSERT_EQ(sockets.sockets.size(), 1u);
  const std::vector<std::uint8_t> file = fileBytes(600);  // blocks of 256, 256 and 88 bytes
  const FirmwareImage image = imageOf(file);
  const CipherState cipher = scheduleKey(kTestKey);
  UpgradeSender sender(sockets.borrowed(), listener->localEndpoint());
  ASSERT_TRUE(sender.start(image, cipher, 0, 6));
  sender.join();
  DatagramSocket* const list[] = {listener.get()};
  for (std::size_t n = 0; n < 6; ++n) {
    ASSERT_TRUE(systemSocketLayer().waitReadable(list, 5000)) << "datagram " << n;
    std::array<std::uint8_t, 512> datagram{};
    const int size = listener->receive(datagram, nullptr);
    ASSERT_EQ(size, static_cast<int>(kUpgradePacketSize)) << "datagram " << n;
    const auto expected = buildUpgradePacket(cipher, 600, n % 3, image.blocks[n % 3]);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(std::equal(expected->begin(), expected->end(), datagram.begin())) << "datagram " << n;
  }
}

TEST(UpgradeProgress, BarAdvancesAPercentPer20PacketsAndWrapsAt2000) {
  const struct {
    std::uint64_t packets;
    int percent;
  } cases[] = {{0, 0}, {19, 0}, {20, 1}, {1999, 99}, {2000, 0}, {2020, 1}, {4000 + 999, 49}};
  for (const auto& c : cases) EXPECT_EQ(progressPercent(c.packets), c.percent) << c.packets;
  EXPECT_EQ(wholeCycles(59, 20), 2u);
  EXPECT_EQ(wholeCycles(60, 20), 3u);
  EXPECT_EQ(wholeCycles(60, 0), 0u);
}

TEST(UpgradeSockets, OnlyTheFirstTwentyInterfacesGetASocketAndFailuresAreCounted) {
  if (test::underWine()) GTEST_SKIP() << test::kWineBindsToTheWildcard;
  std::vector<std::string> interfaces;
  for (int i = 1; i <= 22; ++i) interfaces.push_back("127.0.1." + std::to_string(i));
  interfaces[3] = "192.0.2.1";  // not an address of this computer: cannot be bound
  const UpgradeSockets sockets = openUpgradeSockets(systemSocketLayer(), interfaces);
  EXPECT_EQ(sockets.failures, 1);
  EXPECT_EQ(sockets.sockets.size(), 19u);
  EXPECT_EQ(sockets.borrowed().size(), 19u);
  EXPECT_EQ(sockets.sockets[3]->localEndpoint().address, "127.0.1.5");
}

}  // namespace
}  // namespace tavrik
