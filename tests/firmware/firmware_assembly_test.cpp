// The simulator's reassembly refuses what a device would: packets of the
// wrong size, with a bad check word or a header that cannot be placed.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/bytes.h"
#include "core/crc16.h"
#include "firmware/upgrade_packet.h"
#include "firmware_test_data.h"
#include "sim/firmware_assembly.h"

namespace tavrik {
namespace {

using test::fileBytes;
using test::kTestKey;
using Verdict = sim::FirmwareAssembly::Verdict;

// A packet whose plain header fields are given directly, for headers the
// builder would never make.
std::vector<std::uint8_t> packetWithHeader(std::uint32_t type, std::uint32_t size, std::uint16_t index,
                                           std::uint16_t length) {
  // Builds a packet with little-endian header fields: type at 0, size at 4, index at 8, length at
  // 10. The header is bytes 0 to 11 and the data is the 256 bytes from 12. Each part is enciphered
  // from its own copy of the key schedule, so both start at the keystream's beginning. The check
  // word is then put at 268.
  UpgradePacket p{};
  putU32LE(p, 0, type);
  putU32LE(p, 4, size);
  putU16LE(p, 8, index);
  putU16LE(p, 10, length);
  const CipherState cipher = scheduleKey(kTestKey);
  CipherState header = cipher;
  encipher(header, std::span(p).first(12));
  CipherState data = cipher;
  encipher(data, std::span(p).subspan(12, 256));
  putCheckWord(p, 268, 268);
  return {p.begin(), p.end()};
}

TEST(FirmwareAssembly, RefusesWhatCannotBeTakenAndKeepsWhatWasTaken) {
  sim::FirmwareAssembly assembly(kTestKey);
  // The reference packet is block 0, 256 bytes, of a 600-byte file. The refusals below must leave
  // it in place.
  std::vector<std::uint8_t> good = packetWithHeader(3, 600, 0, 256);
  ASSERT_EQ(assembly.take(good), Verdict::Taken);

  std::vector<std::uint8_t> badCrc = good;
  // Byte 40 lies in the data part (12 to 267), so only the check word disagrees.
  badCrc[40] ^= 0x01;
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  const struct {
    const char* what;
    std::vector<std::uint8_t> datagram;
    // A 600-byte file splits into blocks 0 and 1 of 256 bytes and block 2 of 88 bytes (256 + 256 +
    // 88). So index 3 lies past the end, and block 1 cannot be 88 bytes long.
    Verdict verdict;
  } cases[] = {
      {"271 bytes", std::vector<std::uint8_t>(good.begin(), good.end() - 1), Verdict::WrongSize},
      {"273 bytes", longer, Verdict::WrongSize},
      {"flipped data bit", badCrc, Verdict::BadCheckWord},
      {"type 2", packetWithHeader(2, 600, 1, 256), Verdict::BadHeader},
      {"length 0", packetWithHeader(3, 600, 1, 0), Verdict::BadHeader},
      {"length 257", packetWithHeader(3, 600, 1, 257), Verdict::BadHeader},
      {"block past the end", packetWithHeader(3, 600, 3, 88), Verdict::BadHeader},
      {"short block not last", packetWithHeader(3, 600, 1, 88), Verdict::BadHeader},
      {"size past 16 MiB", packetWithHeader(3, 0xFFFFFFFF, 0, 256), Verdict::BadHeader},
  };
  for (const auto& c : cases) EXPECT_EQ(assembly.take(c.datagram), c.verdict) << c.what;
  // None of the refused packets changed the state: one block is held, the size is still 600 and
  // the file is incomplete.
  EXPECT_EQ(assembly.blocksHeld(), 1u);
  EXPECT_EQ(assembly.fileSize(), 600u);
  EXPECT_FALSE(assembly.file());
}

// One block of a 300-byte file is taken, then the three blocks of a 600-byte file. The first
// packet with the new size starts over, so the file assembled is the newer one only.
TEST(FirmwareAssembly, PacketsOfAnotherFileSizeStartTheFileAnew) {
  sim::FirmwareAssembly assembly(kTestKey);
  const CipherState cipher = scheduleKey(kTestKey);
  const std::vector<std::uint8_t> older = fileBytes(300);
  const std::vector<std::uint8_t> newer = fileBytes(600);
  const FileBlocks olderBlocks(older);
  const FileBlocks newerBlocks(newer);
  ASSERT_EQ(assembly.take(*buildUpgradePacket(cipher, 300, 0, olderBlocks[0])), Verdict::Taken);
  // Out of order (2, 0, 1): blocks are placed by index, not by arrival.
  for (std::size_t n : {2u, 0u, 1u}) {
    // Checked before each take, so the file is complete only after the third new block.
    EXPECT_FALSE(assembly.complete());
    ASSERT_EQ(assembly.take(*buildUpgradePacket(cipher, 600, n, newerBlocks[n])), Verdict::Taken);
  }
  ASSERT_TRUE(assembly.file());
  EXPECT_EQ(*assembly.file(), newer);
}

}  // namespace
}  // namespace tavrik
